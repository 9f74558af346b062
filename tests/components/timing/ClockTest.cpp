// The wall clock on the driven counter: one second per frame at most, the hands turned by the count,
// the tick's volume by the player's distance, no count outside a level, and breaking and mending every
// clock at once with the faders asleep meanwhile.
#include <gtest/gtest.h>

#include "TimeWorld.h"
#include "io/TextReader.h"
#include "io/TextWriter.h"

namespace {

class Clock : public TimeWorld {
protected:
    float handAngle(ClockC& clock, const char* hand) {
        return quadShowing(*spriteOf(clock), hand).spriteRotationZ;
    }
    int tickSounds() {
        int count = 0;
        for (const std::string& played : sound.played)
            count += played == ClockNames::tickSound;
        return count;
    }
};

TEST_F(Clock, ALongFrameAdvancesOneSecondAndCarriesTheRest) {
    auto clock = addClock("clock", Point(0, 0, 0));
    frameOf(2.5);
    EXPECT_EQ(clock->seconds, 1);
    EXPECT_DOUBLE_EQ(clock->elapsed, 1.5);
    EXPECT_FLOAT_EQ(handAngle(*clock, ClockNames::secondHand), 6.0f);
    frameOf(0.01); // the carried second ticks in the next frame
    EXPECT_EQ(clock->seconds, 2);
    frameOf(0.4);
    EXPECT_EQ(clock->seconds, 2);
    EXPECT_NEAR(clock->elapsed, 0.91, 1e-9);
}

TEST_F(Clock, AMinuteTurnsTheMinuteAndHourHandsAndAnHourWrapsTheMinutes) {
    auto clock = addClock("clock", Point(0, 0, 0));
    for (int i = 0; i < 60; ++i)
        frameOf(1.0);
    EXPECT_EQ(clock->seconds, 0);
    EXPECT_EQ(clock->minutes, 1);
    EXPECT_FLOAT_EQ(handAngle(*clock, ClockNames::minuteHand), 6.0f);
    EXPECT_FLOAT_EQ(handAngle(*clock, ClockNames::hourHand), 0.5f);
    for (int i = 60; i < 3600; ++i)
        frameOf(1.0);
    EXPECT_EQ(clock->minutes, 0);
    EXPECT_EQ(clock->hours, 1);
    EXPECT_FLOAT_EQ(handAngle(*clock, ClockNames::hourHand), 30.0f);
}

TEST_F(Clock, TheTickIsLouderNearerThePlayerAndSilentWithoutOne) {
    auto clock = addClock("clock", Point(1, 2, 0));
    frameOf(1.0);
    frameOf(0.0);
    EXPECT_EQ(tickSounds(), 0);
    EXPECT_FLOAT_EQ(handAngle(*clock, ClockNames::secondHand), 6.0f); // the hands turn all the same

    struct Case {
        Point player;
        float volume;
    };
    // Depth does not count: the distance is taken in x and y.
    for (const Case& c :
         {Case{Point(4, 6, 0), 0.2f}, Case{Point(1, 2, 0), 0.0f}, Case{Point(1, 2.5f, 3), 2.0f}}) {
        world().unloadLevel("test");
        clock = addClock("clock", Point(1, 2, 0));
        addPlayer(c.player);
        sound.clear();
        frameOf(1.0);
        frameOf(0.0); // the sound system takes the message in the next step
        ASSERT_EQ(sound.played, std::vector<std::string>{ClockNames::tickSound});
        EXPECT_FLOAT_EQ(sound.volumes.front(), c.volume);
        EXPECT_EQ(sound.plays.front(),
                  std::string(ClockNames::tickSound) + " from " + ClockNames::soundSender);
    }
}

TEST_F(Clock, ItCountsOnlyWhileALevelIsOnTop) {
    auto clock = addClock("clock", Point(0, 0, 0));
    addPlayer(Point(2, 0, 0));
    for (int kind : {StateKind::menu, StateKind::pause, StateKind::edit}) {
        game->thisTick.topStateKind = kind;
        PerformanceCounter::advance(1.5);
        game->world().step(); // the tick's kind as set, without the game's state stack deciding it
    }
    EXPECT_EQ(clock->seconds, 0);
    EXPECT_EQ(tickSounds(), 0);
    EXPECT_FLOAT_EQ(handAngle(*clock, ClockNames::secondHand), 0.0f);
}

TEST_F(Clock, BreakingOneStopsEveryClockAndFreezesTheFadersUntilOneIsMended) {
    auto hall = addClock("hallClock", Point(0, 0, 0));
    auto study = addClock("studyClock", Point(8, 0, 0));
    auto fader = addFader("ghost", Point(3, 0, 0), WellKnown::player, 0.0f, 4.0f);
    auto other = addFader("lantern", Point(5, 0, 0), WellKnown::player, 0.0f, 4.0f);
    addPlayer(Point(1, 0, 0));
    frameOf(1.0);
    const float shownBefore = spriteOf(*fader)->opacity;
    EXPECT_FLOAT_EQ(shownBefore, 0.5f);

    clickFace(*hall);
    frameOf(1.0);
    EXPECT_TRUE(hall->broken);
    EXPECT_TRUE(study->broken);
    EXPECT_TRUE(spriteOf(*study)->showsTexture(ClockNames::brokenFace));
    for (const auto& f : {fader, other}) {
        EXPECT_TRUE(f->isSleeping());
        EXPECT_EQ(f->getSleepReason(), ClockNames::timeReason);
    }
    const int secondsBroken = study->seconds;
    transformOf(playerEntity())->position.x = 3.0f;
    for (int i = 0; i < 3; ++i)
        frameOf(1.0);
    EXPECT_EQ(study->seconds, secondsBroken);
    EXPECT_EQ(hall->seconds, 1);
    EXPECT_FLOAT_EQ(spriteOf(*fader)->opacity, shownBefore); // frozen as it was

    clickFace(*study); // mending the other clock mends both
    frameOf(1.0);
    EXPECT_FALSE(hall->broken);
    EXPECT_FALSE(study->broken);
    EXPECT_TRUE(spriteOf(*hall)->showsTexture(ClockNames::face));
    EXPECT_FALSE(fader->isSleeping());
    frameOf(1.0);
    EXPECT_FLOAT_EQ(spriteOf(*fader)->opacity, 1.0f);
    EXPECT_GT(hall->seconds, 1);
}

// Version 2 holds the target and where the clock stands: broken, the part second and the time; 1 the
// target only; 0 and future versions nothing.
TEST_F(Clock, EachVersionReadsItsOwnFields) {
    auto clock = addClock("clock", Point(0, 0, 0));
    clock->target = "radio";
    clock->broken = true;
    clock->elapsed = 0.25;
    clock->seconds = 41;
    clock->minutes = 7;
    clock->hours = 11;
    TextWriter out;
    clock->write(out);
    TextWriter targetOnly;
    targetOnly.write(std::string("radio"));
    EXPECT_EQ(out.text(), targetOnly.text() + "1 0.25 41 7 11 ") << "the stored order";
    struct Row {
        unsigned version;
        std::string record;
        std::string target;
        bool broken;
        int seconds;
    };
    for (const Row& row : {Row{2, out.text(), "radio", true, 41}, Row{1, targetOnly.text(), "radio", false, 0},
                           Row{0, out.text(), "", false, 0}, Row{3, out.text(), "", false, 0}}) {
        SCOPED_TRACE("version " + std::to_string(row.version));
        auto read = std::static_pointer_cast<ClockC>(clock->clone(nullptr));
        TextReader in = TextReader::fromText(row.record);
        read->read(in, row.version);
        EXPECT_EQ(read->target, row.target);
        EXPECT_EQ(read->broken, row.broken);
        EXPECT_EQ(read->seconds, row.seconds);
        EXPECT_EQ(read->minutes, row.version == 2 ? 7 : 0);
        EXPECT_EQ(read->hours, row.version == 2 ? 11 : 0);
        EXPECT_EQ(read->elapsed, row.version == 2 ? 0.25 : 0.0);
        EXPECT_FALSE(in.failed());
    }
}

} // namespace
