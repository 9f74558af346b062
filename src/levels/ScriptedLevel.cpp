/*
 * Announces a story level's footstep set on entry and, during updates, requests the next level
 * once the exit door stands open.
 */
#include "levels/ScriptedLevel.h"

#include "audio/SoundManager.h"
#include "components/SwingingDoorLogicC.h"
#include "core/Dispatch.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "core/TickData.h"

namespace {
void sendOne(const char* function, const char* from, const char* text, const char* target) {
    Dispatch message(function, from);
    message.addString(text);
    message.addTarget(target);
    message.send();
}
} // namespace

void ScriptedLevel::enter() {
    Level::enter();
    if (*link.footsteps != '\0')
        sendOne(SoundMessages::changeStep, sender, link.footsteps, SystemNames::soundManager);
}

void ScriptedLevel::update() {
    Level::update();
    // The door may still be open on later ticks, so the flag keeps the request from being sent
    // again.
    if (leaving) return;
    exitDoor = system->findEntity(link.exitDoor);
    if (!exitOpen()) return;
    leaving = true;
    sendOne(GameCommands::openLevel, sender, link.next, GameCommands::mailbox);
}

// A door without a swinging door component never lets the level advance.
bool ScriptedLevel::exitOpen() const {
    auto door = exitDoor.lock();
    // An expired reference and an entity already removed both count as a closed door.
    if (!door || !door->isAlive()) return false;
    auto logic = door->getComponent<SwingingDoorLogicC>(ComponentTypes::swingingDoorLogic);
    return logic && logic->open;
}
