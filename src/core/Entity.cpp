/*
 * Runs the component callbacks for start-up and editor selection, and reports a death by name so
 * that the SystemManager can drop the entity in a later sweep.
 */
#include "core/Entity.h"

#include "core/SystemManager.h"

Entity::Entity(std::string templateName_, std::string name_, std::string levelName_, SystemManager* system_)
    : templateName(std::move(templateName_)), levelName(std::move(levelName_)), name(std::move(name_)),
      system(system_) {}

Entity::~Entity() = default;

void Entity::initializeComponents() {
    for (auto& [type, component] : components)
        component->initialize();
}

void Entity::giveFocus(std::shared_ptr<Focus> token) {
    for (auto& [type, component] : components)
        component->onSelect();
    focus = std::move(token);
}

std::shared_ptr<Focus> Entity::takeFocus() {
    if (!focus) return nullptr;
    for (auto& [type, component] : components)
        component->onDeselect();
    // The move leaves focus null, so a second take returns early and runs no onDeselect.
    return std::move(focus);
}

void Entity::passFocus(Entity& other) {
    other.giveFocus(takeFocus());
}

void Entity::kill() {
    // Tested before alive is cleared, so repeated kills put the name in the list once.
    if (alive && system != nullptr) system->noteKilled(name);
    alive = false;
    takeFocus();
}
