/*
 * Drives toolkit windows from test code by sending simulated pointer and key input and by running
 * the event loop by hand. The input helpers only send; their effect shows once events are
 * processed, so a test follows them with waitFor, which focusOn and parkPointerOutside also use.
 */
#include "GuiTestSupport.h"

#include <cstdlib>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/gdicmn.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace {

// One round of the toolkit: wait briefly for the next event (a 1 ms editor timer is usually due), run
// it, then everything queued and the idle work (layout, deferred deletions).
void processEventsOnce() {
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->DispatchTimeout(5);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

} // namespace

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Events run before the first check, so even a zero limit gives the condition one round,
        // and a condition met in the last round still counts as success.
        processEventsOnce();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
    }
}

bool focusOn(wxWindow* window) {
    window->SetFocus();
    return waitFor([window] { return window->HasFocus(); });
}

void parkPointerOutside(const wxRect& area) {
    int width = 0, height = 0;
    wxDisplaySize(&width, &height);
    // The last pixel is at size minus one, so a 1280 x 1024 screen ends at (1279, 1023). An area
    // covering all four corners leaves the pointer where it is.
    const wxPoint corners[] = {{width - 1, height - 1}, {0, height - 1}, {width - 1, 0}, {0, 0}};
    for (const wxPoint& corner : corners) {
        if (area.Contains(corner)) continue;
        wxUIActionSimulator().MouseMove(corner);
        waitFor([&] { return wxGetMousePosition() == corner; });
        return;
    }
}

void clickOn(wxWindow* window) {
    wxUIActionSimulator input;
    const wxRect area = window->GetScreenRect();
    input.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() / 2);
    input.MouseClick();
}

void typeText(const std::string& text) {
    wxUIActionSimulator input;
    input.Text(text.c_str());
}

void pressKey(int keyCode) {
    wxUIActionSimulator input;
    input.Char(keyCode);
}

bool takeScreenshot(const std::string& path) {
    const std::string command = "import -window root '" + path + "'";
    // The shell's status is zero only if import was found and succeeded.
    return std::system(command.c_str()) == 0;
}
