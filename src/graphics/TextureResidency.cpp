/*
 * Decides by name which textures should stay loaded and in what order absent ones should be read;
 * the caller passes in the live and resident names and does the loading and releasing itself.
 * Shared names, level names and the stack are stored as given and matched against the asset list
 * when wanted or loadOrder asks, so they may be set before the list is. loadOrder also drops
 * failed names and ranks the rest by the pixel counts storedPixels caches.
 */
#include "graphics/TextureResidency.h"

#include <algorithm>

#include "graphics/RgbaImage.h"

// A name listed twice keeps its last path, as loading the list in order would.
void TextureResidency::setCatalogue(const std::vector<AssetEntry>& list) {
    entries = list;
    byName.clear();
    // Sizes are cached by path, so a path that the new list uses again is measured afresh.
    pixelsByPath.clear();
    for (std::size_t i = 0; i < entries.size(); ++i)
        byName[entries[i].name] = i;
}

// The pointer goes into entries and dangles after the next setCatalogue.
const AssetEntry* TextureResidency::entry(const std::string& name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : &entries[it->second];
}

void TextureResidency::keepAlways(const std::vector<std::string>& names) {
    shared = names;
}

void TextureResidency::noteLevelTextures(const std::string& levelName,
                                         const std::vector<std::string>& names) {
    // Names add up: noting a level again keeps its earlier ones.
    byLevel[levelName].insert(names.begin(), names.end());
}

const std::set<std::string>& TextureResidency::levelTextures(const std::string& levelName) const {
    // An unknown level gets a reference to this one empty set, and the lookup adds no entry to
    // byLevel.
    static const std::set<std::string> none;
    auto it = byLevel.find(levelName);
    return it == byLevel.end() ? none : it->second;
}

bool TextureResidency::setStackLevels(const std::vector<std::string>& levels) {
    // Order counts: the same levels stacked differently are a change, as loadOrder ranks by
    // position.
    if (levels == stack) return false;
    stack = levels;
    return true;
}

std::set<std::string> TextureResidency::wanted(const std::set<std::string>& live) const {
    std::set<std::string> names;
    for (const std::string& name : live)
        if (catalogued(name)) names.insert(name);
    for (const std::string& level : stack)
        for (const std::string& name : levelTextures(level))
            if (catalogued(name)) names.insert(name);
    for (const std::string& name : shared)
        if (catalogued(name)) names.insert(name);
    return names;
}

std::vector<AssetEntry> TextureResidency::loadOrder(const std::set<std::string>& live,
                                                    const std::set<std::string>& resident) const {
    std::vector<AssetEntry> order;
    std::set<std::string> taken;
    std::size_t groupStart = 0;
    const auto add = [&](const std::string& name) {
        const AssetEntry* found = entry(name);
        // A name stays in the first, most urgent group that lists it; taken turns away later
        // mentions.
        if (found == nullptr || failed(name) || resident.count(name) != 0 || !taken.insert(name).second)
            return;
        order.push_back(*found);
    };
    const auto endGroup = [&] {
        // Sorts just the entries added since the last group ended. Live images of 100 and 400
        // pixels and a level's of 900 come out as 400, 100, 900.
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(groupStart), order.end(),
                         [&](const AssetEntry& a, const AssetEntry& b) { return storedPixels(a) > storedPixels(b); });
        groupStart = order.size();
    };
    for (const std::string& name : live)
        add(name);
    endGroup();
    for (auto level = stack.rbegin(); level != stack.rend(); ++level) {
        for (const std::string& name : levelTextures(*level))
            add(name);
        endGroup();
    }
    for (const std::string& name : shared)
        add(name);
    endGroup();
    return order;
}

unsigned long long TextureResidency::storedPixels(const AssetEntry& entry) const {
    auto known = pixelsByPath.find(entry.path);
    if (known != pixelsByPath.end()) return known->second;
    unsigned width = 0, height = 0;
    const unsigned long long pixels =
        RgbaImage::pngSize(entry.path + ".png", width, height) ? 1ull * width * height : 0;
    // A size of 0 is cached too, so an unreadable file is not opened again for each comparison of
    // the sort.
    pixelsByPath.emplace(entry.path, pixels);
    return pixels;
}
