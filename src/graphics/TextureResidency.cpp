#include "graphics/TextureResidency.h"

// A name listed twice keeps its last path, as loading the list in order would.
void TextureResidency::setCatalogue(const std::vector<AssetEntry>& list) {
    entries = list;
    byName.clear();
    for (std::size_t i = 0; i < entries.size(); ++i)
        byName[entries[i].name] = i;
}

const AssetEntry* TextureResidency::entry(const std::string& name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : &entries[it->second];
}

void TextureResidency::keepAlways(const std::vector<std::string>& names) {
    shared = names;
}

void TextureResidency::noteLevelTextures(const std::string& levelName,
                                         const std::vector<std::string>& names) {
    byLevel[levelName].insert(names.begin(), names.end());
}

const std::set<std::string>& TextureResidency::levelTextures(const std::string& levelName) const {
    static const std::set<std::string> none;
    auto it = byLevel.find(levelName);
    return it == byLevel.end() ? none : it->second;
}

bool TextureResidency::setStackLevels(const std::vector<std::string>& levels) {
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
    const auto add = [&](const std::string& name) {
        const AssetEntry* found = entry(name);
        if (found == nullptr || failed(name) || resident.count(name) != 0 || !taken.insert(name).second)
            return;
        order.push_back(*found);
    };
    for (const std::string& name : live)
        add(name);
    for (auto level = stack.rbegin(); level != stack.rend(); ++level)
        for (const std::string& name : levelTextures(*level))
            add(name);
    for (const std::string& name : shared)
        add(name);
    return order;
}
