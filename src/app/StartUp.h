#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Component;
class ComponentManager;
class Game;
class SystemManager;

// One component type the game knows: its type name, how to make its prototype, and its system.
struct ComponentType {
    const char* typeName;
    std::function<std::unique_ptr<Component>()> makePrototype;
    const char* systemName;
};

// Every component type, in registration order.
const std::vector<ComponentType>& componentTypes();

// The entity templates loaded at start-up, in order ("Config/<name>.txt").
const std::vector<std::string>& templateNames();

// The systems the start-up sequence registers, made and owned by the caller. Absent ones stay null.
struct Systems {
    ComponentManager* graphics = nullptr;
    ComponentManager* sound = nullptr;
    ComponentManager* components = nullptr;
    ComponentManager* input = nullptr;
    ComponentManager* physics = nullptr;
};

// Prototypes, the given systems (initialised in their order), the type-to-system mapping and the
// entity templates read from "Config/". Tools that write levels use it with stand-in systems.
void registerWorld(SystemManager& world, const Systems& systems);

// The start-up sequence after the window exists: a fresh registry, the prototypes, the systems and their
// type mapping, the templates, "config.lvl", the opening states (main menu, two splashes, a short
// wait on top) and the "game" mailbox. Runs headless when graphics is null.
void startUp(Game& game, const Systems& systems);
