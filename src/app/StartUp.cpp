/*
 * Builds the game's world and queues its first screens. One table ties each component type to a
 * factory and to the name of the system that takes it; registerWorld feeds that table, the
 * managers and the entity templates into a SystemManager in a fixed order. startUp wraps this with
 * the shared textures, the config level, the opening states and the Escape listener. Systems may
 * be null, so each use of one is guarded.
 */
#include "app/StartUp.h"

#include "app/Game.h"
#include "audio/SoundC.h"
#include "components/ButtonC.h"
#include "components/ClockC.h"
#include "components/ControlPanelC.h"
#include "components/ConveyerC.h"
#include "components/ConveyerCheckerC.h"
#include "components/DialogC.h"
#include "components/DoorLogicC.h"
#include "components/DragC.h"
#include "components/EditorC.h"
#include "components/EditorConC.h"
#include "components/ElevatorC.h"
#include "components/FaderC.h"
#include "components/KeyC.h"
#include "components/MouseFollowLogicC.h"
#include "components/MovementC.h"
#include "components/PlayerC.h"
#include "components/PromptC.h"
#include "components/SwingingDoorLogicC.h"
#include "components/TelescopeC.h"
#include "components/WordC.h"
#include "core/ComponentManager.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "graphics/CameraC.h"
#include "graphics/SpriteC.h"
#include "graphics/TextC.h"
#include "graphics/VisualManager.h"
#include "input/FocusC.h"
#include "input/InputC.h"
#include "input/InputListener.h"
#include "input/InputManager.h"
#include "input/TextBufferC.h"
#include "levels/LevelFiles.h"
#include "physics/PhysicsC.h"
#include "scene/TransformC.h"
#include "states/MenuState.h"
#include "states/SplashState.h"
#include "states/WaitState.h"

namespace {
// Gives a function that makes a default-constructed T as a Component, so one table can hold
// factories for unrelated types. Each T needs a constructor without arguments.
template <typename T> std::function<std::unique_ptr<Component>()> maker() {
    return [] { return std::make_unique<T>(); };
}
} // namespace

// Visual components go to the renderer, which accepts nothing else; the others to their systems.
const std::vector<ComponentType>& componentTypes() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Each row holds the type's name, its factory and its system's name; a new component type
    // needs a row here to get both a prototype and a system in registerWorld.
    static const std::vector<ComponentType> types = {
        {ComponentTypes::transform, maker<TransformC>(), SystemNames::componentManager},
        {ComponentTypes::sprite, maker<SpriteC>(), SystemNames::graphicsManager},
        {ComponentTypes::movement, maker<MovementC>(), SystemNames::componentManager},
        {ComponentTypes::drag, maker<DragC>(), SystemNames::inputManager},
        {ComponentTypes::sound, maker<SoundC>(), SystemNames::soundManager},
        {ComponentTypes::camera, maker<CameraC>(), SystemNames::graphicsManager},
        {ComponentTypes::text, maker<TextC>(), SystemNames::graphicsManager},
        {ComponentTypes::textBuffer, maker<TextBufferC>(), SystemNames::componentManager},
        {ComponentTypes::input, maker<InputC>(), SystemNames::inputManager},
        {ComponentTypes::mouseFollowLogic, maker<MouseFollowLogicC>(), SystemNames::inputManager},
        {ComponentTypes::editorCon, maker<EditorConC>(), SystemNames::componentManager},
        {ComponentTypes::editor, maker<EditorC>(), SystemNames::inputManager},
        {ComponentTypes::focus, maker<FocusC>(), SystemNames::componentManager},
        {ComponentTypes::physics, maker<PhysicsC>(), SystemNames::physicsManager},
        {ComponentTypes::player, maker<PlayerC>(), SystemNames::componentManager},
        {ComponentTypes::button, maker<ButtonC>(), SystemNames::componentManager},
        {ComponentTypes::doorLogic, maker<DoorLogicC>(), SystemNames::componentManager},
        {ComponentTypes::swingingDoorLogic, maker<SwingingDoorLogicC>(), SystemNames::componentManager},
        {ComponentTypes::key, maker<KeyC>(), SystemNames::componentManager},
        {ComponentTypes::telescope, maker<TelescopeC>(), SystemNames::componentManager},
        {ComponentTypes::prompt, maker<PromptC>(), SystemNames::componentManager},
        {ComponentTypes::clock, maker<ClockC>(), SystemNames::componentManager},
        {ComponentTypes::fader, maker<FaderC>(), SystemNames::componentManager},
        {ComponentTypes::elevator, maker<ElevatorC>(), SystemNames::componentManager},
        {ComponentTypes::controlPanel, maker<ControlPanelC>(), SystemNames::componentManager},
        {ComponentTypes::conveyer, maker<ConveyerC>(), SystemNames::componentManager},
        {ComponentTypes::conveyerChecker, maker<ConveyerCheckerC>(), SystemNames::componentManager},
        {ComponentTypes::dialog, maker<DialogC>(), SystemNames::componentManager},
        {ComponentTypes::word, maker<WordC>(), SystemNames::componentManager},
    };
    return types;
}

const std::vector<std::string>& templateNames() {
    // registerWorld loads the templates in this order, after all component types are known to the
    // world. A name added here is passed to loadTemplate for every world that is registered.
    static const std::vector<std::string> names = {
        "staticE",       "collisionE", "mouseE",    "cameraE", "noisyE",     "textE",
        "editorE",       "physicsE",   "playerE",   "RETextE", "doorE",      "keyE",
        "clockE",        "elevatorE",  "conveyerE", "buttonE", "telescopeE", "conveyerCheckerE",
        "promptE",       "cubicleE",   "tableE",    "dialogE", "wordE",      "swingingDoorE",
        "controlPanelE", "fadingE"};
    return names;
}

// Works in stages: prototypes, then the managers under their names, then their initialization,
// then the mapping of types to systems, and the templates last. Keep that order when adding a
// step, since templates are loaded into a world that already has its prototypes and mappings.
void registerWorld(SystemManager& world, const Systems& systems) {
    // The factory runs once per type here, and the world is handed the resulting prototype.
    for (const auto& type : componentTypes())
        world.registerPrototype(type.typeName, type.makePrototype());

    // The names are the same constants the component table uses, which is how a type's system name
    // finds its manager. A table row naming a system that is not in this list would be mapped to a
    // name nobody registered.
    const std::pair<const char*, ComponentManager*> named[] = {
        {SystemNames::graphicsManager, systems.graphics},
        {SystemNames::soundManager, systems.sound},
        {SystemNames::componentManager, systems.components},
        {SystemNames::inputManager, systems.input},
        {SystemNames::physicsManager, systems.physics}};
    // A null manager is passed over, so its name stays unregistered, although the types that
    // belong to it are still mapped to that name below.
    for (const auto& [name, manager] : named)
        if (manager != nullptr) manager->registerSystem(name, world);
    // The second pass starts only when all managers present are registered, so an initialize that
    // looks up another system by name can find it. The graphics manager is registered above but is
    // not initialized here.
    for (ComponentManager* manager : {systems.input, systems.components, systems.physics, systems.sound})
        if (manager != nullptr) manager->initialize();

    for (const auto& type : componentTypes())
        world.mapComponentType(type.typeName, type.systemName);
    for (const auto& name : templateNames())
        world.loadTemplate(name);
}

namespace {
// Textures every screen may show, kept loaded from start to end: the player's (on every playable
// screen; the telescope's come with the player who has it), the font of every text, the default
// picture of a new quad and the editor's pointer marker.
std::vector<std::string> sharedTextures() {
    // The player's names are copied into strings first, and the three single textures are appended
    // to them.
    std::vector<std::string> names(std::begin(PlayerAnimations::everyScreen),
                                   std::end(PlayerAnimations::everyScreen));
    names.insert(names.end(), {TextC::fontTexture, Quad::defaultTextureName, SpriteC::mouseTextureName});
    return names;
}
} // namespace

void startUp(Game& game, const Systems& systems) {
    // The cast gives null both for a missing graphics system and for one that is not a
    // VisualManager; the step is then skipped. It comes before any level is loaded here, so the
    // renderer knows what to keep from the first load on.
    if (auto* renderer = dynamic_cast<VisualManager*>(systems.graphics))
        renderer->keepTexturesResident(sharedTextures());
    game.resetWorld();
    // Taken after the reset, so that it refers to the world the reset leaves in place.
    SystemManager& world = game.world();
    registerWorld(world, systems);
    world.loadLevel(LevelFiles::config);
    // Whatever loadProblem tells about the config is put on the game; start-up goes on either way,
    // and showing it is left to others.
    game.configProblem = world.loadProblem();

    // Pushed from the bottom up: the menu lies under both splash screens, the title splash under
    // the studio one, and the short wait is on top of them all. A new opening screen goes in at
    // the place that mirrors when it should be seen.
    game.pushState(std::make_unique<MenuState>(LevelFiles::mainMenu, LevelFiles::mainMenuContinue));
    game.pushState(std::make_unique<SplashState>(LevelFiles::titleSplash, 2.0));
    game.pushState(std::make_unique<SplashState>(LevelFiles::studioSplash, 2.0));
    game.pushState(std::make_unique<WaitState>(0.5f));
    // Escape pauses a level and resumes it from the pause menu.
    if (systems.input != nullptr)
        registerGlobalListener(makeKeyListener(Keys::escape,
                                               [] {
                                                   // The listener captures nothing and reaches the game
                                                   // only through the mailbox's name, so it holds no
                                                   // pointer to the game or its world.
                                                   Dispatch pause(GameCommands::pause, GameCommands::mailbox);
                                                   pause.addTarget(GameCommands::mailbox);
                                                   pause.send();
                                               }),
                               "main");
    // Puts the game's mailbox in the world under the name the pause message is addressed to. The
    // world gets a pointer to a member of game, so game must stay alive and in place for as long
    // as the registration lasts.
    world.registerRoot(GameCommands::mailbox, &game.mailbox);
}
