#pragma once
#include <memory>

#include "core/Bin.h"

// Base of every action and of Dispatch. An action runs once per frame in its component's walk until it
// sets done; while a blocking action is not done, the actions behind it wait.
class xAction {
public:
    xAction() = default;
    xAction(const xAction&) = default;
    xAction& operator=(const xAction&) = default;
    xAction(xAction&&) noexcept = default;
    xAction& operator=(xAction&&) noexcept = default;
    virtual ~xAction() = default;

    virtual void postUpdate() {}
    virtual void update() {}
    virtual void finish() {}
    // A plain xAction with a copy of the arguments and of blocking; done starts false.
    virtual std::unique_ptr<xAction> clone() const;

    ArgumentList arguments;
    bool blocking = false;
    bool done = false;
};
