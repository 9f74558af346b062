#include "core/Component.h"

#include "core/Entity.h"

namespace {
std::uint64_t awakeningCount = 0;
} // namespace

Component::Component() {
    ++awakeningCount;
}

Component::~Component() = default;

std::uint64_t Component::awakenings() {
    return awakeningCount;
}

std::shared_ptr<Component> Component::clone(const std::shared_ptr<Entity>& newOwner) const {
    return makeFor<Component>(newOwner);
}

void Component::write(OSO&) const {}
void Component::read(ISO&, unsigned) {}
void Component::buildEditor(EditPanel*, wxTreebook*) {}
void Component::receive(Dispatch) {}

void Component::sleep(const std::string& reason) {
    if (sleeping) return;
    sleepReason = reason;
    sleeping = true;
    onSleep();
}

void Component::wake(const std::string& reason) {
    // sleepReason outlives the sleep, so waking an awake component with its last reason calls onWake again.
    if (sleepReason != reason) return;
    if (sleeping) ++awakeningCount;
    sleeping = false;
    onWake();
}

void Component::restoreSleepState(const std::string& reason, bool asleep) {
    sleepReason = reason;
    if (!asleep) ++awakeningCount;
    sleeping = asleep;
}

int Component::addAction(std::unique_ptr<ObjectAction> action) {
    action->target = owner;
    ObjectAction* added = action.get();
    actions.push_back(std::move(action));
    return added->start();
}

// Finished actions are removed at the start of the walk after the one in which they set done, so the
// action behind a blocking one runs its first update in the same walk that removes it.
void Component::runActions() {
    for (auto it = actions.begin(); it != actions.end();) {
        xAction& action = **it;
        if (action.done) {
            action.done = false;
            action.finish();
            it = actions.erase(it);
            continue;
        }
        action.update();
        action.postUpdate();
        if (action.blocking) break;
        ++it;
    }
    afterActions();
}
