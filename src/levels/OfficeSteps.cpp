/*
 * Carries out the office objectives: start wakes the entities an objective needs, update refreshes
 * the weak references and sets finished from the current state of the level, and finish puts some
 * entities to sleep. The lookups pass through live, so a removed entity counts as missing. Some
 * entities outlast the step that woke them: blocking is woken by Coffee and needInk by Unplugged,
 * and Ink::finish puts both to sleep, so the order of the steps matters.
 */
#include "levels/OfficeSteps.h"

#include "components/DialogC.h"
#include "components/SwingingDoorLogicC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "graphics/SpriteC.h"
#include "graphics/TelescopeHolder.h"
#include "levels/OfficeNames.h"
#include "physics/PhysicsC.h"

namespace Office {

using namespace OfficeNames;

std::shared_ptr<Entity> Step::live(const std::string& name) const {
    auto entity = world.findEntity(name);
    return entity && entity->isAlive() ? entity : nullptr;
}

// A quad without a primary texture is passed over, and the first match ends the search.
bool shows(const Entity& entity, const std::string& texture) {
    auto sprite = entity.getComponent<SpriteC>(ComponentTypes::sprite);
    if (!sprite) return false;
    for (const Quad& quad : sprite->quads) {
        const TextureData* shown = quad.primary();
        if (shown != nullptr && shown->name == texture) return true;
    }
    return false;
}

bool Step::shows(const std::string& name, const std::string& texture) const {
    auto entity = live(name);
    // The qualifier is needed: inside Step the member of the same name hides the free function
    // that takes an entity.
    return entity && Office::shows(*entity, texture);
}

void Step::wake(const std::string& name) const {
    world.wakeEntity(reason, name);
}

void Step::sleep(const std::string& name) const {
    world.sleepEntity(reason, name);
}

void Start::start() {
    wake(bossTalk);
}

// The player looks at the clock: the telescope is raised and the pointer's ray meets the clock's body.
void Start::update() {
    // The member hides the name constant of the same spelling, so the constant needs its namespace
    // here.
    timeClock = live(OfficeNames::timeClock);
    thePlayer = live(WellKnown::player);
    auto clock = timeClock.lock();
    auto player = thePlayer.lock();
    if (!clock || !player) return;
    auto holder = telescopeOf(*player);
    auto body = clock->getComponent<PhysicsC>(ComponentTypes::physics);
    // Holder and body are tested before use, so a player without a telescope or a clock without
    // physics leaves the step unfinished.
    finished = holder && holder->telescopeOut && body && body->isTouching(WellKnown::mouse);
}

void Coffee::start() {
    for (const char* name : {OfficeNames::needCoffee, OfficeNames::madeCoffee, blocking})
        wake(name);
}

void Coffee::update() {
    needCoffee = live(OfficeNames::needCoffee);
    madeCoffee = live(OfficeNames::madeCoffee);
    thePlayer = live(WellKnown::player);
    auto order = madeCoffee.lock();
    // Returning early leaves finished as it was; the next update looks the entities up again.
    if (!order || !thePlayer.lock()) return;
    auto dialog = order->getComponent<DialogC>(ComponentTypes::dialog);
    finished = dialog && dialog->solved;
}

void Coffee::finish() {
    sleep(OfficeNames::needCoffee);
    sleep(OfficeNames::madeCoffee);
}

void WordShield::start() {
    wake(wordShield);
}

void WordShield::update() {
    thePlayer = live(WellKnown::player);
    compScreen = live(OfficeNames::compScreen);
    if (!thePlayer.lock() || !compScreen.lock()) return;
    finished = shows(OfficeNames::compScreen, workScreen);
}

void WordShield::finish() {
    sleep(wordShield);
}

void Unplugged::start() {
    wake(printerBroken);
    wake(needInk);
}

void Unplugged::update() {
    thePlayer = live(WellKnown::player);
    plug = live(OfficeNames::plug);
    if (!plug.lock()) return;
    finished = shows(OfficeNames::plug, plugged);
}

void Unplugged::finish() {
    sleep(printerBroken);
}

void Ink::start() {
    wake(confused);
    wake(colorAnswer);
}

void Ink::update() {
    magenta = live(OfficeNames::magenta);
    cyan = live(OfficeNames::cyan);
    yellow = live(OfficeNames::yellow);
    thePlayer = live(WellKnown::player);
    if (!magenta.lock() || !cyan.lock() || !yellow.lock()) return;
    // One constant names both the cartridge entity and its right texture, so magenta showing the
    // cyan texture fails the first test.
    finished = shows(OfficeNames::magenta, OfficeNames::magenta) &&
               shows(OfficeNames::yellow, OfficeNames::yellow) && shows(OfficeNames::cyan, OfficeNames::cyan);
}

void Ink::finish() {
    for (const char* name : {confused, colorAnswer, needInk, blocking})
        sleep(name);
}

void Clock::start() {
    wake(reportDone);
}

void Clock::update() {
    thePlayer = live(WellKnown::player);
    timeClock = live(OfficeNames::timeClock);
    if (!timeClock.lock()) return;
    finished = shows(OfficeNames::timeClock, clockAtFive);
}

void Furniture::update() {
    // Absence is the goal here, so a missing entity counts toward finishing instead of making the
    // step wait; with just the lamp left the result is still false.
    finished = !exists(lamp) && !exists(desk) && !exists(picture);
}

void Furniture::finish() {
    sleep(anger);
}

void LeaveWork::start() {
    auto door = live(OfficeNames::exit);
    // Without the exit, or without its door component, nothing is unlocked.
    auto logic = door ? door->getComponent<SwingingDoorLogicC>(ComponentTypes::swingingDoorLogic) : nullptr;
    if (logic) logic->locked = false;
}

} // namespace Office
