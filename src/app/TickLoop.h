#pragma once
#include <wx/event.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdint>
#include <functional>

class Game;

// Drives the game's frame tick from the toolkit's event loop. Each tick is due one `period` after the
// previous one started; when a tick ends early the loop waits on a one-shot timer for the rest of the
// period, and when it ends late (a slow frame) the next tick waits only for the toolkit's next idle
// event, which comes after every event pending then, so the window's input (including pointer motion the
// toolkit holds back until its own frame clock runs) is always handled between two ticks. The game measures
// the frame time itself, so a slow frame simply makes frameSeconds longer. While a modal dialog is up (Open,
// Save, a message box) the game does not tick; afterwards the time the dialog was up is not counted as frame
// time.
class TickLoop : public wxEvtHandler, private wxModalDialogHook {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds period{8};

    explicit TickLoop(Game& game);
    ~TickLoop() override;
    TickLoop(const TickLoop&) = delete;
    TickLoop& operator=(const TickLoop&) = delete;

    // The first tick comes with the next idle event.
    void start();
    // No further tick; a dialog closing later does not start the loop again.
    void stop();

    std::uint64_t ticks() const { return tickCount; }
    bool dialogUp() const { return modalDialogs > 0; }

    // Test hooks of the application shell. Every tick takes at least minimumFrame (the rest of it is
    // slept inside the tick, as on a machine whose frames are slow); afterTick runs inside every tick,
    // after the game's own tick and before that sleep.
    std::chrono::milliseconds minimumFrame{0};
    std::function<void()> afterTick;

private:
    void runTick();
    void scheduleAfter(Clock::time_point tickStart);
    void queueTick();
    void onIdle(wxIdleEvent& event);
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

    Game& game;
    wxTimer timer;
    bool running = false;
    bool tickQueued = false; // a tick waits for the next idle event
    bool timerArmed = false; // a tick waits for the timer
    int modalDialogs = 0;
    std::uint64_t tickCount = 0;
};
