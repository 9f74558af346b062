// The credits: a plain level the clock room's exit opens, with the story's names on the stage's curtain.
// Walkthrough: read the names; Escape opens the pause menu, whose Main menu button leads back.
#include "LevelBuilder.h"
#include "Levels.h"

bool writeCredits(SystemManager& world) {
    LevelBuilder level(world, LevelFiles::credits);
    level.addScreenCamera();
    level.addPicture("staticE", "creditsCard", "credits-card", Point(0, 0, 0));
    return level.save();
}
