#pragma once
#include "core/Component.h"

// A marker component: nothing reads it and it does nothing. It is not the selection token (Focus).
class FocusC : public Component {
public:
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
};
