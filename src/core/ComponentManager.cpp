#include "core/ComponentManager.h"

#include "core/Entity.h"
#include "core/Globals.h"
#include "core/OwnedEntries.h"
#include "core/SystemManager.h"

ComponentManager::~ComponentManager() = default;

void ComponentManager::runComponent(Component& component) {
    if (component.isSleeping()) return;
    component.runActions();
    component.update();
    component.processMessages();
    component.mailbox.clear();
}

// Components may create or destroy entities during their turn: entries appended meanwhile are reached in
// this walk, and entries that expire are skipped and erased once the walk is over, so no entry moves while
// the walk is on it. The walk allocates nothing but the shared reference of the current turn.
void ComponentManager::update() {
    bool sawExpired = false;
    for (std::size_t i = 0; i < components.size(); ++i) {
        std::shared_ptr<Component> component = components[i].lock();
        if (!component) {
            sawExpired = true;
            continue;
        }
        runComponent(*component);
    }
    if (sawExpired) std::erase_if(components, [](const auto& entry) { return entry.expired(); });
}

void ComponentManager::addComponent(const std::shared_ptr<Component>& component) {
    components.push_back(component);
}

void ComponentManager::removeComponents(const std::string& entityName) {
    forgetFirstOwnedBy(components, entityName);
}

void ComponentManager::receive(Dispatch) {}

void ComponentManager::registerSystem(const std::string& name) {
    if (globals().system != nullptr) registerSystem(name, *globals().system);
}

void ComponentManager::registerSystem(const std::string& name, SystemManager& registry) {
    system = &registry;
    registry.addSystem(name, this);
}
