// Entry point of the GUI test program: starts an X server of its own, initialises the toolkit on it,
// then runs the test cases. Listing the cases (test discovery at build time) needs neither.
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "XvfbServer.h"
#include "support/ToolkitTestRun.h"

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
    return runTestsUnderToolkit(argc, argv);
}
