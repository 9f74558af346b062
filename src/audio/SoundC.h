#pragma once
#include "core/Component.h"

// A marker component for entities that make sound; the sound system ("soundManager") runs it every frame
// like any component and empties its inbox. It stores nothing and adds no editor fields.
class SoundC : public Component {
public:
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
};
