#pragma once
#include <memory>

#include "core/Point.h"
#include "graphics/VisualC.h"

// The camera: the renderer looks from the camera entity's transform along -z and runs this component's
// update at the start of every frame. The renderer keeps the last camera added to it.
class CameraC : public VisualC {
public:
    void initialize() override;
    void update() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    unsigned version() const override { return 0; }
    int kind() const override { return VisualKind::camera; }

    // The camera entity's transform position; (0, 0, 0, 1) without one.
    Point position() const;

    std::weak_ptr<Entity> target; // "thePlayer", looked up again on every follow step
};
