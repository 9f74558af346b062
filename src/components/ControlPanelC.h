#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "core/Component.h"

class SpriteC;

// An elevator's control panel (type "controlPanelC", updated by "componentManager"). Its sprite holds
// one picture per floor on its first quad, and the telescope's click moves the quad to the next one;
// whenever the shown slot changes, the panel points the door named `doorName` (its "doorLogicC") at that
// floor's door by setting the door's `target`. It takes no messages and installs no listeners.
class ControlPanelC : public Component {
public:
    // The slot no picture has: the first frame applies the slot the panel shows, so the door and the
    // panel agree from the start, whatever target the level stored on the door.
    static constexpr int noSlot = -1;

    // Rebuilds the editor's side panel for an entity whose editable records changed ("Add Floor"). The
    // edit side panel installs its buildEntityEditor here; while it is empty the open panel stays as it
    // is.
    static std::function<void(const std::shared_ptr<Entity>&)> rebuildSidePanelHook;

    void update() override;
    void initialize() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    unsigned version() const override { return 0; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned version) override;
    // "Door Target", one "Floor N Target" per floor (N counted from 1), then the "Add Floor" button.
    void buildEditor(EditPanel* page, wxTreebook* book) override;

    // "Add Floor": appends a floor without a door and rebuilds the side panel.
    void editorAddFloor();

    std::weak_ptr<SpriteC> sprite;
    std::string doorName; // the entity name of the door the panel steers
    // floors[i]: the entity name of the door on the floor of slot i. A deque, so that the editors bound
    // to the names stay valid when a floor is appended and no side panel rebuilds them.
    std::deque<std::string> floors;
    int lastSlot = noSlot; // the slot last applied to the door
};
