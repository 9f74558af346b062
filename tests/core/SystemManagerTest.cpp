#include <gtest/gtest.h>

#include "support/TestWorld.h"

using namespace std::string_literals;

namespace {
// A system that records when the world step reaches it.
class RecordingManager : public ComponentManager {
public:
    // The log is kept by reference, so the vector must outlive the manager, and managers given the
    // same vector write one common sequence. The name is only the prefix of the log lines; the
    // name the world knows the system by is passed to registerSystem separately.
    RecordingManager(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void update() override {
        log.push_back(name + ".update");
        // Logged first and then passed on, so the entry comes before anything the base update does
        // with the components.
        ComponentManager::update();
    }
    // The base class is not called here: a message waiting for this manager is only noted as a
    // stage, not handled.
    void processMessages() override { log.push_back(name + ".messages"); }
    std::string name;
    std::vector<std::string>& log;
};

// The world step's stages as they happen, for the stages that have no system of their own.
std::vector<std::string>& stageLog() {
    // One static log lets clones, destructors and managers write to the same sequence without
    // being handed it. It outlives a test, so a test that compares it must clear it first.
    static std::vector<std::string> log;
    return log;
}

// Copied into each target's mailbox when a message is delivered, so its clone marks the delivery.
class DeliveryMark : public xBin {
public:
    std::unique_ptr<xBin> clone() const override {
        stageLog().push_back("delivery");
        return std::make_unique<DeliveryMark>();
    }
};

// Read when the "system" mailbox loads a level, destroyed when the sweep removes its dead entity.
class StageC : public Component {
public:
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& o) const override {
        return makeFor<StageC>(o);
    }
    // Every StageC that dies writes an entry, the registered prototype included. The order test
    // expects exactly one "sweep", so the prototype and the loaded entity's component must still
    // be alive when the log is compared.
    ~StageC() override { stageLog().push_back("sweep"); }
    // Takes nothing from the stream, so a stageC stored in a level file has no fields of its own
    // to supply.
    void read(ISO&, unsigned) override { stageLog().push_back("system mailbox"); }
};

class OrderC : public Component {
public:
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& o) const override {
        return makeFor<OrderC>(o);
    }
    // The type name is logged, not the class, so one class registered under two names gives two
    // distinguishable entries.
    void update() override { order().push_back(getOwner()->name + "/" + typeName); }
    static std::vector<std::string>& order() {
        static std::vector<std::string> log;
        return log;
    }
};
} // namespace

TEST_F(TestWorld, UnnamedEntitiesAreNumberedAndTheCounterNeverResets) {
    for (int i = 0; i < 3; ++i)
        world.createEntity("probeE", "", "u.lvl");
    EXPECT_TRUE(world.findEntity("unnamed0"));
    EXPECT_TRUE(world.findEntity("unnamed1"));
    EXPECT_TRUE(world.findEntity("unnamed2"));
    // Unloading removes the three entities but does not hand their numbers back: the next unnamed
    // one is 3, not 0.
    world.unloadLevel("u.lvl");
    EXPECT_EQ(world.createEntity("probeE", "", "u.lvl")->name, "unnamed3");
}

TEST_F(TestWorld, CreatingALiveNameReturnsThatEntityUnchanged) {
    auto first = world.createEntity("probeE", "box", "a.lvl");
    // Removing a component marks the entity. Had the second call built it afresh or refilled it
    // from the template, it would have two components again instead of one.
    first->components.erase("counterC");
    auto again = world.createEntity("probeE", "box", "b.lvl");
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->levelName, "a.lvl");
    EXPECT_EQ(again->components.size(), 1u);
}

TEST_F(TestWorld, RenamingRefilesTheEntityAndItsMailboxUnlessTheNameIsTakenOrEmpty) {
    auto lamp = world.createEntity("probeE", "lamp", "a.lvl");
    auto desk = world.createEntity("probeE", "desk", "a.lvl");
    EXPECT_FALSE(world.renameEntity(*lamp, "desk"));
    EXPECT_FALSE(world.renameEntity(*lamp, ""));
    EXPECT_EQ(lamp->name, "lamp");
    EXPECT_EQ(world.findEntity("desk"), desk);

    ASSERT_TRUE(world.renameEntity(*lamp, "beacon"));
    EXPECT_EQ(lamp->name, "beacon");
    EXPECT_EQ(world.findEntity("beacon"), lamp);
    EXPECT_FALSE(world.findEntity("lamp"));
    EXPECT_EQ(world.rootMailboxes.count("lamp"), 0u);
    // The mailbox is refiled under the new key, but it is still the entity's own object at the
    // same address.
    EXPECT_EQ(world.rootMailboxes.at("beacon"), &lamp->mailbox);
    EXPECT_EQ(world.createEntity("probeE", "lamp", "a.lvl")->name, "lamp"); // the old name is free

    desk->kill(); // a killed entity is swept under the name it was killed under
    // "table" is free, so it is the kill that refuses this rename and not a name clash.
    EXPECT_FALSE(world.renameEntity(*desk, "table"));
    world.step();
    EXPECT_FALSE(world.findEntity("desk"));
}

TEST_F(TestWorld, TypesWithoutPrototypeOrSystemAndUnknownTemplatesGiveNoComponents) {
    world.registerPrototype("orphanC", std::make_unique<ProbeC>());  // no system mapped
    world.mapComponentType("ghostC", SystemNames::componentManager); // no prototype
    // Of the three listed types only counterC has both a prototype and a system, so the entity
    // ends up with one component. The list also runs over a line break.
    writeFile("Config/mixedE.txt", "orphanC ghostC\ncounterC");
    world.loadTemplate("mixedE");
    auto mixed = world.createEntity("mixedE", "mixed", "a.lvl");
    EXPECT_EQ(mixed->components.size(), 1u);
    EXPECT_TRUE(mixed->getComponent("counterC"));
    EXPECT_TRUE(world.createEntity("neverLoadedE", "bare", "a.lvl")->components.empty());
    EXPECT_EQ(world.attachComponent("ghostC", *mixed), nullptr);
}

TEST_F(TestWorld, ComponentsRunInTheOrderTheyWereAdded) {
    OrderC::order().clear();
    world.registerPrototype("orderC", std::make_unique<OrderC>());
    world.registerPrototype("alsoOrderC", std::make_unique<OrderC>());
    world.mapComponentType("orderC", SystemNames::componentManager);
    world.mapComponentType("alsoOrderC", SystemNames::componentManager);
    writeFile("Config/orderE.txt", "orderC alsoOrderC");
    world.loadTemplate("orderE");
    // zeta is created before alpha, and orderC is listed before alsoOrderC, so sorting by entity
    // or by type name would give a different sequence from the one expected.
    world.createEntity("orderE", "zeta", "a.lvl");
    auto alpha = world.createEntity("orderE", "alpha", "a.lvl");
    world.attachComponent("anotherC", *alpha); // unknown: nothing
    components.update();
    EXPECT_EQ(OrderC::order(), (std::vector<std::string>{"zeta/orderC", "zeta/alsoOrderC", "alpha/orderC",
                                                         "alpha/alsoOrderC"}));
}

TEST_F(TestWorld, AnUnloadedEntitysComponentsAreDroppedWithoutBeingCalled) {
    world.createEntity("probeE", "stays", "keep.lvl");
    world.createEntity("probeE", "goes", "drop.lvl");
    // A weak pointer, because a shared one would keep the component alive and hide whether the
    // unload released it.
    std::weak_ptr<ProbeC> gone = probe("goes");
    world.unloadLevel("drop.lvl");
    EXPECT_TRUE(gone.expired());
    // Two entities with two components each make four entries. The unload leaves the dead ones in
    // the manager's list, and the next update drops them, leaving two.
    EXPECT_EQ(components.componentCount(), 4u);
    components.update();
    EXPECT_EQ(components.componentCount(), 2u);
    EXPECT_EQ(probe("stays")->updates, 1);
}

TEST_F(TestWorld, RemoveComponentsTakesTheFirstEntryOfThatEntity) {
    world.createEntity("probeE", "target", "a.lvl");
    world.createEntity("probeE", "other", "a.lvl");
    // One call takes one entry out of the update list, not all of the entity's entries: counterC
    // still counts to 1. The probe itself stays on the entity, so its update count can still be
    // read.
    components.removeComponents("target"); // its probeC, the first added
    components.removeComponents("nobody");
    components.update();
    EXPECT_EQ(probe("target")->updates, 0);
    EXPECT_EQ(world.findEntity("target")->getComponent<CounterC>("counterC")->count, 1);
    EXPECT_EQ(probe("other")->updates, 1);
}

TEST_F(TestWorld, TheStepRunsEveryStageInItsFixedOrder) {
    stageLog().clear();
    world.registerPrototype("stageC", std::make_unique<StageC>());
    world.mapComponentType("stageC", SystemNames::componentManager);
    // Registered out of order: the step's order is its own, not the order of registration.
    RecordingManager graphics(SystemNames::graphicsManager, stageLog()),
        sound(SystemNames::soundManager, stageLog()), physics(SystemNames::physicsManager, stageLog()),
        component(SystemNames::componentManager, stageLog()), input(SystemNames::inputManager, stageLog());
    // The recorder for the component manager also takes over the name under which the fixture had
    // registered its own manager.
    for (RecordingManager* manager : {&graphics, &sound, &physics, &component, &input})
        manager->registerSystem(manager->name);

    // The s suffix matters: the text contains null characters, and a plain C string would end at
    // the first one.
    writeFile("stage.lvl", "1 \0 loaded\0 1 stageC\0 0 0 "s);
    Dispatch reload("reload", "test");
    reload.addString("none.lvl");
    reload.addString("stage.lvl");
    // An extra argument that carries no data for the receiver. It is there to be cloned on
    // delivery, and with a single target that happens once.
    reload.arguments.push(std::make_unique<DeliveryMark>());
    reload.addTarget(SystemNames::system);
    reload.send();
    world.attachComponent("stageC", *world.createEntity("", "doomed", "a.lvl"));
    world.findEntity("doomed")->kill();

    world.step();
    // Messages sent before the step are delivered ahead of the first system, so every system can
    // find them in the same step.
    std::vector<std::string> expected{"delivery"};
    for (const char* name :
         {SystemNames::inputManager, SystemNames::componentManager, SystemNames::physicsManager,
          SystemNames::soundManager, SystemNames::graphicsManager}) {
        expected.push_back(std::string(name) + ".update");
        expected.push_back(std::string(name) + ".messages");
    }
    // The level is loaded after all five systems have run, so an entity it brings in gets no
    // update from them in this step. The sweep comes last.
    expected.push_back("system mailbox");
    expected.push_back("sweep");
    EXPECT_EQ(stageLog(), expected);
    EXPECT_TRUE(world.findEntity("loaded"));
    EXPECT_FALSE(world.findEntity("doomed"));
}

TEST_F(TestWorld, TheStepSkipsASystemThatIsNotRegistered) {
    std::vector<std::string> log;
    // These names are short labels for the log. The fixture's own component manager still runs
    // between input and sound but writes nothing here.
    RecordingManager graphics("graphics", log), input("input", log), sound("sound", log);
    graphics.registerSystem(SystemNames::graphicsManager);
    sound.registerSystem(SystemNames::soundManager);
    input.registerSystem(SystemNames::inputManager);
    world.step(); // physics is not registered: skipped
    EXPECT_EQ(log, (std::vector<std::string>{"input.update", "input.messages", "sound.update",
                                             "sound.messages", "graphics.update", "graphics.messages"}));
}

TEST_F(TestWorld, KilledEntitiesLeaveAtTheEndOfTheStepAndStopReceiving) {
    // Holding the pointer keeps the entity readable after the world has let go of it, which the
    // last check needs to show that the late message never reached its probe.
    auto doomed = world.createEntity("probeE", "doomed", "a.lvl");
    doomed->kill();
    EXPECT_TRUE(world.findEntity("doomed")); // until the sweep
    world.step();
    EXPECT_FALSE(world.findEntity("doomed"));
    EXPECT_EQ(world.rootMailboxes.count("doomed"), 0u);
    Dispatch late("ping", "test");
    late.addTarget("doomed");
    late.appendTarget("probeC");
    late.send();
    world.step();
    EXPECT_TRUE(probe("doomed") == nullptr);
    EXPECT_TRUE(doomed->getComponent<ProbeC>("probeC")->taken.empty());
}

TEST_F(TestWorld, TheSweepSparesANewEntityThatTookAKilledName) {
    world.createEntity("probeE", "reused", "a.lvl")->kill();
    // The unload frees the name while the kill is still waiting for its sweep, so the next call
    // creates a new entity. A sweep going by name alone would then remove the wrong one.
    world.unloadLevel("a.lvl");
    world.createEntity("probeE", "reused", "b.lvl");
    world.step();
    EXPECT_TRUE(world.findEntity("reused"));
}

TEST_F(TestWorld, AnEntityNamedLikeASystemDoesNotTakeItsMailbox) {
    world.createEntity("probeE", SystemNames::componentManager, "odd.lvl");
    // The first mailbox registered under a root name keeps it. Unloading the entity must not
    // remove the entry either, since it belongs to the system.
    EXPECT_EQ(world.rootMailboxes.at(SystemNames::componentManager), &components.mailbox);
    world.unloadLevel("odd.lvl");
    EXPECT_EQ(world.rootMailboxes.at(SystemNames::componentManager), &components.mailbox);
    Mailbox other;
    world.registerRoot("game", &other);
    Mailbox second;
    world.registerRoot("game", &second);
    EXPECT_EQ(world.rootMailboxes.at("game"), &other);
}

TEST_F(TestWorld, GroupSleepReachesEveryEntityOfTheType) {
    world.createEntity("probeE", "thecamera", "config.lvl");
    world.createEntity("probeE", "thePlayer", "intro.lvl");
    world.sleepType("paused", "probeC");
    EXPECT_TRUE(probe("thecamera")->isSleeping());
    EXPECT_TRUE(probe("thePlayer")->isSleeping());
    // The player's probe already sleeps as "paused", and this second reason does not replace the
    // first: waking by "modeChange" leaves it asleep. Its counterC was awake, so it sleeps for
    // "modeChange" and needs that reason to wake.
    world.sleepEntity("modeChange", "thePlayer");
    world.wakeType("modeChange", "probeC"); // the wrong reason
    EXPECT_TRUE(probe("thePlayer")->isSleeping());
    EXPECT_TRUE(world.findEntity("thePlayer")->getComponent("counterC")->isSleeping());
    world.wakeType("paused", "probeC");
    world.wakeEntity("modeChange", "thePlayer");
    EXPECT_FALSE(probe("thePlayer")->isSleeping());
    EXPECT_FALSE(world.findEntity("thePlayer")->getComponent("counterC")->isSleeping());
}

TEST_F(TestWorld, GroupSleepNamingAMissingEntityOrTypeChangesNothing) {
    world.createEntity("probeE", "thePlayer", "intro.lvl");
    // One component already sleeps for "modeChange", so a wake call that wrongly reached
    // everything would show up as a change.
    world.createEntity("probeE", "door", "intro.lvl")->getComponent("counterC")->sleep("modeChange");
    world.attachComponent("counterC", *world.createEntity("", "bare", "intro.lvl"));
    // Takes one line per component with its state and reason, so two snapshots can be compared as
    // a whole.
    auto sleepStates = [&] {
        std::vector<std::string> states;
        for (const auto& [name, entity] : world.allEntities()) {
            for (const auto& [type, component] : entity->components)
                states.push_back(name + "/" + type + ":" + (component->isSleeping() ? "asleep " : "awake ") +
                                 component->getSleepReason());
        }
        return states;
    };
    const auto before = sleepStates();
    world.sleepEntity("paused", "nobody");
    world.wakeEntity("modeChange", "nobody");
    world.sleepType("paused", "noSuchC");
    world.wakeType("modeChange", "noSuchC");
    EXPECT_EQ(sleepStates(), before);
    // The call counts catch what the snapshots cannot: a sleep or wake call that left the state as
    // it was.
    EXPECT_EQ(probe("thePlayer")->sleepCalls + probe("door")->sleepCalls, 0);
    EXPECT_EQ(probe("thePlayer")->wakeCalls + probe("door")->wakeCalls, 0);

    // A type some entities lack reaches those that have it and passes over the others.
    world.sleepType("paused", "probeC");
    EXPECT_EQ(sleepStates(),
              (std::vector<std::string>{"bare/counterC:awake ", "door/counterC:asleep modeChange",
                                        "door/probeC:asleep paused", "thePlayer/counterC:awake ",
                                        "thePlayer/probeC:asleep paused"}));
}

TEST_F(TestWorld, UnloadRemovesTheInputComponentEvenIfTheEntityLivesOn) {
    // The same class as probeC under another name: the unload picks the component by its type
    // name, so inputC goes and probeC stays.
    world.registerPrototype("inputC", std::make_unique<ProbeC>());
    world.mapComponentType("inputC", SystemNames::componentManager);
    auto held = world.createEntity("probeE", "held", "a.lvl");
    world.attachComponent("inputC", *held);
    world.unloadLevel("a.lvl");
    EXPECT_FALSE(held->getComponent("inputC"));
    EXPECT_TRUE(held->getComponent("probeC"));
    // Its mailbox has to go with the component, or the entity would still offer an address with
    // nothing behind it.
    EXPECT_EQ(held->mailbox.child("inputC"), nullptr);
}

TEST_F(TestWorld, SpawnInitializesACreateDoesNot) {
    world.createEntity("probeE", "made", "a.lvl");
    world.spawnEntity("probeE", "spawned", "a.lvl");
    EXPECT_EQ(probe("made")->initializeCalls, 0);
    EXPECT_EQ(probe("spawned")->initializeCalls, 1);
}

TEST_F(TestWorld, ListsPrototypeNamesInAscendingOrder) {
    // Registered last but expected first, so the list cannot simply follow the order of
    // registration.
    world.registerPrototype("aC", std::make_unique<ProbeC>());
    EXPECT_EQ(world.listPrototypeNames(), (std::vector<std::string>{"aC", "counterC", "probeC"}));
}

TEST_F(TestWorld, TemplateListsSkipTheDebugMarkerAndMissingFilesRegisterNothing) {
    // Names are split at spaces, line breaks and tabs, and trailing blanks add no empty name.
    writeFile("Config/markedE.txt", "transformC spriteC\ndebug\n\tphysicsC  ");
    world.loadTemplate("markedE");
    ASSERT_NE(world.findTemplate("markedE"), nullptr);
    EXPECT_EQ(*world.findTemplate("markedE"),
              (std::vector<std::string>{"transformC", "spriteC", "physicsC"}));
    world.loadTemplate("missingE");
    EXPECT_EQ(world.findTemplate("missingE"), nullptr);
    // Loading a template again replaces its list: one name remains, not the earlier three with a
    // fourth added.
    writeFile("Config/markedE.txt", "probeC");
    world.loadTemplate("markedE");
    EXPECT_EQ(*world.findTemplate("markedE"), (std::vector<std::string>{"probeC"}));
}
