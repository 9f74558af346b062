#pragma once
#include <chrono>
#include <functional>

// When the game's logic steps are due. Steps are due on a fixed grid of deadlines, one period apart from
// the moment the schedule (re)started, so a late step does not push the ones after it back: the logic
// keeps its rate however late the loop wakes, and a wake that finds several deadlines passed (a slow
// frame) runs one step for each. A wake that is so late that more than maxSteps are due (a stall: a
// breakpoint, loading, the toolkit busy elsewhere) runs maxSteps only and starts the grid again from that
// wake: the time beyond the cap is dropped rather than caught up in a burst. No toolkit type: the clock is
// injected, so tests drive it.
class TickSchedule {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    static constexpr std::chrono::milliseconds period{8};
    // At most this many steps run for one wake (80 ms of game time): a renderer slower than 12.5 frames a
    // second makes the logic slower too, rather than the frames ever fewer.
    static constexpr int maxSteps = 10;

    explicit TickSchedule(Now now = Clock::now);

    // The grid starts at now: one step is due at once, the next a period later. Also after a pause (a
    // modal dialog), whose time is not caught up.
    void restart();

    // The steps due now, counted as taken: 0 before the next deadline (an early wake), one per deadline
    // passed, at most maxSteps (then the grid restarts a period after now).
    int takeDue();

    Clock::time_point nextDeadline() const { return next; }
    // Time left until the next deadline; zero or less when a step is due.
    Clock::duration untilNext() const { return next - now(); }
    // Seconds of game time one step stands for.
    static constexpr double stepSeconds() { return std::chrono::duration<double>(period).count(); }

private:
    Now now;
    Clock::time_point next;
};
