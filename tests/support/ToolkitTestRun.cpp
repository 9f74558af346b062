/*
 * Starts the toolkit, runs the cases with toolkit assertions routed to the test framework, then
 * shuts the toolkit down.
 */
#include "ToolkitTestRun.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

namespace {
// The failure is non-fatal, so the running case continues after it.
void failOnToolkitAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                         const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str(), line) << "toolkit assertion in " << func.utf8_string() << ": "
                                          << cond.utf8_string() << " " << msg.utf8_string();
}
} // namespace

int runTestsUnderToolkit(int argc, char** argv) {
    // Set before wxEntryStart, which would otherwise create an application object itself.
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "the toolkit could not be initialised on %s\n",
                     display ? display : "no display");
        return 1;
    }
    wxSetAssertHandler(failOnToolkitAssert);
    int result = 0;
    {
        // This block ends the loop's activation before the toolkit is shut down.
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        result = RUN_ALL_TESTS();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
