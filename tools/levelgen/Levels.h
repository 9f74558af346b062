/*
 * Declares the level generator's writers; those for the pit and the office fill the given world
 * through a LevelBuilder and return the result of its save.
 */
#pragma once
#include <string>

#include "levels/LevelFiles.h"

class SystemManager;

bool writeConfig(SystemManager& world);
bool writeSplash(SystemManager& world, const std::string& file, const std::string& picture);
bool writeMainMenu(SystemManager& world);
bool writeMainMenuContinue(SystemManager& world);
bool writePauseMenu(SystemManager& world);
bool writeOptionsMenu(SystemManager& world);
bool writeIntro(SystemManager& world);
bool writeFadingIntro(SystemManager& world);
bool writeHalfFadedDoor(SystemManager& world);
bool writeFadingKey(SystemManager& world);
bool writeClockRooms(SystemManager& world);
/* The panel's pictures and its door list share one order; it starts at slot 2, matching the lift
   door's first target, "topDoor". */
bool writePit(SystemManager& world);
bool writeSortingHall(SystemManager& world);
bool writeCredits(SystemManager& world);
bool writeAttic(SystemManager& world);
/* Notes and bubbles are put to sleep by name, so they must be added before that last loop, which
   skips unknown names. */
bool writeOffice(SystemManager& world);
bool writeEnding(SystemManager& world);
