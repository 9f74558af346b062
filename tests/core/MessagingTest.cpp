/*
 * Checks the path of a message from sender to component. Sending moves it into the global outbox;
 * the next world step looks up each target path by name, puts the message in the mailbox found
 * there, and the component reads it on its turn in that same step. Names that lead nowhere at that
 * moment are passed over. Whatever waits in one mailbox is read newest first.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {
// Sends one message to several targets. The first name of a path opens a new target and the others
// extend the target opened last, so a path must hold at least one name.
void sendTo(const std::string& function, std::vector<Dispatch::Path> paths) {
    Dispatch message(function, "test");
    for (const auto& path : paths) {
        message.addTarget(path.front());
        for (std::size_t i = 1; i < path.size(); ++i)
            message.appendTarget(path[i]);
    }
    message.send();
}
} // namespace

TEST_F(TestWorld, AMessageReachesOnlyTheTargetsThatExist) {
    world.createEntity("probeE", "thePlayer", "a.lvl");
    sendTo("hello", {{"nobody", "probeC"}, {"thePlayer", "probeC"}});
    world.step();
    EXPECT_EQ(probe("thePlayer")->taken, (std::vector<std::string>{"hello"}));
}

TEST_F(TestWorld, MessagesOfOneDeliveryAreTakenNewestFirst) {
    world.createEntity("probeE", "thePlayer", "a.lvl");
    sendTo("first", {{"thePlayer", "probeC"}});
    sendTo("second", {{"thePlayer", "probeC"}});
    // Both messages wait in the outbox and arrive in this one step, so the later one lies on top
    // and is read first.
    world.step();
    EXPECT_EQ(probe("thePlayer")->taken, (std::vector<std::string>{"second", "first"}));
}

TEST_F(TestWorld, AMessageToTheEntityAloneIsNeverRead) {
    world.createEntity("probeE", "thePlayer", "a.lvl");
    sendTo("toEntity", {{"thePlayer"}});
    world.step();
    world.step();
    EXPECT_TRUE(probe("thePlayer")->taken.empty());
    EXPECT_FALSE(world.findEntity("thePlayer")->mailbox.empty()); // it sits unread in the entity box
}

TEST_F(TestWorld, ASleepingComponentReadsItsMessagesAfterWaking) {
    world.createEntity("probeE", "thePlayer", "a.lvl");
    auto player = probe("thePlayer");
    player->sleep("paused");
    sendTo("early", {{"thePlayer", "probeC"}});
    world.step();
    sendTo("later", {{"thePlayer", "probeC"}});
    // Each step still delivers to the sleeping component, so its mailbox now holds "early" with
    // "later" on top. The first step after waking reads both, in that order from the top.
    world.step();
    EXPECT_TRUE(player->taken.empty());
    player->wake("paused");
    world.step();
    EXPECT_EQ(player->taken, (std::vector<std::string>{"later", "early"}));
}

TEST_F(TestWorld, TargetsAreResolvedAtDelivery) {
    // The target does not exist yet. The message keeps the path as names until the step, so an
    // entity created in between still receives it.
    sendTo("welcome", {{"newcomer", "probeC"}});
    world.createEntity("probeE", "newcomer", "a.lvl");
    world.createEntity("probeE", "leaver", "b.lvl");
    sendTo("farewell", {{"leaver", "probeC"}});
    // Held so that the component can be inspected after the unload; its name no longer resolves,
    // so nothing may reach its mailbox.
    auto leaver = probe("leaver");
    world.unloadLevel("b.lvl");
    world.step();
    EXPECT_EQ(probe("newcomer")->taken, (std::vector<std::string>{"welcome"}));
    EXPECT_TRUE(leaver->taken.empty());
    EXPECT_TRUE(leaver->mailbox.empty());
}

TEST_F(TestWorld, MessagesSentDuringTheStepArriveInTheNextStep) {
    world.createEntity("probeE", "thePlayer", "a.lvl");
    world.step();
    sendTo("fromUpdate", {{"thePlayer", "probeC"}}); // as if sent by a component after its turn
    EXPECT_TRUE(probe("thePlayer")->taken.empty());
    world.step();
    EXPECT_EQ(probe("thePlayer")->taken, (std::vector<std::string>{"fromUpdate"}));
    EXPECT_TRUE(globals().outbox.empty());
}

TEST(Dispatch, SendingMovesTheMessageIntoTheOutboxOnce) {
    // The outbox is shared by the whole program, so the test empties it before and after to keep
    // messages from passing between tests.
    resetGlobals();
    Dispatch message("soundPlay", "buttonC");
    message.addString("buttonClick.wav");
    message.addTarget("soundManager");
    message.send();
    // The message is already marked as sent, so this queues nothing and the outbox stays at one
    // entry.
    message.send();
    ASSERT_EQ(globals().outbox.size(), 1u);
    EXPECT_TRUE(message.sent);
    const Dispatch& queued = *globals().outbox.front();
    EXPECT_TRUE(queued.sent);
    EXPECT_EQ(queued.functionName, "soundPlay");
    EXPECT_EQ(queued.targets, (std::vector<Dispatch::Path>{{"soundManager"}}));
    EXPECT_EQ(queued.arguments.size(), 1u);
    resetGlobals();
}

TEST(Dispatch, ResolveFollowsChildrenAndGivesNothingForMissingNames) {
    Mailbox entityBox, componentBox;
    entityBox.addChild("playerC", &componentBox);
    RootMap roots{{"thePlayer", &entityBox}};
    // The first name picks a root and each further name a child of the box before it. An empty
    // path or a name missing at any depth gives null, not the deepest box reached.
    EXPECT_EQ(resolve({}, roots), nullptr);
    EXPECT_EQ(resolve({"thePlayer"}, roots), &entityBox);
    EXPECT_EQ(resolve({"thePlayer", "playerC"}, roots), &componentBox);
    EXPECT_EQ(resolve({"thePlayer", "spriteC"}, roots), nullptr);
    EXPECT_EQ(resolve({"thePlayer", "playerC", "deeper"}, roots), nullptr);
    EXPECT_EQ(resolve({"game"}, roots), nullptr);
}
