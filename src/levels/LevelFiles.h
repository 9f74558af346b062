#pragma once

// The level files the game opens by name. The level generator writes them under these same names.
namespace LevelFiles {
inline constexpr const char* config = "config.lvl"; // loaded once at start-up, kept for the whole run
inline constexpr const char* mainMenu = "main-menu.lvl";
inline constexpr const char* pauseMenu = "pause-menu.lvl";
inline constexpr const char* optionsMenu = "options-menu.lvl";
inline constexpr const char* studioSplash = "zk-splash.lvl"; // shown first
inline constexpr const char* titleSplash = "Q9-splash.lvl";
inline constexpr const char* intro = "intro.lvl"; // the first story level
} // namespace LevelFiles
