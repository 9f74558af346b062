#pragma once

// The level files the game opens by name. The level generator writes them under these same names.
namespace LevelFiles {
inline constexpr const char* config = "config.lvl"; // loaded once at start-up, kept for the whole run
inline constexpr const char* mainMenu = "main-menu.lvl";
// The main menu with Continue above its buttons, read in its place (under its name) while there is a
// game to continue.
inline constexpr const char* mainMenuContinue = "main-menu-continue.lvl";
inline constexpr const char* pauseMenu = "pause-menu.lvl";
inline constexpr const char* optionsMenu = "options-menu.lvl";
inline constexpr const char* studioSplash = "zk-splash.lvl"; // shown first
inline constexpr const char* titleSplash = "Q9-splash.lvl";
// The story, in the order it is played (LevelChain.h joins them).
inline constexpr const char* intro = "intro.lvl";
inline constexpr const char* fadingIntro = "fading-intro.lvl";
inline constexpr const char* halfFadedDoor = "half_faded_door.lvl";
inline constexpr const char* fadingKey = "fading_Key.lvl";
inline constexpr const char* pit = "Pit.lvl";
inline constexpr const char* twoKeyPuzzle = "Tarrow_Key_Puzzle.lvl";
inline constexpr const char* clockOtherRoom = "clock_Other_Room.lvl";
inline constexpr const char* credits = "credits.lvl"; // a plain level
inline constexpr const char* attic = "attic.lvl";
inline constexpr const char* office = "office.lvl";
inline constexpr const char* ending = "ending.lvl"; // a plain level after the office: the game's end
} // namespace LevelFiles
