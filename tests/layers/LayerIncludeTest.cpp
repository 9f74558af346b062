// The floors of the source tree: a folder includes only its own headers and those of the floors below
// it, and the bottom floor includes no toolkit. The build gives every layer an include root of just
// these folders; this test reads the sources themselves, so it also speaks for files no target builds.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each folder of src/ and the folders it may include from, lowest floor first.
const std::map<std::string, std::set<std::string>> allowedFolders = {
    {"core", {"core", "io", "actions"}},
    {"io", {"core", "io", "actions"}},
    {"actions", {"core", "io", "actions"}},
    {"editor", {"core", "io", "actions", "editor"}},
    {"scene", {"core", "io", "actions", "editor", "scene"}},
    {"input", {"core", "io", "actions", "input"}},
    {"audio", {"core", "io", "actions", "input", "audio"}},
    {"physics", {"core", "io", "actions", "editor", "scene", "physics"}},
    {"graphics", {"core", "io", "actions", "editor", "scene", "input", "audio", "physics", "graphics"}},
    {"components",
     {"core", "io", "actions", "editor", "scene", "input", "audio", "physics", "graphics", "components"}},
    {"states",
     {"core", "io", "actions", "editor", "scene", "input", "audio", "physics", "graphics", "components",
      "states"}},
    {"levels",
     {"core", "io", "actions", "editor", "scene", "input", "audio", "physics", "graphics", "components",
      "states", "levels"}},
    {"app",
     {"core", "io", "actions", "editor", "scene", "input", "audio", "physics", "graphics", "components",
      "states", "levels", "app"}},
};

// The bottom floor builds and runs without a window, GL or sound.
const std::set<std::string> toolkitFreeFolders = {"core", "io", "actions"};
// Matches angle-bracket includes only. The group holds just the prefix, so <wx/frame.h> is
// reported as wx/ and <SDL.h> as SDL.
const std::regex toolkitInclude(R"(^\s*#\s*include\s*<(wx/|GL/|SDL|cairo)[^>]*>)");
// The group holds the first folder of a quoted path. A quoted name without a slash does not match,
// so including a neighbour by its bare name is not checked.
const std::regex projectInclude(R"raw(^\s*#\s*include\s*"([A-Za-z0-9_]+)/[^"]*")raw");

// One line per include that breaks the floors: "file:line: what".
std::vector<std::string> floorViolations(const fs::path& sourceRoot) {
    std::vector<std::string> problems;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        // Taken relative to the root, so that its first part is the folder whose floor counts,
        // however deep the file lies.
        const fs::path relative = fs::relative(entry.path(), sourceRoot);
        // For a file directly in the root this is the file's own name, which has no floor, so such
        // a file is reported too.
        const std::string folder = relative.begin()->string();
        // Uses forward slashes on every platform, so that the messages can be compared as text.
        const std::string where = relative.generic_string();
        auto allowed = allowedFolders.find(folder);
        if (allowed == allowedFolders.end()) {
            problems.push_back(where + ": the folder " + folder + " has no floor");
            // Without a floor there is nothing to compare the includes with, so the file gives one
            // line and is not opened.
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string at = where + ":" + std::to_string(number) + ": ";
            std::smatch match;
            // An include line is either quoted or in angle brackets, so it can break at most one
            // of the two rules. The group has to be used before the next search, which overwrites
            // match.
            if (std::regex_search(line, match, projectInclude) && !allowed->second.count(match[1].str()))
                problems.push_back(at + folder + " includes from " + match[1].str() + ", a floor above");
            // The folder is asked first, so the toolkit pattern is tried only for the bottom
            // floor; higher folders may include toolkits.
            if (toolkitFreeFolders.count(folder) && std::regex_search(line, match, toolkitInclude))
                problems.push_back(at + folder + " includes the toolkit header " + match[1].str());
        }
    }
    return problems;
}

// Makes the folders first, because ofstream does not. The stream is a temporary that closes at the
// end of its statement, so the file is complete before anything scans it.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

} // namespace

TEST(LayerFloors, NoSourceIncludesAFloorAboveItOrAToolkitInTheCore) {
    // The macro has to name the folder that holds the floors. The directory iterator throws when
    // the path does not exist, so a wrong path fails the test instead of finding nothing.
    const std::vector<std::string> problems = floorViolations(OMBRISLE_SOURCE_DIR);
    // Gathers every violation into one message, so that a single run shows them all.
    std::string report;
    for (const auto& problem : problems)
        report += problem + "\n";
    EXPECT_TRUE(problems.empty()) << report;
}

TEST(LayerFloors, TheCheckFindsUpwardIncludesToolkitsAndUnknownFolders) {
    // The process id keeps test runs that go on at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("ombrisle-floors-" + std::to_string(::getpid()));
    // Clears what a broken-off run with the same id may have left, since a stray file would add
    // violations.
    fs::remove_all(root);
    writeFile(root / "physics/Body.cpp",
              "#include \"physics/Body.h\"\n#include \"graphics/GraphicsManager.h\"\n");
    writeFile(root / "core/Thing.h",
              "#pragma once\n#include <vector>\n#include <wx/frame.h>\n#include <SDL.h>\n");
    // Gives no violation: physics lies below graphics, and GL is barred only from the bottom
    // floor.
    writeFile(root / "graphics/Sprite.cpp", "#include \"physics/PhysicsC.h\"\n#include <GL/glew.h>\n");
    // Has no include at all, to show that the unknown folder alone is reported.
    writeFile(root / "tools/Tool.cpp", "int x;\n");
    std::vector<std::string> problems = floorViolations(root);
    // Removed before the comparison, so that nothing stays on disk when it fails.
    fs::remove_all(root);
    // Directory iteration has no set order, so the lines are sorted to match the expected list.
    std::sort(problems.begin(), problems.end());
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "core/Thing.h:3: core includes the toolkit header wx/",
                            "core/Thing.h:4: core includes the toolkit header SDL",
                            "physics/Body.cpp:2: physics includes from graphics, a floor above",
                            "tools/Tool.cpp: the folder tools has no floor",
                        }));
}
