/*
 * Checks the order in which a component updates, finishes and removes its queued actions, and what
 * adding, cloning and sleeping do to them. Scripted actions and AfterC write to one shared log, so
 * a single comparison covers both which calls were made and their order. The queue tests call
 * runActions directly, one call per frame; the sleep test goes through components.update, because
 * sleeping is respected there.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {
// Records every call into a shared log; finishes after `frames` updates.
class ScriptedAction : public ObjectAction {
public:
    ScriptedAction(std::string name, bool isBlocking, int frames, std::vector<std::string>& log)
        : name(std::move(name)), frames(frames), log(log) {
        blocking = isBlocking;
    }
    void update() override {
        log.push_back(name + ".update");
        // The last counted update sets done itself: with frames at 2, the second update does. The
        // queue still calls postUpdate in that frame and finish in the next.
        if (--frames <= 0) done = true;
    }
    void postUpdate() override { log.push_back(name + ".post"); }
    void finish() override { log.push_back(name + ".finish"); }

    std::string name;
    int frames;
    // A reference, so the log must outlive the action; the tests declare it before the component
    // that holds the queue.
    std::vector<std::string>& log;
};

class AfterC : public Component {
public:
    explicit AfterC(std::vector<std::string>& log) : log(log) {}
    // Logged once per runActions call, which marks where one frame's entries end and the next
    // begin.
    void afterActions() override { log.push_back("after"); }
    std::vector<std::string>& log;
};
} // namespace

using Log = std::vector<std::string>;

TEST(ActionQueue, BlockingActionsRunOneAfterTheOther) {
    Log log;
    AfterC component(log);
    component.addAction(std::make_unique<ScriptedAction>("A", true, 1, log));
    component.addAction(std::make_unique<ScriptedAction>("B", true, 2, log));

    component.runActions(); // A sets done
    EXPECT_EQ(log, (Log{"A.update", "A.post", "after"}));
    log.clear();
    component.runActions(); // A removed, B's first update in the same walk
    EXPECT_EQ(log, (Log{"A.finish", "B.update", "B.post", "after"}));
    log.clear();
    component.runActions();
    component.runActions();
    // B started with 2 frames and has had one update. The first call here brings it to done, the
    // second only finishes and removes it, and afterActions runs even though no action was
    // updated.
    EXPECT_EQ(log, (Log{"B.update", "B.post", "after", "B.finish", "after"}));
    EXPECT_TRUE(component.actions.empty());
}

TEST(ActionQueue, NonBlockingActionsBeforeABlockingOneRunEveryFrame) {
    Log log;
    AfterC component(log);
    component.addAction(std::make_unique<ScriptedAction>("N", false, 100, log));
    component.addAction(std::make_unique<ScriptedAction>("Block", true, 2, log));
    component.addAction(std::make_unique<ScriptedAction>("Behind", false, 100, log));
    for (int frame = 0; frame < 2; ++frame)
        component.runActions();
    // Behind is missing from both frames: Block holds up everything after it, even in the second
    // frame, where it becomes done but is still in the queue.
    EXPECT_EQ(log, (Log{"N.update", "N.post", "Block.update", "Block.post", "after", "N.update", "N.post",
                        "Block.update", "Block.post", "after"}));
    log.clear();
    component.runActions();
    // Once Block is removed the same walk goes on to Behind, so no frame is lost between them.
    EXPECT_EQ(log, (Log{"N.update", "N.post", "Block.finish", "Behind.update", "Behind.post", "after"}));
}

TEST(ActionQueue, AddActionTargetsTheOwnerAndReturnsStart) {
    auto entity = std::make_shared<Entity>("", "holder", "", nullptr);
    Component component;
    Log log;
    EXPECT_EQ(component.addAction(std::make_unique<ScriptedAction>("A", false, 1, log)), 0); // no owner
    component.owner = entity;
    EXPECT_NE(component.addAction(std::make_unique<ScriptedAction>("B", false, 1, log)), 0);
    auto* added = static_cast<ObjectAction*>(component.actions.back().get());
    // The target is held weakly, so it has to be locked before it can be compared with the owner.
    EXPECT_EQ(added->target.lock(), entity);
}

TEST(ActionQueue, CloneCopiesArgumentsAndBlockingButNotDone) {
    xAction action;
    appendString(action.arguments, "x");
    action.blocking = true;
    action.done = true;
    auto copy = action.clone();
    EXPECT_TRUE(copy->blocking);
    EXPECT_FALSE(copy->done);
    EXPECT_EQ(takeString(copy->arguments), "x");
    // Taking the string out of the copy leaves the original's argument in place, so the two do not
    // share storage.
    EXPECT_EQ(action.arguments.size(), 1u);
}

TEST_F(TestWorld, ActionsWaitWhileTheirComponentSleeps) {
    auto entity = world.createEntity("probeE", "sleeper", "level.lvl");
    auto component = probe("sleeper");
    Log log;
    component->sleep("paused");
    component->addAction(std::make_unique<ScriptedAction>("A", false, 5, log));
    components.update();
    EXPECT_TRUE(log.empty());
    component->wake("paused");
    components.update();
    // One update after waking gives one pair of entries; the update made during sleep was not
    // saved up.
    EXPECT_EQ(log, (Log{"A.update", "A.post"}));
}
