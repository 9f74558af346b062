#pragma once
// A headless game for doors, pick-ups and the prompt: the player's world (real input, component and
// physics systems, a renderer that runs the frame pass without GL, a sound recorder, the pointer and a
// fixed camera) with the door, pick-up and prompt types, made from the entity templates the game ships
// (copied from data/Config). Doors and pick-ups are ghost boxes the player walks into; their pictures
// are stand-ins of the art's frame counts. Time is the driven counter, 8 milliseconds a tick.
#include <filesystem>
#include <memory>
#include <string>

#include "../player/PlayerWorld.h"

#include "components/DoorLogicC.h"
#include "components/KeyC.h"
#include "components/PromptC.h"
#include "components/SwingingDoorLogicC.h"
#include "components/TelescopeC.h"

namespace ShippedTemplates {
inline constexpr const char* door = "doorE";
inline constexpr const char* swingingDoor = "swingingDoorE";
inline constexpr const char* key = "keyE";
inline constexpr const char* telescope = "telescopeE";
inline constexpr const char* prompt = "promptE";
inline constexpr const char* all[] = {door, swingingDoor, key, telescope, prompt};
} // namespace ShippedTemplates

class DoorWorld : public PlayerWorld {
protected:
    static constexpr double animationFrameSeconds = 0.05;
    static constexpr int animationFrames = 4;         // an opening or closing animation takes 0.2 s
    static constexpr const char* levelName = "doors"; // of the doors and pick-ups; the player's is "test"

    void SetUp() override {
        PlayerWorld::SetUp();
        registerType<DoorLogicC>(ComponentTypes::doorLogic, SystemNames::componentManager);
        registerType<SwingingDoorLogicC>(ComponentTypes::swingingDoorLogic, SystemNames::componentManager);
        registerType<KeyC>(ComponentTypes::key, SystemNames::componentManager);
        registerType<TelescopeC>(ComponentTypes::telescope, SystemNames::componentManager);
        registerType<PromptC>(ComponentTypes::prompt, SystemNames::componentManager);
        for (const char* name : ShippedTemplates::all) {
            const std::string file = std::string("Config/") + name + ".txt";
            std::filesystem::copy_file(std::filesystem::path(OMBRISLE_DATA_SOURCE) / file, file);
            world().loadTemplate(name);
        }
        addTemplate("floorE", "transformC physicsC");
        for (const char* name :
             {"door", "locked-door", "gate", "locked-gate", DoorTextures::hidden, DoorTextures::wideBlank,
              PromptTextures::blank, PromptTextures::open, PromptTextures::pickUp, "key", "telescope"})
            addTexture(name, 1, false, 0.1);
        for (const char* name : {"opening-door", "closing-door", "opening-gate", "closing-gate"})
            addTexture(name, animationFrames, false, animationFrameSeconds);
    }

    // A door of the template's kind at `at`: a ghost box 1 wide, 2 high and 0.2 deep showing its type.
    std::shared_ptr<DoorBase> addDoor(const char* templateName, const std::string& name, Point at,
                                      bool locked, const std::string& target) {
        auto entity = world().spawnEntity(templateName, name, levelName);
        transformOf(entity)->position = at;
        auto body = bodyOf(entity);
        body->ghost = true;
        addBox(*body, 1.0f, 2.0f, 0.2f);
        auto door = doorOf(name);
        door->locked = locked;
        door->target = target;
        door->showTexture(door->type);
        return door;
    }
    std::shared_ptr<DoorBase> doorOf(const std::string& name) {
        auto entity = world().findEntity(name);
        if (!entity) return nullptr;
        if (auto door = entity->getComponent<DoorBase>(ComponentTypes::doorLogic)) return door;
        return entity->getComponent<DoorBase>(ComponentTypes::swingingDoorLogic);
    }
    std::shared_ptr<SwingingDoorLogicC> swingingDoorOf(const std::string& name) {
        return world().findEntity(name)->getComponent<SwingingDoorLogicC>(ComponentTypes::swingingDoorLogic);
    }
    float swingOf(const std::string& name) {
        return world()
            .findEntity(name)
            ->getComponent<SpriteC>(ComponentTypes::sprite)
            ->quads.front()
            .spriteRotationY;
    }

    // A pick-up of the template's kind at `at`: a small movable ghost box, so it also meets the floor.
    void addPickUp(const char* templateName, const std::string& name, Point at) {
        auto entity = world().spawnEntity(templateName, name, levelName);
        transformOf(entity)->position = at;
        entity->getComponent<SpriteC>(ComponentTypes::sprite)->setTexture("key");
        auto body = bodyOf(entity);
        body->ghost = true;
        body->isStatic = false;
        addBox(*body, 0.3f, 0.3f, 0.3f);
    }
    void addFloor() {
        auto floor = world().spawnEntity("floorE", "floor", levelName);
        transformOf(floor)->position = Point(0.0f, -0.7f, 0.0f);
        addBox(*bodyOf(floor), 20.0f, 0.2f, 4.0f);
    }

    std::shared_ptr<SpriteC> addPrompt() {
        auto entity = world().spawnEntity(ShippedTemplates::prompt, WellKnown::prompt, levelName);
        return entity->getComponent<SpriteC>(ComponentTypes::sprite);
    }
    std::string promptShows() {
        auto entity = world().findEntity(WellKnown::prompt);
        return PlayerC::currentAnimation(*entity->getComponent<SpriteC>(ComponentTypes::sprite));
    }

    // E goes down and up within one tick.
    void pressE() {
        press(Keys::interact);
        tick();
        release(Keys::interact);
    }
    bool touches(const std::string& name) {
        return bodyOf(world().findEntity(name))->isTouching(WellKnown::player);
    }
    Point cameraPosition() { return transformOf(world().findEntity(WellKnown::camera))->position; }
};
