#pragma once
#include "core/Component.h"

// A marker the editor's templates carry (type "editorConC", updated by "componentManager"): no data and
// no behaviour; nothing reads it.
class EditorConC : public Component {
public:
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
};
