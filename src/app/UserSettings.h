#pragma once
#include <filesystem>
#include <map>
#include <string>

// What the game keeps of a player's between runs, in a folder of the user's by the XDG base directory
// rules: "$XDG_CONFIG_HOME/ombrisle", or "$HOME/.config/ombrisle" when XDG_CONFIG_HOME is unset, empty or
// not an absolute path. Two small text files of "key value" lines: "settings.txt" (the sound and the
// window) and "progress.txt" (the last story level entered), apart so that starting the settings afresh
// never loses a game. Reading never fails: a missing, unreadable or garbled file, or a line of it, gives
// the defaults for what it does not say plainly; the next change writes the whole file anew. Writing is
// atomic (a partial file renamed over the old one) and a folder that cannot be written only costs the
// change.
struct Settings {
    static constexpr int smallestWindow = 320, largestWindow = 16384;

    float masterVolume = 0.5f; // 0 to 1, kept in hundredths
    bool muted = false;
    int windowWidth = 1280; // the frame's size, as the frame remembers it
    int windowHeight = 840;
    bool fullScreen = false;

    bool operator==(const Settings&) const = default;
};

struct Progress {
    std::string lastLevel; // the file of the last story level entered; empty: none yet

    bool operator==(const Progress&) const = default;
};

// Keeps a file of values in step with what is in force: the values are written whenever they differ from
// the ones last written or taken as the start. A write that fails is not tried again until the values
// change once more, so a folder that cannot be written costs nothing per call.
template <typename Values>
class FileKeeper {
public:
    using Writer = bool (*)(const std::filesystem::path&, const Values&);
    FileKeeper(std::filesystem::path file, Writer writer) : path(std::move(file)), write(writer) {}

    // What is in force at the start, written only once something differs from it.
    void startFrom(const Values& now) { kept = now; }
    // True when the values were written now.
    bool keep(const Values& now) {
        if (now == kept) return false;
        kept = now;
        return write(path, now);
    }
    const std::filesystem::path& file() const { return path; }

private:
    std::filesystem::path path;
    Writer write;
    Values kept{};
};

namespace UserSettings {
inline constexpr const char* settingsFile = "settings.txt";
inline constexpr const char* progressFile = "progress.txt";

// The folder for these environment values (null: unset); empty when neither gives one.
std::filesystem::path folder(const char* xdgConfigHome, const char* home);
// The same, from this process's environment.
std::filesystem::path folder();

Settings readSettings(const std::filesystem::path& file);
bool writeSettings(const std::filesystem::path& file, const Settings& settings);
Progress readProgress(const std::filesystem::path& file);
bool writeProgress(const std::filesystem::path& file, const Progress& progress);

// The "key value" lines of a file: the first word of a line is its key and the rest, trimmed, its value;
// blank lines, lines without a value and lines past the first 64 KiB are left out; a key said twice
// keeps its last value. Empty when the file cannot be read.
std::map<std::string, std::string> readPairs(const std::filesystem::path& file);
// Writes the pairs as such lines, making the folder when it is missing; false when the file could not
// be written, and then the file that stood there is as it was.
bool writePairs(const std::filesystem::path& file, const std::map<std::string, std::string>& pairs);
} // namespace UserSettings
