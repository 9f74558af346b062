// Entry point of the GUI test program: starts an X server of its own, initialises the toolkit on it,
// then runs the test cases. Listing the cases (test discovery at build time) needs neither.
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include "XvfbServer.h"

namespace {

// A failed toolkit assertion would otherwise open a message box and wait for a click that never comes.
void failOnToolkitAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                         const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str(), line) << "toolkit assertion in " << func.utf8_string() << ": "
                                          << cond.utf8_string() << " " << msg.utf8_string();
}

int runUnderToolkit(int argc, char** argv) {
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "the toolkit could not be initialised on %s\n", std::getenv("DISPLAY"));
        return 1;
    }
    wxSetAssertHandler(failOnToolkitAssert);
    int result = 0;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        result = RUN_ALL_TESTS();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    XvfbServer server;
    std::string error;
    if (!server.start(std::chrono::seconds(20), error)) {
        std::fprintf(stderr, "GUI tests need an X server: %s\n", error.c_str());
        return 1;
    }
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("GDK_BACKEND", "x11", 1);
    setenv("NO_AT_BRIDGE", "1", 1);           // no accessibility bus on a bare X server
    setenv("GSETTINGS_BACKEND", "memory", 1); // no desktop settings daemon either
    unsetenv("WAYLAND_DISPLAY");
    return runUnderToolkit(argc, argv);
}
