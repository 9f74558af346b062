#pragma once
#include <functional>
#include <memory>

#include "core/Component.h"

// Makes an entity editable (type "editorC", kept by "inputManager"): while the entity holds the editor's
// selection token its side panel is shown. Selection calls onSelect and onDeselect on every component
// whether it sleeps or not, so this works in the editor although levels keep it asleep while played. It
// takes no messages, installs no listeners, stores nothing and has no editor page of its own.
class EditorC : public Component {
public:
    // The window installs these for its lifetime: the first builds the side panel for an entity, the
    // second replaces the shown side panel by an empty one. While either is empty, nothing is shown.
    static std::function<void(const std::shared_ptr<Entity>&)> buildEntityEditorHook;
    static std::function<void()> resetSidePanelHook;

    // Builds the owner's side panel unless this component already built the one shown, so selecting the
    // selected entity again keeps its panel as it is.
    void onSelect() override;
    // Clears the side panel if this component built it.
    void onDeselect() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;

    bool panelShown = false; // this component built the side panel shown now
};
