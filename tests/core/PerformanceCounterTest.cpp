/*
 * Checks the counter in both modes: driven, where time moves through advance alone, and released,
 * where it follows the real clock at 1,000,000,000 counts a second.
 */
#include <gtest/gtest.h>

#include "core/PerformanceCounter.h"

TEST(PerformanceCounter, ADrivenCounterMovesOnlyWhenAdvanced) {
    PerformanceCounter::drive(1000);
    CounterTimer timer;
    timer.start();
    EXPECT_EQ(timer.elapsed(), 0.0);
    PerformanceCounter::advance(0.25);
    EXPECT_DOUBLE_EQ(timer.elapsed(), 0.25);
    EXPECT_DOUBLE_EQ(timer.elapsedSeconds, 0.25);
    EXPECT_DOUBLE_EQ(timer.restart(), 0.25);
    // The restart above set a new origin, so the timer shows 0.008 and not 0.258.
    PerformanceCounter::advance(0.008);
    EXPECT_NEAR(timer.elapsed(), 0.008, 1e-12);
    PerformanceCounter::release();
}

TEST(PerformanceCounter, TheRealCounterNeverGoesBack) {
    PerformanceCounter::release();
    auto first = PerformanceCounter::count();
    auto second = PerformanceCounter::count();
    EXPECT_LE(first, second);
    EXPECT_EQ(PerformanceCounter::frequency(), 1'000'000'000);
}
