// The screens around the game: the entities every screen shares, the two splash cards and the menus.
#include "Levels.h"

#include <stdexcept>

#include "Buttons.h"
#include "LevelBuilder.h"
#include "components/ButtonC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "physics/PhysicsC.h"

namespace {
// Buttons stacked downwards from firstY (world units on the plane z = 0, 256 pixels per unit), slightly
// in front of the background.
struct ButtonColumn {
    float firstY;
    float step;
    float size;
};

void addButtons(LevelBuilder& level, const ButtonColumn& column, std::initializer_list<ButtonRow> buttons) {
    float y = column.firstY;
    for (const auto& row : buttons) {
        addButton(level, row, Point(0, y, buttonZ), column.size);
        y -= column.step;
    }
}
} // namespace

// Kept for the whole run: the camera, the pointer and the hint shown above the player.
bool writeConfig(SystemManager& world) {
    LevelBuilder level(world, LevelFiles::config);
    level.addScreenCamera();
    // The pointer's body carries the picking ray: it must be tested against the (static) bodies of the
    // world, and as a ghost it never pushes anything.
    auto mouse = level.addPicture("mouseE", WellKnown::mouse, "128x128-alpha", Point(0, 0, 0), 0.25f);
    auto pointerBody = mouse->getComponent<PhysicsC>(ComponentTypes::physics);
    if (!pointerBody) throw std::runtime_error("the pointer has no body");
    pointerBody->isStatic = false;
    pointerBody->ghost = true;
    level.addPicture("promptE", WellKnown::prompt, "512x512-alpha", Point(0, 1, 0.05f), 0.5f);
    return level.save();
}

bool writeSplash(SystemManager& world, const std::string& file, const std::string& picture) {
    LevelBuilder level(world, file);
    level.addScreenCamera();
    level.addPicture("staticE", "splashPicture", picture, Point(0, 0, 0));
    return level.save();
}

// A menu screen: the screen camera, its background picture and a column of buttons.
bool writeMenu(SystemManager& world, const std::string& file, const char* backgroundName, const char* picture,
               const ButtonColumn& column, std::initializer_list<ButtonRow> buttons) {
    LevelBuilder level(world, file);
    level.addScreenCamera();
    level.addPicture("staticE", backgroundName, picture, Point(0, 0, 0));
    addButtons(level, column, buttons);
    return level.save();
}

bool writeMainMenu(SystemManager& world) {
    return writeMenu(world, LevelFiles::mainMenu, "menuBackground", "main-menu-bg", {0.05f, 0.62f, 1.0f},
                     {{"newGameButton", "button-new-game", ButtonTypes::newGame},
                      {"optionsButton", "button-options", ButtonTypes::openMenu, LevelFiles::optionsMenu},
                      {"quitButton", "button-quit", ButtonTypes::exit}});
}

// The main menu while there is a game to continue: Continue first, the column of four a little smaller so
// that it stays clear of the title.
bool writeMainMenuContinue(SystemManager& world) {
    return writeMenu(world, LevelFiles::mainMenuContinue, "menuBackground", "main-menu-bg",
                     {0.42f, 0.5f, 0.85f},
                     {{"continueButton", "button-continue", ButtonTypes::continueGame},
                      {"newGameButton", "button-new-game", ButtonTypes::newGame},
                      {"optionsButton", "button-options", ButtonTypes::openMenu, LevelFiles::optionsMenu},
                      {"quitButton", "button-quit", ButtonTypes::exit}});
}

// Inside the panel below the "Paused" heading.
bool writePauseMenu(SystemManager& world) {
    return writeMenu(
        world, LevelFiles::pauseMenu, "pauseBackground", "pause-menu-bg", {0.28f, 0.45f, 0.75f},
        {{"resumeButton", "button-resume", ButtonTypes::back},
         {"pauseOptionsButton", "button-options", ButtonTypes::openMenu, LevelFiles::optionsMenu},
         {"mainMenuButton", "button-main-menu", ButtonTypes::mainMenu},
         {"pauseQuitButton", "button-quit", ButtonTypes::exit}});
}

// Reached from the main menu and from the pause menu; Back returns to whichever opened it. The settings
// stand in the panel, each showing whether it is in force. Back stands apart in the lower left corner,
// where neither menu below has a button: a quick second click after Back lands on the menu's empty
// background, never on its Quit (both menus keep Quit low in their middle column).
bool writeOptionsMenu(SystemManager& world) {
    LevelBuilder level(world, LevelFiles::optionsMenu);
    level.addScreenCamera();
    level.addPicture("staticE", "optionsBackground", "options-menu-bg", Point(0, 0, 0));
    addButtons(level, {0.39f, 0.45f, 0.7f},
               {{"size1280Button", "button-size-1280", ButtonTypes::windowSize, "", 1280, 800},
                {"size1024Button", "button-size-1024", ButtonTypes::windowSize, "", 1024, 640},
                {"fullScreenButton", "button-full-screen", ButtonTypes::fullScreen},
                {"muteButton", "button-mute", ButtonTypes::mute}});
    addButton(level, {"backButton", "button-back", ButtonTypes::back}, Point(-1.75f, -1.3f, buttonZ), 0.55f);
    return level.save();
}
