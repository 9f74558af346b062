#pragma once
#include <memory>
#include <string>

#include "core/Entity.h"

// Empties the first live entry of a system's list of weak component references whose owner entity is
// named entityName, and gives that component back (null if none). The entry is emptied rather than
// erased, so a removal made while the system walks the list (from a callback, an action, a message)
// shifts no entry under the walk; the walks drop empty entries.
template <typename List> auto forgetFirstOwnedBy(List& list, const std::string& entityName) {
    using Pointer = decltype(list.begin()->lock());
    for (auto& entry : list) {
        Pointer component = entry.lock();
        if (!component) continue;
        auto owner = component->getOwner();
        if (owner && owner->name == entityName) {
            entry.reset();
            return component;
        }
    }
    return Pointer();
}
