#pragma once
#include <memory>

#include "core/Component.h"

class TransformC;

// Sweeps its entity back and forth along x between about -3 and 3 on the line y = 0, z = 0, one
// hundredth of a world unit per frame (a test piece: the step is per frame, not per second). Updated
// by the plain component system. Stores where the sweep is and which way it goes, so a stored entity
// goes on from there; adds no editor fields.
class MovementC : public Component {
public:
    static constexpr unsigned currentVersion = 1;
    static constexpr float sweepLimit = 3.0f; // the sweep turns at the first x beyond +-sweepLimit

    // Links the transform. A new sweep (and one read from version 0) starts at x 0, heading towards +x.
    void initialize() override;
    // Places the entity at (sweepX, 0, 0), turns beyond the limits, then steps; nothing at all without a
    // live transform.
    void update() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    unsigned version() const override { return currentVersion; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned storedVersion) override;

    std::weak_ptr<TransformC> transform;
    float sweepX = 0.0f;    // the x placed on the next update, world units
    int sweepDirection = 1; // +1 or -1
};
