#pragma once
// A headless game for the elevator and its control panel: the doors' world (the player's systems, the
// shipped door templates, E within one tick) with the car and panel types made from the templates the
// game ships, cars as ghost boxes the player stands in, and the game's own mailbox, so that the commands
// the game takes (the pause) are carried out. The car's door animations are stand-ins of four frames.
#include <filesystem>
#include <memory>
#include <string>

#include "../doors/DoorWorld.h"

#include "components/ControlPanelC.h"
#include "components/ElevatorC.h"

namespace ShippedTemplates {
inline constexpr const char* elevator = "elevatorE";
inline constexpr const char* controlPanel = "controlPanelE";
} // namespace ShippedTemplates

class LiftWorld : public DoorWorld {
protected:
    void SetUp() override {
        DoorWorld::SetUp();
        registerType<ElevatorC>(ComponentTypes::elevator, SystemNames::componentManager);
        registerType<ControlPanelC>(ComponentTypes::controlPanel, SystemNames::componentManager);
        for (const char* name : {ShippedTemplates::elevator, ShippedTemplates::controlPanel}) {
            const std::string file = std::string("Config/") + name + ".txt";
            std::filesystem::copy_file(std::filesystem::path(OMBRISLE_DATA_SOURCE) / file, file);
            world().loadTemplate(name);
        }
        world().registerRoot(GameCommands::mailbox, &game->mailbox);
        for (const char* name : {ElevatorTextures::closed, ElevatorTextures::open})
            addTexture(name, 1, false, 0.1);
        for (const char* name : {ElevatorTextures::opening, ElevatorTextures::closing})
            addTexture(name, animationFrames, false, animationFrameSeconds);
    }

    // A shut car at `at` leading to `destination`: a ghost box 1 wide, 2 high and 0.5 deep.
    std::shared_ptr<ElevatorC> addCar(const std::string& name, Point at,
                                      const std::string& destination = "") {
        auto entity = world().spawnEntity(ShippedTemplates::elevator, name, levelName);
        transformOf(entity)->position = at;
        auto body = bodyOf(entity);
        body->ghost = true;
        addBox(*body, 1.0f, 2.0f, 0.5f);
        auto car = carOf(name);
        car->destination = destination;
        car->showTexture(ElevatorTextures::closed);
        return car;
    }
    std::shared_ptr<ElevatorC> carOf(const std::string& name) {
        return world().findEntity(name)->getComponent<ElevatorC>(ComponentTypes::elevator);
    }
    std::string carShows(const std::string& name) {
        return PlayerC::currentAnimation(
            *world().findEntity(name)->getComponent<SpriteC>(ComponentTypes::sprite));
    }
    Point carAt(const std::string& name) { return transformOf(world().findEntity(name))->position; }

    // The actions of type A queued on the player.
    template <typename A> int queuedOnPlayer() {
        int count = 0;
        for (const auto& action : player()->actions)
            count += dynamic_cast<const A*>(action.get()) != nullptr;
        return count;
    }

    void sendToGame(const char* command) {
        Dispatch message(command, "test");
        message.addTarget(GameCommands::mailbox);
        message.send();
    }
};
