/*
 * Queues fake input and flushes it with XSync; call usable() first, since moveTo and button need
 * an open display.
 */
#include "XTestPointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

XTestPointer::XTestPointer() : display(XOpenDisplay(nullptr)) {}

XTestPointer::~XTestPointer() {
    if (display != nullptr) XCloseDisplay(display);
}

// The null test must come first: the query needs an open connection.
bool XTestPointer::usable() const {
    int event = 0, error = 0, major = 0, minor = 0;
    return display != nullptr && XTestQueryExtension(display, &event, &error, &major, &minor);
}

// Screen -1 means the one the pointer is on.
void XTestPointer::moveTo(wxPoint screen) const {
    XTestFakeMotionEvent(display, -1, screen.x, screen.y, CurrentTime);
    XSync(display, False);
}

void XTestPointer::button(bool down) const {
    XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
    XSync(display, False);
}
