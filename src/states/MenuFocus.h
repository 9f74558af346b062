#pragma once
#include <memory>
#include <string>
#include <vector>

class ButtonC;
class SystemManager;
struct TickData;

// The keyboard's way through a menu: one of its buttons may hold the focus, which shows as the button's
// hover face. Down, Right and Tab move it to the next button in reading order (top to bottom, then left to
// right), Up, Left and Shift+Tab to the one before, both round the ends; the first of these keys focuses
// the first button (Up and Left: the last). Enter or Space presses the focused button as a click does.
// Moving the pointer takes the focus away, so a player who uses the mouse sees the menu as before.
// Buttons that sleep, or whose body sleeps, are passed over.
class MenuFocus {
public:
    // Applies one tick's keys and pointer to the buttons of levelName in registry: the focus moves, and
    // the focused button is pressed on Enter or Space.
    void update(SystemManager& registry, const std::string& levelName, const TickData& tick);
    // The entity name of the focused button; empty when none has the focus.
    const std::string& focused() const { return focusedName; }
    void clear() { focusedName.clear(); }

private:
    std::vector<std::shared_ptr<ButtonC>> buttonsInOrder(SystemManager& registry,
                                                         const std::string& levelName) const;
    std::string focusedName;
};
