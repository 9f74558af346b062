/*
 * Runs the game as a child process and lets a test observe and steer it from outside. A test calls
 * start, then sends input through xdotool commands and polls the root window until a predicate on
 * a screenshot holds or time runs out. Every Screenshot is a plain copy of pixels, so two taken at
 * different times can be compared or saved without the X server. Process control rests on pid,
 * status and ended: running reaps the child, and waitForExit and kill build on it.
 */
#include "GameDriver.h"

#include <algorithm>

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <cairo.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

// Sum of the three channel differences, so with channels of 0 to 255 it runs from 0 to 765: {10,
// 20, 30} against {20, 20, 0} gives 40.
int Rgb::distance(const Rgb& o) const {
    return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b);
}

Rgb Screenshot::mean(int x, int y, int radius) const {
    long r = 0, g = 0, b = 0, n = 0;
    // The bounds are clamped because at() does not check its index. At the corner (0, 0) a radius
    // of 3 leaves 4 by 4 pixels, and n counts just those.
    for (int yy = std::max(0, y - radius); yy <= std::min(height - 1, y + radius); ++yy) {
        for (int xx = std::max(0, x - radius); xx <= std::min(width - 1, x + radius); ++xx) {
            Rgb p = at(xx, yy);
            r += p.r;
            g += p.g;
            b += p.b;
            ++n;
        }
    }
    // No pixel was counted when the square lies wholly outside the screen or the screenshot is
    // empty; black is returned instead of dividing by zero.
    if (n == 0) return {};
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

// Looks at every second column and row, with x1 and y1 exclusive: 1280 by 800 pixels give 640 *
// 400 = 256000 samples. Positions outside either screenshot count neither as changed nor in the
// total. x0 and y0 must not be negative, since just the upper bounds are checked.
double Screenshot::changedShare(const Screenshot& other, int x0, int y0, int x1, int y1,
                                int tolerance) const {
    long changed = 0, total = 0;
    for (int y = y0; y < y1; y += 2) {
        for (int x = x0; x < x1; x += 2) {
            if (x >= width || y >= height || x >= other.width || y >= other.height) continue;
            ++total;
            if (at(x, y).distance(other.at(x, y)) > tolerance) ++changed;
        }
    }
    // Without a common sample the answer is 0, the same as for no change, so a caller must tell an
    // empty screenshot apart by its width.
    return total == 0 ? 0.0 : static_cast<double>(changed) / static_cast<double>(total);
}

bool Screenshot::savePng(const std::string& path) const {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // The stride is in bytes and may exceed width * 4, so each row's address is worked out
        // from it before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            Rgb p = at(x, y);
            row[x] = (static_cast<std::uint32_t>(p.r) << 16) | (static_cast<std::uint32_t>(p.g) << 8) |
                     static_cast<std::uint32_t>(p.b);
        }
    }
    // Cairo has to be told that the pixels were written directly, past its own drawing calls.
    cairo_surface_mark_dirty(surface);
    bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

std::string screenshotFolder() {
    const char* configured = std::getenv("OMBRISLE_SCREENSHOTS");
    std::string folder = configured != nullptr ? configured : "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

GameDriver::GameDriver(std::string launcher_) : launcher(std::move(launcher_)) {
    // mkdtemp replaces the X's in place, so the pattern needs a writable string. If it fails,
    // configFolder stays empty, which start and the destructor both test for.
    std::string pattern = (std::filesystem::temp_directory_path() / "ombrisle-config-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) configFolder = pattern;
}

GameDriver::~GameDriver() {
    // The game has to be gone before its configuration folder is removed, or it could still write
    // there.
    kill();
    std::error_code error;
    // The overload with an error code reports a failure there instead of throwing out of the
    // destructor.
    if (!configFolder.empty()) std::filesystem::remove_all(configFolder, error);
}

// True means that the fork succeeded, not that the game runs: a launcher that cannot be executed
// shows later as an exit status, usually 127.
bool GameDriver::start() {
    ended = false;
    status = 0;
    // Emptied before the game starts, not by its shell: a read right after the start must never find
    // what an earlier game in this folder wrote.
    std::ofstream(outputFile, std::ios::trunc).flush();
    pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // The child leads a process group of its own, so that kill can signal -pid and reach
        // whatever the launcher started, without hitting the test.
        setpgid(0, 0);
        if (!configFolder.empty()) setenv("XDG_CONFIG_HOME", configFolder.c_str(), 1);
        // The exec makes the launcher take over the shell's process, so pid is the launcher's own.
        // The launcher string is shell text and may carry arguments, as the replay test's does.
        execl("/bin/sh", "sh", "-c", ("exec " + launcher + " >" + outputFile + " 2>&1").c_str(), nullptr);
        // Reached only if execl fails. _exit leaves without running the exit handlers or flushing
        // the buffers copied from the test process.
        _exit(127);
    }
    return true;
}

bool GameDriver::running() {
    if (pid <= 0 || ended) return false;
    // With WNOHANG waitpid returns 0 while the child lives. Once it returns pid the child is
    // reaped and cannot be waited for again, so ended remembers it and status keeps the result for
    // waitForExit.
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) ended = true;
    return !ended;
}

std::optional<int> GameDriver::waitForExit(std::chrono::milliseconds timeout) {
    auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
        if (!running()) {
            if (pid <= 0) return std::nullopt;
            // A death by signal is reported as a shell does, 128 plus the signal: SIGTERM, 15,
            // gives 143.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

void GameDriver::kill() {
    if (pid > 0 && running()) {
        ::kill(-pid, SIGTERM);
        // The test is whether the optional holds a value, so an exit status of 0 counts as ended
        // too. After five seconds without an end, SIGKILL follows and the blocking wait reaps the
        // child.
        if (!waitForExit(std::chrono::seconds(5))) {
            ::kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }
    ended = true;
}

// Opens its own connection for each picture. Without a display or an image the result keeps width
// 0, which the waiting methods check for.
Screenshot GameDriver::screenshot() const {
    Screenshot shot;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return shot;
    Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image != nullptr) {
        shot.width = attributes.width;
        shot.height = attributes.height;
        shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                unsigned long p = XGetPixel(image, x, y);
                // Takes the pixel as 0xRRGGBB: 0xff8000 becomes {255, 128, 0}.
                shot.pixels[static_cast<std::size_t>(y) * shot.width + x] = {
                    static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                    static_cast<int>(p & 0xff)};
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return shot;
}

bool GameDriver::waitFor(const std::function<bool(const Screenshot&)>& predicate,
                         std::chrono::milliseconds timeout, Screenshot* last) const {
    auto until = std::chrono::steady_clock::now() + timeout;
    // The condition comes last, so even a zero timeout gets one look at the screen.
    do {
        Screenshot shot = screenshot();
        // The predicate never sees an empty screenshot. Callers may ignore the picture and poll
        // something else, as answerDialog does with window titles.
        bool holds = shot.width > 0 && predicate(shot);
        if (last != nullptr) *last = std::move(shot);
        if (holds) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

// Compares each screenshot with the one just before it, so a drift slower than maxShare per step
// passes as stillness.
bool GameDriver::waitForStill(int x0, int y0, int x1, int y1, std::chrono::milliseconds quiet,
                              std::chrono::milliseconds timeout, Screenshot* last, double maxShare) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    Screenshot previous = screenshot();
    auto stillSince = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        Screenshot shot = screenshot();
        const auto now = std::chrono::steady_clock::now();
        // A failed screenshot must restart the quiet time explicitly, because changedShare would
        // report 0 for it.
        if (shot.width == 0 || shot.changedShare(previous, x0, y0, x1, y1) > maxShare) stillSince = now;
        previous = std::move(shot);
        if (now - stillSince >= quiet) {
            if (last != nullptr) *last = std::move(previous);
            return true;
        }
    }
    if (last != nullptr) *last = std::move(previous);
    return false;
}

std::string GameDriver::output() const {
    std::ifstream log(outputFile);
    return std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
}

namespace {
int run(const std::string& command) {
    // Blocks until the command has ended, so successive inputs keep their order; 0 means success.
    return std::system((command + " >/dev/null 2>&1").c_str());
}
} // namespace

// The title carries the edited level's name and a mark while it has unsaved changes.
unsigned long GameDriver::window() const {
    return findWindow("Ombrisle( - .*)?");
}

std::vector<GameDriver::WindowIcon> GameDriver::windowIcons() const {
    std::vector<WindowIcon> icons;
    const unsigned long id = window();
    Display* display = id != 0 ? XOpenDisplay(nullptr) : nullptr;
    if (display == nullptr) return icons;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, "_NET_WM_ICON", False);
    // The length is counted in 32-bit units, so up to 4194304 values are asked for.
    if (XGetWindowProperty(display, id, property, 0, 1 << 22, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr && format == 32) {
        // Format 32 comes as longs: width, height, then width * height ARGB pixels, for each icon.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long at = 0; at + 2 <= count;) {
            const unsigned long w = values[at], h = values[at + 1];
            // A zero size or an icon reaching past the data ends the walk, keeping the icons read
            // so far.
            if (w == 0 || h == 0 || at + 2 + w * h > count) break;
            // The centre pixel lies h / 2 rows down and w / 2 across: for a 16 by 16 icon that is
            // 8 * 16 + 8 = 136 values after its two sizes, and the next icon starts 258 values
            // after this one.
            icons.push_back({static_cast<int>(w), static_cast<int>(h),
                             static_cast<std::uint32_t>(values[at + 2 + (h / 2) * w + w / 2])});
            at += 2 + w * h;
        }
    }
    if (data != nullptr) XFree(data);
    XCloseDisplay(display);
    return icons;
}

void GameDriver::focusWindow(unsigned long id) {
    // With --sync the command waits until the window has the focus, so the keys that follow do not
    // go to the window focused before.
    run("xdotool windowfocus --sync " + std::to_string(id));
}

bool GameDriver::answerDialog(const std::string& title, const std::string& text,
                              const std::string& finalKey) const {
    unsigned long dialog = 0;
    // The predicate also stores the window's id, which is needed for the focus below.
    if (!waitFor([&](const Screenshot&) { return (dialog = findWindow(title)) != 0; },
                 std::chrono::seconds(30)))
        return false;
    focusWindow(dialog);
    if (!text.empty()) {
        // Selects what the entry holds, so that the typed text replaces it.
        key("ctrl+a");
        type(text);
    }
    // A chooser ends on a whole name by itself; other dialogs wait for the key.
    const auto closed = [&](const Screenshot&) { return findWindow(title) == 0; };
    // Without text the key is sent at once. With text the dialog first gets two seconds to close
    // by itself, since a key sent after that would land in another window.
    if (text.empty() || !waitFor(closed, std::chrono::seconds(2))) key(finalKey);
    return waitFor(closed, std::chrono::seconds(30));
}

// The title is a regular expression, anchored at both ends so that part of a longer title does not
// match; of several matches the first is taken.
unsigned long GameDriver::findWindow(const std::string& title) {
    const std::string command =
        "xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null | head -n 1";
    FILE* out = popen(command.c_str(), "r");
    if (out == nullptr) return 0;
    unsigned long id = 0;
    // With no match nothing is printed, the read fails and the id is 0.
    if (std::fscanf(out, "%lu", &id) != 1) id = 0;
    pclose(out);
    return id;
}

// Keys go to the focused window; the game's view takes the focus when it starts and on every click.
void GameDriver::key(const std::string& keyName) const {
    run("xdotool key --delay 30 " + keyName);
}
void GameDriver::keyDown(const std::string& keyName) const {
    run("xdotool keydown " + keyName);
}
void GameDriver::keyUp(const std::string& keyName) const {
    run("xdotool keyup " + keyName);
}
// The text goes to the shell in single quotes: each quote in it closes them, is escaped, and reopens them.
void GameDriver::type(const std::string& text) const {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    // The -- ends the options, so text starting with a dash is still typed. For example, it's is
    // passed as 'it'\''s'.
    run("xdotool type --delay 30 -- " + quoted + "'");
}
namespace {
constexpr const char* fileDialogTitle = "Open level";

// The dialog is drawn once much of the middle of the screen is its light background.
bool dialogDrawn(const Screenshot& s) {
    if (GameDriver::findWindow(fileDialogTitle) == 0) return false;
    int light = 0;
    for (int y = 300; y < 600 && y < s.height; y += 2)
        for (int x = 300; x < 1000 && x < s.width; x += 2) {
            const Rgb p = s.at(x, y);
            light += std::min({p.r, p.g, p.b}) >= 235 ? 1 : 0;
        }
    // A full area gives 150 rows of 350 samples, 52500 in all, so about 38 percent must be light
    // in all three channels.
    return light > 20000;
}
} // namespace

// A typed '/' would open the dialog's location entry as well; Ctrl+L opens it outright, and Return
// opens the file.
bool GameDriver::openLevelFile(const std::string& path) const {
    key("ctrl+o");
    // Keys sent before the dialog is up would go to the game instead.
    if (!waitFor(dialogDrawn, std::chrono::seconds(30))) return false;
    key("ctrl+l");
    type(path);
    key("Return");
    return waitFor([](const Screenshot&) { return findWindow(fileDialogTitle) == 0; },
                   std::chrono::seconds(30));
}

void GameDriver::moveTo(int x, int y) const {
    run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y));
}
void GameDriver::click(int x, int y, int button) const {
    moveTo(x, y);
    run("xdotool mousedown " + std::to_string(button));
    // Holds the button down for a moment, so that press and release do not arrive together.
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    run("xdotool mouseup " + std::to_string(button));
}

void GameDriver::buttonDown(int button) const {
    run("xdotool mousedown " + std::to_string(button));
}
void GameDriver::buttonUp(int button) const {
    run("xdotool mouseup " + std::to_string(button));
}

bool GameDriver::resizeWindow(int width, int height) const {
    unsigned long id = window();
    if (id == 0) return false;
    // True once xdotool has succeeded; the game may not have redrawn yet, so wait on a screenshot
    // for the new size.
    return run("xdotool windowsize " + std::to_string(id) + " " + std::to_string(width) + " " +
               std::to_string(height)) == 0;
}

void GameDriver::keep(const Screenshot& shot, const std::string& name) const {
    // A later screenshot of the same name replaces the earlier one.
    shot.savePng(screenshotFolder() + "/" + name + ".png");
}
