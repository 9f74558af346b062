/*
 * Builds entities out of cloned prototypes, files them by name and runs the world step. Start-up
 * has to fill the prototype, type-to-system, system and template maps first, since building an
 * entity looks its parts up there. A filed entity is owned by entities, while rootMailboxes holds
 * only a raw pointer to its mailbox, so removals go through removeEntity, which drops both. A kill
 * merely notes the name, and the entity leaves in the sweep that ends the step.
 */
#include "core/SystemManager.h"

#include <fstream>

#include "core/Names.h"

SystemManager::SystemManager() {
    rootMailboxes.emplace(SystemNames::system, &mailbox);
}

// Entities that outlive the registry through shared references elsewhere must not report to it.
SystemManager::~SystemManager() {
    for (auto& [name, entity] : entities)
        entity->system = nullptr;
}

void SystemManager::registerPrototype(const std::string& typeName, std::unique_ptr<Component> prototype) {
    prototype->typeName = typeName;
    prototypes[typeName] = std::move(prototype);
}

void SystemManager::addSystem(const std::string& name, ComponentManager* manager) {
    systems[name] = manager;
    registerRoot(name, &manager->mailbox);
}

void SystemManager::mapComponentType(const std::string& typeName, const std::string& systemName) {
    managerOf[typeName] = systemName;
}

// Plain text: type names separated by any white space; the marker word "debug" is not a type.
void SystemManager::loadTemplate(const std::string& templateName) {
    std::ifstream file("Config/" + templateName + ".txt");
    // Without its file the template stays unknown, and entities built from it get no components.
    if (!file.is_open()) return;
    std::vector<std::string> types;
    std::string word;
    // A file holding "transformC debug spriteC" yields transformC and spriteC, in that order;
    // loading the same template again replaces the list.
    while (file >> word) {
        if (word != debugLevelName) types.push_back(word);
    }
    templates[templateName] = std::move(types);
}

void SystemManager::registerRoot(const std::string& name, Mailbox* box) {
    // A name already present keeps its first mailbox, because emplace does not overwrite.
    // removeEntity allows for this when an entity shares its name with a system.
    rootMailboxes.emplace(name, box);
}

ComponentManager* SystemManager::findSystem(const std::string& name) const {
    auto it = systems.find(name);
    return it == systems.end() ? nullptr : it->second;
}

const std::vector<std::string>* SystemManager::findTemplate(const std::string& templateName) const {
    auto it = templates.find(templateName);
    return it == templates.end() ? nullptr : &it->second;
}

// Clones the prototype for the entity and installs it under its type name, replacing a component of the
// same type; the entity's mailbox child always points at the installed component.
std::shared_ptr<Component> SystemManager::makeComponent(const std::string& typeName, Entity& entity) {
    auto prototype = prototypes.find(typeName);
    auto mapped = managerOf.find(typeName);
    // Every lookup comes before the first change, so a null result leaves the entity as it was.
    if (prototype == prototypes.end() || mapped == managerOf.end()) return nullptr;
    ComponentManager* manager = findSystem(mapped->second);
    if (manager == nullptr) return nullptr;

    // The owner is obtained through the entity's own weak reference, so a shared_ptr must already
    // hold the entity; otherwise the clone receives a null owner.
    std::shared_ptr<Component> made = prototype->second->clone(entity.weak_from_this().lock());
    made->typeName = typeName;
    // The old child goes first: addChild keeps an existing entry, which would go on pointing at
    // the mailbox of the replaced component.
    entity.mailbox.removeChild(typeName);
    entity.components[typeName] = made;
    entity.mailbox.addChild(typeName, &made->mailbox);
    manager->addComponent(made);
    return made;
}

std::shared_ptr<Entity> SystemManager::buildEntity(const std::string& templateName, const std::string& name,
                                                   const std::string& levelName, bool initializeNew) {
    std::string entityName = name;
    // Nameless entities become "unnamed0", "unnamed1" and so on.
    if (entityName.empty()) entityName = "unnamed" + std::to_string(unnamedCount++);
    // An entity already filed under the name is returned untouched, whatever template or level was
    // asked for.
    if (auto existing = findEntity(entityName)) return existing;

    auto entity = std::make_shared<Entity>(templateName, entityName, levelName, this);
    if (const auto* types = findTemplate(templateName)) {
        for (const auto& typeName : *types)
            makeComponent(typeName, *entity);
    }
    // Runs once all the template's components exist but before the entity is filed, so findEntity
    // does not yet find it by name during initialisation.
    if (initializeNew) entity->initializeComponents();
    entities.emplace(entityName, entity);
    registerRoot(entityName, &entity->mailbox);
    return entity;
}

std::shared_ptr<Entity> SystemManager::createEntity(const std::string& templateName, const std::string& name,
                                                    const std::string& levelName) {
    return buildEntity(templateName, name, levelName, false);
}

std::shared_ptr<Entity> SystemManager::spawnEntity(const std::string& templateName, const std::string& name,
                                                   const std::string& levelName) {
    return buildEntity(templateName, name, levelName, true);
}

std::shared_ptr<Entity> SystemManager::referEntity(const std::string& templateName, const std::string& name,
                                                   const std::string& levelName) {
    if (auto existing = findEntity(name)) return existing;
    auto made = createEntity(templateName, name, levelName);
    // Records the made entity's name rather than the one asked for, as an empty name has been
    // replaced by a numbered one.
    if (readingRecords) standIns.insert(made->name);
    return made;
}

// The stand-in's object stays, since the records read before hold it; only what it was made of changes.
void SystemManager::remakeStandIn(Entity& entity, const std::string& templateName, const std::string& levelName) {
    // Children are unhooked while the components still exist, so no child pointer outlives the
    // mailbox it points at. The rebuilt components are not initialised here.
    for (const auto& [typeName, component] : entity.components)
        entity.mailbox.removeChild(typeName);
    entity.components.clear();
    entity.templateName = templateName;
    entity.levelName = levelName;
    if (const auto* types = findTemplate(templateName))
        for (const auto& typeName : *types)
            makeComponent(typeName, entity);
}

std::shared_ptr<Component> SystemManager::attachComponent(const std::string& typeName, Entity& entity) {
    auto made = makeComponent(typeName, entity);
    // Unlike the components of createEntity, an attached one is initialised at once.
    if (made) made->initialize();
    return made;
}

std::shared_ptr<Entity> SystemManager::findEntity(const std::string& name) const {
    auto it = entities.find(name);
    return it == entities.end() ? nullptr : it->second;
}

// A killed entity keeps its name: the sweep finds it by the name it was killed under.
bool SystemManager::renameEntity(Entity& entity, const std::string& newName) {
    if (newName.empty() || entities.count(newName) || !entity.isAlive()) return false;
    auto it = entities.find(entity.name);
    // Comparing addresses rejects an entity that merely has the same name as the one filed here.
    if (it == entities.end() || it->second.get() != &entity) return false;
    // Keeps the entity alive while removeEntity drops the registry's reference, which may be the
    // last one.
    std::shared_ptr<Entity> held = it->second;
    removeEntity(it);
    held->name = newName;
    entities.emplace(newName, held);
    registerRoot(newName, &held->mailbox);
    return true;
}

// The root entry goes only if it is this entity's: a system or "game" of the same name keeps its own.
void SystemManager::removeEntity(std::map<std::string, std::shared_ptr<Entity>>::iterator it) {
    auto root = rootMailboxes.find(it->first);
    // The root entry must go before the entity is erased, since both its key and the mailbox
    // address are read through the iterator.
    if (root != rootMailboxes.end() && root->second == &it->second->mailbox) rootMailboxes.erase(root);
    entities.erase(it);
}

// The input component goes first so that its listeners die with the level even while someone else still
// holds the entity.
void SystemManager::unloadLevel(const std::string& levelName) {
    for (auto it = entities.begin(); it != entities.end();) {
        // Taken before the removal, which invalidates only the erased entry's iterator.
        auto next = std::next(it);
        Entity& entity = *it->second;
        if (entity.levelName == levelName) {
            entity.mailbox.removeChild(ComponentTypes::input);
            entity.components.erase(ComponentTypes::input);
            removeEntity(it);
        }
        it = next;
    }
}

std::vector<std::string> SystemManager::listTemplateNames() const {
    std::vector<std::string> names;
    names.reserve(templates.size());
    for (const auto& [name, types] : templates)
        names.push_back(name);
    return names;
}

std::vector<std::string> SystemManager::listPrototypeNames() const {
    std::vector<std::string> names;
    names.reserve(prototypes.size());
    for (const auto& [name, prototype] : prototypes)
        names.push_back(name);
    return names;
}

void SystemManager::sleepType(const std::string& reason, const std::string& typeName) {
    for (auto& [name, entity] : entities) {
        // The sleep call must not remove this entity from the registry, because the loop's
        // iterator stands on it. The same holds for wakeType.
        if (auto component = entity->getComponent(typeName)) component->sleep(reason);
    }
}

void SystemManager::wakeType(const std::string& reason, const std::string& typeName) {
    for (auto& [name, entity] : entities) {
        if (auto component = entity->getComponent(typeName)) component->wake(reason);
    }
}

void SystemManager::sleepEntity(const std::string& reason, const std::string& entityName) {
    if (auto entity = findEntity(entityName)) {
        for (auto& [type, component] : entity->components)
            component->sleep(reason);
    }
}

void SystemManager::wakeEntity(const std::string& reason, const std::string& entityName) {
    if (auto entity = findEntity(entityName)) {
        for (auto& [type, component] : entity->components)
            component->wake(reason);
    }
}

// Messages are delivered before any system updates, and each system handles its own mailbox right
// after its update. The sweep comes last, so an entity killed during an update stays filed until
// the step's end.
void SystemManager::step() {
    deliverOutbox(rootMailboxes);
    for (const char* name : SystemNames::updateOrder) {
        if (ComponentManager* manager = findSystem(name)) {
            manager->update();
            manager->processMessages();
        }
    }
    processMessages();
    sweepDead();
}

void SystemManager::processMessages() {
    while (!mailbox.empty()) {
        Dispatch message = mailbox.take();
        // Messages with other function names are taken and dropped.
        if (message.functionName == "reload") {
            std::string oldLevel = takeString(message.arguments);
            std::string newLevel = takeString(message.arguments);
            // Unloading first frees the old level's entity names before the new level is read.
            unloadLevel(oldLevel);
            loadLevel(newLevel);
        }
    }
}

void SystemManager::sweepDead() {
    if (killed.empty()) return;
    std::vector<std::string> names;
    // Swapping leaves killed empty, so a kill noted while entities are being destroyed waits for
    // the next sweep instead of changing the list being walked.
    names.swap(killed);
    for (const auto& name : names) {
        auto it = entities.find(name);
        // The name may belong to a newcomer by now: if "door" is killed and a reload then files a
        // new "door", the live one stays. A name noted twice is simply not found the second time.
        if (it != entities.end() && !it->second->isAlive()) removeEntity(it);
    }
}
