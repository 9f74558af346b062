#pragma once
// A headless world for the word puzzle: the pointer's world (real input, component, physics systems and
// a renderer without GL, the pointer "theMouse" and a camera at (0, 0, 2)) with sprites, dialogs and
// words made from the templates the game ships (copied from data/Config). Words are 0.5 x 0.3 boxes
// at z = 0 showing "word-off" and "word-on"; clicks are the game's own mouse calls, one tick each.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../PointerWorld.h"

#include "components/DialogC.h"
#include "components/WordC.h"
#include "graphics/SpriteC.h"

namespace ShippedTemplates {
inline constexpr const char* dialog = "dialogE";
inline constexpr const char* word = "wordE";
} // namespace ShippedTemplates

inline constexpr const char* wordOffPicture = "word-off";
inline constexpr const char* wordOnPicture = "word-on";

class DialogWorld : public PointerWorld {
protected:
    static constexpr const char* levelName = "office.lvl";

    void SetUp() override {
        PointerWorld::SetUp();
        registerType<SpriteC>(ComponentTypes::sprite, SystemNames::graphicsManager);
        registerType<DialogC>(ComponentTypes::dialog, SystemNames::componentManager);
        registerType<WordC>(ComponentTypes::word, SystemNames::componentManager);
        for (const char* name : {ShippedTemplates::dialog, ShippedTemplates::word}) {
            const std::string file = std::string("Config/") + name + ".txt";
            std::filesystem::copy_file(std::filesystem::path(OMBRISLE_DATA_SOURCE) / file, file);
            world().loadTemplate(name);
        }
        addCamera(camera);
        addPointer();
    }

    std::shared_ptr<DialogC> addDialog(const std::string& name) {
        world().spawnEntity(ShippedTemplates::dialog, name, levelName);
        return dialogOf(name);
    }
    // A word at `at` showing its off picture, appended to the dialog's list when one is given.
    std::shared_ptr<WordC> addWord(const std::string& name, Point at = Point(0, 0, 0),
                                   DialogC* dialog = nullptr) {
        auto entity = world().spawnEntity(ShippedTemplates::word, name, levelName);
        transformOf(entity)->position = at;
        auto& box = static_cast<BoundingBox&>(*bodyOf(entity)->addModelOfKind(ModelKinds::box));
        box.width = 0.5f;
        box.height = 0.3f;
        box.depth = 0.05f;
        auto& face = spriteOf(name)->quads.front();
        face.textures = {TextureData{0.0, 0, wordOffPicture}, TextureData{0.0, 0, wordOnPicture}};
        face.deriveSecondarySlot();
        if (dialog) dialog->words.push_back(entity);
        return wordOf(name);
    }

    std::shared_ptr<DialogC> dialogOf(const std::string& name) {
        return world().findEntity(name)->getComponent<DialogC>(ComponentTypes::dialog);
    }
    std::shared_ptr<WordC> wordOf(const std::string& name) {
        return world().findEntity(name)->getComponent<WordC>(ComponentTypes::word);
    }
    std::shared_ptr<SpriteC> spriteOf(const std::string& name) {
        return world().findEntity(name)->getComponent<SpriteC>(ComponentTypes::sprite);
    }
    std::string pictureOf(const std::string& name) { return spriteOf(name)->quads.front().primary()->name; }

    // Each component of the entity as "type:reason" while asleep or "type:awake", in type-name order.
    std::vector<std::string> sleepOf(const std::string& name) {
        std::vector<std::string> states;
        for (const auto& [type, component] : world().findEntity(name)->components)
            states.push_back(type + ":" + (component->isSleeping() ? component->getSleepReason() : "awake"));
        return states;
    }

    // The left button goes down at `from` in one tick and comes up at `to` in the next.
    void click(Point from, Point to) {
        game->onLeftDown(from.x, from.y);
        frame();
        game->onLeftUp(to.x, to.y);
        frame();
    }
    void click(Point at) { click(at, at); }
    Point pixel(Point at) const { return pixelOver(at, camera); }

    const Point camera{0, 0, 2};
};
