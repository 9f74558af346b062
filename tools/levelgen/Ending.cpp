// The end of the game, after the office: a plain level the office's exit opens.
// Walkthrough: read it; Escape opens the pause menu, whose Main menu button leads back.
#include "LevelBuilder.h"
#include "Levels.h"

bool writeEnding(SystemManager& world) {
    LevelBuilder level(world, LevelFiles::ending);
    level.addScreenCamera();
    level.addPicture("staticE", "endingCard", "credits-card", Point(0, 0, 0));
    return level.save();
}
