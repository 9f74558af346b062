#pragma once
#include <chrono>
#include <string>
#include <sys/types.h>

// An Xvfb server of the test program's own, on a display number the server picks itself (-displayfd),
// so GUI test programs can run side by side and never touch the developer's desktop. The server dies
// with the test program, even when the program crashes.
class XvfbServer {
public:
    XvfbServer() = default;
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;
    ~XvfbServer();

    // Starts "Xvfb -screen 0 1280x1024x24" and waits at most timeout for it to accept clients. On failure
    // returns false with a reason in error.
    bool start(std::chrono::milliseconds timeout, std::string& error);

    // ":N", valid after a successful start.
    const std::string& display() const { return displayName; }
    pid_t processId() const { return pid; }

private:
    void stop();

    pid_t pid = -1;
    std::string displayName;
};
