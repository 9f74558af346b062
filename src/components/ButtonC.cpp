#include "components/ButtonC.h"

#include "audio/SoundManager.h"
#include "core/Dispatch.h"
#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "core/TickData.h"
#include "editor/EditPanel.h"
#include "editor/IntEditor.h"
#include "editor/IntEditorBox.h"
#include "editor/StringEditor.h"
#include "graphics/SpriteC.h"
#include "io/ISO.h"
#include "io/OSO.h"
#include "physics/PhysicsC.h"

namespace {
void playSound(const char* name) {
    Dispatch play(SoundMessages::soundPlay, ButtonC::soundSender);
    play.addString(name);
    play.addFloat(0.0f); // the volume listed for the sound
    play.addTarget(SystemNames::soundManager);
    play.send();
}

void sendCommand(const char* function, const char* target) {
    Dispatch command(function, ButtonC::commandSender);
    command.addTarget(target);
    command.send();
}
} // namespace

std::shared_ptr<Component> ButtonC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<ButtonC>(owner);
}

// The hover test reads the body's contacts. The component system runs before the physics system, but
// the pointer's follower has already refreshed the pointer's contacts in this step's input system, so
// they belong to where the pointer is now.
void ButtonC::update() {
    auto body = awakeBody();
    if (!body) return;
    if (!body->isTouching(WellKnown::mouse)) {
        hovered = false;
        showFace();
        return;
    }
    if (!hovered) {
        hovered = true;
        playSound(hoverSound);
    }
    showFace();
    if (tickData().leftPressed) press();
}

void ButtonC::press() const {
    playSound(clickSound);
    act();
}

std::shared_ptr<PhysicsC> ButtonC::awakeBody() const {
    auto entity = getOwner();
    if (!entity || isSleeping()) return nullptr;
    auto body = entity->getComponent<PhysicsC>(ComponentTypes::physics);
    return body && !body->isSleeping() ? body : nullptr;
}

// Read every frame, so a face follows a setting changed elsewhere too (a window command of another
// button, the mute of the volume keys' sound system).
bool ButtonC::settingOn() const {
    switch (type) {
    case ButtonTypes::windowSize:
        return !globals().fullScreen && globals().viewWidth == param1 && globals().viewHeight == param2;
    case ButtonTypes::fullScreen:
        return globals().fullScreen;
    case ButtonTypes::mute: {
        auto entity = getOwner();
        const SystemManager* registry = entity && entity->system ? entity->system : globals().system;
        return registry != nullptr && SoundManager::isMutedIn(*registry);
    }
    default:
        return false;
    }
}

void ButtonC::showFace() const {
    auto entity = getOwner();
    auto sprite = entity ? entity->getComponent<SpriteC>(ComponentTypes::sprite) : nullptr;
    if (!sprite || sprite->quads.empty()) return;
    Quad& face = sprite->quads.front();
    if (face.textures.size() < 2) return;
    const bool onFaces = face.textures.size() >= 4 && ButtonTypes::showsSetting(type);
    face.primarySlot = (onFaces && settingOn() ? 2 : 0) + (hovered || focused ? 1 : 0);
}

// Every command goes to the game's mailbox and takes effect at the end of the next tick; the sound
// system takes the mute.
void ButtonC::act() const {
    Dispatch command("", commandSender);
    command.addTarget(GameCommands::mailbox);
    switch (type) {
    case ButtonTypes::newGame:
        command.functionName = GameCommands::newGame;
        break;
    case ButtonTypes::openMenu:
        command.functionName = GameCommands::openMenu;
        command.addString(levelName);
        break;
    case ButtonTypes::exit:
        command.functionName = GameCommands::quit;
        break;
    case ButtonTypes::windowSize:
        command.functionName = GameCommands::windowSize;
        command.addFloat(static_cast<float>(param1));
        command.addFloat(static_cast<float>(param2));
        break;
    case ButtonTypes::fullScreen:
        command.functionName = GameCommands::toggleFullScreen;
        break;
    case ButtonTypes::back:
        command.functionName = GameCommands::popState;
        break;
    case ButtonTypes::mainMenu:
        command.functionName = GameCommands::returnToMain;
        break;
    case ButtonTypes::openLevel:
        command.functionName = GameCommands::openLevel;
        command.addString(levelName);
        break;
    case ButtonTypes::continueGame:
        command.functionName = GameCommands::continueGame;
        break;
    case ButtonTypes::mute:
        sendCommand(SoundMessages::mute, SystemNames::soundManager);
        return;
    default:
        return;
    }
    command.send();
}

// stored order: type, then levelName for types 2 and 9 or param1 and param2 for type 4; nothing else.
// Types 9 and 10 came later under the same version: no older record holds them, so none reads differently.
void ButtonC::write(OSO& out) const {
    out.write(type);
    if (ButtonTypes::namesALevel(type)) out.write(levelName);
    if (type == ButtonTypes::windowSize) {
        out.write(param1);
        out.write(param2);
    }
}

void ButtonC::read(ISO& in, unsigned storedVersion) {
    in.read(type);
    if (ButtonTypes::namesALevel(type) && storedVersion == 0) in.read(levelName);
    if (type == ButtonTypes::windowSize) {
        in.read(param1);
        in.read(param2);
    }
}

// The rows follow the type the page was built for; a changed type shows its rows when the entity is
// selected again.
void ButtonC::buildEditor(EditPanel* page, wxTreebook*) {
    page->addProperty("Type", new IntEditorBox(page, "", &type));
    switch (type) {
    case ButtonTypes::newGame:
    case ButtonTypes::openMenu:
    case ButtonTypes::openLevel:
        page->addProperty("Level Name", new StringEditor(page, "", &levelName));
        break;
    case ButtonTypes::exit:
    case ButtonTypes::back:
    case ButtonTypes::continueGame:
        break;
    case ButtonTypes::windowSize:
        page->addProperty("x res", new IntEditorBox(page, "", &param1));
        page->addProperty("y res", new IntEditorBox(page, "", &param2));
        break;
    default:
        page->addProperty("Int Param 1", new IntEditor(page, "", &param1));
        page->addProperty("Int Param 2", new IntEditor(page, "", &param2));
        page->addProperty("String Param 1", new StringEditor(page, "", &levelName));
        break;
    }
}
