/*
 * Supplies only the copying of this marker onto another entity.
 */
#include "components/EditorConC.h"

std::shared_ptr<Component> EditorConC::clone(const std::shared_ptr<Entity>& newOwner) const {
    return makeFor<EditorConC>(newOwner);
}
