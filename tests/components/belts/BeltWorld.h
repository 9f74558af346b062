#pragma once
// A headless game for conveyers and the belt puzzle: the player's world (real input, component and
// physics systems, the sound recorder, a renderer without GL that runs the frame pass) with the
// conveyer, checker and key types, made from the entity templates the game ships (copied from
// data/Config). Belts are static boxes 2 wide, 0.2 high and 1 deep; time is the driven counter.
#include <filesystem>
#include <memory>
#include <string>

#include "../player/PlayerWorld.h"

#include "components/ConveyerC.h"
#include "components/ConveyerCheckerC.h"
#include "components/KeyC.h"
#include "core/Dispatch.h"

namespace BeltTemplates {
inline constexpr const char* belt = "conveyerE";
inline constexpr const char* checker = "conveyerCheckerE";
inline constexpr const char* key = "keyE";
inline constexpr const char* all[] = {belt, checker, key};
} // namespace BeltTemplates

class BeltWorld : public PlayerWorld {
protected:
    static constexpr const char* levelName = "belts"; // of the belts and the key; the player's is "test"
    static constexpr const char* beltTexture = "belt";

    void SetUp() override {
        PlayerWorld::SetUp();
        registerType<ConveyerC>(ComponentTypes::conveyer, SystemNames::componentManager);
        registerType<ConveyerCheckerC>(ComponentTypes::conveyerChecker, SystemNames::componentManager);
        registerType<KeyC>(ComponentTypes::key, SystemNames::componentManager);
        for (const char* name : BeltTemplates::all) {
            const std::string file = std::string("Config/") + name + ".txt";
            std::filesystem::copy_file(std::filesystem::path(OMBRISLE_DATA_SOURCE) / file, file);
            world().loadTemplate(name);
        }
        for (const char* name :
             {beltTexture, ConveyerPanels::own, ConveyerPanels::first, ConveyerPanels::second, "key"})
            addTexture(name, 4, true, 0.1);
    }

    // A belt of the template's kind at `at` showing `texture`, pushing along +x.
    std::shared_ptr<ConveyerC> addBelt(const std::string& name, Point at = Point(0, 0, 0),
                                       const char* templateName = BeltTemplates::belt,
                                       const char* texture = beltTexture) {
        auto entity = world().spawnEntity(templateName, name, levelName);
        transformOf(entity)->position = at;
        addBox(*bodyOf(entity), 2.0f, 0.2f, 1.0f);
        entity->getComponent<SpriteC>(ComponentTypes::sprite)->setTexture(texture);
        return beltOf(name);
    }
    std::shared_ptr<ConveyerC> beltOf(const std::string& name) {
        return world().findEntity(name)->getComponent<ConveyerC>(ComponentTypes::conveyer);
    }
    std::shared_ptr<SpriteC> spriteOf(const std::string& name) {
        return world().findEntity(name)->getComponent<SpriteC>(ComponentTypes::sprite);
    }
    // A message to the belt's "conveyerC", delivered at the next world step.
    static void sendToBelt(const std::string& name, const char* function) {
        Dispatch message(function, "test");
        message.addTarget(name);
        message.appendTarget(ComponentTypes::conveyer);
        message.send();
    }
    // The "streamPlay" and "stop" calls of the running sound the sound system has taken.
    int callsOf(const char* function) {
        const std::string call = std::string(function) + " " + ConveyerNames::runningSound;
        int count = 0;
        for (const std::string& taken : sound.streamCalls)
            count += taken == call;
        return count;
    }
    // One frame of exactly `seconds`.
    void frameOf(double seconds) {
        PerformanceCounter::advance(seconds);
        game->tick();
    }
};
