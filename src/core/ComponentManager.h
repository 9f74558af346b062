#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Mailbox.h"

class SystemManager;

// A system: updates the components of the types mapped to it, in the order they were added. The plain
// instance, "componentManager", runs every gameplay component; the renderer, input, physics and sound
// systems derive from it. Its mailbox is reachable by its system name.
class ComponentManager {
public:
    ComponentManager() = default;
    ComponentManager(const ComponentManager&) = delete;
    ComponentManager& operator=(const ComponentManager&) = delete;
    virtual ~ComponentManager();

    virtual void initialize() {}
    // Walks the components: actions, update, processMessages, then the inbox is emptied. Sleeping
    // components are left untouched; expired entries are dropped.
    virtual void update();
    virtual void addComponent(const std::shared_ptr<Component>& component);
    // Removes the first live entry whose owner entity has this name.
    virtual void removeComponents(const std::string& entityName);
    virtual void processMessages() {}
    virtual void receive(Dispatch message);

    // Enters this manager in the process-wide SystemManager under name (an existing entry stays).
    void registerSystem(const std::string& name);
    void registerSystem(const std::string& name, SystemManager& registry);

    std::size_t componentCount() const { return components.size(); }

    SystemManager* system = nullptr;
    Mailbox mailbox;

protected:
    static void runComponent(Component& component);

    std::vector<std::weak_ptr<Component>> components;
};
