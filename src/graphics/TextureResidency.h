#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "graphics/AssetList.h"

// Which of the asset list's textures the renderer keeps loaded. A texture stays while something may show
// it soon: a live sprite, a level on the state stack (its entities may be unloaded while it is covered,
// and come back when it is uncovered), or the few textures every screen shares (the player's, the font).
// The levels learn their textures from their sprites as they are loaded (noteLevelTextures), so a level
// once loaded is known until the end of the run; a level may be noted before the asset list is read.
// Only names of the asset list are managed: textures entered by other means are neither loaded nor
// released here.
class TextureResidency {
public:
    void setCatalogue(const std::vector<AssetEntry>& entries);
    // The asset of a texture name; null for a name the asset list does not have.
    const AssetEntry* entry(const std::string& name) const;
    bool catalogued(const std::string& name) const { return entry(name) != nullptr; }
    std::size_t catalogueSize() const { return entries.size(); }

    void keepAlways(const std::vector<std::string>& names);
    void noteLevelTextures(const std::string& levelName, const std::vector<std::string>& names);
    const std::set<std::string>& levelTextures(const std::string& levelName) const;
    // The level names of the state stack, bottom first. True when they differ from the last ones.
    bool setStackLevels(const std::vector<std::string>& levels);

    // Every catalogued name to keep loaded, the given live names (what live sprites show or may show)
    // among them.
    std::set<std::string> wanted(const std::set<std::string>& live) const;
    // The catalogued names to load, most urgent first, leaving out those resident or failed: the live
    // names, the levels of the stack from the top down (the next screen is the one under the top), then
    // the shared ones. Within each of these the largest images come first: an image being uploaded is
    // held twice for a moment (decoded and in GL), and that moment costs least while the fewest of the
    // others are resident.
    std::vector<AssetEntry> loadOrder(const std::set<std::string>& live,
                                      const std::set<std::string>& resident) const;

    // A texture whose files could not be used is not tried again: drawing goes on without it.
    void markFailed(const std::string& name) { failedNames.insert(name); }
    bool failed(const std::string& name) const { return failedNames.count(name) != 0; }
    // Everything may be tried again (a new GL context loads from nothing).
    void forgetFailures() { failedNames.clear(); }

    // The pixels of the entry's image as its file's header gives them (read once), 0 when it has none.
    unsigned long long storedPixels(const AssetEntry& entry) const;

private:
    std::vector<AssetEntry> entries;
    mutable std::map<std::string, unsigned long long> pixelsByPath;
    std::map<std::string, std::size_t> byName; // index into entries
    std::vector<std::string> shared;
    std::map<std::string, std::set<std::string>> byLevel;
    std::vector<std::string> stack;
    std::set<std::string> failedNames;
};
