#pragma once
#include <wx/event.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdint>
#include <functional>

#include "app/TickSchedule.h"

class Game;

// Drives the game from the toolkit's event loop: the logic ticks at a steady 125 a second whatever a
// frame costs, and the renderer draws as often as it can. Ticks are due on the fixed grid of a
// TickSchedule (one period apart from the start, never from the previous tick, so the rate does not
// drift), and each stands for one period of game time (frameSeconds). One wake of the loop is one frame:
// it runs every tick that is due then, back to back, and only the last draws (TickData::frameDrawn), so a
// slow renderer draws less often while the logic keeps its rate; after a stall beyond the schedule's cap
// the time is dropped rather than caught up.
//
// Between two frames the loop returns to the toolkit. When the next tick is a whole millisecond or more
// ahead, a one-shot timer waits for it; when it is due already (a slow frame) the next frame waits only
// for the toolkit's next idle event, which comes after every event pending then, so the window's input
// (including pointer motion the toolkit holds back until its own frame clock runs) is always handled
// between two frames, and the first tick of a frame sees it. While a modal dialog is up (Open, Save, a
// message box) the game does not tick; afterwards the schedule starts again, so the time the dialog was
// up is neither game time nor caught up.
class TickLoop : public wxEvtHandler, private wxModalDialogHook {
public:
    using Clock = TickSchedule::Clock;
    static constexpr std::chrono::milliseconds period = TickSchedule::period;

    explicit TickLoop(Game& game);
    ~TickLoop() override;
    TickLoop(const TickLoop&) = delete;
    TickLoop& operator=(const TickLoop&) = delete;

    // The first tick comes with the next idle event.
    void start();
    // No further tick; a dialog closing later does not start the loop again.
    void stop();

    // Logic ticks run, and frames (wakes that ran ticks, each drawing once).
    std::uint64_t ticks() const { return tickCount; }
    std::uint64_t frames() const { return frameCount; }
    // The time from the start of the previous frame to the start of the latest one (zero before the
    // second frame).
    Clock::duration frameTime() const { return lastFrameTime; }
    bool dialogUp() const { return modalDialogs > 0; }

    // Test hooks of the application shell. Every frame takes at least minimumFrame, counted from the
    // start of its last tick (the one that draws; the rest is slept, as on a machine whose renderer is
    // slow); afterFrame runs inside every frame, after its ticks and before that sleep.
    std::chrono::milliseconds minimumFrame{0};
    std::function<void()> afterFrame;

private:
    void runFrame();
    void runDueTicks(int due);
    void scheduleNext();
    void queueFrame();
    void onIdle(wxIdleEvent& event);
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

    Game& game;
    TickSchedule schedule;
    wxTimer timer;
    bool running = false;
    bool frameQueued = false; // a frame waits for the next idle event
    bool timerArmed = false;  // a frame waits for the timer
    bool inFrame = false;
    int ticksLeft = 0; // of the frame being run; a dialog closing drops them
    int modalDialogs = 0;
    std::uint64_t tickCount = 0;
    std::uint64_t frameCount = 0;
    Clock::time_point lastFrameStart;
    Clock::duration lastFrameTime{};
};
