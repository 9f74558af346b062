/*
 * Splits an image list into entries that pair a path to open with a texture name. read loads the
 * whole file and leaves all splitting to parse, so text held in memory gives the same entries as a
 * file.
 */
#include "graphics/AssetList.h"

#include <algorithm>
#include <fstream>
#include <sstream>

std::vector<AssetEntry> AssetList::parse(const std::string& text) {
    std::istringstream in(text);
    std::vector<AssetEntry> entries;
    std::string token;
    while (in >> token)
        entries.push_back({filePath(token), textureName(token)});
    return entries;
}

std::vector<AssetEntry> AssetList::read(const std::string& path) {
    std::ifstream file(path);
    if (!file.is_open()) return {};
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str());
}

std::string AssetList::textureName(const std::string& token) {
    const auto slash = token.find_last_of('\\');
    // A token without a backslash is its own name; one that ends in a backslash gives an empty
    // name.
    return slash == std::string::npos ? token : token.substr(slash + 1);
}

std::string AssetList::filePath(const std::string& token) {
    std::string path = token;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}
