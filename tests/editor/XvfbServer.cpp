/*
 * Runs an Xvfb child process and learns its display number through a pipe. The child inherits the
 * write end and is told its descriptor number; the parent reads until a newline, end of file or
 * the deadline. Every failure after the fork goes through stop(), which ends and reaps the child,
 * as the destructor does.
 */
#include "XvfbServer.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs in the forked child: only async-signal-safe calls until exec.
[[noreturn]] void execServer(const char* displayFd) {
    // This setting survives the exec, so the kernel ends the server even if the parent never
    // reaches stop().
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int devNull = open("/dev/null", O_RDWR);
    if (devNull >= 0) {
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
    }
    execlp("Xvfb", "Xvfb", "-displayfd", displayFd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    // Reached only if exec failed. _exit skips the exit handlers and stdio buffers copied from the
    // parent, and closing the pipe gives the parent its end of file.
    _exit(127);
}

} // namespace

XvfbServer::~XvfbServer() {
    stop();
}

bool XvfbServer::start(std::chrono::milliseconds timeout, std::string& error) {
    int fds[2];
    if (pipe(fds) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    // Built before the fork because allocating memory is not async-signal-safe in the child.
    const std::string fdText = std::to_string(fds[1]);
    pid = fork();
    if (pid < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        execServer(fdText.c_str());
    }
    // With its own copy of the write end open, the parent would never see end of file when the
    // server dies.
    close(fds[1]);

    // Xvfb writes the display number and a newline once it accepts connections; end of file means it died.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (number.empty() || number.back() != '\n') {
        // The remaining time is worked out again for each byte, so the timeout bounds the whole
        // wait. Reading "99" and a newline gives ":99".
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd waiting{fds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
            error = "Xvfb did not report a display in time";
            break;
        }
        char c = 0;
        if (read(fds[0], &c, 1) != 1) {
            error = "Xvfb exited at start (is the xvfb package installed?)";
            break;
        }
        number += c;
    }
    close(fds[0]);
    if (number.empty() || number.back() != '\n') {
        stop();
        return false;
    }
    number.pop_back();
    displayName = ":" + number;
    return true;
}

void XvfbServer::stop() {
    // Also keeps kill() from getting -1, which would signal every process it may reach.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Makes a second call harmless, such as the destructor's after a failed start.
    pid = -1;
}
