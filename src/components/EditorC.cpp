/*
 * Ties the side panel to selection through two hooks shared by every instance, with panelShown
 * pairing each build with one reset.
 */
#include "components/EditorC.h"

#include "core/Entity.h"

std::function<void(const std::shared_ptr<Entity>&)> EditorC::buildEntityEditorHook;
std::function<void()> EditorC::resetSidePanelHook;

void EditorC::onSelect() {
    if (panelShown) return;
    auto entity = getOwner();
    if (!entity) return;
    // An empty hook is skipped, yet panelShown is still set afterwards.
    if (buildEntityEditorHook) buildEntityEditorHook(entity);
    panelShown = true;
}

void EditorC::onDeselect() {
    if (!panelShown) return;
    if (resetSidePanelHook) resetSidePanelHook();
    panelShown = false;
}

std::shared_ptr<Component> EditorC::clone(const std::shared_ptr<Entity>& newOwner) const {
    return makeFor<EditorC>(newOwner);
}
