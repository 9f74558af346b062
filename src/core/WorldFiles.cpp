// The world's stored forms: level files and entity exports (text) and world snapshots (in memory).
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>

#include "core/SystemManager.h"
#include "io/TextReader.h"
#include "io/TextWriter.h"
#include "io/VirtualReader.h"
#include "io/VirtualWriter.h"

namespace {
// Header kinds of a component record: what precedes the component's own fields. Kind 0, and any kind
// not listed here, has no header values.
constexpr unsigned headerSleeping = 1;
constexpr unsigned headerReasonAndSleeping = 2;

bool isSaved(const Entity& entity) {
    return entity.isAlive() && entity.levelName != debugLevelName;
}

// The sleep state and stored fields of every component, in type-name order: what an existing entity held
// before its record is read again. Snapshots give values back exactly, so reading these restores them.
void keepComponents(const Entity& entity, VirtualFile& kept) {
    VirtualWriter out(&kept);
    for (const auto& [typeName, component] : entity.components) {
        out.write(component->getSleepReason());
        out.write(component->isSleeping());
        component->write(out);
    }
}

// Undoes a record that failed half-way: components it attached go, the others get back what
// keepComponents took from them. The records only attach missing types, so the kept components are
// still the installed ones.
void restoreComponents(Entity& entity, const std::map<std::string, std::shared_ptr<Component>>& before,
                       VirtualFile& kept) {
    for (auto it = entity.components.begin(); it != entity.components.end();) {
        if (before.contains(it->first)) {
            ++it;
            continue;
        }
        entity.mailbox.removeChild(it->first);
        it = entity.components.erase(it);
    }
    VirtualReader in(&kept);
    for (const auto& [typeName, component] : before) {
        std::string reason;
        bool asleep = false;
        in.read(reason);
        in.read(asleep);
        component->restoreSleepState(reason, asleep);
        component->read(in, component->version());
    }
}

constexpr const char* unreadableValue = "a value is missing or malformed";

// An export name becomes part of a path below "Config/": it must name a file there, not a folder elsewhere.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}
} // namespace

// stored order per component, in ascending type name: type name, version, header kind, sleepReason,
// sleeping, then the component's own fields
void SystemManager::writeComponents(OSO& out, const Entity& entity) {
    out.write(static_cast<unsigned>(entity.components.size()));
    for (const auto& [typeName, component] : entity.components) {
        out.write(typeName);
        out.write(component->version());
        out.write(headerReasonAndSleeping);
        out.write(component->getSleepReason());
        out.write(component->isSleeping());
        component->write(out);
    }
}

// A record that cannot be read completely ends the load: an unknown type or a version newer than the type
// knows leaves no way to find where its fields end.
bool SystemManager::readComponents(ISO& in, Entity& entity) {
    readStop.component.clear();
    unsigned count = 0;
    in.read(count);
    for (unsigned i = 0; i < count && !in.failed(); ++i) {
        std::string typeName;
        unsigned storedVersion = 0;
        unsigned header = 0;
        in.read(typeName);
        readStop.component = typeName;
        in.read(storedVersion);
        in.read(header);
        if (in.failed()) return stopAt(unreadableValue);
        // A component the entity's template lacks is made here and initialized with all the others once
        // the record is read, so that its initialize sees its stored fields.
        std::shared_ptr<Component> component = entity.getComponent(typeName);
        if (!component) component = makeComponent(typeName, entity);
        if (!component) return stopAt("no component type of that name is known");
        if (storedVersion > component->version())
            return stopAt("its version " + std::to_string(storedVersion) + " is newer than the " +
                          std::to_string(component->version()) + " this game reads");
        std::string reason = component->getSleepReason();
        bool asleep = component->isSleeping();
        if (header == headerReasonAndSleeping) in.read(reason);
        if (header == headerSleeping || header == headerReasonAndSleeping) in.read(asleep);
        if (in.failed()) return stopAt(unreadableValue);
        component->restoreSleepState(reason, asleep);
        component->read(in, storedVersion);
    }
    if (in.failed()) return stopAt(unreadableValue);
    readStop.component.clear();
    return true;
}

bool SystemManager::stopAt(std::string reason) {
    readStop.reason = std::move(reason);
    return false;
}

std::string SystemManager::ReadStop::describe() const {
    std::string where = entity.empty() ? "before the first entity" : "at " + entity;
    if (!component.empty()) where += ", component \"" + component + "\"";
    return "reading stopped " + where + ": " + reason;
}

// levelName is null for a snapshot, whose records carry their own level names. A level reads at most
// maxLevelEntities records, whatever its count says.
bool SystemManager::readWorld(ISO& in, const std::string* levelName) {
    readStop = {};
    standIns.clear();
    readingRecords = true;
    const bool whole = readRecords(in, levelName);
    readingRecords = false;
    standIns.clear();
    return whole;
}

bool SystemManager::readRecords(ISO& in, const std::string* levelName) {
    unsigned count = 0;
    in.read(count);
    if (in.failed()) return stopAt("the entity count is missing or malformed");
    for (unsigned i = 0; i < count; ++i) {
        readStop.entity = "entity " + std::to_string(i + 1);
        readStop.component.clear();
        if (levelName != nullptr && i == maxLevelEntities)
            return stopAt("the file holds " + std::to_string(count) + " entities, more than the " +
                          std::to_string(maxLevelEntities) + " a level may have");
        std::string templateName, name, storedLevel;
        in.read(templateName);
        in.read(name);
        if (levelName == nullptr) in.read(storedLevel);
        if (in.failed()) return stopAt(unreadableValue);
        readStop.entity = "entity \"" + name + "\"";
        const std::string& level = levelName ? *levelName : storedLevel;
        // A stand-in for a name read earlier in this file counts as new: its record makes it.
        const bool standIn = standIns.erase(name) > 0;
        const bool existed = !standIn && findEntity(name) != nullptr;
        auto entity = createEntity(templateName, name, level);
        if (standIn) remakeStandIn(*entity, templateName, level);
        std::map<std::string, std::shared_ptr<Component>> componentsBefore;
        VirtualFile kept;
        if (existed) {
            componentsBefore = entity->components;
            keepComponents(*entity, kept);
        }
        if (!readComponents(in, *entity)) {
            // A half-read new entity is dropped; one that existed before the load is left as it was.
            if (existed)
                restoreComponents(*entity, componentsBefore, kept);
            else if (auto it = entities.find(entity->name); it != entities.end())
                removeEntity(it);
            return false;
        }
        entity->initializeComponents();
    }
    return true;
}

void SystemManager::writeLevel(OSO& out) const {
    unsigned count = 0;
    for (const auto& [name, entity] : entities)
        count += isSaved(*entity) ? 1 : 0;
    out.write(count);
    for (const auto& [name, entity] : entities) {
        if (!isSaved(*entity)) continue;
        out.write(entity->templateName);
        out.write(entity->name);
        writeComponents(out, *entity);
    }
}

bool SystemManager::readLevel(ISO& in, const std::string& levelName) {
    return readWorld(in, &levelName);
}

// Written beside the target and renamed over it, so a failed save never destroys the file it replaces.
// The file replaced is copied to a partial backup first, which is renamed over the old backup only once
// the new file is complete; the last rename, within the same folder over a file already checked to be a
// plain one, is the only step left after the backup is replaced.
bool SystemManager::saveLevel(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty()) return false;
    const std::string partial = path + ".part";
    const std::string backup = path + backupSuffix;
    const std::string partialBackup = backup + ".part";
    std::error_code error;
    const fs::file_status target = fs::symlink_status(path, error);
    const bool replaces = fs::exists(target);
    if (replaces && !fs::is_regular_file(target)) return false; // a folder or a link in the way

    bool written = false;
    {
        TextWriter out(partial);
        if (out.isOpen()) {
            writeLevel(out);
            written = out.finish();
        }
    }
    // Only the partial files go; whatever else stands under their names (a folder) is not ours.
    const auto fail = [&] {
        for (const std::string& left : {partial, partialBackup})
            if (fs::is_regular_file(fs::symlink_status(left, error))) fs::remove(left, error);
        return false;
    };
    if (!written) return fail();
    if (replaces) {
        fs::copy_file(path, partialBackup, fs::copy_options::overwrite_existing, error);
        if (error) return fail();
        fs::rename(partialBackup, backup, error);
        if (error) return fail();
    }
    fs::rename(partial, path, error);
    if (error) return fail();
    return true;
}

bool SystemManager::loadLevel(const std::string& path) {
    return loadLevel(path, path);
}

bool SystemManager::loadLevel(const std::string& path, const std::string& levelName) {
    lastLoadProblem.clear();
    if (path.empty()) return false;
    TextReader in(path);
    if (!in.isOpen()) {
        lastLoadProblem = path + ": the level file cannot be opened";
    } else if (!readLevel(in, levelName)) {
        lastLoadProblem = path + ": " + readStop.describe();
    }
    if (lastLoadProblem.empty()) return true;
    std::cerr << lastLoadProblem << std::endl;
    return false;
}

std::optional<unsigned> SystemManager::declaredEntities(const std::string& path) {
    TextReader in(path);
    unsigned count = 0;
    in.read(count);
    if (!in.isOpen() || in.failed()) return std::nullopt;
    return count;
}

void SystemManager::writeSnapshot(VirtualFile& file) const {
    VirtualWriter out(&file);
    unsigned count = 0;
    for (const auto& [name, entity] : entities)
        count += entity->isAlive() ? 1 : 0;
    out.write(count);
    for (const auto& [name, entity] : entities) {
        if (!entity->isAlive()) continue;
        out.write(entity->templateName);
        out.write(entity->name);
        out.write(entity->levelName);
        writeComponents(out, *entity);
    }
}

bool SystemManager::readSnapshot(VirtualFile& file) {
    VirtualReader in(&file);
    return readWorld(in, nullptr);
}

// "Config/<name>.ntt", or the entity's template name when name is empty; nothing reads these files back.
bool SystemManager::writeTemplateFile(const std::string& exportName, const Entity& entity) const {
    const std::string name = exportName.empty() ? entity.templateName : exportName;
    if (!isPlainFileName(name)) return false;
    TextWriter out("Config/" + name + ".ntt");
    if (!out.isOpen()) return false;
    out.write(static_cast<unsigned>(entity.components.size()));
    for (const auto& [typeName, component] : entity.components) {
        out.write(typeName);
        out.write(component->version());
        component->write(out);
    }
    return out.finish();
}

// The copy is read from the source's own record, so it holds exactly what a snapshot would give back.
// Components of the template that the source no longer has go before the record is read.
std::shared_ptr<Entity> SystemManager::copyEntity(const Entity& source, const std::string& name,
                                                  const std::string& levelName) {
    if (name.empty() || findEntity(name)) return nullptr;
    VirtualFile record;
    {
        VirtualWriter out(&record);
        writeComponents(out, source);
    }
    auto copy = createEntity(source.templateName, name, levelName);
    for (auto it = copy->components.begin(); it != copy->components.end();) {
        if (source.components.contains(it->first)) {
            ++it;
            continue;
        }
        copy->mailbox.removeChild(it->first);
        it = copy->components.erase(it);
    }
    VirtualReader in(&record);
    if (!readComponents(in, *copy)) {
        if (auto it = entities.find(name); it != entities.end()) removeEntity(it);
        return nullptr;
    }
    copy->initializeComponents();
    return copy;
}
