// The logic's schedule on a driven clock: how many steps each wake finds due and where the next deadline
// lies, for wakes on time, late, very late and early; the grid of deadlines never drifts.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "app/TickSchedule.h"

using namespace std::chrono_literals;
using Clock = TickSchedule::Clock;
using Micros = std::chrono::microseconds;

namespace {

// A clock the test moves by hand, at an arbitrary point of the steady clock's range.
struct DrivenClock {
    Clock::time_point at = Clock::time_point(123456789us);
    TickSchedule::Now now() {
        return [this] { return at; };
    }
};

// One wake of the loop: when it comes (from the schedule's start), how many steps it must find due, and
// the next deadline it must leave (from the start).
struct Wake {
    Micros at;
    int steps;
    Micros next;
};

struct ScheduleCase {
    const char* name;
    std::vector<Wake> wakes;
};

void PrintTo(const ScheduleCase& row, std::ostream* out) {
    *out << row.name;
}

class Wakes : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(Wakes, FindTheStepsDueAndTheNextDeadline) {
    DrivenClock clock;
    TickSchedule schedule(clock.now());
    const Clock::time_point start = clock.at;
    for (std::size_t i = 0; i < GetParam().wakes.size(); ++i) {
        const Wake& wake = GetParam().wakes[i];
        clock.at = start + wake.at;
        EXPECT_EQ(schedule.takeDue(), wake.steps) << "wake " << i << " at " << wake.at.count() << " us";
        EXPECT_EQ((schedule.nextDeadline() - start) / 1us, wake.next.count())
            << "next deadline after wake " << i;
    }
}

constexpr int cap = TickSchedule::maxSteps;
static_assert(TickSchedule::period == 8ms, "the rows below count in 8 ms periods");

INSTANTIATE_TEST_SUITE_P(
    Rows, Wakes,
    ::testing::Values(
        ScheduleCase{"FirstStepAtOnce", {{0us, 1, 8ms}}},
        ScheduleCase{"OnTime", {{0us, 1, 8ms}, {8ms, 1, 16ms}, {16ms, 1, 24ms}}},
        // the deadlines stay on the grid: a late wake does not move the next one back
        ScheduleCase{"SlightlyLate", {{0us, 1, 8ms}, {11ms, 1, 16ms}, {23900us, 1, 24ms}}},
        ScheduleCase{"JustUnderAPeriodLate", {{0us, 1, 8ms}, {15999us, 1, 16ms}}},
        ScheduleCase{"ExactlyOnePeriodLate", {{0us, 1, 8ms}, {16ms, 2, 24ms}}},
        ScheduleCase{"OverrunByThreePeriods", {{0us, 1, 8ms}, {32ms, 4, 40ms}, {40ms, 1, 48ms}}},
        ScheduleCase{"SlowFramesOfThirtyMilliseconds",
                     {{0us, 1, 8ms}, {30ms, 3, 32ms}, {60ms, 4, 64ms}, {90ms, 4, 96ms}, {120ms, 4, 128ms}}},
        ScheduleCase{"JustWithinTheCap", {{0us, 1, 8ms}, {8ms + (cap - 1) * 8ms, cap, 8ms + cap * 8ms}}},
        // beyond the cap the grid starts again a period after the wake
        ScheduleCase{"OneStepBeyondTheCap", {{0us, 1, 8ms}, {8ms + cap * 8ms, cap, 16ms + cap * 8ms}}},
        ScheduleCase{"LongStall", {{0us, 1, 8ms}, {2003ms, cap, 2011ms}, {2011ms, 1, 2019ms}}},
        ScheduleCase{"EarlyWakeUp", {{0us, 1, 8ms}, {5ms, 0, 8ms}, {7999us, 0, 8ms}, {8ms, 1, 16ms}}},
        ScheduleCase{"EarlyAfterACatchUp", {{0us, 1, 8ms}, {33ms, 4, 40ms}, {34ms, 0, 40ms}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A thousand wakes, each late by a different amount below a period: one step each, and the thousandth
// deadline is exactly a thousand periods after the start.
TEST(TickSchedule, LateWakesDoNotDrift) {
    DrivenClock clock;
    TickSchedule schedule(clock.now());
    const Clock::time_point start = clock.at;
    int steps = 0;
    for (int n = 0; n < 1000; ++n) {
        clock.at = start + n * TickSchedule::period + Micros((n * 7919) % 8000);
        steps += schedule.takeDue();
    }
    EXPECT_EQ(steps, 1000);
    EXPECT_EQ(schedule.nextDeadline(), start + 1000 * TickSchedule::period);
}

// After a pause (a dialog) the missed deadlines are not caught up: the next wake runs one step, and the
// grid runs from the restart.
TEST(TickSchedule, ARestartDropsTheDeadlinesMissedMeanwhile) {
    DrivenClock clock;
    TickSchedule schedule(clock.now());
    const Clock::time_point start = clock.at;
    EXPECT_EQ(schedule.takeDue(), 1);
    clock.at = start + 5s;
    schedule.restart();
    clock.at += 3ms;
    EXPECT_EQ(schedule.takeDue(), 1);
    EXPECT_EQ(schedule.nextDeadline(), start + 5s + TickSchedule::period);
    EXPECT_EQ(schedule.untilNext(), 5ms);
}

TEST(TickSchedule, UntilNextCountsDownToTheDeadline) {
    DrivenClock clock;
    TickSchedule schedule(clock.now());
    const Clock::time_point start = clock.at;
    EXPECT_EQ(schedule.untilNext(), 0us) << "the first step is due at once";
    schedule.takeDue();
    clock.at = start + 3ms;
    EXPECT_EQ(schedule.untilNext(), 5ms);
    clock.at = start + 10ms;
    EXPECT_EQ(schedule.untilNext(), -2ms) << "late";
    EXPECT_DOUBLE_EQ(TickSchedule::stepSeconds(), 0.008);
}

} // namespace
