/*
 * Finds out from the X server what a window on screen really looks like, starting from a window
 * nested inside it. The search climbs through the parents to the top-level window, then reads its
 * attributes and after them its state property. Fields are filled only once the attributes have
 * arrived, so any earlier exit returns the defaults, with known still false.
 */
#include "app/ServerFrame.h"

#include <wx/utils.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

bool hasClass(Display* display, Window window) {
    XClassHint hint{};
    // Only the presence of the property counts. On success Xlib allocates both strings, and the
    // caller has to free them.
    if (XGetClassHint(display, window, &hint) == 0) return false;
    XFree(hint.res_name);
    XFree(hint.res_class);
    return true;
}

Window topLevelOf(Display* display, Window window) {
    for (;;) {
        if (hasClass(display, window)) return window;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return window;
        if (children != nullptr) XFree(children);
        // The climb ends below the root, so a tree without any class hint yields the root's direct
        // child.
        if (parent == root || parent == 0) return window;
        window = parent;
    }
}

bool showsFullScreen(Display* display, Window window) {
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format,
                                          &count, &after, &data);
    bool found = false;
    if (status == Success && data != nullptr && format == 32) {
        // Xlib returns format 32 items as an array of longs, even where a long has 64 bits, so
        // they can be read as Atom values directly.
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i)
            found = atoms[i] == fullScreen;
    }
    if (data != nullptr) XFree(data);
    return found;
}

} // namespace

// The toolkit's own connection: its windows are alive while the frame is, so no request here fails.
ServerFrame ServerFrame::of(unsigned long innerWindow) {
    ServerFrame frame;
    Display* display = wxGetX11Display();
    if (display == nullptr || innerWindow == 0) return frame;
    const Window topLevel = topLevelOf(display, innerWindow);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, topLevel, &attributes) == 0) return frame;
    frame.known = true;
    frame.width = attributes.width;
    frame.height = attributes.height;
    frame.fullScreen = showsFullScreen(display, topLevel);
    return frame;
}
