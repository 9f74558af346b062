/*
 * Lists the level's pressable buttons afresh on every update and finds the focused one by entity
 * name, so the focus survives a button being removed or put to sleep without a stale pointer. The
 * steps depend on their order: pointer movement drops the focus, the remembered name is checked
 * against the list, the keys move it, the listed buttons get their flags, and a press comes last.
 */
#include "states/MenuFocus.h"

#include <algorithm>
#include <cmath>

#include "components/ButtonC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "core/TickData.h"
#include "scene/TransformC.h"

namespace {
constexpr int tabKey = 9;
// Buttons whose heights differ by less than this (world units) stand in one row.
constexpr float sameRow = 0.05f;

// A button without an owner or a transform is sorted as if it stood at a default Point.
Point placeOf(const ButtonC& button) {
    auto entity = button.getOwner();
    auto transform = entity ? entity->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    return transform ? transform->position : Point{};
}
} // namespace

std::vector<std::shared_ptr<ButtonC>> MenuFocus::buttonsInOrder(SystemManager& registry,
                                                                const std::string& levelName) const {
    std::vector<std::pair<Point, std::shared_ptr<ButtonC>>> found;
    for (const auto& [name, entity] : registry.allEntities()) {
        if (entity->levelName != levelName) continue;
        auto button = entity->getComponent<ButtonC>(ComponentTypes::button);
        if (button && button->pressable()) found.emplace_back(placeOf(*button), button);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (std::fabs(a.first.y - b.first.y) >= sameRow) return a.first.y > b.first.y;
        return a.first.x < b.first.x;
    });
    std::vector<std::shared_ptr<ButtonC>> buttons;
    for (auto& [place, button] : found)
        buttons.push_back(std::move(button));
    return buttons;
}

void MenuFocus::update(SystemManager& registry, const std::string& levelName, const TickData& tick) {
    const auto buttons = buttonsInOrder(registry, levelName);
    // Cleared before the keys are applied, so Down in the same tick as a pointer movement starts
    // again at the first button.
    if (tick.mouseDelta.x != 0 || tick.mouseDelta.y != 0) focusedName.clear();

    const bool shift = tick.isKeyDown(Keys::shift);
    int step = 0;
    // The forward keys are tested first and win when both directions are triggered in one tick.
    if (tick.keyTriggered(Keys::down) || tick.keyTriggered(Keys::right) ||
        (tick.keyTriggered(tabKey) && !shift))
        step = 1;
    else if (tick.keyTriggered(Keys::up) || tick.keyTriggered(Keys::left) ||
             (tick.keyTriggered(tabKey) && shift))
        step = -1;

    const auto current = std::find_if(buttons.begin(), buttons.end(), [&](const auto& button) {
        return !focusedName.empty() && button->getOwner() && button->getOwner()->name == focusedName;
    });
    // Forgetting the name also keeps a button that wakes later from taking the focus back by
    // itself.
    if (current == buttons.end()) focusedName.clear(); // gone, or asleep now
    if (step != 0 && !buttons.empty()) {
        const int count = static_cast<int>(buttons.size());
        // Adding count keeps the left side of % from going negative: with 3 buttons, Up from 0
        // gives (0 - 1 + 3) % 3 = 2, and Down from 2 gives 6 % 3 = 0.
        const int at = current == buttons.end()
                           ? (step > 0 ? 0 : count - 1)
                           : (static_cast<int>(current - buttons.begin()) + step + count) % count;
        focusedName = buttons[static_cast<std::size_t>(at)]->getOwner()->name;
    }

    std::shared_ptr<ButtonC> pressed;
    for (const auto& button : buttons) {
        button->focused = !focusedName.empty() && button->getOwner()->name == focusedName;
        if (button->focused) pressed = button;
    }
    // Enter in the same tick as a move only moves the focus, so a button that has just gained it
    // is not pressed unseen.
    if (pressed && step == 0 && (tick.keyTriggered(Keys::enter) || tick.keyTriggered(Keys::space)))
        pressed->press();
}
