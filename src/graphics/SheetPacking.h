#pragma once
#include <optional>
#include <vector>

#include "graphics/RgbaImage.h"
#include "graphics/ShownArea.h"

// A frame sheet whose cells are mostly clear, stored as the parts of its cells that can show anything
// (their shown areas) set side by side in a smaller image. Each cell's block holds every texel a linear
// sample inside its shown area reads, and one more on each side, so a sample there reads in the packed
// image what it read in the sheet; past the sheet's edge the block repeats the edge texel, as the
// sampler clamps. Cells keep their own coordinates: the cell's corners mapped into the packed image,
// which lie outside its block wherever the cell shows nothing.
struct SheetPacking {
    // Packing is only worth it when the packed image takes at most this part of the sheet's texels.
    static constexpr double worthwhile = 0.75;

    // One cell's block: texels [fromX, fromX + width) x [fromY, fromY + height) of the sheet (they may
    // start before its edge or run past it, where the edge texel is repeated), put at (toX, toY).
    struct Block {
        int fromX = 0, fromY = 0, width = 0, height = 0;
        int toX = 0, toY = 0;
    };

    int width = 0;  // the packed image
    int height = 0;
    std::vector<Block> blocks;      // one per cell, row by row; 0 x 0 for a cell that shows nothing
    std::vector<float> cellCoords; // 8 per cell in FrameSheet::cellCoords' order, in the packed image

    // The packing of a sheet of rows x columns cells over a width x height image with these shown areas
    // (one per cell), no side of it longer than largestSide; nothing when it would not save enough.
    static std::optional<SheetPacking> plan(int width, int height, int rows, int columns,
                                            const std::vector<ShownArea>& areas, int largestSide);

    // An image of the packed size, every texel clear, to copy the sheet's rows into.
    RgbaImage blankImage() const;
    // Copies rows [top, top + count) of the sheet (RGBA, rows packed, sheetWidth x sheetHeight in all)
    // into the blocks that hold them. The sheet's rows may come in strips, in any order.
    void copyRows(int top, int count, const unsigned char* rgba, int sheetWidth, int sheetHeight,
                  RgbaImage& packed) const;
};
