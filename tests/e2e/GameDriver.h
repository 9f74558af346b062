#pragma once
// Drives the built game as a player would: starts it on the test's X server, looks at the screen
// through the X server, and sends keys and clicks with xdotool. Assertions are made on what the screen
// and the process show, never on the game's internal state.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Rgb {
    int r = 0, g = 0, b = 0;
    int distance(const Rgb& other) const;
};

// One screenshot of the whole X screen.
class Screenshot {
public:
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // Mean colour of a square of side 2 * radius + 1 around (x, y), clipped to the screen.
    Rgb mean(int x, int y, int radius = 3) const;
    // How many of the sampled pixels of a rectangle differ from another screenshot by more than tolerance.
    double changedShare(const Screenshot& other, int x0, int y0, int x1, int y1, int tolerance = 30) const;
    bool savePng(const std::string& path) const;
};

class GameDriver {
public:
    // The command that starts the game: the launcher of the build tree or of an installed prefix.
    explicit GameDriver(std::string launcher);
    ~GameDriver();

    bool start();
    bool running();
    // The game's process (the launcher execs it), for what /proc tells of it; -1 before start.
    pid_t processId() const { return pid; }
    // Waits for the process to end; the exit status, or nothing if it did not end in time.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    void kill();

    Screenshot screenshot() const;
    // Polls screenshots until the predicate holds; false after the timeout. The last one is kept.
    bool waitFor(const std::function<bool(const Screenshot&)>& predicate, std::chrono::milliseconds timeout,
                 Screenshot* last = nullptr) const;
    // Polls screenshots until, for `quiet`, no two in a row differ in more than maxShare of the
    // rectangle (the game has drawn what it was doing: the camera settled, the player stopped); false
    // after the timeout. The last one is kept.
    bool waitForStill(int x0, int y0, int x1, int y1, std::chrono::milliseconds quiet,
                      std::chrono::milliseconds timeout, Screenshot* last = nullptr,
                      double maxShare = 0.01) const;
    // What the game printed so far (standard output and error).
    std::string output() const;

    // Input through the X server, to the game's window.
    void key(const std::string& keyName) const; // xdotool key names: "space", "Escape", "d", "F3"
    void keyDown(const std::string& keyName) const;
    void keyUp(const std::string& keyName) const;
    // Types the characters of text, one key each, into the focused window (a dialog's entry, say).
    void type(const std::string& text) const;
    // The game's Open command (Ctrl+O) with the level file's full path typed into its file dialog; true
    // once the dialog has closed again. The keys wait until the dialog is mapped and drawn.
    bool openLevelFile(const std::string& path) const;
    void moveTo(int x, int y) const;
    void click(int x, int y, int button = 1) const;
    void buttonDown(int button) const;
    void buttonUp(int button) const;
    // The game's top-level window: its id, or 0 when no window named "Ombrisle" is mapped.
    unsigned long window() const;
    // A mapped window whose title matches the pattern exactly (a dialog's, say), or 0.
    static unsigned long findWindow(const std::string& title);
    bool resizeWindow(int width, int height) const;
    // The icons the game's window offers the desktop (_NET_WM_ICON): each one's size and the colour of
    // its centre pixel; none before the window is mapped or without icons.
    struct WindowIcon {
        int width = 0, height = 0;
        std::uint32_t centreArgb = 0;
    };
    std::vector<WindowIcon> windowIcons() const;
    // Gives a window (a dialog's, say) the keyboard: without a window manager nothing else does.
    static void focusWindow(unsigned long id);
    // Answers the dialog of that title as a player does: waits for it, gives it the keyboard, replaces
    // what its focused entry holds by text (when text is given) and presses finalKey unless the dialog
    // has ended by itself; true once the dialog has closed.
    bool answerDialog(const std::string& title, const std::string& text,
                      const std::string& finalKey = "Return") const;

    // Keeps a screenshot of a failing check beside the test's output.
    void keep(const Screenshot& shot, const std::string& name) const;

    // The game's user configuration folder (XDG_CONFIG_HOME): a fresh one of this driver's, removed with
    // it, so that what one test changes (the volume, the window size, the progress) never reaches
    // another; every start of the same driver finds what the one before kept.
    const std::string& configHome() const { return configFolder; }

private:
    std::string configFolder;
    std::string launcher;
    std::string outputFile = "game-output.log"; // in the test's working directory
    pid_t pid = -1;
    int status = 0;
    bool ended = false;
};

// The test's screenshots folder (created on first use).
std::string screenshotFolder();
