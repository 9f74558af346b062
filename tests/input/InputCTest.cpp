/*
 * Drives an InputC through the headless game of InputWorld and checks when its named listeners are
 * activated, fired, replaced and deleted. A test adds listeners, which wait in pending(), then
 * calls frame(), which moves them to active() and runs those that are enabled and whose conditions
 * hold. Callbacks record their runs in the shared calls map or in a local list, and
 * TrackedListener flags show when a listener is deleted. Checks made before and after a frame()
 * therefore mean different things, and the order of steps in each test matters. The clone test at
 * the end needs no game and works on bare objects.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InputDoubles.h"
#include "input/InputEvents.h"

namespace {

class InputCTest : public InputWorld {
protected:
    // The base SetUp has to come first: it creates the game and registers the component types that
    // addPointer() and makeEntity() attach.
    void SetUp() override {
        InputWorld::SetUp();
        pointer = addPointer();
        door = makeEntity("door", {ComponentTypes::input});
        doorInput = inputOf(door);
    }

    // A listener without conditions (it holds every frame) that counts its calls under its name.
    InputListener* counting(const std::string& label) {
        // The raw pointer is handed to addListener, which takes ownership. The label is copied
        // into the callback, but the counts are reached through this, so the callback must not run
        // after the fixture is gone.
        return new InputListener(InputListener::Events{}, [this, label] { ++calls[label]; });
    }

    std::shared_ptr<FakePointer> pointer;
    // door and doorInput are shared owners that last until the fixture is destroyed. A test that
    // expects the InputC to die must reset both before unloading the level.
    std::shared_ptr<Entity> door;
    std::shared_ptr<InputC> doorInput;
    // Reading a missing label with [] gives 0, so a listener that has never fired compares equal
    // to 0 without any setup.
    std::map<std::string, int> calls;
};

TEST_F(InputCTest, AListenerIsPendingUntilTheNextUpdate) {
    InputListener* listener = counting("open");
    doorInput->addListener("open", listener);
    EXPECT_EQ(doorInput->pending().count("open"), 1u);
    EXPECT_TRUE(doorInput->active().empty());
    EXPECT_EQ(listener->manager, nullptr);
    frame();
    EXPECT_EQ(doorInput->active().count("open"), 1u);
    EXPECT_TRUE(doorInput->pending().empty());
    EXPECT_EQ(listener->manager, input.get());
    EXPECT_EQ(calls["open"], 1) << "active listeners fire in the update that activates them";
    frame();
    EXPECT_EQ(calls["open"], 2) << "no conditions: fires every frame";
}

TEST_F(InputCTest, EnablingALaterListenerLetsItFireInTheSameFrameAnEarlierOneWaits) {
    // "a" enables "b" (later in name order); "c" enables "a0" (earlier).
    doorInput->addListener("a", new InputListener({}, [&] {
                               ++calls["a"];
                               doorInput->setListenerEnabled("b", true);
                           }));
    doorInput->addListener("b", counting("b"));
    doorInput->addListener("c", new InputListener({}, [&] {
                               ++calls["c"];
                               doorInput->setListenerEnabled("a0", true);
                           }));
    doorInput->addListener("a0", counting("a0"));
    // Enabling and disabling by name reach active listeners only, so one frame must activate all
    // four first. It also fires them, which is why calls is cleared before the measured frame. The
    // turn order is a, a0, b, c: a enables b ahead of its turn, while c enables a0 after its turn.
    frame();
    doorInput->setListenerEnabled("b", false);
    doorInput->setListenerEnabled("a0", false);
    calls.clear();
    frame();
    EXPECT_EQ(calls["b"], 1) << "enabled by an earlier listener in this frame";
    EXPECT_EQ(calls["a0"], 0) << "its turn had passed when it was enabled";
    frame();
    EXPECT_EQ(calls["a0"], 1);
}

TEST_F(InputCTest, ListenersAddedByACallbackWaitForTheNextFrame) {
    doorInput->addListener("adder", new InputListener({}, [&] {
                               // The post-increment makes the condition true on the first call
                               // only (0, then 1), so "late" is added once and not again in the
                               // second frame.
                               if (calls["adder"]++ == 0) doorInput->addListener("late", counting("late"));
                           }));
    frame();
    EXPECT_EQ(calls["late"], 0);
    frame();
    EXPECT_EQ(calls["late"], 1);
}

TEST_F(InputCTest, EmptyNamesCountFromCodeZeroAndWrapAfter256) {
    doorInput->addListener("", counting("x"));
    doorInput->addListener("", counting("y"));
    // The generated name is one character long, even for code 0. A plain "\0" literal would
    // convert to an empty string and miss the entry.
    EXPECT_EQ(doorInput->pending().count(std::string(1, '\0')), 1u);
    EXPECT_EQ(doorInput->pending().count(std::string(1, '\1')), 1u);
    // Codes 0 and 1 are taken, so i from 2 to 255 adds 254 more and fills all 256 names.
    for (int i = 2; i < 256; ++i)
        doorInput->addListener("", counting("z"));
    EXPECT_EQ(doorInput->pending().size(), 256u);
    frame(); // all 256 names are active now

    auto destroyed = flag();
    doorInput->addListener("", new TrackedListener(destroyed)); // the 257th: code 0 again
    EXPECT_TRUE(*destroyed) << "its name is active, so the new listener is deleted";
    EXPECT_TRUE(doorInput->pending().empty());
    EXPECT_EQ(doorInput->active().size(), 256u);
    // The counter moves on even though the listener was rejected: 257 additions wrap to 1.
    EXPECT_EQ(doorInput->nextAutoName, 1);
}

TEST_F(InputCTest, ReAddingAnActiveNameDeletesTheNewListenerAndKeepsTheOld) {
    auto oldDestroyed = flag(), newDestroyed = flag();
    auto* old = new TrackedListener(oldDestroyed, [&] { ++calls["old"]; });
    doorInput->addListener("interact", old);
    frame();
    doorInput->addListener("interact", new TrackedListener(newDestroyed, [&] { ++calls["new"]; }));
    EXPECT_TRUE(*newDestroyed);
    EXPECT_FALSE(*oldDestroyed);
    frame();
    // Comparing addresses proves that the first object is still the one stored; its count of 2
    // comes from one run in each frame.
    EXPECT_EQ(doorInput->active().at("interact").get(), old);
    EXPECT_EQ(calls["old"], 2);
    EXPECT_EQ(calls["new"], 0);
}

TEST_F(InputCTest, ReplacingAPendingListenerDeletesTheReplacedOne) {
    auto firstDestroyed = flag();
    doorInput->addListener("interact", new TrackedListener(firstDestroyed));
    doorInput->addListener("interact", counting("second"));
    EXPECT_TRUE(*firstDestroyed);
    frame();
    EXPECT_EQ(calls["second"], 1);
}

TEST_F(InputCTest, AListenerAddedTwiceIsOwnedOnce) {
    auto destroyed = flag();
    auto* listener = new TrackedListener(destroyed, [&] { ++calls["twice"]; });
    doorInput->addListener("one", listener);
    doorInput->addListener("two", listener);
    // This repeats both the name and the pointer. Handling it as an ordinary replacement would
    // delete the very listener being added.
    doorInput->addListener("one", listener);
    frame();
    EXPECT_EQ(doorInput->active().size(), 1u);
    EXPECT_EQ(calls["twice"], 1);
    door.reset();
    doorInput.reset();
    world().unloadLevel("test");
    EXPECT_TRUE(*destroyed) << "deleted once with its InputC (a second delete would fail under ASan)";
}

TEST_F(InputCTest, EnablingByNameReachesActiveListenersOnly) {
    doorInput->addListener("open", counting("open"));
    EXPECT_FALSE(doorInput->setListenerEnabled("open", false)) << "pending";
    EXPECT_FALSE(doorInput->setListenerEnabled("nobody", false));
    frame();
    EXPECT_EQ(calls["open"], 1) << "added and disabled in the same frame: still enabled";
    EXPECT_TRUE(doorInput->setListenerEnabled("open", false));
    frame();
    EXPECT_EQ(calls["open"], 1);
}

TEST_F(InputCTest, RegisteringAnInputCAgainEnablesAllItsListeners) {
    doorInput->addListener("open", counting("open"));
    doorInput->addListener("unequip", counting("unequip"));
    frame();
    doorInput->setListenerEnabled("unequip", false);
    // This takes the entity's name. The fixture still holds doorInput, so its listeners can be
    // inspected afterwards and the same object registered again below.
    input->removeComponents("door");
    EXPECT_FALSE(doorInput->active().at("open")->enabled) << "forgetting disables";
    calls.clear();
    frame();
    EXPECT_EQ(calls["open"], 0) << "no longer run by the input system";

    input->addComponent(doorInput);
    frame();
    EXPECT_EQ(calls["open"], 1);
    EXPECT_EQ(calls["unequip"], 1) << "disabled by name before, enabled again";
}

TEST_F(InputCTest, ASleepingInputCActivatesButDoesNotFire) {
    doorInput->addListener("open", counting("open"));
    doorInput->sleep("paused");
    frame();
    // This check tells the two behaviours apart: if activation waited for wake(), the count after
    // the last frame would be 1 as well.
    EXPECT_EQ(doorInput->active().count("open"), 1u);
    EXPECT_EQ(calls["open"], 0);
    doorInput->wake("paused");
    frame();
    EXPECT_EQ(calls["open"], 1);
}

TEST_F(InputCTest, ListenersFireInAscendingNameOrderWhenTheirConditionsHold) {
    std::vector<std::string> order;
    for (const char* name : {"moveRight", "moveLeft", "equip"}) {
        // The names are added out of order so that insertion order cannot pass for name order.
        // order is captured by reference and outlives the frames run here; name is a copied
        // pointer to a string literal.
        doorInput->addListener(name, InputListener::make([&order, name] { order.emplace_back(name); },
                                                         std::make_unique<KeyDownEvt>('D')));
    }
    frame();
    EXPECT_TRUE(order.empty()) << "D is not down";
    game->onKeyDown('D');
    frame();
    EXPECT_EQ(order, (std::vector<std::string>{"equip", "moveLeft", "moveRight"}));
}

TEST_F(InputCTest, AnUnloadedEntitysInputCIsDroppedAndItsListenersDie) {
    auto destroyed = flag();
    doorInput->addListener("open", new TrackedListener(destroyed));
    frame();
    door.reset();
    doorInput.reset();
    world().unloadLevel("test");
    EXPECT_TRUE(*destroyed);
    frame(); // the expired entry is erased without harm
}

TEST(InputCClone, CloneIsAnEmptyInputCForTheNewOwner) {
    InputC prototype;
    // The prototype gets a listener of its own so that an empty pending() on the clone shows that
    // listeners are not copied.
    prototype.addListener("kept", InputListener::make({}));
    auto owner = std::make_shared<Entity>("", "owner", "", nullptr);
    // clone() returns a base Component pointer. The cast gives null for another type, and the
    // assertion then stops the test before made is used.
    auto made = std::dynamic_pointer_cast<InputC>(prototype.clone(owner));
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->pending().empty());
    EXPECT_EQ(made->getOwner(), owner);
}

} // namespace
