/*
 * Queues the working day's steps on entering, then on each tick swaps furniture that has turned
 * blank for its replacement. One table row per piece drives both the lookup and the swap. Between
 * the two stand weak pointers, which do not keep an entity alive.
 */
#include "levels/OfficeLevel.h"

#include "audio/SoundManager.h"
#include "core/Dispatch.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "graphics/SpriteC.h"
#include "levels/OfficeNames.h"
#include "levels/OfficeSteps.h"

namespace {
struct Piece {
    // A pointer to member, so one loop serves all three pieces: for the first row,
    // this->*piece.entity is this->desk.
    std::weak_ptr<Entity> OfficeLevel::*entity;
    const char* name;
    const char* blank;
    const char* replacement;
};

const Piece furniture[] = {
    {&OfficeLevel::desk, OfficeNames::desk, OfficeNames::deskBlank, OfficeNames::bossDesk},
    {&OfficeLevel::lamp, OfficeNames::lamp, OfficeNames::lampBlank, OfficeNames::bossLamp},
    {&OfficeLevel::picture, OfficeNames::picture, OfficeNames::pictureBlank, OfficeNames::bossPicture},
};

} // namespace

void OfficeLevel::enter() {
    // Pushed in playing order and before ScriptedLevel::enter, because only a step already in the
    // queue can be started there.
    steps.push_back(std::make_unique<Office::Start>(*system));
    steps.push_back(std::make_unique<Office::Coffee>(*system));
    steps.push_back(std::make_unique<Office::WordShield>(*system));
    steps.push_back(std::make_unique<Office::Unplugged>(*system));
    steps.push_back(std::make_unique<Office::Ink>(*system));
    steps.push_back(std::make_unique<Office::Clock>(*system));
    steps.push_back(std::make_unique<Office::Furniture>(*system));
    steps.push_back(std::make_unique<Office::LeaveWork>(*system));
    findFurniture();
    sendMusic(SoundMessages::streamPlay);
    ScriptedLevel::enter();
}

// The pieces are looked up again on every tick: a pause or an edit recreates the level's entities.
void OfficeLevel::update() {
    ScriptedLevel::update();
    findFurniture();
    for (const Piece& piece : furniture) {
        auto entity = (this->*piece.entity).lock();
        // Passes over a piece that is missing, already dead or not yet showing its blank.
        if (!entity || !entity->isAlive() || !Office::shows(*entity, piece.blank)) continue;
        entity->kill();
        // The old piece has been killed by now, even if no replacement is found.
        if (auto replacement = system->findEntity(piece.replacement)) {
            if (auto sprite = replacement->getComponent<SpriteC>(ComponentTypes::sprite))
                sprite->visible = true;
            system->wakeEntity(OfficeNames::reason, piece.replacement);
        }
    }
}

void OfficeLevel::exit() {
    ScriptedLevel::exit();
    sendMusic(SoundMessages::stop);
}

void OfficeLevel::findFurniture() {
    for (const Piece& piece : furniture)
        this->*piece.entity = system->findEntity(piece.name);
}

// Hides Level's private function of the same name, so the calls in this class send the office's
// own stream and not the level's music member.
void OfficeLevel::sendMusic(const char* function) const {
    Dispatch message(function, OfficeNames::musicSender);
    message.addString(OfficeNames::music);
    message.addTarget(SystemNames::soundManager);
    message.send();
}
