/*
 * Cloning the marker needs only the new owner, since FocusC adds no state to copy.
 */
#include "input/FocusC.h"

std::shared_ptr<Component> FocusC::clone(const std::shared_ptr<Entity>& newOwner) const {
    return makeFor<FocusC>(newOwner);
}
