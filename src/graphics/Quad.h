#pragma once
#include <string>
#include <vector>

#include "core/Point.h"
#include "graphics/TextureData.h"

// One textured rectangle of a sprite, placed and turned relative to the entity. It shows the texture at
// primarySlot (texture unit 0); the one at secondarySlot is what the telescope reveals (unit 1). Angles
// are degrees; about (0, 0, -1) for the z rotations, so positive turns clockwise on screen.
struct Quad {
    static constexpr const char* defaultTextureName = "default";

    // A quad with one TextureData named "default": what the sprite starts with and "Add Quad" appends.
    static Quad makeDefault();

    Point offset{0, 0, 0, 1}; // world units before the transform's sizes are applied
    float spriteRotationZ = 0.0f;
    float spriteRotationY = 0.0f;
    float spriteRotationX = 0.0f;
    int primarySlot = 0;
    int secondarySlot = 0;
    float localRotationX = 0.0f;
    float localRotationY = 0.0f;
    float localRotationZ = 0.0f;
    std::vector<TextureData> textures;

    // The entry at primarySlot or secondarySlot; nullptr when the slot is out of range.
    TextureData* primary();
    const TextureData* primary() const;
    const TextureData* secondary() const;

    // Appends a TextureData named "default".
    void addTexture();
    // Removes the given entry of this quad (found by identity); a quad keeps its last entry. The slots
    // stay valid: primarySlot moves down with the entries after the removed one, secondarySlot is derived
    // again from it.
    void removeTexture(const TextureData& entry);
    // The entry after the primary one, wrapping to 0; 0 when there is at most one entry.
    void deriveSecondarySlot();
    // The telescope click: show the secondary texture and offer the next one.
    void cycleSlots();
};
