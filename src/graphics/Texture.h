#pragma once
#include <string>
#include <vector>

#include "graphics/ShownArea.h"

// One loaded image in the renderer's table, with its frame sheet. The GL names belong to the record
// and are deleted when the renderer releases it.
struct Texture {
    unsigned glTexture = 0;      // the RGBA image
    unsigned texCoordBuffer = 0; // 8 floats per cell, cells row by row
    bool opaque = false;         // no pixel of the image has an alpha below 255
    bool loops = false;          // after the last frame the animation starts again at frame 0
    int frameCount = 0;
    std::vector<double> frameDurations; // seconds, frameCount entries
    // The drawn size in pixels of 256 to a world unit (the image's own divided by its scale)
    float frameWidth = 0.0f;  // drawn width / columns (integer division)
    float imageHeight = 0.0f; // the whole image
    int rows = 0;
    int columns = 0;
    // Per cell, the part that can show anything (all of it for an opaque image); none when unknown.
    std::vector<ShownArea> shownAreas;
    // 8 floats per cell, FrameSheet::cellCoords' corners of each cell in the GL image: what the coordinate
    // buffer holds. In a packed image (SheetPacking) only the part of a cell inside its shown area lies
    // in the image as the sheet has it; the rest of the cell's coordinates fall on other cells' texels.
    std::vector<float> cellCoords;
    bool packed = false;
    bool mirrored = false; // a mirror's record: its cells read their image from right to left
    // The texture whose GL image this one shows, mirrored or reversed through its own coordinates; empty
    // when the record owns its image. A mirror or a reverse never deletes the image it shares.
    std::string imageOf;

    // The height of one frame in pixels.
    float frameHeight() const { return rows > 0 ? imageHeight / static_cast<float>(rows) : 0.0f; }
};
