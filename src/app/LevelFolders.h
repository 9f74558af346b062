#pragma once
#include <filesystem>
#include <string>

// Where level files live. The game's own levels are in its data folder, the working directory, which a
// system install may leave read-only; a level maker's levels go to a folder of the user's, by the XDG
// base directory rules: "$XDG_DATA_HOME/ombrisle/levels", or "$HOME/.local/share/ombrisle/levels" when
// XDG_DATA_HOME is unset, empty or not an absolute path.
namespace LevelFolders {
inline constexpr const char* extension = ".lvl";
inline constexpr const char* wildcard = "*.lvl";
// The name proposed for a world saved with no level being played.
inline constexpr const char* untitled = "untitled.lvl";

// A folder of the user's by the XDG base directory rules: xdgHome / own when the XDG variable's value
// xdgHome is an absolute path, else home / belowHome / own when home is one; empty otherwise.
std::filesystem::path xdgFolder(const char* xdgHome, const char* home, const char* belowHome, const char* own);
// The user's level folder for these environment values (null: unset); empty when neither gives one.
std::filesystem::path userFolder(const char* xdgDataHome, const char* home);
// The same, from this process's environment.
std::filesystem::path userFolder();
// Makes the folder (and its parents) when it is missing; false when it is not there afterwards.
bool ensure(const std::filesystem::path& folder);
// Whether the folder holds a level file.
bool holdsLevels(const std::filesystem::path& folder);
// Whether path names a file directly in the data folder (a bare file name does).
bool inDataFolder(const std::string& path);
} // namespace LevelFolders
