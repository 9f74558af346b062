#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ComponentManager.h"
#include "core/Entity.h"
#include "core/Mailbox.h"

class ISO;
class OSO;
struct VirtualFile;

namespace SystemNames {
inline constexpr const char* system = "system";
inline constexpr const char* inputManager = "inputManager";
inline constexpr const char* componentManager = "componentManager";
inline constexpr const char* physicsManager = "physicsManager";
inline constexpr const char* soundManager = "soundManager";
inline constexpr const char* graphicsManager = "graphicsManager";
// The world step updates the systems in this order; a system that is not registered is skipped.
inline constexpr const char* updateOrder[] = {inputManager, componentManager, physicsManager, soundManager,
                                              graphicsManager};
} // namespace SystemNames

// The level name of entities that level saving skips.
inline constexpr const char* debugLevelName = "debug";

// The registry of the world: one prototype per component type, the systems by name, which system updates
// which type, the entity templates and every live entity by name. Runs one world step per frame tick.
class SystemManager {
public:
    SystemManager();
    ~SystemManager();
    SystemManager(const SystemManager&) = delete;
    SystemManager& operator=(const SystemManager&) = delete;

    // Registration (start-up).
    void registerPrototype(const std::string& typeName, std::unique_ptr<Component> prototype);
    void addSystem(const std::string& name, ComponentManager* manager);
    void mapComponentType(const std::string& typeName, const std::string& systemName);
    void loadTemplate(const std::string& templateName);
    void registerRoot(const std::string& name, Mailbox* box);
    ComponentManager* findSystem(const std::string& name) const;
    const std::vector<std::string>* findTemplate(const std::string& templateName) const;

    // Entities.
    std::shared_ptr<Entity> createEntity(const std::string& templateName, const std::string& name,
                                         const std::string& levelName);
    std::shared_ptr<Entity> spawnEntity(const std::string& templateName, const std::string& name,
                                        const std::string& levelName);
    // Returns the new component, or nullptr when the type has no prototype or no registered system.
    std::shared_ptr<Component> attachComponent(const std::string& typeName, Entity& entity);
    // An entity named in another entity's record: the one of that name, or else a new uninitialised
    // stand-in of templateName. A stand-in made while a level or snapshot is read is remade from its own
    // record when that record comes later in the same read, under the record's template and level.
    std::shared_ptr<Entity> referEntity(const std::string& templateName, const std::string& name,
                                        const std::string& levelName);
    std::shared_ptr<Entity> findEntity(const std::string& name) const;
    // Files the entity under newName, its mailbox included. False, changing nothing, when the name is
    // empty or taken, or the entity is not this registry's live entity under its current name.
    bool renameEntity(Entity& entity, const std::string& newName);
    void unloadLevel(const std::string& levelName);
    std::vector<std::string> listPrototypeNames() const;
    // The names of the loaded entity templates, in ascending order.
    std::vector<std::string> listTemplateNames() const;
    std::size_t entityCount() const { return entities.size(); }
    const std::map<std::string, std::shared_ptr<Entity>>& allEntities() const { return entities; }

    // Group sleep and wake.
    void sleepType(const std::string& reason, const std::string& typeName);
    void wakeType(const std::string& reason, const std::string& typeName);
    void sleepEntity(const std::string& reason, const std::string& entityName);
    void wakeEntity(const std::string& reason, const std::string& entityName);

    // World files. Loading stops at the first value that cannot be read; the entities read completely so
    // far stay, and an existing entity whose record fails is left as it was before the load. A file that
    // does not read whole (or cannot be opened) is reported in one line on standard error, naming the
    // file, the entity and the component where reading stopped; loadProblem holds that line. Saving
    // writes a complete file or leaves the old one in place, and says which; a file it replaces becomes
    // "<path>.bak" (one generation: the older backup goes), and a failed save leaves both as they were.
    static constexpr const char* backupSuffix = ".bak";
    bool saveLevel(const std::string& path);
    bool loadLevel(const std::string& path);
    // The file at path read as the level named levelName.
    bool loadLevel(const std::string& path, const std::string& levelName);
    // The last loadLevel's report; empty when its file read whole (or the path was empty).
    const std::string& loadProblem() const { return lastLoadProblem; }
    // The most entities a level file may hold. The largest level made by hand or by the level generator
    // holds tens and an edited one gains them one by one, so only a damaged or hostile file comes near:
    // reading stops after this many, and the game refuses such a file before it reads any of it. A level
    // this large still answers on software GL (some 20 ticks and 2 frames a second with every entity a
    // sprite and a body, all overlapping); at 100,000 the game stops answering for minutes.
    static constexpr unsigned maxLevelEntities = 2000;
    // The entity count a level file gives in its first value, read without the rest; nothing when the
    // file cannot be opened or does not begin with a count.
    static std::optional<unsigned> declaredEntities(const std::string& path);
    void writeLevel(OSO& out) const;
    bool readLevel(ISO& in, const std::string& levelName);
    void writeSnapshot(VirtualFile& file) const;
    bool readSnapshot(VirtualFile& file);
    bool writeTemplateFile(const std::string& exportName, const Entity& entity) const;
    // A new entity of source's template under name in levelName, with every component of source, its
    // sleep state and its stored fields, read back as a snapshot would be; nullptr, making nothing, when
    // the name is empty or taken or a component cannot be copied.
    std::shared_ptr<Entity> copyEntity(const Entity& source, const std::string& name,
                                       const std::string& levelName);

    // One world step: delivery, the systems in their order, the "system" mailbox, the dead-entity sweep.
    void step();
    void processMessages();

    // Entity::kill reports here so the sweep visits only killed entities.
    void noteKilled(const std::string& name) { killed.push_back(name); }

    Mailbox mailbox;
    RootMap rootMailboxes;

private:
    std::shared_ptr<Entity> buildEntity(const std::string& templateName, const std::string& name,
                                        const std::string& levelName, bool initializeNew);
    std::shared_ptr<Component> makeComponent(const std::string& typeName, Entity& entity);
    void remakeStandIn(Entity& entity, const std::string& templateName, const std::string& levelName);
    void removeEntity(std::map<std::string, std::shared_ptr<Entity>>::iterator it);
    void sweepDead();
    bool readWorld(ISO& in, const std::string* levelName);
    bool readRecords(ISO& in, const std::string* levelName);
    bool readComponents(ISO& in, Entity& entity);
    static void writeComponents(OSO& out, const Entity& entity);
    // Where the last read of records stopped, set by readWorld and readComponents as they go.
    struct ReadStop {
        std::string entity;    // the record's name, or its place ("entity 3") before the name is read
        std::string component; // the type name; empty before the first component or after the last
        std::string reason;
        std::string describe() const;
    };
    bool stopAt(std::string reason);

    std::map<std::string, std::unique_ptr<Component>> prototypes;
    std::map<std::string, ComponentManager*> systems;
    std::map<std::string, std::vector<std::string>> templates;
    std::map<std::string, std::string> managerOf;
    std::map<std::string, std::shared_ptr<Entity>> entities;
    int unnamedCount = 0;
    std::vector<std::string> killed;
    ReadStop readStop;
    bool readingRecords = false;
    std::set<std::string> standIns; // made by referEntity during the current read, their records not yet read
    std::string lastLoadProblem;
};
