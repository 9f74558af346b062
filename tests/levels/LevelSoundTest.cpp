// What is heard when a level is left while the player walks in it: the footsteps stop for a pause, the
// main menu and another level; the level's music plays on at a third of the volume under the pause menu
// and at full volume once the level is back, stops for the main menu, and gives way to the next level's.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "support/GameFixture.h"

#include "states/SystemState.h"

#include "app/Game.h"
#include "audio/SoundManager.h"
#include "components/MouseFollowLogicC.h"
#include "components/PlayerC.h"
#include "core/ComponentManager.h"
#include "core/Dispatch.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/PerformanceCounter.h"
#include "core/SystemManager.h"
#include "graphics/SpriteC.h"
#include "graphics/VisualManager.h"
#include "input/InputC.h"
#include "levels/IntroLevel.h"
#include "levels/Level.h"
#include "levels/LevelFiles.h"
#include "physics/BoundingBox.h"
#include "physics/PhysicsC.h"
#include "physics/PhysicsManager.h"
#include "scene/TransformC.h"
#include "states/MenuState.h"

namespace {

// A command to the game's mailbox, carried out at the end of the next tick.
void sendCommand(const char* function) {
    Dispatch message(function, "test");
    message.addTarget(GameCommands::mailbox);
    message.send();
}

constexpr const char* footsteps = "footstepConcrete.ogg";
constexpr const char* nextLevel = "next.lvl";
constexpr const char* nextMusic = "lantern.ogg";

// The game with the real input, component, physics and sound systems (the sound files are WAV data of a
// minute, under the names the game lists) and a renderer that only keeps the sprites. The main menu is at
// the bottom of the stack; "New game" puts the intro level over it, whose player is spawned into it.
class LevelSound : public GameFixture {
protected:
    void SetUp() override {
        useAudioDriver("dummy");
        openWorld("levelsound");
        std::filesystem::create_directories("Assets/Streams");
        for (const char* name : {footsteps, Chain::intro.music, nextMusic})
            writeWav(std::string("Assets/Streams/") + name, 60.0);
        std::ofstream("Assets/streams.txt") << footsteps << " 6\n"
                                            << Chain::intro.music << " 5\n"
                                            << nextMusic << " 5\n";

        addInputManager();
        components.registerSystem(SystemNames::componentManager, world());
        physics.registerSystem(SystemNames::physicsManager, world());
        physics.initialize();
        sound.registerSystem(SystemNames::soundManager, world());
        sound.initialize();
        renderer.registerSystem(SystemNames::graphicsManager, world());
        world().registerRoot(GameCommands::mailbox, &game->mailbox);
        game->levelsByFile[nextLevel] = [](const std::string& file) {
            return std::make_unique<Level>(file, nextMusic);
        };

        registerType<TransformC>(ComponentTypes::transform, SystemNames::componentManager);
        registerType<SpriteC>(ComponentTypes::sprite, SystemNames::graphicsManager);
        registerType<InputC>(ComponentTypes::input, SystemNames::inputManager);
        registerType<PhysicsC>(ComponentTypes::physics, SystemNames::physicsManager);
        registerType<MouseFollowLogicC>(ComponentTypes::mouseFollowLogic, SystemNames::inputManager);
        registerType<PlayerC>(ComponentTypes::player, SystemNames::componentManager);
        addTemplate("playerE", "transformC spriteC physicsC playerC inputC");
        addTemplate("mouseE", "transformC physicsC mouseFollowLogicC inputC");
        world().spawnEntity("mouseE", WellKnown::mouse, "test"); // input listeners fire with a pointer

        game->pushState(std::make_unique<MenuState>(LevelFiles::mainMenu));
        sendCommand(GameCommands::newGame);
        tick();
        addPlayer();
    }
    void TearDown() override { closeWorld(); }

    // "thePlayer" of the intro level: a movable box on nothing, so it walks freely.
    void addPlayer() {
        auto entity = world().spawnEntity("playerE", WellKnown::player, IntroLevel::file);
        auto body = entity->getComponent<PhysicsC>(ComponentTypes::physics);
        body->isStatic = false;
        auto& box = static_cast<BoundingBox&>(*body->addModelOfKind(ModelKinds::box));
        box.width = 0.5f;
        box.height = 1.1f;
        box.depth = 0.3f;
    }

    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            PerformanceCounter::advance(0.008);
            game->tick();
        }
    }

    bool playing(const char* name) const {
        const SoundEntry* entry = sound.find(name);
        return entry != nullptr && entry->channel.isPlaying();
    }
    float master() { return sound.audioSystem().masterVolume(); }

    // Walks right until the footsteps are heard; the key stays held.
    void walk() {
        game->onKeyDown(PlayerKeys::right);
        for (int i = 0; i < 20 && !playing(footsteps); ++i)
            tick();
        ASSERT_TRUE(playing(footsteps)) << "walking did not start the footsteps";
        ASSERT_TRUE(playing(Chain::intro.music));
    }

    ComponentManager components;
    PhysicsManager physics;
    SoundManager sound;
    VisualManager renderer;
};

struct LeaveCase {
    const char* what;
    std::function<void(Game&)> leave;
    bool introMusic, nextMusic;
    float masterShare; // of the master volume 0.5, while the new top state is shown
};
void PrintTo(const LeaveCase& row, std::ostream* out) {
    *out << row.what;
}

class LeavingALevel : public LevelSound, public ::testing::WithParamInterface<LeaveCase> {};

// The player still holds the key: nothing but the state change can stop its footsteps.
TEST_P(LeavingALevel, StopsTheFootstepsAndLeavesTheMusicAsTheNextScreenWants) {
    const LeaveCase& row = GetParam();
    SCOPED_TRACE(row.what);
    walk();
    row.leave(*game);
    tick(5);
    EXPECT_FALSE(playing(footsteps));
    EXPECT_EQ(playing(Chain::intro.music), row.introMusic);
    EXPECT_EQ(playing(nextMusic), row.nextMusic);
    EXPECT_FLOAT_EQ(master(), 0.5f * row.masterShare);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingALevel,
                         ::testing::Values(LeaveCase{"pause", [](Game&) { sendCommand(GameCommands::pause); },
                                                     true, false, 1.0f / 3},
                                           LeaveCase{"main menu",
                                                     [](Game&) {
                                                         sendCommand(GameCommands::pause);
                                                         sendCommand(GameCommands::returnToMain);
                                                     },
                                                     false, false, 1.0f / 3},
                                           LeaveCase{"next level",
                                                     [](Game& game) { game.openLevel(nextLevel); }, false,
                                                     true, 1.0f}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(LevelSound, AfterAPauseTheMusicIsBackAtFullVolumeAndWalkingSoundsAgain) {
    walk();
    sendCommand(GameCommands::pause);
    tick(5);
    ASSERT_FALSE(playing(footsteps));
    sendCommand(GameCommands::pause); // resumes
    tick(5);
    EXPECT_TRUE(playing(Chain::intro.music));
    EXPECT_FLOAT_EQ(master(), 0.5f);
    EXPECT_TRUE(playing(footsteps)) << "the key is still held: the restored player walks on";
    game->onKeyUp(PlayerKeys::right);
    tick(10);
    EXPECT_FALSE(playing(footsteps));
}

TEST_F(LevelSound, OpeningTheSameLevelAgainStartsItsMusicOver) {
    tick(3);
    const AudioChannel before = sound.find(Chain::intro.music)->channel;
    game->openLevel(IntroLevel::file);
    tick(2);
    EXPECT_TRUE(playing(Chain::intro.music));
    EXPECT_FALSE(before.isPlaying()) << "the old playback ended; a new one plays";
}

} // namespace
