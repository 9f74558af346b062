/*
 * Tests how the input system shares out each frame: the mouse follower first, then listeners,
 * selection and dragging. Most tests set up entities through the InputWorld fixture, feed raw key
 * or mouse calls to the game, run frame() and read the counters and logs kept by the doubles. A
 * message sent to the input system is taken up during a frame, after that frame's update, so a
 * listener needs one frame to arrive and another to fire. The editor tests also follow the single
 * Focus token as it moves between the shared input state and the selected entity.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InputDoubles.h"
#include "input/Focus.h"
#include "input/InputEvents.h"

namespace {

// Hands a raw pointer over to the input system, which deletes the listener when it goes. Callers
// therefore release() their unique_ptr first.
void sendListener(InputListener* listener) {
    Dispatch message(addListenerMessage, "test");
    message.addTarget(SystemNames::inputManager);
    message.addListener(listener);
    message.send();
}

// The first frame delivers the global listener and the second could fire it, so two frames without
// a follower show that both kinds of listener are held back. Once the pointer exists, a single
// frame fires each of them once.
TEST_F(InputWorld, NothingFiresWithoutALiveMouseFollower) {
    int own = 0, global = 0;
    auto door = makeEntity("door", {ComponentTypes::input});
    inputOf(door)->addListener("open", InputListener::make([&] { ++own; }));
    sendListener(InputListener::make([&] { ++global; }).release());
    frame();
    frame();
    EXPECT_EQ(own + global, 0);
    EXPECT_EQ(inputOf(door)->active().size(), 0u) << "not even activated";

    auto pointer = addPointer();
    frame();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(global, 1);
    EXPECT_EQ(pointer->updates, 1);

    // The test's own reference has to go first, or it would keep the follower alive after its
    // level is unloaded.
    pointer.reset();
    world().unloadLevel(mouseLevel);
    frame();
    EXPECT_EQ(own + global, 2) << "the pointer entity is gone";
}

// An entry keeps the memory of its component: without the pointer entity, a world that makes and
// removes entities must still let go of them.
TEST_F(InputWorld, WithoutAMouseFollowerRemovedComponentsLeaveTheLists) {
    for (int round = 0; round < 3; ++round) {
        makeEntity("door", {ComponentTypes::input, ComponentTypes::drag, ComponentTypes::editor});
        makeEntity("kept" + std::to_string(round), {ComponentTypes::drag}, "other");
        frame();
        world().unloadLevel("test");
        frame();
        // The three components of "door" leave with their level, while one "kept" drag stays per
        // round: 1, 2, then 3 entries.
        EXPECT_EQ(input->entryCount(), 1u + static_cast<std::size_t>(round));
    }
    world().unloadLevel("other");
    frame();
    EXPECT_EQ(input->entryCount(), 0u);
}

// The listener records the follower's turn count at the moment it fires. {1, 2} means the follower
// had already run in each frame; running after the listener would give {0, 1}.
TEST_F(InputWorld, TheMouseFollowerRunsFirstEvenAsleep) {
    auto pointer = addPointer();
    std::vector<int> seen;
    auto door = makeEntity("door", {ComponentTypes::input});
    inputOf(door)->addListener("", InputListener::make([&] { seen.push_back(pointer->updates); }));
    pointer->sleep("paused");
    frame();
    frame();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(InputWorld, RemovingTheMouseComponentsForgetsTheFollower) {
    addPointer();
    int calls = 0;
    sendListener(InputListener::make([&] { ++calls; }).release());
    frame();
    frame();
    ASSERT_EQ(calls, 1);
    input->removeComponents(WellKnown::mouse);
    frame();
    EXPECT_EQ(calls, 1);
}

// One pointer sent twice makes two list entries, so one frame calls it twice, yet it must be
// deleted only once.
TEST_F(InputWorld, GlobalListenersFireFromTheFrameAfterDeliveryAndTwiceWhenRegisteredTwice) {
    addPointer();
    int calls = 0;
    auto destroyed = flag();
    auto* listener = new TrackedListener(destroyed, [&] { ++calls; });
    sendListener(listener);
    sendListener(listener);
    sendListener(nullptr); // a message without its listener is dropped
    frame();
    EXPECT_EQ(calls, 0) << "delivered in this step after the update";
    EXPECT_EQ(input->globalList().size(), 2u);
    frame();
    EXPECT_EQ(calls, 2);
    listener->enabled = false;
    frame();
    EXPECT_EQ(calls, 2);
    // Destroys the input system ahead of TearDown. The listener pointer dangles from here on,
    // which is why the result is read from the shared flag.
    input.reset();
    EXPECT_TRUE(*destroyed) << "owned once: deleted once with the input system";
}

TEST_F(InputWorld, RegisterGlobalListenerSendsItToTheInputSystem) {
    addPointer();
    int pauses = 0;
    registerGlobalListener(makeKeyListener(Keys::escape, [&] { ++pauses; }), "main");
    frame();
    game->onKeyDown(Keys::escape);
    frame();
    frame(); // still held: not triggered again
    EXPECT_EQ(pauses, 1);
}

// Runs without the fixture, so it resets the input state itself; a token left there would make the
// first one throw.
TEST(FocusToken, OnlyOneMayLive) {
    resetInputState();
    ASSERT_EQ(Focus::liveCount(), 0);
    {
        Focus first;
        try {
            Focus second;
            FAIL() << "a second token was made";
        } catch (const std::string& message) {
            // The guard throws a plain std::string, and the failed construction leaves the count
            // at 1.
            EXPECT_EQ(message, "Allowed one focus!");
        }
        EXPECT_EQ(Focus::liveCount(), 1);
    }
    EXPECT_EQ(Focus::liveCount(), 0);
    Focus again; // the first is gone: allowed
}

// The manager built in SetUp made the token. A second manager has to find it and keep it, since
// making another would throw.
TEST_F(InputWorld, TheInputSystemMakesTheTokenOnceAndKeepsALiveOne) {
    EXPECT_TRUE(inputState().freeFocus);
    EXPECT_EQ(Focus::liveCount(), 1);
    InputManager another; // a manager made again does not trip the guard
    EXPECT_EQ(Focus::liveCount(), 1);
}

// Adds a pointer and two selectable entities, of which only the crate can be dragged. The base
// SetUp comes first because it creates the game. The edit state is set by hand, as no state is
// pushed.
class EditorInput : public InputWorld {
protected:
    void SetUp() override {
        InputWorld::SetUp();
        pointer = addPointer();
        crate = makeEntity("crate", {recorderType, ComponentTypes::drag, ComponentTypes::editor});
        lamp = makeEntity("lamp", {recorderType});
        game->thisTick.topStateKind = StateKind::edit;
    }

    // Press and release both come before the one frame, so that frame sees a whole click. The
    // hovered entity stays set afterwards; passing nullptr clicks on empty space.
    void clickOn(const std::shared_ptr<Entity>& entity) {
        pointer->hovered = entity;
        game->onLeftDown(10, 10);
        game->onLeftUp(10, 10);
        frame();
    }

    std::shared_ptr<Entity> selected() const { return inputState().selectedEntity.lock(); }
    RecorderC& recorder(const std::shared_ptr<Entity>& entity) {
        return *entity->getComponent<RecorderC>(recorderType);
    }
    FakeDrag& dragOf(const std::shared_ptr<Entity>& entity) {
        return *entity->getComponent<FakeDrag>(ComponentTypes::drag);
    }

    std::shared_ptr<FakePointer> pointer;
    std::shared_ptr<Entity> crate, lamp;
};

TEST_F(EditorInput, ClicksSelectOnlyInTheEditorState) {
    const int kinds[] = {StateKind::level, StateKind::pause, StateKind::menu, StateKind::splash,
                         StateKind::wait};
    for (int kind : kinds) {
        game->thisTick.topStateKind = kind;
        clickOn(crate);
        EXPECT_FALSE(selected()) << "kind " << kind;
    }
    game->thisTick.topStateKind = StateKind::edit;
    clickOn(crate);
    EXPECT_EQ(selected(), crate);
    EXPECT_TRUE(crate->hasFocus());
    EXPECT_FALSE(inputState().freeFocus);
    // A count of 1 also shows that the clicks in the other states never reached onSelect.
    EXPECT_EQ(recorder(crate).selects, 1);
}

TEST_F(EditorInput, AClickOnEmptySpaceDeselects) {
    clickOn(crate);
    clickOn(nullptr);
    EXPECT_FALSE(selected());
    EXPECT_FALSE(crate->hasFocus());
    EXPECT_TRUE(inputState().freeFocus);
    EXPECT_EQ(recorder(crate).deselects, 1);
    clickOn(nullptr); // nothing selected: nothing happens
    EXPECT_EQ(recorder(crate).deselects, 1);
}

TEST_F(EditorInput, SelectEntityPassesTheTokenAndSetsThePointersDepth) {
    input->selectEntity("crate");
    input->selectEntity("lamp");
    EXPECT_EQ(selected(), lamp);
    EXPECT_TRUE(lamp->hasFocus());
    EXPECT_FALSE(crate->hasFocus());
    EXPECT_EQ(recorder(crate).deselects, 1);
    EXPECT_EQ(recorder(lamp).selects, 1);

    input->selectEntity("lamp"); // again: no change, but the depth is taken again
    EXPECT_EQ(recorder(lamp).selects, 1);
    EXPECT_EQ(recorder(lamp).deselects, 0);
    EXPECT_EQ(pointer->depthFrom, (std::vector<std::string>{"crate", "lamp", "lamp"}));

    input->selectEntity("nobody"); // names no entity: nothing changes, nothing breaks
    EXPECT_EQ(selected(), lamp);
    EXPECT_EQ(Focus::liveCount(), 1);
}

// The fixture's own references must be dropped as well, or the entities would outlive their level.
// The token dies with the lamp, and the next frame makes a new one. The pointer survives because
// it is in another level.
TEST_F(EditorInput, TheTokenIsMadeAgainWhenTheSelectedEntityIsDestroyed) {
    clickOn(lamp);
    ASSERT_TRUE(lamp->hasFocus());
    lamp.reset();
    world().unloadLevel("test");
    crate.reset();
    EXPECT_EQ(Focus::liveCount(), 0);
    pointer->hovered.reset();
    frame();
    EXPECT_TRUE(inputState().freeFocus);
    EXPECT_EQ(Focus::liveCount(), 1);
}

// Here the fixture still holds the lamp, so the token has to be dropped by kill() itself and not
// by the entity's destruction.
TEST_F(EditorInput, KillingTheSelectedEntityDropsTheTokenAndANewOneIsMade) {
    clickOn(lamp);
    lamp->kill(); // what the panel's delete does
    EXPECT_EQ(Focus::liveCount(), 0);
    EXPECT_EQ(recorder(lamp).deselects, 1);
    pointer->hovered.reset();
    frame();
    EXPECT_TRUE(inputState().freeFocus);
    clickOn(crate);
    EXPECT_TRUE(crate->hasFocus());
}

// The button goes down at x = 10 and the pointer moves to 11, 12 and 13, one frame each. Every
// moving frame calls beginDrag and then drag; the repeated beginDrag returns early because the
// drag is already running. The fourth frame adds nothing, leaving six log entries.
TEST_F(EditorInput, DraggingCallsBeginDragAndDragInEveryMovingFrame) {
    clickOn(crate);
    FakeDrag& drag = dragOf(crate);
    game->onLeftDown(10, 10);
    for (int step = 1; step <= 3; ++step) {
        game->onMotion(10.0f + step, 10);
        frame();
    }
    frame(); // held without moving: no drag step
    EXPECT_EQ(drag.log,
              (std::vector<std::string>{"beginDrag", "drag", "beginDrag", "drag", "beginDrag", "drag"}));
    EXPECT_TRUE(drag.dragging);
    EXPECT_TRUE(inputState().dragInProgress);

    game->onLeftUp(13, 10);
    frame();
    EXPECT_FALSE(drag.dragging);
    EXPECT_FALSE(inputState().dragInProgress);
}

// The release falls in a frame where the editor is not on top. By the end of the first frame back
// in the editor, both the component's flag and the shared one must be cleared, since a shared flag
// left set would keep any later drag from starting.
TEST_F(EditorInput, ADragEndsWhenTheButtonWentUpWhileAnotherStateWasOnTop) {
    clickOn(crate);
    game->onLeftDown(10, 10);
    game->onMotion(12, 10);
    frame();
    ASSERT_TRUE(inputState().dragInProgress);
    game->thisTick.topStateKind = StateKind::level; // editing ends with the button held
    game->onLeftUp(12, 10);
    frame();
    game->thisTick.topStateKind = StateKind::edit;
    frame();
    EXPECT_FALSE(inputState().dragInProgress);
    EXPECT_FALSE(dragOf(crate).dragging);
}

// Unlike the mouse follower, these components lose their turn while asleep, so both counts stay at
// 1.
TEST_F(EditorInput, DragAndEditorComponentsRunWhileAwake) {
    FakeDrag& drag = dragOf(crate);
    auto editor = crate->getComponent<RecorderC>(ComponentTypes::editor);
    frame();
    EXPECT_EQ(drag.updates, 1);
    EXPECT_EQ(editor->updates, 1);
    drag.sleep(modeChangeReason);
    editor->sleep(modeChangeReason);
    frame();
    EXPECT_EQ(drag.updates, 1);
    EXPECT_EQ(editor->updates, 1);
}

} // namespace
