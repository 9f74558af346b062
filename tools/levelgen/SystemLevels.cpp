// The screens around the game: the entities every screen shares, the two splash cards and the menus.
#include "Levels.h"

#include <stdexcept>
#include <string>

#include "LevelBuilder.h"
#include "core/Names.h"
#include "core/Entity.h"
#include "physics/BoundingBox.h"
#include "physics/PhysicsC.h"

namespace {
// Menu layout in world units on the plane z = 0 (256 pixels per unit): buttons 2 x 0.5 units, stacked
// below the title with a small gap, slightly in front of the background.
constexpr float buttonZ = 0.01f;
constexpr float firstButtonY = 0.05f;
constexpr float buttonStep = 0.62f;

// Each button's body covers its face, so the pointer's ray finds the button it is over.
void addButtons(LevelBuilder& level, std::initializer_list<std::pair<const char*, const char*>> buttons) {
    float y = firstButtonY;
    for (const auto& [name, face] : buttons) {
        auto button = level.addPicture("buttonE", name, face, Point(0, y, buttonZ));
        auto body = button->getComponent<PhysicsC>(ComponentTypes::physics);
        if (!body) throw std::runtime_error("button " + std::string(name) + " has no body");
        auto* box = static_cast<BoundingBox*>(body->addModelOfKind(ModelKinds::box));
        box->width = 2.0f;
        box->height = 0.5f;
        box->depth = 0.05f;
        y -= buttonStep;
    }
}
} // namespace

// Kept for the whole run: the camera, the pointer and the hint shown above the player.
bool writeConfig(SystemManager& world) {
    LevelBuilder level(world, "config.lvl");
    level.addScreenCamera();
    level.addPicture("mouseE", WellKnown::mouse, "128x128-alpha", Point(0, 0, 0), 0.25f);
    level.addPicture("promptE", WellKnown::prompt, "512x512-alpha", Point(0, 1, 0.05f), 0.5f);
    return level.save();
}

bool writeSplash(SystemManager& world, const std::string& file, const std::string& picture) {
    LevelBuilder level(world, file);
    level.addScreenCamera();
    level.addPicture("staticE", "splashPicture", picture, Point(0, 0, 0));
    return level.save();
}

bool writeMainMenu(SystemManager& world) {
    LevelBuilder level(world, "main-menu.lvl");
    level.addScreenCamera();
    level.addPicture("staticE", "menuBackground", "main-menu-bg", Point(0, 0, 0));
    addButtons(level, {{"newGameButton", "button-new-game"},
                       {"optionsButton", "button-options"},
                       {"quitButton", "button-quit"}});
    return level.save();
}

bool writePauseMenu(SystemManager& world) {
    LevelBuilder level(world, "pause-menu.lvl");
    level.addScreenCamera();
    level.addPicture("staticE", "pauseBackground", "pause-menu-bg", Point(0, 0, 0));
    addButtons(level, {{"resumeButton", "button-resume"},
                       {"pauseOptionsButton", "button-options"},
                       {"mainMenuButton", "button-main-menu"},
                       {"pauseQuitButton", "button-quit"}});
    return level.save();
}
