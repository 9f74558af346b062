#pragma once
#include <memory>

#include "core/Component.h"

class TransformC;

// Sweeps its entity back and forth along x between about -3 and 3 on the line y = 0, z = 0, one
// hundredth of a world unit per frame (a test piece: the step is per frame, not per second). Updated
// by the plain component system. Stores nothing and adds no editor fields.
class MovementC : public Component {
public:
    static constexpr float sweepLimit = 3.0f; // the sweep turns at the first x beyond +-sweepLimit

    // Links the transform and starts the sweep at x 0, heading towards +x.
    void initialize() override;
    // Places the entity at (sweepX, 0, 0), turns beyond the limits, then steps; nothing at all without a
    // live transform.
    void update() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;

    std::weak_ptr<TransformC> transform;
    float sweepX = 0.0f;    // the x placed on the next update, world units
    int sweepDirection = 1; // +1 or -1
};
