#include <gtest/gtest.h>

#include <algorithm>

#include "PlayerWorld.h"
#include "io/TextReader.h"
#include "io/TextWriter.h"

namespace {

using namespace PlayerAnimations;

class PlayerWalk : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        addPlayer();
        tick(); // the listeners become active
    }
};

// With the telescope put away, all but the put-away listener are on from the first tick; a second
// initialize (a stored player read back) keeps the same seven, on and off as they were.
TEST_F(PlayerWalk, InitializeInstallsTheSevenListenersWithThePutAwayOneOff) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first initialize" : "again");
        if (round == 1) {
            player()->initialize();
            tick();
        }
        std::vector<std::string> names;
        for (const auto& [name, listener] : inputOf()->active())
            names.push_back(name);
        EXPECT_EQ(names, (std::vector<std::string>{"equipTelescope", "moveBack", "moveForward", "moveLeft",
                                                   "moveRight", "playerStopped", "unequipTelescope"}));
        EXPECT_FALSE(listening(PlayerListeners::unequipTelescope));
        for (const char* on : {"equipTelescope", "moveLeft", "moveRight", "playerStopped"})
            EXPECT_TRUE(listening(on)) << on;
    }
}

struct WalkCase {
    const char* label;
    std::vector<int> keys;
    Point direction; // of travel, per second
    const char* walk;
    const char* idle;
    bool facingRight;
};

class PlayerWalkKeys : public PlayerWalk, public ::testing::WithParamInterface<WalkCase> {};

// A key held walks at 1.2 units a second in its direction with the walk animation for the facing, and
// letting go stands the player with the idle animation of that facing. Straight along z there is no
// sideways motion, which starts the walk facing left. A and D together cancel out: the player stands.
TEST_P(PlayerWalkKeys, AHeldKeyWalksAndLettingGoStands) {
    const WalkCase& row = GetParam();
    for (int key : row.keys)
        press(key);
    tick(50); // 0.4 seconds
    EXPECT_EQ(animation(), row.walk);
    EXPECT_EQ(player()->walking, std::string(row.walk) != row.idle);
    EXPECT_EQ(player()->facingRight, row.facingRight);
    // Each tick's request is moved by the physics step of the same tick.
    const Point travelled = row.direction * (50 * static_cast<float>(tickSeconds));
    EXPECT_NEAR(position().x, travelled.x, 1e-3f);
    EXPECT_NEAR(position().y, 0.0f, 1e-6f);
    EXPECT_NEAR(position().z, travelled.z, 1e-3f);

    for (int key : row.keys)
        release(key);
    tick(3);
    EXPECT_EQ(animation(), row.idle);
    EXPECT_FALSE(player()->walking);
    const Point stoppedAt = position();
    tick(10);
    EXPECT_EQ(position(), stoppedAt);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PlayerWalkKeys,
    ::testing::Values(
        WalkCase{"D", {PlayerKeys::right}, Point(1.2f, 0, 0, 0), walkRight, idleRight, true},
        WalkCase{"A", {PlayerKeys::left}, Point(-1.2f, 0, 0, 0), walkLeft, idleLeft, false},
        WalkCase{"W", {PlayerKeys::back}, Point(0, 0, -1.2f, 0), walkLeft, idleLeft, false},
        WalkCase{"S", {PlayerKeys::forward}, Point(0, 0, 1.2f, 0), walkLeft, idleLeft, false},
        WalkCase{"DS",
                 {PlayerKeys::right, PlayerKeys::forward},
                 Point(1.2f, 0, 1.2f, 0),
                 walkRight,
                 idleRight,
                 true},
        WalkCase{"AD", {PlayerKeys::left, PlayerKeys::right}, Point(0, 0, 0, 0), idleRight, idleRight, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PlayerWalk, ReversingTurnsTheWalkOnlyWhenTheMotionTurnsAgainstTheFacing) {
    press(PlayerKeys::right);
    tick(10);
    release(PlayerKeys::right);
    press(PlayerKeys::left);
    tick(); // the last step still moved right: the walk stays as it is
    EXPECT_EQ(animation(), walkRight);
    EXPECT_TRUE(player()->facingRight);
    tick();
    EXPECT_EQ(animation(), walkLeft);
    EXPECT_FALSE(player()->facingRight);
    EXPECT_TRUE(player()->walking);
}

// A wall just right of the player: D is taken away by the collision response, so the player stays put
// and stands idle (a PlayerStop every frame); with W as well it slides along the wall in z.
TEST_F(PlayerWalk, WallsStopThePlayerAndItSlidesAlongThem) {
    addWall("wall", Point(0.75f, 0, 0), Point(1, 4, 10));
    tick();
    press(PlayerKeys::right);
    tick(30);
    EXPECT_LE(position().x, 0.0f + 1e-4f);
    EXPECT_EQ(animation(), idleRight);
    EXPECT_FALSE(player()->walking);

    press(PlayerKeys::back);
    tick(30);
    EXPECT_LE(position().x, 0.0f + 1e-4f);
    EXPECT_LT(position().z, -0.25f);
    EXPECT_TRUE(player()->walking);
    EXPECT_EQ(animation(), walkLeft); // no sideways motion gets through: from a stand, the left walk
}

TEST_F(PlayerWalk, TheIdleAnimationKeepsPlayingWhileThePlayerStands) {
    tick(30); // 0.24 s of a 0.1 s-per-frame idle; a PlayerStop sets the idle animation every tick
    EXPECT_EQ(animation(), idleRight);
    EXPECT_EQ(animationFrame(), 2);
}

struct FacingCase {
    bool walking, facingRight;
    float vx; // of the body's last movement
    const char* shown;
    bool facingRightAfter;
};

class WalkAnimation : public PlayerWalk, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(WalkAnimation, TheWalkFollowsTheSignOfTheLastMovement) {
    const FacingCase& row = GetParam();
    auto self = player();
    self->walking = row.walking;
    self->facingRight = row.facingRight;
    sprite()->setTexture(row.facingRight ? walkRight : walkLeft);
    bodyOf(playerEntity())->lastMove = Point(row.vx, 0, 0.7f, 0);
    self->setWalkAnimation();
    EXPECT_EQ(animation(), row.shown);
    EXPECT_EQ(self->facingRight, row.facingRightAfter);
    EXPECT_EQ(self->walking, row.walking); // the callers set it
}

INSTANTIATE_TEST_SUITE_P(Rows, WalkAnimation,
                         ::testing::Values(FacingCase{false, true, 0.5f, walkRight, true},
                                           FacingCase{false, true, -0.5f, walkLeft, false},
                                           FacingCase{false, true, 0.0f, walkLeft, false},
                                           FacingCase{false, false, 0.5f, walkRight, true},
                                           FacingCase{true, true, -0.5f, walkLeft, false},
                                           FacingCase{true, false, 0.5f, walkRight, true},
                                           FacingCase{true, true, 0.5f, walkRight, true},
                                           FacingCase{true, true, 0.0f, walkRight, true},
                                           FacingCase{true, false, 0.0f, walkLeft, false},
                                           FacingCase{true, false, -0.5f, walkLeft, false}));

// In a level every tick tells the sound system whether footsteps are heard; it is delivered a tick later.
TEST_F(PlayerWalk, FootstepsSoundWhileWalkingAndStopWithThePlayer) {
    sound.clear();
    tick(3);
    EXPECT_EQ(sound.footsteps, std::vector<bool>(3, false));
    press(PlayerKeys::right);
    tick(4);
    release(PlayerKeys::right);
    tick(4);
    // The first key tick requests movement only; the walk starts with the second; the footstep of a tick
    // arrives with the next one; letting go stands the player two ticks later.
    EXPECT_EQ(sound.footsteps,
              (std::vector<bool>{false, false, false, false, false, true, true, true, true, false, false}));
    EXPECT_EQ(sound.senders, std::vector<std::string>(sound.footsteps.size(), ComponentTypes::player));
}

TEST_F(PlayerWalk, OutsideALevelNoFootstepIsSent) {
    game->thisTick.topStateKind = StateKind::menu;
    tick();
    sound.clear();
    tick(5);
    EXPECT_TRUE(sound.footsteps.empty());
}

// The editor and the pause screen keep the player still once the state stack changes; a level frees it.
TEST_F(PlayerWalk, MovementIsOffInTheEditorAndOnInALevel) {
    for (int kind : {StateKind::edit, StateKind::pause}) {
        game->thisTick.topStateKind = kind;
        game->thisTick.stateChanged = true; // as a push does; the tick clears it
        tick();
        EXPECT_FALSE(listening(PlayerListeners::moveRight)) << kind;
        EXPECT_FALSE(listening(PlayerListeners::moveBack)) << kind;
        EXPECT_TRUE(listening(PlayerListeners::equipTelescope)) << kind;
        press(PlayerKeys::right);
        tick(10);
        release(PlayerKeys::right);
        EXPECT_EQ(position().x, 0.0f) << kind;

        game->thisTick.topStateKind = StateKind::level;
        game->thisTick.stateChanged = true;
        tick();
        EXPECT_TRUE(listening(PlayerListeners::moveRight));
    }
    game->thisTick.topStateKind = StateKind::menu; // other kinds leave the listeners alone
    game->thisTick.stateChanged = true;
    tick();
    EXPECT_TRUE(listening(PlayerListeners::moveRight));
}

Dispatch toPlayer(const char* function) {
    Dispatch message(function, "door");
    message.addTarget(WellKnown::player);
    message.appendTarget(ComponentTypes::player);
    return message;
}

TEST_F(PlayerWalk, PassingThroughADoorPutsTheWalkingPlayerAtTheDoorsPointAtRest) {
    press(PlayerKeys::right);
    tick(10);
    bodyOf(playerEntity())->velocity = Point(4, 0, 0, 0);
    Dispatch message = toPlayer(PlayerMessages::passThroughDoor);
    message.addPoint(Point(-3, 1, -2, 0));
    message.send();
    release(PlayerKeys::right);
    tick(); // delivered and taken before the physics step
    EXPECT_EQ(position(), Point(-3, 1, -2, 1));
    EXPECT_EQ(bodyOf(playerEntity())->velocity, Point(0, 0, 0, 0));
}

TEST_F(PlayerWalk, RidingTheElevatorShowsTheBlankTexture) {
    toPlayer(PlayerMessages::moveInElevator).send();
    toPlayer("somethingElse").send(); // ignored
    tick();
    EXPECT_EQ(animation(), riding);
}

// --- stored form ---

// Version 2 holds what play changes: the telescope owned and raised, the keys, the facing, the walk
// and the ride; version 1 the telescope owned only; 0 and future versions nothing.
TEST(PlayerC, EachVersionReadsItsOwnFields) {
    PlayerC stored;
    stored.hasTelescope = true;
    stored.keys = 2;
    stored.telescopeOut = true;
    stored.facingRight = false;
    stored.walking = true;
    stored.riding = true;
    TextWriter out;
    stored.write(out);
    EXPECT_EQ(out.text(), "1 2 1 0 1 1 ") << "the stored order";
    struct Row {
        unsigned version;
        std::string record;
        bool hasTelescope;
        int keys;
        bool telescopeOut, facingRight, walking, riding;
    };
    for (const Row& row : {Row{2, out.text(), true, 2, true, false, true, true},
                           Row{1, "1", true, 0, false, true, false, false},
                           Row{0, out.text(), false, 0, false, true, false, false},
                           Row{3, out.text(), false, 0, false, true, false, false},
                           Row{2, "0 -4 0 1 0 0", false, 0, false, true, false, false}}) {
        SCOPED_TRACE("version " + std::to_string(row.version) + ": " + row.record);
        PlayerC loaded;
        TextReader in = TextReader::fromText(row.record);
        loaded.read(in, row.version);
        EXPECT_EQ(loaded.hasTelescope, row.hasTelescope);
        EXPECT_EQ(loaded.keys, row.keys);
        EXPECT_EQ(loaded.telescopeOut, row.telescopeOut);
        EXPECT_EQ(loaded.facingRight, row.facingRight);
        EXPECT_EQ(loaded.walking, row.walking);
        EXPECT_EQ(loaded.riding, row.riding);
    }
}

TEST_F(PlayerWalk, ACloneStartsWithoutTheTelescope) {
    auto source = player();
    source->hasTelescope = true;
    source->keys = 2;
    source->facingRight = false;
    auto copy = std::dynamic_pointer_cast<PlayerC>(source->clone(playerEntity()));
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->hasTelescope);
    EXPECT_EQ(copy->keys, 0);
    EXPECT_TRUE(copy->facingRight);
    EXPECT_EQ(copy->getOwner(), playerEntity());
}

// The renderer keeps what the player may show loaded: the telescope's sheets, the largest of the game,
// only once the player has the telescope.
TEST(PlayerTextures, TheTelescopesAnimationsAreListedOnlyWithTheTelescope) {
    for (const bool hasTelescope : {false, true}) {
        PlayerC player;
        player.hasTelescope = hasTelescope;
        std::vector<std::string> names;
        player.listTextures(names);
        for (const char* name : {idleRight, idleLeft, walkRight, walkLeft, riding})
            EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
        for (const char* name : {raiseRight, raiseLeft, aimRight, aimLeft, putAwayRight, putAwayLeft})
            EXPECT_EQ(std::find(names.begin(), names.end(), name) != names.end(), hasTelescope)
                << name << (hasTelescope ? " with" : " without") << " the telescope";
    }
}

} // namespace
