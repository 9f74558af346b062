#include "components/Gameplay.h"

#include "audio/SoundManager.h"
#include "core/Dispatch.h"
#include "core/Entity.h"
#include "core/Globals.h"
#include "core/SystemManager.h"

std::shared_ptr<Entity> lookUpEntity(const Component& from, const std::string& name) {
    auto entity = from.getOwner();
    SystemManager* world = entity && entity->system != nullptr ? entity->system : globals().system;
    return world != nullptr ? world->findEntity(name) : nullptr;
}

void playSound(const std::string& sender, const std::string& file) {
    Dispatch play(SoundMessages::soundPlay, sender);
    play.addString(file);
    play.addFloat(0.0f);
    play.addTarget(SystemNames::soundManager);
    play.send();
}
