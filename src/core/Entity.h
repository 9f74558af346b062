#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/Component.h"
#include "core/Mailbox.h"

class SystemManager;
class Focus;

// A named bag of components, at most one per type name. Made only by the SystemManager, which owns it;
// its mailbox has one child per component so messages can address a single component.
class Entity : public std::enable_shared_from_this<Entity> {
public:
    Entity(std::string templateName, std::string name, std::string levelName, SystemManager* system);
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    template <typename T> std::shared_ptr<T> getComponent(const std::string& typeName) const {
        auto it = components.find(typeName);
        return it == components.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
    }
    std::shared_ptr<Component> getComponent(const std::string& typeName) const {
        return getComponent<Component>(typeName);
    }

    void initializeComponents();
    // The editor's selection token: onSelect/onDeselect run on every component in type-name order.
    void giveFocus(std::shared_ptr<Focus> token);
    std::shared_ptr<Focus> takeFocus();
    void passFocus(Entity& other);
    bool hasFocus() const { return focus != nullptr; }
    // Marks the entity for removal at the end of the current world step and drops the token.
    void kill();
    bool isAlive() const { return alive; }

    const std::string& getTemplateName() const { return templateName; }
    const std::string& getLevelName() const { return levelName; }
    const std::string& getName() const { return name; }

    std::string templateName;
    std::string levelName; // "debug" marks entities that level saving skips
    std::string name;
    SystemManager* system;
    std::map<std::string, std::shared_ptr<Component>> components;
    Mailbox mailbox;

private:
    bool alive = true;
    std::shared_ptr<Focus> focus;
};
