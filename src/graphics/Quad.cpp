/*
 * Keeps a quad's two slot indexes in step with its list of textures. Lookups check the slot
 * against the list size and give a null pointer when it does not fit, so callers must test the
 * result. Removing an entry adjusts primarySlot first, because secondarySlot is computed from it.
 */
#include "graphics/Quad.h"

Quad Quad::makeDefault() {
    Quad quad;
    quad.textures.push_back(TextureData{0.0, 0, defaultTextureName});
    return quad;
}

namespace {
bool inRange(int slot, std::size_t count) {
    return slot >= 0 && static_cast<std::size_t>(slot) < count;
}
} // namespace

TextureData* Quad::primary() {
    return inRange(primarySlot, textures.size()) ? &textures[static_cast<std::size_t>(primarySlot)] : nullptr;
}

const TextureData* Quad::primary() const {
    return inRange(primarySlot, textures.size()) ? &textures[static_cast<std::size_t>(primarySlot)] : nullptr;
}

const TextureData* Quad::secondary() const {
    return inRange(secondarySlot, textures.size()) ? &textures[static_cast<std::size_t>(secondarySlot)]
                                                   : nullptr;
}

void Quad::addTexture() {
    textures.push_back(TextureData{0.0, 0, defaultTextureName});
}

void Quad::removeTexture(const TextureData& entry) {
    if (textures.size() < 2) return;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        // Compared by address, so entries with equal names are told apart; a copy of an entry
        // matches nothing.
        if (&textures[i] != &entry) continue;
        textures.erase(textures.begin() + static_cast<std::ptrdiff_t>(i));
        // With primarySlot 2, removing entry 0 gives 1, the same texture; removing entry 2 itself
        // also gives 1, its predecessor.
        if (primarySlot >= static_cast<int>(i) && primarySlot > 0) --primarySlot;
        deriveSecondarySlot();
        return;
    }
}

void Quad::deriveSecondarySlot() {
    const int count = static_cast<int>(textures.size());
    if (count > 1)
        secondarySlot = primarySlot < count - 1 ? primarySlot + 1 : 0;
    else
        secondarySlot = 0;
}

void Quad::cycleSlots() {
    // With three textures, slots 1 and 2 become 2 and 0.
    primarySlot = secondarySlot;
    secondarySlot = primarySlot + 1 < static_cast<int>(textures.size()) ? primarySlot + 1 : 0;
}
