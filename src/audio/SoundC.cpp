/*
 * Cloning passes on only the new owner, since SoundC adds no fields to copy.
 */
#include "audio/SoundC.h"

std::shared_ptr<Component> SoundC::clone(const std::shared_ptr<Entity>& newOwner) const {
    return makeFor<SoundC>(newOwner);
}
