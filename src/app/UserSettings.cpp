/*
 * Turns two small sets of values into text files of "key value" lines and back. Both kinds share
 * one path: readPairs and writePairs handle the lines and the file, and the functions above them
 * only map keys to fields and convert text. Reading starts from a default-constructed struct and
 * replaces just the fields whose text passes its checks, so one bad line costs one field. Writing
 * goes through a partial file beside the target and reports failure by returning false.
 */
#include "app/UserSettings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "app/LevelFolders.h"

namespace fs = std::filesystem;

namespace UserSettings {
namespace {
constexpr const char* ownFolder = "ombrisle";
constexpr const char* configBelowHome = ".config";
constexpr std::size_t longestFile = 64 * 1024;

// Stripping "\r" too lets a file with Windows line ends read the same, since getline leaves that
// character on the line.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A value read whole: "0.5x" or "" is no number.
bool parse(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    float read = 0;
    const auto [at, error] = std::from_chars(text.data(), end, read);
    // from_chars stops at the first character it can't use, so at != end catches "0.5x". It also
    // accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || at != end || !std::isfinite(read)) return false;
    value = read;
    return true;
}

bool parse(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    int read = 0;
    const auto [at, error] = std::from_chars(text.data(), end, read);
    if (error != std::errc() || at != end) return false;
    value = read;
    return true;
}

bool parse(const std::string& text, bool& value) {
    if (text != "0" && text != "1") return false;
    value = text == "1";
    return true;
}

// Sets field from the pair of key when it reads whole and lies in [lo, hi]; otherwise leaves the default.
template <typename T>
void take(const std::map<std::string, std::string>& pairs, const char* key, T& field, T lo, T hi) {
    const auto found = pairs.find(key);
    T read{};
    // The type of field picks the parse overload. With windowWidth "200" the number reads whole
    // but lies below 320, so the field keeps 1280.
    if (found != pairs.end() && parse(found->second, read) && !(read < lo) && !(hi < read)) field = read;
}

// A volume in hundredths, as a player would write it: the steps of the volume keys add up to values such
// as 0.70000005.
std::string volumeText(float value) {
    // For 0.70000005 this rounds 70.000005 to 70 and divides back to 0.7, which to_chars then
    // writes in its shortest form, "0.7", whatever the locale.
    const float rounded = std::round(value * 100.0f) / 100.0f;
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded);
    return error == std::errc() ? std::string(buffer, end) : "0";
}
} // namespace

fs::path folder(const char* xdgConfigHome, const char* home) {
    return LevelFolders::xdgFolder(xdgConfigHome, home, configBelowHome, ownFolder);
}

fs::path folder() {
    return folder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::map<std::string, std::string> readPairs(const fs::path& file) {
    std::map<std::string, std::string> pairs;
    std::error_code error;
    if (file.empty() || !fs::is_regular_file(file, error)) return pairs;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    std::size_t read = 0;
    // The limit is checked before each line, so a line that begins below it is still read to its
    // end.
    while (read < longestFile && std::getline(in, line)) {
        read += line.size() + 1;
        line = trimmed(line);
        // Only the first blank separates: "lastLevel my level.lvl" gives the key "lastLevel" and
        // the value "my level.lvl".
        const auto space = line.find_first_of(" \t");
        if (space == std::string::npos) continue;
        std::string value = trimmed(line.substr(space));
        if (!value.empty()) pairs[line.substr(0, space)] = std::move(value);
    }
    return pairs;
}

bool writePairs(const fs::path& file, const std::map<std::string, std::string>& pairs) {
    if (file.empty()) return false;
    std::error_code error;
    // The error is not looked at here: if the folder could not be made, opening the partial file
    // below fails and returns false.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    const fs::path partial = file.string() + ".part";
    {
        // The inner block closes the stream before the rename, so the file is complete when it
        // takes the target's name.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        for (const auto& [key, value] : pairs)
            out << key << ' ' << value << '\n';
        out.flush();
        if (!out) {
            out.close();
            fs::remove(partial, error);
            return false;
        }
    }
    fs::rename(partial, file, error);
    if (error) {
        fs::remove(partial, error);
        return false;
    }
    return true;
}

Settings readSettings(const fs::path& file) {
    const auto pairs = readPairs(file);
    Settings settings;
    take(pairs, "masterVolume", settings.masterVolume, 0.0f, 1.0f);
    take(pairs, "muted", settings.muted, false, true);
    take(pairs, "windowWidth", settings.windowWidth, Settings::smallestWindow, Settings::largestWindow);
    take(pairs, "windowHeight", settings.windowHeight, Settings::smallestWindow, Settings::largestWindow);
    take(pairs, "fullScreen", settings.fullScreen, false, true);
    return settings;
}

bool writeSettings(const fs::path& file, const Settings& settings) {
    return writePairs(file, {{"masterVolume", volumeText(settings.masterVolume)},
                             {"muted", settings.muted ? "1" : "0"},
                             {"windowWidth", std::to_string(settings.windowWidth)},
                             {"windowHeight", std::to_string(settings.windowHeight)},
                             {"fullScreen", settings.fullScreen ? "1" : "0"}});
}

Progress readProgress(const fs::path& file) {
    const auto pairs = readPairs(file);
    Progress progress;
    if (const auto found = pairs.find("lastLevel"); found != pairs.end()) progress.lastLevel = found->second;
    return progress;
}

bool writeProgress(const fs::path& file, const Progress& progress) {
    std::map<std::string, std::string> pairs;
    // With no level yet the file is written without lines, which readProgress reads back as an
    // empty lastLevel.
    if (!progress.lastLevel.empty()) pairs["lastLevel"] = progress.lastLevel;
    return writePairs(file, pairs);
}
} // namespace UserSettings
