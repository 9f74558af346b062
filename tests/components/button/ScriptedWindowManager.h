#pragma once
// A window manager of the test's own, on a connection of its own to the test's X server: it maps the
// game's window, takes its size requests, and takes it into and out of full screen as desktop window
// managers do (EWMH "_NET_WM_STATE_FULLSCREEN"), with the two habits that make leaving full screen
// unreliable when they meet a game that asks for its windowed size at once:
//  - it may leave full screen late: a leave asked for waits until the test calls leaveFullScreenNow,
//    and meanwhile a size request is refused, as for any full-screen window (the window is told its
//    current size with a synthetic ConfigureNotify);
//  - on leaving it restores the size the window had before full screen, or keeps the full-screen size.
// Nothing runs on its own: pump takes what the server has queued for it. No X11 type shows here.
#include <memory>

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

class ScriptedWindowManager {
public:
    struct Habits {
        bool leavesLate = false;
        bool restoresSize = true;
    };

    explicit ScriptedWindowManager(Habits habits);
    ~ScriptedWindowManager(); // gives the screen back; the game's window stays as it is
    ScriptedWindowManager(const ScriptedWindowManager&) = delete;
    ScriptedWindowManager& operator=(const ScriptedWindowManager&) = delete;

    // False when the server could not be reached or another window manager holds the screen.
    bool running() const;
    void pump();
    bool leavePending() const;
    void leaveFullScreenNow();
    int refusedRequests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

// The size the X server holds for the top-level window of that title (a child of the root: neither
// this window manager nor an absent one reparents); {0, 0} when there is none. Its own connection.
WindowSize serverWindowSize(const char* title);
