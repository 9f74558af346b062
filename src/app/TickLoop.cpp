#include "app/TickLoop.h"

#include <wx/app.h>

#include <thread>

#include "app/Game.h"

TickLoop::TickLoop(Game& game_) : game(game_) {
    timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        timerArmed = false;
        runFrame();
    });
    wxTheApp->Bind(wxEVT_IDLE, &TickLoop::onIdle, this);
    Register();
}

TickLoop::~TickLoop() {
    stop();
    Unregister();
    if (wxTheApp != nullptr) wxTheApp->Unbind(wxEVT_IDLE, &TickLoop::onIdle, this);
}

void TickLoop::start() {
    running = true;
    schedule.restart();
    queueFrame();
}

void TickLoop::stop() {
    running = false;
    ticksLeft = 0;
    timer.Stop();
    timerArmed = false;
}

// The toolkit sends idle events only when no event source of higher priority has anything ready: the
// window's input and the toolkit's own frame clock, which lets held-back pointer motion through, come
// first. Asking for more idle events after a frame lets the loop look for new input again before the
// next one.
void TickLoop::queueFrame() {
    if (!running) return;
    frameQueued = true;
    wxWakeUpIdle();
}

void TickLoop::onIdle(wxIdleEvent& event) {
    event.Skip();
    if (!frameQueued) return;
    frameQueued = false;
    runFrame();
    if (frameQueued) event.RequestMore();
}

// A frame from the timer or from an idle event; one of them is outstanding at a time. None runs while a
// dialog is up (the dialog's own event loop would otherwise run the game on behind it) or inside another
// frame (a tick that runs the toolkit's events): the one that comes then is dropped, and the dialog's
// closing, or the end of the frame, schedules the next. A wake before the next deadline (the timer may
// come early) runs nothing and waits again.
void TickLoop::runFrame() {
    if (!running || dialogUp() || !game.running || inFrame) return;
    const int due = schedule.takeDue();
    if (due > 0) {
        inFrame = true;
        const Clock::time_point frameStart = Clock::now();
        if (frameCount > 0) lastFrameTime = frameStart - lastFrameStart;
        lastFrameStart = frameStart;
        runDueTicks(due);
        ++frameCount;
        inFrame = false;
    }
    scheduleNext();
}

// The ticks of one frame, back to back: the input gathered since the previous frame is the first one's,
// and only the last one draws. Each is one period of game time. The ticks stop when the game or the loop
// does, and when a dialog opened by one of them has closed (its time is not caught up). The slow-frame
// sleep counts from the start of the drawing tick, as if its renderer were slow.
void TickLoop::runDueTicks(int due) {
    Clock::time_point drawStart = Clock::now();
    for (ticksLeft = due; ticksLeft > 0 && running && game.running;) {
        --ticksLeft;
        const bool drawn = ticksLeft == 0;
        if (drawn) drawStart = Clock::now();
        game.tick(TickSchedule::stepSeconds(), drawn);
        ++tickCount;
    }
    if (afterFrame) afterFrame();
    if (minimumFrame.count() > 0) std::this_thread::sleep_until(drawStart + minimumFrame);
}

// The next deadline a whole millisecond or more ahead (rounded up, so the timer does not come before
// it): the timer waits for it, the toolkit handling events meanwhile. Due already: the frame goes behind
// the events pending now, and the loop never waits when it is behind.
void TickLoop::scheduleNext() {
    if (!running) return;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(schedule.untilNext());
    if (wait.count() >= 1) {
        frameQueued = false;
        timerArmed = true;
        timer.StartOnce(static_cast<int>(wait.count()));
    } else {
        timer.Stop();
        timerArmed = false;
        queueFrame();
    }
}

// Dialogs may nest (a message box over the Save dialog); the game resumes when the last one closes. A
// dialog opened by a tick closes inside that tick: the rest of its frame's ticks are dropped and the
// frame's end schedules the next.
int TickLoop::Enter(wxDialog*) {
    ++modalDialogs;
    return wxID_NONE;
}

void TickLoop::Exit(wxDialog*) {
    if (modalDialogs > 0) --modalDialogs;
    if (dialogUp() || !running) return;
    schedule.restart(); // the time behind the dialog is neither game time nor caught up
    game.tickClock.restart();
    ticksLeft = 0;
    if (!inFrame && !timerArmed && !frameQueued) queueFrame();
}
