#pragma once
#include <string>

class SystemManager;

bool writeConfig(SystemManager& world);
bool writeSplash(SystemManager& world, const std::string& file, const std::string& picture);
bool writeMainMenu(SystemManager& world);
bool writePauseMenu(SystemManager& world);
bool writeOptionsMenu(SystemManager& world);

inline constexpr const char* optionsMenuFile = "options-menu.lvl";
bool writeIntro(SystemManager& world);
