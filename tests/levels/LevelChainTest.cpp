// The story's chain headless: each scripted level starts its music when entered and, once its exit door
// has swung open, gives way to the next level while the old music stops first.
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "components/SwingingDoorLogicC.h"
#include "io/VirtualFile.h"
#include "levels/AtticLevel.h"
#include "levels/ClockOtherRoom.h"
#include "levels/FadingIntroLevel.h"
#include "levels/IntroLevel.h"
#include "levels/LevelChain.h"
#include "levels/LevelFiles.h"
#include "levels/OfficeLevel.h"
#include "levels/StoryLevels.h"
#include "states/PauseState.h"
#include "support/TestGame.h"

namespace {

class LevelChain : public TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        registerType<SwingingDoorLogicC>(ComponentTypes::swingingDoorLogic, SystemNames::componentManager);
        addTemplate("exitE", "swingingDoorLogicC");
        world().registerRoot(SystemNames::soundManager, &sound);
    }

    // A level file holding one door of the exit's name, and probes for the others.
    void writeRoom(const std::string& file, const char* door) {
        SystemManager scratch;
        ComponentManager manager;
        manager.registerSystem(SystemNames::componentManager, scratch);
        scratch.registerPrototype(ComponentTypes::swingingDoorLogic, std::make_unique<SwingingDoorLogicC>());
        scratch.mapComponentType(ComponentTypes::swingingDoorLogic, SystemNames::componentManager);
        scratch.loadTemplate("exitE");
        scratch.createEntity("exitE", door, "x");
        ASSERT_TRUE(scratch.saveLevel(file));
    }

    void openDoor(const char* name) {
        auto door = world().findEntity(name);
        ASSERT_TRUE(door);
        door->getComponent<SwingingDoorLogicC>(ComponentTypes::swingingDoorLogic)->open = true;
    }

    // What the sound system was sent since the last look, in the order it takes them (newest first
    // within a delivery), as "function argument".
    std::vector<std::string> soundTaken() {
        std::vector<std::string> taken;
        while (!sound.empty()) {
            Dispatch message = sound.take();
            std::string text = message.functionName;
            if (!message.arguments.empty()) text += " " + takeString(message.arguments);
            taken.push_back(text);
        }
        return taken;
    }

    void playFrom(const ChainLink& link) {
        for (const ChainLink* l : {&link})
            writeRoom(l->file, l->exitDoor);
        writeRoom(link.next, "exit");
        game->openLevel(link.file);
        game->tick();
    }

    Mailbox sound;
};

} // namespace

TEST_F(LevelChain, EveryScriptedLevelIsRegisteredByItsFile) {
    for (const ChainLink& link : Chain::links()) {
        SCOPED_TRACE(link.file);
        auto level = game->makeLevel(link.file);
        auto* scripted = dynamic_cast<ScriptedLevel*>(level.get());
        ASSERT_NE(scripted, nullptr);
        EXPECT_STREQ(scripted->link.exitDoor, link.exitDoor);
        EXPECT_STREQ(scripted->link.next, link.next);
        EXPECT_STREQ(scripted->link.music, link.music);
        EXPECT_EQ(level->levelFile, link.file);
    }
    EXPECT_EQ(dynamic_cast<ScriptedLevel*>(game->makeLevel(LevelFiles::credits).get()), nullptr);
}

TEST_F(LevelChain, OpeningTheIntrosDoorStopsItsMusicAndStartsTheHalls) {
    playFrom(Chain::intro);
    EXPECT_EQ(soundTaken(), std::vector<std::string>{"playBGM outdoors.ogg"});
    openDoor(Chain::intro.exitDoor);
    game->tick(); // the level sees the door open: the game opens the next level at the end of this tick
    ASSERT_NE(dynamic_cast<FadingIntroLevel*>(game->topState()), nullptr);
    EXPECT_TRUE(soundTaken().empty());
    // The intro's stop as it left and the hall's music and footsteps as it entered arrive in one delivery
    // (taken newest first); the sound system carries out the stop before it starts the music.
    game->tick();
    EXPECT_EQ(soundTaken(),
              (std::vector<std::string>{"changeStep Concrete", "playBGM lantern.ogg", "stop outdoors.ogg"}));
    EXPECT_EQ(game->stateCount(), 1u);
}

TEST_F(LevelChain, TheClockRoomsExitOpensTheCreditsAsAPlainLevel) {
    playFrom(Chain::clockOtherRoom);
    soundTaken();
    openDoor(Chain::clockOtherRoom.exitDoor);
    game->tick();
    game->tick();
    ASSERT_EQ(game->stateCount(), 1u);
    EXPECT_EQ(game->topState()->levelFile, LevelFiles::credits);
    EXPECT_EQ(dynamic_cast<ScriptedLevel*>(game->topState()), nullptr);
    EXPECT_EQ(soundTaken(), std::vector<std::string>{"stop radio.ogg"});
}

// The attic is silent; the office it leads to starts its own stream, and stops it when it gives way to
// the ending.
TEST_F(LevelChain, TheAtticFindsItsDoorAgainAfterAPauseAndPlaysNoMusic) {
    playFrom(Chain::attic);
    EXPECT_TRUE(soundTaken().empty());
    game->pushState(std::make_unique<PauseState>()); // covering the level recreates its entities after
    game->popState();
    openDoor(Chain::attic.exitDoor);
    game->tick();
    game->tick();
    ASSERT_NE(dynamic_cast<OfficeLevel*>(game->topState()), nullptr);
    EXPECT_EQ(soundTaken(), std::vector<std::string>{"streamPlay office.wav"});

    openDoor(Chain::office.exitDoor);
    game->tick();
    game->tick();
    EXPECT_EQ(game->topState()->levelFile, LevelFiles::ending);
    EXPECT_EQ(soundTaken(), std::vector<std::string>{"stop office.wav"});
}

TEST_F(LevelChain, ALevelWithoutItsExitOrWithAnotherKindOfDoorStays) {
    writeLevel(LevelFiles::fadingIntro, {"door2"}); // a door2 without a swinging door component
    game->openLevel(LevelFiles::fadingIntro);
    for (int i = 0; i < 3; ++i)
        game->tick();
    EXPECT_EQ(game->topState()->levelFile, LevelFiles::fadingIntro);
}

TEST_F(LevelChain, TheExitIsTakenOnceEvenIfTheDoorStaysOpen) {
    playFrom(Chain::fadingIntro);
    openDoor(Chain::fadingIntro.exitDoor);
    auto* first = game->topState();
    first->update(); // a second look in the same tick, before the game carries out the command
    game->tick();
    game->tick();
    EXPECT_EQ(game->topState()->levelFile, Chain::fadingIntro.next);
    int stops = 0;
    for (const std::string& taken : soundTaken())
        stops += taken == "stop lantern.ogg";
    EXPECT_EQ(stops, 1);
}

namespace {
// An objective step that logs what the level calls and finishes at its first update.
class QuickStep : public LevelState {
public:
    explicit QuickStep(std::vector<std::string>& log) : log(log) {}
    void start() override { log.push_back("start"); }
    void update() override {
        log.push_back("update");
        finished = true;
    }
    void finish() override { log.push_back("finish"); }
    std::vector<std::string>& log;
};
} // namespace

TEST_F(LevelChain, AStepFinishedAtItsFirstUpdateIsFinishedOnTheNextTickAndNothingFollows) {
    std::vector<std::string> log;
    auto level = std::make_unique<Level>("room.lvl");
    level->steps.push_back(std::make_unique<QuickStep>(log));
    Level* pushed = level.get();
    game->pushState(std::move(level));
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    game->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update"}));
    game->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "finish"}));
    EXPECT_TRUE(pushed->steps.empty());
    game->tick();
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(LevelChain, EditorAndDragComponentsSleepWhileALevelIsOnTop) {
    registerType<ProbeC>(ComponentTypes::editor, SystemNames::componentManager);
    registerType<CounterC>(ComponentTypes::drag, SystemNames::componentManager);
    addTemplate("editableE", std::string(ComponentTypes::editor) + " " + ComponentTypes::drag);
    auto kept = world().createEntity("editableE", "keptForTheRun", LevelFiles::config);
    auto asleep = [&] {
        return kept->getComponent<Component>(ComponentTypes::editor)->isSleeping() &&
               kept->getComponent<Component>(ComponentTypes::drag)->isSleeping();
    };
    game->pushState(std::make_unique<Level>("room.lvl"));
    EXPECT_TRUE(asleep());
    EXPECT_EQ(kept->getComponent<Component>(ComponentTypes::editor)->getSleepReason(), modeChangeReason);
    game->pushState(std::make_unique<PauseState>());
    EXPECT_FALSE(kept->getComponent<Component>(ComponentTypes::editor)->isSleeping());
    EXPECT_FALSE(kept->getComponent<Component>(ComponentTypes::drag)->isSleeping());
    game->popState();
    game->tick();
    EXPECT_TRUE(asleep());
}

namespace {
// One way an editor or drag component turns up awake while a level is played; it returns the component.
struct AwakeningRow {
    const char* how;
    std::function<std::shared_ptr<Component>(SystemManager&, Entity& kept)> turnAwake;
};
} // namespace

TEST_F(LevelChain, EditorComponentsThatTurnUpAwakeDuringPlaySleepAgainByTheNextTick) {
    registerType<ProbeC>(ComponentTypes::editor, SystemNames::componentManager);
    registerType<CounterC>(ComponentTypes::drag, SystemNames::componentManager);
    addTemplate("editableE", std::string(ComponentTypes::editor) + " " + ComponentTypes::drag);
    const AwakeningRow rows[] = {
        {"a new entity",
         [](SystemManager& world, Entity&) {
             return world.spawnEntity("editableE", "newcomer", "room.lvl")
                 ->getComponent<Component>(ComponentTypes::drag);
         }},
        {"a component attached in place of another",
         [](SystemManager& world, Entity& kept) {
             return world.attachComponent(ComponentTypes::editor, kept);
         }},
        {"woken for a reason of its own",
         [](SystemManager& world, Entity& kept) {
             auto drag = kept.getComponent<Component>(ComponentTypes::drag);
             drag->wake(modeChangeReason);
             drag->sleep("time");
             world.step();
             drag->wake("time");
             return drag;
         }},
        {"read back awake from a snapshot",
         [](SystemManager& world, Entity&) {
             auto made = world.createEntity("editableE", "snapshotted", "room.lvl");
             VirtualFile snapshot;
             world.writeSnapshot(snapshot);
             world.unloadLevel("room.lvl");
             world.readSnapshot(snapshot);
             return world.findEntity("snapshotted")->getComponent<Component>(ComponentTypes::editor);
         }},
    };
    for (const AwakeningRow& row : rows) {
        SCOPED_TRACE(row.how);
        auto kept = world().createEntity("editableE", "keptForTheRun", LevelFiles::config);
        game->pushState(std::make_unique<Level>("room.lvl"));
        game->tick();
        game->tick(); // nothing has turned awake since the last tick
        auto component = row.turnAwake(world(), *kept);
        ASSERT_TRUE(component);
        ASSERT_FALSE(component->isSleeping());
        game->tick();
        EXPECT_TRUE(component->isSleeping());
        EXPECT_EQ(component->getSleepReason(), modeChangeReason);
        game->popState();
        world().unloadLevel(LevelFiles::config);
        world().unloadLevel("room.lvl");
    }
}
