#include "app/TickLoop.h"

#include <wx/app.h>

#include <thread>

#include "app/Game.h"

TickLoop::TickLoop(Game& game_) : game(game_) {
    timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        timerArmed = false;
        runTick();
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
    queueTick();
}

void TickLoop::stop() {
    running = false;
    timer.Stop();
    timerArmed = false;
}

// The toolkit sends idle events only when no event source of higher priority has anything ready: the
// window's input and the toolkit's own frame clock, which lets held-back pointer motion through, come
// first. Asking for more idle events after a tick lets the loop look for new input again before the
// next one.
void TickLoop::queueTick() {
    if (!running) return;
    tickQueued = true;
    wxWakeUpIdle();
}

void TickLoop::onIdle(wxIdleEvent& event) {
    event.Skip();
    if (!tickQueued) return;
    tickQueued = false;
    runTick();
    if (tickQueued) event.RequestMore();
}

// A tick from the timer or from an idle event; one of them is outstanding at a time. None runs while a
// dialog is up (the dialog's own event loop would otherwise run the game on behind it): the one that
// comes then is dropped, and the dialog's closing starts the loop again.
void TickLoop::runTick() {
    if (!running || dialogUp() || !game.running) return;
    const Clock::time_point tickStart = Clock::now();
    game.tick();
    ++tickCount;
    if (afterTick) afterTick();
    if (minimumFrame.count() > 0) std::this_thread::sleep_until(tickStart + minimumFrame);
    scheduleAfter(tickStart);
}

// The next tick is due one period after this one started. A whole millisecond or more ahead: the timer
// waits for it (the loop handles events meanwhile). Less, or already late: the tick goes behind the
// events pending now, and the loop never waits when it is behind.
void TickLoop::scheduleAfter(Clock::time_point tickStart) {
    if (!running) return;
    const auto wait = std::chrono::round<std::chrono::milliseconds>(tickStart + period - Clock::now());
    if (wait.count() >= 1) {
        timerArmed = true;
        timer.StartOnce(static_cast<int>(wait.count()));
    } else {
        queueTick();
    }
}

// Dialogs may nest (a message box over the Save dialog); the game resumes when the last one closes.
int TickLoop::Enter(wxDialog*) {
    ++modalDialogs;
    return wxID_NONE;
}

void TickLoop::Exit(wxDialog*) {
    if (modalDialogs > 0) --modalDialogs;
    if (dialogUp() || !running) return;
    game.tickClock.restart();     // the time behind the dialog is not frame time
    if (!timerArmed) queueTick(); // a tick still outstanding runs as usual
}
