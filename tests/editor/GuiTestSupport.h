#pragma once
#include <chrono>
#include <functional>
#include <string>

class wxRect;
class wxWindow;

// Helpers for tests that drive real toolkit windows on the test program's own X server. Waiting is always
// for a condition, bounded by a limit, while the toolkit's events (timers, X input, repaints, idle work)
// are processed; nothing sleeps for a fixed time.

constexpr std::chrono::milliseconds guiWaitLimit{5000};

// Processes events until condition() holds or limit has passed; returns condition().
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = guiWaitLimit);

// Gives window the keyboard focus and waits until it has it.
bool focusOn(wxWindow* window);

// Moves the pointer to a corner of the screen outside area. A bare X server (no window manager) starts
// with the keyboard focus following the pointer; a window that appears under the pointer is activated
// once by that and again when it takes the focus for itself, and the second activation can take the
// focus away from a control a test has just focused. Call before showing the first window.
void parkPointerOutside(const wxRect& area);

// Real input through the X server (XTest): a left click in the middle of window, typed text, one key.
void clickOn(wxWindow* window);
void typeText(const std::string& text);
void pressKey(int keyCode);

// Saves the whole X screen to path with ImageMagick's import; returns false if that failed.
bool takeScreenshot(const std::string& path);
