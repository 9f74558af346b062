#pragma once
#include <string>

#include "levels/LevelFiles.h"

class SystemManager;

bool writeConfig(SystemManager& world);
bool writeSplash(SystemManager& world, const std::string& file, const std::string& picture);
bool writeMainMenu(SystemManager& world);
bool writePauseMenu(SystemManager& world);
bool writeOptionsMenu(SystemManager& world);
bool writeIntro(SystemManager& world);
// The rooms after the intro, the attic and the office; the credits.
bool writeStoryRooms(SystemManager& world);
bool writeCredits(SystemManager& world);
