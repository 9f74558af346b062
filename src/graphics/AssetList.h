#pragma once
#include <string>
#include <vector>

// The images the renderer may load as the screens need them, listed in "Assets/Assets.txt" as white
// space separated tokens: paths relative to the working directory, without extension, with backslashes
// between folders ("Assets\player-idle-right2"). The texture name is the part after the last backslash.
struct AssetEntry {
    std::string path; // the token with '/' between folders, ready to open
    std::string name; // the texture name
    bool operator==(const AssetEntry&) const = default;
};

class AssetList {
public:
    static constexpr const char* fileName = "Assets/Assets.txt";

    static std::vector<AssetEntry> parse(const std::string& text);
    // Nothing when the file cannot be opened.
    static std::vector<AssetEntry> read(const std::string& path = fileName);

    static std::string textureName(const std::string& token);
    static std::string filePath(const std::string& token);
};
