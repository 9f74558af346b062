/*
 * A derived action's own fields are lost unless it overrides clone.
 */
#include "actions/xAction.h"

std::unique_ptr<xAction> xAction::clone() const {
    auto copy = std::make_unique<xAction>();
    copy->arguments = arguments;
    copy->blocking = blocking;
    return copy;
}
