// A pause (or F2 into the editor and back) in the middle of what a level asks of the player changes
// nothing but the time, played on the shipped levels: a key carried still opens the door, the lift's
// doors and ride go on from where they were, the sorting hall's key comes down once and stays within
// reach, and a broken clock stays broken with the ghost wall frozen. And every component type of the
// game keeps through a pause what play changed in it.
#include <gtest/gtest.h>

#include "Playthrough.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "app/StartUp.h"
#include "components/ClockC.h"
#include "components/ConveyerC.h"
#include "components/DialogC.h"
#include "components/DoorLogicC.h"
#include "components/MovementC.h"
#include "components/SwingingDoorLogicC.h"
#include "components/WordC.h"
#include "graphics/SpriteC.h"
#include "graphics/TextC.h"
#include "input/TextBufferC.h"
#include "components/ConveyerCheckerC.h"
#include "components/ElevatorC.h"
#include "components/FaderC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "levels/LevelChain.h"
#include "physics/PhysicsC.h"
#include "scene/TransformC.h"

// GoogleTest finds this by argument-dependent lookup, so it stands in the global namespace beside
// the enum and not in the unnamed one below. Without it a failing test would not show its
// parameter in words. Only pause and edit are instantiated, so whatever is not a pause can read as
// F2.
void PrintTo(Interruption kind, std::ostream* os) {
    *os << (kind == Interruption::pause ? "a pause" : "F2 and back");
}

namespace {

// Runs each TEST_P once per kind of interruption. interruptNow inserts the kind under test at the
// moment the test has reached, and hands back the failure if the level did not return.
class PauseWalkthrough : public Playthrough, public ::testing::WithParamInterface<Interruption> {
protected:
    ::testing::AssertionResult interruptNow(const std::string& where) { return interrupt(GetParam(), where); }
    // Judged by the picture the player would see, not by the state inside the elevator component.
    bool liftOpen() { return shownTexture(WellKnown::elevator) == ElevatorTextures::open; }
};

TEST_P(PauseWalkthrough, AKeyTakenBeforeAPauseStillUnlocksTheHousesDoor) {
    playLevel(Chain::halfFadedDoor.file);
    ASSERT_TRUE(take("key"));
    ASSERT_TRUE(interruptNow("with the key carried"));
    // Both halves are needed: the count must come through the interruption, and the key must not
    // lie in the room again, where it could be taken a second time.
    EXPECT_EQ(keysCarried(), 1);
    EXPECT_FALSE(entity("key")) << "the key is back in the room";
    ASSERT_TRUE(unlockAndGoThrough("doorA"));
    // The door uses up the one key, 1 to 0, so a key gained by the interruption would be left over
    // here.
    EXPECT_EQ(keysCarried(), 0);
}

// Paused while the doors open, while the car stands open, while they close and in the middle of the
// ride: each time the doors end as they were heading and the ride arrives.
TEST_P(PauseWalkthrough, TheLiftGoesOnFromWhereItWasAtEachMomentOfTheWayDown) {
    struct Moment {
        const char* what;
        int pressesBefore; // E pressed at the car before the pause
        int framesAfter;   // frames between the last E and the pause
    };
    // The first E opens the doors, the second shuts them and starts the ride. At 60 frames a
    // second the waits are 0.1 s with the doors on the move, 1 s for the car to stand open and 5 s
    // to be well into the ride.
    for (const Moment& moment : {Moment{"while the doors open", 1, 6}, Moment{"with the car open", 1, 60},
                                 Moment{"while the doors close", 2, 6}, Moment{"during the ride", 2, 300}}) {
        SCOPED_TRACE(moment.what);
        // Opened afresh for each moment, so that the lift starts at the top with its doors as the
        // level has them.
        playLevel(Chain::pit.file);
        ASSERT_TRUE(walkTo(centreOf(WellKnown::elevator).x));
        for (int i = 0; i < moment.pressesBefore; ++i) {
            // Without this wait the second E would come one frame after the first, while the doors
            // are still opening.
            if (i > 0) {
                ASSERT_TRUE(until([this] { return liftOpen(); }, doorSeconds));
            }
            press(Keys::interact);
        }
        frames(moment.framesAfter);
        ASSERT_TRUE(interruptNow(moment.what));
        // After one press the ride has not been ordered yet: the doors must end open, stay so for
        // 30 frames (half a second), and only then does the second E send the car. After two
        // presses the ride must go on with no further key.
        if (moment.pressesBefore == 1) {
            ASSERT_TRUE(until([this] { return liftOpen(); }, doorSeconds)) << "the doors did not end open";
            frames(30);
            ASSERT_TRUE(liftOpen()) << "the open car shut by itself";
            press(Keys::interact);
        }
        // The arrival is read from the player's x, so it is the passenger who has to get there and
        // not just the car.
        ASSERT_TRUE(until([this] { return playerPosition().x > liftBottomFrom; }, rideSeconds))
            << "the ride did not arrive";
        // Half a second of walking, 30 frames, shows that the player obeys the keys again once the
        // ride is over.
        holdKey(PlayerKeys::right, 0.5);
        EXPECT_GT(playerPosition().x, liftBottomFrom + 0.2f) << "the player does not walk after the ride";
    }
}

// Paused while the key slides out and once it has landed: it ends where it ends unpaused, and is taken.
TEST_P(PauseWalkthrough, TheSortingHallsKeyComesDownOnceAndStaysWithinReach) {
    playLevel(Chain::twoKeyPuzzle.file);
    // Gives the first of the two keys counted at the end.
    ASSERT_TRUE(takeTheKeyOnTheBelt());
    // Taken before the puzzle is solved, as the height both later checks measure the drop from.
    const float high = heightOf(WellKnown::key);
    ASSERT_TRUE(setBeltPanel("belt1", "blue-panel-b"));
    ASSERT_TRUE(setBeltPanel("belt2", "blue-panel-c"));
    // The third belt running is the sign that the two panels have solved the puzzle.
    ASSERT_TRUE(until([this] { return beltRunning("belt3"); }, stepSeconds));
    // A third of a second after the belt starts, so that the interruption falls into the slide and
    // not before or after it.
    frames(20);
    ASSERT_TRUE(interruptNow("while the key slides out"));
    // Passing 1.4 below the start shows that the slide went on after the interruption. The 120
    // frames that follow, 2 seconds, give the key time to come to rest before its height is taken.
    ASSERT_TRUE(until([&] { return heightOf(WellKnown::key) < high - 1.4f; }, doorSeconds))
        << "the key did not come down";
    frames(120);
    const float landed = heightOf(WellKnown::key);
    EXPECT_NEAR(landed, high - ConveyerCheckerC::keyDrop, 0.05f);
    ASSERT_TRUE(interruptNow("with the key down"));
    frames(180);
    // Compared exactly, after 3 seconds in which a second release would have moved the key: at
    // rest it must not shift at all.
    EXPECT_EQ(heightOf(WellKnown::key), landed) << "the key was released again";
    EXPECT_TRUE(beltRunning("belt3"));
    ASSERT_TRUE(take(WellKnown::key));
    // The key from the belt and the one that came down.
    EXPECT_EQ(keysCarried(), 2);
}

TEST_P(PauseWalkthrough, ABrokenClockStaysBrokenAndTheWallFrozen) {
    playLevel(Chain::clockOtherRoom.file);
    ASSERT_TRUE(clickClock("clockA"));
    ASSERT_TRUE(interruptNow("with time stopped"));
    // Two seconds in which a clock or wall set going again by the interruption would show it.
    frames(120);
    // Only clockA was clicked, yet both clocks have to stay broken. Picture and flag are checked
    // separately, because one could come back without the other.
    for (const char* clock : {"clockA", "clockB"}) {
        EXPECT_EQ(shownTexture(clock), ClockNames::brokenFace) << clock;
        EXPECT_TRUE(entity(clock)->getComponent<ClockC>(ComponentTypes::clock)->broken) << clock;
    }
    EXPECT_TRUE(entity("timeWard")->getComponent<FaderC>(ComponentTypes::fader)->isSleeping());
    // The sleeping fader alone does not show that the way is free, so the walk past the ward is
    // made as well.
    ASSERT_TRUE(intoRoomB());
    ASSERT_TRUE(walkTo(centreOf("clockB").x)) << "the ward bars the way again";
}

// Every component type the game registers, in an entity of the level on top: what play changes in it,
// as the row says, is still there after a pause. A row without a change says why nothing the type
// holds needs to be kept: what play changes in it is worked out again within a frame or two, or only
// the editor changes it.
struct ComponentRow {
    const char* type;
    // Several rows may share a template, since each spawns an entity of its own.
    const char* templateName;
    const char* played; // what play did, or why nothing needs keeping
    // Null in a row without a change; kept is null there as well, and the test passes over the
    // row.
    std::function<void(Entity&)> play;
    // Gets the entity found again after the pause, not the object that play was given.
    std::function<::testing::AssertionResult(Entity&)> kept;
};

// Null when the component is missing or of another class. The rows use the result unchecked,
// because the test makes sure that the component is there before it calls play or kept.
template <typename C> std::shared_ptr<C> part(Entity& entity, const char* type) {
    return std::dynamic_pointer_cast<C>(entity.getComponent(type));
}

::testing::AssertionResult holds(bool condition, const std::string& otherwise) {
    // The << binds more tightly than the ?:, so the text is attached to the failure alone.
    return condition ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << otherwise;
}

const std::vector<ComponentRow>& componentRows() {
    using namespace ComponentTypes;
    // The order of the rows matters within a run: the test collects names in one pass and matches
    // them by position in the next.
    static const std::vector<ComponentRow> rows = {
        {transform, "staticE", "pushed to another place",
         [](Entity& e) { part<TransformC>(e, transform)->setPosition(Point(3, 1.5f, -0.25f)); },
         [](Entity& e) {
             // 3, 1.5 and -0.25 are exact in binary floating point, so the position can be
             // compared for equality.
             return holds(part<TransformC>(e, transform)->position == Point(3, 1.5f, -0.25f), "moved back");
         }},
        {sprite, "staticE", "the telescope turned it to its other picture",
         [](Entity& e) {
             auto shown = part<SpriteC>(e, sprite);
             // The template may bring no quad, and front() needs one.
             if (shown->quads.empty()) shown->quads.emplace_back();
             Quad& quad = shown->quads.front();
             quad.textures.assign(2, TextureData{});
             quad.textures[0].name = "crate";
             quad.textures[1].name = "key";
             // Starts on slot 0, the crate, and derives the other slot from it; cycling then makes
             // the key the primary picture. A quad rebuilt with its first slot showing would give
             // the crate again and fail the check.
             quad.primarySlot = 0;
             quad.deriveSecondarySlot();
             quad.cycleSlots();
         },
         [](Entity& e) {
             auto shown = part<SpriteC>(e, sprite);
             const TextureData* primary = shown->quads.empty() ? nullptr : shown->quads.front().primary();
             return holds(primary && primary->name == std::string("key"), "the picture turned back");
         }},
        {movement, "staticE", "half way back along its sweep",
         [](Entity& e) {
             auto sweep = part<MovementC>(e, movement);
             sweep->sweepX = -1.5f;
             sweep->sweepDirection = -1;
         },
         [](Entity& e) {
             auto sweep = part<MovementC>(e, movement);
             // The frames played since the change carry the sweep on beyond -1.5, so an exact
             // value cannot be asked for. A restarted sweep fails on the position, one that turned
             // round on the direction.
             return holds(sweep->sweepX < -1.5f && sweep->sweepDirection == -1, "the sweep started again");
         }},
        {drag, "staticE", "only the editor drags; leaving the editor ends a drag", nullptr, nullptr},
        {sound, "noisyE", "holds nothing but its sounds' names", nullptr, nullptr},
        {camera, "cameraE", "follows its target anew every frame", nullptr, nullptr},
        {text, "RETextE", "a label given its words",
         [](Entity& e) { part<TextC>(e, text)->text = "Cellar"; },
         [](Entity& e) { return holds(part<TextC>(e, text)->text == "Cellar", "the words were lost"); }},
        {textBuffer, "textE", "a field typed into, the cursor moved back",
         [](Entity& e) {
             auto buffer = part<TextBufferC>(e, textBuffer);
             buffer->text = "my name";
             // Put inside the seven characters, so that neither a cursor reset to the start nor
             // one moved to the end passes.
             buffer->cursor = 2;
         },
         [](Entity& e) {
             auto buffer = part<TextBufferC>(e, textBuffer);
             return holds(buffer->text == "my name" && buffer->cursor == 2, "what was typed is gone");
         }},
        {input, "staticE", "its listeners are put in again by the components that own them", nullptr, nullptr},
        {mouseFollowLogic, "mouseE", "follows the pointer anew every frame", nullptr, nullptr},
        {editorCon, "editorE", "only the editor uses it", nullptr, nullptr},
        {editor, "staticE", "only the editor uses it", nullptr, nullptr},
        {focus, "staticE", "holds nothing", nullptr, nullptr},
        {physics, "physicsE", "falling",
         [](Entity& e) { part<PhysicsC>(e, physics)->velocity = Point(0, -2.5f, 0, 0); },
         [](Entity& e) { return holds(part<PhysicsC>(e, physics)->velocity.y < -1.0f, "the body came to rest"); }},
        {player, "playerE", "two keys and the telescope taken, facing left",
         [](Entity& e) {
             auto carrier = part<PlayerC>(e, player);
             // Set on the spawned entity, not on the level's own player, which is a separate
             // entity under another name.
             carrier->keys = 2;
             carrier->hasTelescope = true;
             carrier->facingRight = false;
         },
         [](Entity& e) {
             auto carrier = part<PlayerC>(e, player);
             return holds(carrier->keys == 2 && carrier->hasTelescope && !carrier->facingRight,
                          "what the player carried is gone");
         }},
        {button, "buttonE", "hover and focus are those of the pointer and keys in the next frame", nullptr,
         nullptr},
        {doorLogic, "doorE", "unlocked and opened",
         [](Entity& e) {
             auto door = part<DoorLogicC>(e, doorLogic);
             door->locked = false;
             door->open = true;
         },
         [](Entity& e) {
             auto door = part<DoorLogicC>(e, doorLogic);
             return holds(!door->locked && door->open, "the door is shut or locked again");
         }},
        {swingingDoorLogic, "swingingDoorE", "unlocked, and its swing open under way",
         [](Entity& e) {
             auto door = part<SwingingDoorLogicC>(e, swingingDoorLogic);
             door->locked = false;
             door->opening = true;
             // Started now, so that the pause meets the door in the middle of its swing.
             door->openSwing.restart();
         },
         [](Entity& e) {
             auto door = part<SwingingDoorLogicC>(e, swingingDoorLogic);
             // The swing may have finished by the time of the check, so a door still opening and
             // one already open both count; one that is neither has lost its swing.
             return holds(!door->locked && (door->opening || door->open), "the swing was lost");
         }},
        {key, "keyE", "a key taken is gone from the level and carried by the player", nullptr, nullptr},
        {telescope, "telescopeE", "taken, it is gone from the level and owned by the player", nullptr,
         nullptr},
        {prompt, "promptE", "shows what the player touches in the next frame", nullptr, nullptr},
        {ComponentTypes::clock, "clockE", "broken at 33 seconds past",
         [](Entity& e) {
             // Written out in full because the C library has a function called clock, which would
             // make the plain name ambiguous.
             auto face = part<ClockC>(e, ComponentTypes::clock);
             face->broken = true;
             face->seconds = 33;
         },
         [](Entity& e) {
             auto face = part<ClockC>(e, ComponentTypes::clock);
             // The seconds must still be exactly 33, as a broken clock does not move on.
             return holds(face->broken && face->seconds == 33, "time runs again");
         }},
        {fader, "fadingE", "asleep while time stands still",
         [](Entity& e) { part<FaderC>(e, fader)->sleep(ClockNames::timeReason); },
         [](Entity& e) {
             auto fading = part<FaderC>(e, fader);
             // The reason is checked along with the sleep, so that a fader put to sleep for
             // something else does not pass.
             return holds(fading->isSleeping() && fading->getSleepReason() == ClockNames::timeReason,
                          "the fader woke");
         }},
        {elevator, "elevatorE", "its doors opened",
         [](Entity& e) { part<ElevatorC>(e, elevator)->doorOpen = true; },
         [](Entity& e) { return holds(part<ElevatorC>(e, elevator)->doorOpen, "the car shut"); }},
        {controlPanel, "controlPanelE", "what it turns is its door's target, which the door keeps", nullptr,
         nullptr},
        {conveyer, "conveyerE", "stopped",
         [](Entity& e) { part<ConveyerC>(e, conveyer)->working = false; },
         [](Entity& e) { return holds(!part<ConveyerC>(e, conveyer)->working, "the belt runs again"); }},
        {conveyerChecker, "conveyerCheckerE", "solved, its key sent out",
         [](Entity& e) {
             auto checker = part<ConveyerCheckerC>(e, conveyerChecker);
             // Set by hand, with no belts involved;
             // TheSortingHallsKeyComesDownOnceAndStaysWithinReach plays the real puzzle.
             checker->triggered = true;
             checker->released = true;
         },
         [](Entity& e) {
             auto checker = part<ConveyerCheckerC>(e, conveyerChecker);
             return holds(checker->triggered && checker->released, "the puzzle would release its key again");
         }},
        {dialog, "dialogE", "solved is worked out from its words in every update", nullptr, nullptr},
        {word, "wordE", "clicked on",
         [](Entity& e) { part<WordC>(e, word)->on = true; },
         [](Entity& e) { return holds(part<WordC>(e, word)->on, "the word is off again"); }},
    };
    return rows;
}

// Takes no parameter, so its test runs once and with a pause only.
class EveryComponent : public Playthrough {};

TEST_F(EveryComponent, WhatPlayChangedInItSurvivesAPause) {
    // Fails for a registered type without a row, so whoever adds a component type has to add
    // either a change to check or the reason why none is needed. EXPECT lets one run list all the
    // missing ones.
    for (const ComponentType& registered : componentTypes()) {
        const auto& rows = componentRows();
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                                [&](const ComponentRow& row) { return std::string(registered.typeName) == row.type; }))
            << registered.typeName << " has no row";
    }
    playLevel(Chain::pit.file);
    const std::string level = topLevelFile();
    std::vector<std::string> names;
    for (const ComponentRow& row : componentRows()) {
        if (!row.play) continue;
        // Built from the type and not from the template, because several rows use staticE and each
        // entity has to be found again by a name of its own.
        const std::string name = std::string("changed-") + row.type;
        auto made = world().spawnEntity(row.templateName, name, level);
        ASSERT_TRUE(made) << row.templateName;
        // Some templates may not carry the component of their row; it is attached here so that
        // play finds it.
        if (!made->getComponent(row.type)) {
            ASSERT_TRUE(world().attachComponent(row.type, *made)) << row.type;
        }
        row.play(*made);
        names.push_back(name);
    }
    // One pause serves all rows. No frame is played between the changes and this call, so the
    // entities age only by the few ticks the pause command takes to arrive.
    ASSERT_TRUE(interrupt(Interruption::pause, "with every component changed"));
    std::size_t at = 0;
    for (const ComponentRow& row : componentRows()) {
        if (!row.play) continue;
        SCOPED_TRACE(std::string(row.type) + ": " + row.played);
        // The index moves on only for rows with a change, just as names was filled, so the two
        // stay in step. The entity is looked up anew because a pointer kept from the first loop
        // would still show the old object, changes and all, and prove nothing.
        auto back = entity(names[at++]);
        ASSERT_TRUE(back) << "the entity is gone";
        ASSERT_TRUE(back->getComponent(row.type));
        // EXPECT, so that one lost change does not hide those in the rows after it; a missing
        // entity or component ends the test above.
        EXPECT_TRUE(row.kept(*back));
    }
}

// GoogleTest allows only letters, digits and underscores in instance names, so the wording of
// PrintTo, with its spaces, cannot serve here. Interruption::none is left out because interrupt
// does nothing for it.
INSTANTIATE_TEST_SUITE_P(Interruptions, PauseWalkthrough, ::testing::Values(Interruption::pause, Interruption::edit),
                         [](const auto& info) { return info.param == Interruption::pause ? "Pause" : "F2"; });

} // namespace
