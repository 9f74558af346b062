/*
 * Checks the rules components and entities keep on their own: sleep reasons, cloning, replacement,
 * focus and the link to the owner. The probe components count the calls they get, so a test can
 * tell a call that was ignored from one that ran twice. A component does not keep its entity
 * alive, and code that holds one must expect an empty owner.
 */
#include <gtest/gtest.h>

#include "input/Focus.h"
#include "support/TestWorld.h"

TEST(Component, OnlyTheReasonThatPutItToSleepWakesIt) {
    ProbeC c;
    c.sleep("paused");
    // The component is already asleep, so this call changes nothing: the first reason stays and
    // sleepCalls stays at 1. That is why the later wake for "modeChange" has no effect.
    c.sleep("modeChange");
    EXPECT_TRUE(c.isSleeping());
    EXPECT_EQ(c.getSleepReason(), "paused");
    EXPECT_EQ(c.sleepCalls, 1);
    c.wake("modeChange");
    EXPECT_TRUE(c.isSleeping());
    EXPECT_EQ(c.wakeCalls, 0);
    c.wake("paused");
    EXPECT_FALSE(c.isSleeping());
    EXPECT_EQ(c.wakeCalls, 1);
    EXPECT_EQ(c.getSleepReason(), "paused"); // kept after waking
}

TEST_F(TestWorld, CloneGivesTheTypeDefaultsNotThePrototypeValues) {
    auto entity = world.createEntity("probeE", "first", "a.lvl");
    auto first = probe("first");
    first->label = "changed";
    first->speed = 9;
    auto copy = std::dynamic_pointer_cast<ProbeC>(first->clone(entity));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->label, "probe");
    EXPECT_EQ(copy->speed, 1.5f);
    EXPECT_EQ(copy->getOwner(), entity);
}

TEST_F(TestWorld, AttachingATypeTheEntityHasReplacesIt) {
    auto entity = world.createEntity("probeE", "holder", "a.lvl");
    auto old = probe("holder");
    old->label = "old";
    auto fresh = world.attachComponent("probeC", *entity);
    ASSERT_TRUE(fresh);
    // Still two components, so the new probeC took the place of the old one and was not added
    // beside it.
    EXPECT_EQ(entity->components.size(), 2u);
    EXPECT_EQ(probe("holder")->label, "probe");
    EXPECT_EQ(probe("holder")->initializeCalls, 1);
    // Messages to holder/probeC reach the new component, not the replaced one.
    Dispatch message("ping", "test");
    message.addTarget("holder");
    message.appendTarget("probeC");
    message.send();
    world.step();
    EXPECT_TRUE(old->taken.empty());
    EXPECT_EQ(probe("holder")->taken, (std::vector<std::string>{"ping"}));
}

TEST_F(TestWorld, FocusCallsSelectAndDeselectOnEveryComponent) {
    auto a = world.createEntity("probeE", "a", "x.lvl");
    auto b = world.createEntity("probeE", "b", "x.lvl");
    EXPECT_EQ(a->takeFocus(), nullptr);
    EXPECT_EQ(probe("a")->deselectCalls, 0);

    a->giveFocus(std::make_shared<Focus>());
    EXPECT_EQ(probe("a")->selectCalls, 1);
    a->passFocus(*b);
    EXPECT_FALSE(a->hasFocus());
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(probe("a")->deselectCalls, 1);
    EXPECT_EQ(probe("b")->selectCalls, 1);
    // Passing focus hands on the same token; making a second one for the receiver would show as
    // more than 1.
    EXPECT_EQ(Focus::liveCount(), 1);
    b->kill();
    EXPECT_FALSE(b->hasFocus());
    EXPECT_EQ(probe("b")->deselectCalls, 1);
    EXPECT_EQ(Focus::liveCount(), 0); // the dropped token was the only one
}

TEST_F(TestWorld, GetOwnerIsEmptyOnceTheEntityIsGone) {
    world.createEntity("probeE", "short", "gone.lvl");
    // Holding the component keeps it alive past the unload, so its owner can still be asked for
    // afterwards.
    auto component = probe("short");
    EXPECT_TRUE(component->getOwner());
    world.unloadLevel("gone.lvl");
    EXPECT_FALSE(component->getOwner());
}

TEST(Entity, GetComponentOfAMissingOrOtherTypeIsEmpty) {
    auto entity = std::make_shared<Entity>("", "e", "", nullptr);
    entity->components["counterC"] = std::make_shared<CounterC>();
    EXPECT_EQ(entity->getComponent<ProbeC>("probeC"), nullptr);
    // The name is found but holds a CounterC, so the request for a ProbeC gives null and not a
    // pointer of the wrong type.
    EXPECT_EQ(entity->getComponent<ProbeC>("counterC"), nullptr);
    EXPECT_NE(entity->getComponent<CounterC>("counterC"), nullptr);
}
