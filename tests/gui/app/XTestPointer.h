#pragma once
// The pointer and its first button on the test's X server, through a connection of the test's own
// (XTest). Each call returns once the server has handled it, so the event is on its way to the window
// under the pointer. Kept apart from the tests: the X headers' macros clash with other headers.
#include <wx/gdicmn.h>

struct _XDisplay;

class XTestPointer {
public:
    XTestPointer();
    ~XTestPointer();
    XTestPointer(const XTestPointer&) = delete;
    XTestPointer& operator=(const XTestPointer&) = delete;

    // A display with the XTest extension.
    bool usable() const;
    void moveTo(wxPoint screen) const;
    void button(bool down) const;

private:
    _XDisplay* display;
};
