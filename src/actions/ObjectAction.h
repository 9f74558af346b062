#pragma once
#include <memory>

#include "actions/xAction.h"

class Entity;

// An action that works on an entity: its target is the owner of the component it was added to.
class ObjectAction : public xAction {
public:
    // Called once when the action is added; non-zero while the target exists.
    virtual int start();

    std::weak_ptr<Entity> target;
};
