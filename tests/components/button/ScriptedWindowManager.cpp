/*
 * Plays the window manager's side of the X11 protocol for a test, and lets the test ask the server
 * for a window's size. The constructor claims the root window's redirect and publishes full-screen
 * support; from then on map, size and state requests by other clients queue up until pump takes
 * them. pump passes size requests to configure and state messages to stateMessage, which both go
 * by fullScreenWindow: while it is set, that window's size requests are refused. A leave happens
 * inside pump or, with leavesLate, is only noted until leaveFullScreenNow. serverWindowSize shares
 * none of this state and reads through a second connection.
 */
#include "ScriptedWindowManager.h"

#include <cstring>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
constexpr long addState = 1, toggleState = 2; // EWMH _NET_WM_STATE actions (0 removes)

struct Geometry {
    int x = 0, y = 0;
    unsigned width = 0, height = 0;
};

Geometry geometryOf(Display* display, Window window) {
    Geometry g;
    Window root = 0;
    unsigned border = 0, depth = 0;
    XGetGeometry(display, window, &root, &g.x, &g.y, &g.width, &g.height, &border, &depth);
    return g;
}

// Looks at direct children of under only, and the first match in the server's bottom-to-top order
// wins. Returns 0 when the query fails or no title matches.
Window findTitled(Display* display, Window under, const char* title) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, under, &root, &parent, &children, &count) == 0) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
            if (std::strcmp(name, title) == 0) found = children[i];
            XFree(name);
        }
    }
    if (children != nullptr) XFree(children);
    return found;
}
} // namespace

// fullScreenWindow is 0 while no window is full screen, and saved has meaning only while it is
// set. owns turns true only once the whole setup has succeeded.
struct ScriptedWindowManager::State {
    Habits habits;
    Display* display = nullptr;
    Window root = 0, check = 0;
    Atom wmState = 0, fullScreenAtom = 0, supported = 0, supportingCheck = 0;
    bool owns = false;
    Window fullScreenWindow = 0;
    Geometry saved;
    bool leaveWaits = false;
    int refused = 0;

    // Replaces the whole property, so leaving writes an empty list and drops any other state the
    // window had. Format 32 makes Xlib read an array of longs, which is what Atom is.
    void setState(Window window, bool fullScreen) {
        std::vector<Atom> atoms;
        if (fullScreen) atoms.push_back(fullScreenAtom);
        XChangeProperty(display, window, wmState, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
    }
    void enter(Window window) {
        // The size has to be read before the resize below: a window of 800x600 on a 1280x1024
        // screen is saved as 800x600, and leave can then give that back.
        saved = geometryOf(display, window);
        fullScreenWindow = window;
        setState(window, true);
        Screen* screen = DefaultScreenOfDisplay(display);
        XMoveResizeWindow(display, window, 0, 0, static_cast<unsigned>(WidthOfScreen(screen)),
                          static_cast<unsigned>(HeightOfScreen(screen)));
    }
    void leave() {
        if (fullScreenWindow == 0) return;
        const Window window = fullScreenWindow;
        // Once this is 0, configure grants the window's size requests again. A second leave
        // returns at the check above.
        fullScreenWindow = 0;
        leaveWaits = false;
        setState(window, false);
        if (habits.restoresSize)
            XMoveResizeWindow(display, window, saved.x, saved.y, saved.width, saved.height);
    }
    void configure(const XConfigureRequestEvent& request) {
        if (request.window == fullScreenWindow) {
            ++refused;
            // The refused client still gets an answer: its unchanged geometry, sent as an event,
            // since no real ConfigureNotify follows when nothing changes.
            const Geometry now = geometryOf(display, request.window);
            XEvent notify{};
            notify.xconfigure.type = ConfigureNotify;
            notify.xconfigure.display = display;
            notify.xconfigure.event = request.window;
            notify.xconfigure.window = request.window;
            notify.xconfigure.x = now.x;
            notify.xconfigure.y = now.y;
            notify.xconfigure.width = static_cast<int>(now.width);
            notify.xconfigure.height = static_cast<int>(now.height);
            XSendEvent(display, request.window, False, StructureNotifyMask, &notify);
            return;
        }
        XWindowChanges changes{};
        changes.x = request.x;
        changes.y = request.y;
        changes.width = request.width;
        changes.height = request.height;
        changes.border_width = request.border_width;
        changes.sibling = request.above;
        changes.stack_mode = request.detail;
        // The mask from the request selects which fields count, so the ones the client did not set
        // are ignored. The redirect does not apply to the client that holds it, so this call takes
        // effect and does not come back as another request.
        XConfigureWindow(display, request.window, static_cast<unsigned>(request.value_mask), &changes);
    }
    void stateMessage(const XClientMessageEvent& message) {
        const long action = message.data.l[0];
        // One message can name two state properties, so full screen may stand in either slot.
        if (static_cast<Atom>(message.data.l[1]) != fullScreenAtom &&
            static_cast<Atom>(message.data.l[2]) != fullScreenAtom)
            return;
        const bool isFull = message.window == fullScreenWindow;
        // Toggle (2) on a normal window gives true and enters; on the full-screen window it gives
        // false and leaves. Remove (0) on a normal window matches neither branch below and does
        // nothing.
        const bool wantsFull = action == addState || (action == toggleState && !isFull);
        if (wantsFull && !isFull) {
            enter(message.window);
        } else if (!wantsFull && isFull && action != addState) {
            if (habits.leavesLate)
                leaveWaits = true;
            else
                leave();
        }
    }
};

ScriptedWindowManager::ScriptedWindowManager(Habits habits) : state(std::make_unique<State>()) {
    State& s = *state;
    s.habits = habits;
    s.display = XOpenDisplay(nullptr);
    // Both early returns leave owns false, so running reports false and pump does nothing.
    if (s.display == nullptr) return;
    s.root = DefaultRootWindow(s.display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(s.display, s.root, &attributes);
    // Another client holding the redirect would make the selection fail; none does under with-xvfb.
    if ((attributes.all_event_masks & SubstructureRedirectMask) != 0) return;
    XSelectInput(s.display, s.root, SubstructureRedirectMask | SubstructureNotifyMask);
    s.wmState = XInternAtom(s.display, "_NET_WM_STATE", False);
    s.fullScreenAtom = XInternAtom(s.display, "_NET_WM_STATE_FULLSCREEN", False);
    s.supported = XInternAtom(s.display, "_NET_SUPPORTED", False);
    s.supportingCheck = XInternAtom(s.display, "_NET_SUPPORTING_WM_CHECK", False);
    // What the toolkit looks for before it asks a window manager for full screen.
    s.check = XCreateSimpleWindow(s.display, s.root, -10, -10, 1, 1, 0, 0, 0);
    // EWMH clients follow the root's property to the check window and expect that window to name
    // itself, which shows that the manager is alive and the property is no leftover.
    for (Window w : {s.root, s.check})
        XChangeProperty(s.display, w, s.supportingCheck, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&s.check), 1);
    const Atom features[] = {s.wmState, s.fullScreenAtom};
    XChangeProperty(s.display, s.root, s.supported, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(features), 2);
    // Waits until the server has handled the setup, so a toolkit connecting after the constructor
    // finds the properties in place.
    XSync(s.display, False);
    s.owns = true;
}

ScriptedWindowManager::~ScriptedWindowManager() {
    State& s = *state;
    if (s.display == nullptr) return;
    // Without ownership the root properties may belong to another manager, so they stay. Closing
    // the connection also ends the redirect.
    if (s.owns) {
        XDeleteProperty(s.display, s.root, s.supported);
        XDeleteProperty(s.display, s.root, s.supportingCheck);
        XDestroyWindow(s.display, s.check);
    }
    XCloseDisplay(s.display);
}

bool ScriptedWindowManager::running() const {
    return state->owns;
}

void ScriptedWindowManager::pump() {
    State& s = *state;
    if (!s.owns) return;
    // XNextEvent blocks on an empty queue, so XPending guards it and pump returns once nothing is
    // waiting.
    while (XPending(s.display) > 0) {
        XEvent event{};
        XNextEvent(s.display, &event);
        if (event.type == MapRequest) {
            // The redirect holds back the client's own map request, so its window does not appear
            // until this call.
            XMapWindow(s.display, event.xmaprequest.window);
        } else if (event.type == ConfigureRequest) {
            s.configure(event.xconfigurerequest);
        } else if (event.type == ClientMessage && event.xclient.message_type == s.wmState) {
            s.stateMessage(event.xclient);
        }
    }
    XFlush(s.display);
}

bool ScriptedWindowManager::leavePending() const {
    return state->leaveWaits;
}

void ScriptedWindowManager::leaveFullScreenNow() {
    state->leave();
    // Sends the buffered requests at once, so the leave reaches the server without another pump.
    XFlush(state->display);
}

int ScriptedWindowManager::refusedRequests() const {
    return state->refused;
}

// One connection for the whole program, opened at the first look.
WindowSize serverWindowSize(const char* title) {
    static Display* const display = XOpenDisplay(nullptr);
    if (display == nullptr) return {};
    const Window window = findTitled(display, DefaultRootWindow(display), title);
    if (window == 0) return {};
    const Geometry g = geometryOf(display, window);
    return {static_cast<int>(g.width), static_cast<int>(g.height)};
}
