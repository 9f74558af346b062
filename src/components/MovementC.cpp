#include "components/MovementC.h"

#include "core/Entity.h"
#include "core/Names.h"
#include "io/ISO.h"
#include "io/OSO.h"
#include "scene/TransformC.h"

std::shared_ptr<Component> MovementC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<MovementC>(owner);
}

void MovementC::initialize() {
    if (auto entity = getOwner()) transform = entity->getComponent<TransformC>(ComponentTypes::transform);
}

// stored order (version 1): sweepX, sweepDirection; version 0 stored nothing
void MovementC::write(OSO& out) const {
    out.write(sweepX);
    out.write(sweepDirection);
}

void MovementC::read(ISO& in, unsigned storedVersion) {
    if (storedVersion != currentVersion) return;
    in.read(sweepX);
    in.read(sweepDirection);
    if (sweepDirection != -1) sweepDirection = 1;
}

void MovementC::update() {
    auto own = transform.lock();
    if (!own) return;
    own->setPosition(Point(sweepX, 0.0f, 0.0f, 1.0f));
    // Tested after placing, so an x just past the limit is still shown: 3.005 turns the sweep,
    // 2.995 follows, and between the limits the direction stays.
    if (sweepX > sweepLimit) {
        sweepDirection = -1;
    } else if (sweepX < -sweepLimit) {
        sweepDirection = 1;
    }
    // A float division: a hundredth of a unit per frame in the current direction.
    sweepX += static_cast<float>(sweepDirection) / 100.0f;
}
