/*
 * Works out the user's level folder from environment values and answers questions about folders on
 * disk. The path functions only build paths, and an empty path means there is no usable folder,
 * which ensure turns into false. The disk functions use error codes, so a missing or unreadable
 * folder gives false instead of a filesystem exception.
 */
#include "app/LevelFolders.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace LevelFolders {
namespace {
constexpr const char* ownFolder = "ombrisle/levels";
constexpr const char* dataHomeBelowHome = ".local/share";

// The null test must come first, as a path cannot be built from a null pointer.
bool usable(const char* value) {
    return value != nullptr && *value != '\0' && fs::path(value).is_absolute();
}
} // namespace

fs::path xdgFolder(const char* xdgHome, const char* home, const char* belowHome, const char* own) {
    if (usable(xdgHome)) return fs::path(xdgHome) / own;
    if (usable(home)) return fs::path(home) / belowHome / own;
    return {};
}

fs::path userFolder(const char* xdgDataHome, const char* home) {
    return xdgFolder(xdgDataHome, home, dataHomeBelowHome, ownFolder);
}

fs::path userFolder() {
    return userFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

bool ensure(const fs::path& folder) {
    if (folder.empty()) return false;
    std::error_code error;
    fs::create_directories(folder, error);
    // The folder's presence decides, not the creation's error: an existing folder gives true, a
    // plain file of that name false.
    return fs::is_directory(folder, error);
}

bool holdsLevels(const fs::path& folder) {
    std::error_code error;
    // A folder that cannot be opened sets error and ends the loop at once. The increment
    // overwrites error, so an entry whose type cannot be told does not stop the search.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == extension && it->is_regular_file(error)) return true;
    return false;
}

// The same folder may be spelled through links or with "..": both sides are compared canonical.
bool inDataFolder(const std::string& path) {
    const fs::path file(path);
    if (!file.has_parent_path()) return true;
    std::error_code error;
    // The weak form accepts a path whose last parts do not exist yet.
    const fs::path folder = fs::weakly_canonical(fs::absolute(file, error).parent_path(), error);
    if (error) return false;
    const fs::path data = fs::weakly_canonical(fs::current_path(error), error);
    return !error && folder == data;
}
} // namespace LevelFolders
