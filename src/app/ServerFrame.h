#pragma once

// What the X server holds for the game's top-level window: its size, and whether the window manager
// shows it full screen. The toolkit reports a requested size at once, before the server has it, and
// learns of the window manager leaving full screen only when the window manager gets to it; the frame
// asks here when it must know what the player actually sees.
struct ServerFrame {
    bool known = false;      // an X server answered (not so without one, e.g. on Wayland)
    bool fullScreen = false; // "_NET_WM_STATE_FULLSCREEN" is in the window's "_NET_WM_STATE"
    int width = 0;           // the top-level window, which is the frame's client area, in pixels
    int height = 0;

    // From any X window inside the frame (the GL canvas's): the nearest ancestor with a WM_CLASS is the
    // top-level window (ICCCM); the window under the root when none has one.
    static ServerFrame of(unsigned long innerWindow);
};
