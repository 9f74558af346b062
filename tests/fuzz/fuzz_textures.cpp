// Frame sheet descriptions (an image's ".txt") from arbitrary bytes, read as the renderer reads them:
// parsing gives a sheet or a reason, never a crash; a sheet is laid over images it fits as the texture
// loader lays it (one pixel per cell, and a picture of patchy alpha): the record, the texture
// coordinates, the shown part of every cell, the shrinking of a one-colour image and the animation
// clock all stay within the sheet's cells and frames; a sparse picture large enough to be packed packs
// into blocks that lie apart inside the packed image and hold each cell's shown part.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "graphics/FrameRules.h"
#include "graphics/FrameSheet.h"
#include "graphics/RgbaImage.h"
#include "graphics/ShownArea.h"
#include "graphics/Texture.h"
#include "graphics/TextureData.h"
#include "graphics/TextureSource.h"

namespace {
// Alpha 0 in stripes and holes, so cells show some, all or none of themselves.
RgbaImage patchy(int width, int height) {
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* pixel = &image.pixels[4 * (static_cast<std::size_t>(y) * width + x)];
            pixel[0] = static_cast<unsigned char>(x);
            pixel[1] = static_cast<unsigned char>(y);
            pixel[2] = 90;
            pixel[3] = (x % 7 == 0 || (y / 3) % 4 == 1) ? 0 : 255;
        }
    return image;
}

// Mostly clear, with a dot every few texels: cells show small parts of themselves.
RgbaImage sparse(int width, int height) {
    RgbaImage image = patchy(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels[4 * (static_cast<std::size_t>(y) * width + x) + 3] = (x % 37 == 5 && y % 29 == 3) ? 200 : 0;
    return image;
}

RgbaImage uniform(int width, int height) {
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = static_cast<unsigned char>(i % 4 == 3 ? 255 : 40 * (i % 4));
    return image;
}

// A broken promise: the reader's, not the input's, fault.
#define check(holds)                                                                                   \
    do {                                                                                               \
        if (!(holds)) {                                                                                \
            std::fprintf(stderr, "%s:%d: %s does not hold\n", __FILE__, __LINE__, #holds);              \
            std::abort();                                                                              \
        }                                                                                              \
    } while (false)

// The animation clock at a frame's pace, all at once and not at all, past the last frame (of the first
// hundred, which is enough to loop and to stop) and round again.
void checkAnimation(const Texture& texture) {
    const int steps = 2 * std::min(texture.frameCount, 100) + 2;
    for (const double step : {1.0 / 60.0, 1e9, 0.0}) {
        TextureData clock;
        for (int i = 0; i < steps; ++i) {
            advanceAnimation(clock, texture, step);
            check(clock.frame >= 0 && clock.frame < std::max(texture.frameCount, 1));
            check(clock.elapsed >= 0.0);
        }
    }
}

void layOver(const FrameSheet& sheet, RgbaImage image) {
    std::string error;
    if (!sheet.fitsImage(image.width, image.height, error)) {
        check(!error.empty());
        return;
    }
    const int cells = sheet.rows * sheet.columns;
    const auto areas = ShownArea::ofCells(image, sheet.rows, sheet.columns);
    check(areas.size() == static_cast<std::size_t>(cells));
    for (const ShownArea& area : areas)
        if (!area.empty())
            check(area.left >= 0.0f && area.right <= 1.0f && area.top >= 0.0f && area.bottom <= 1.0f);

    TextureSource source;
    source.image = std::move(image);
    source.sheet = sheet;
    source.width = source.image.width;
    source.height = source.image.height;
    if (source.shrinkUniform()) check(source.image.width == sheet.columns && source.image.height == sheet.rows);
    const auto texture = source.record();
    check(texture->frameCount == sheet.frameCount && texture->rows == sheet.rows &&
          texture->columns == sheet.columns);
    check(texture->frameWidth >= 1.0f && texture->frameHeight() >= 1.0f);
    check(texture->frameDurations.size() == static_cast<std::size_t>(sheet.frameCount));
    checkAnimation(*texture);
}

// Every block inside the packed image and on texels of its own; the texel under each shown area's
// centre, read through the cell's packed coordinates, is the sheet's.
void checkPacking(const FrameSheet& sheet, const RgbaImage& image) {
    std::string error;
    if (!sheet.fitsImage(image.width, image.height, error)) return;
    TextureSource source;
    source.image = image;
    source.sheet = sheet;
    if (!source.packCells()) return;
    const SheetPacking& packing = *source.packing;
    check(source.image.width == packing.width && source.image.height == packing.height);
    check(static_cast<double>(packing.width) * packing.height <=
          SheetPacking::worthwhile * image.width * image.height);
    const std::size_t cells = static_cast<std::size_t>(sheet.rows) * static_cast<std::size_t>(sheet.columns);
    check(packing.blocks.size() == cells && packing.cellCoords.size() == cells * 8);
    check(source.shownAreas.size() == cells);
    std::vector<bool> taken(static_cast<std::size_t>(packing.width) * packing.height, false);
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const SheetPacking::Block& block = packing.blocks[cell];
        check(source.shownAreas[cell].empty() == (block.width == 0));
        if (block.width == 0) continue;
        check(block.toX >= 0 && block.toY >= 0 && block.toX + block.width <= packing.width &&
              block.toY + block.height <= packing.height);
        for (int y = block.toY; y < block.toY + block.height; ++y)
            for (int x = block.toX; x < block.toX + block.width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * packing.width + x;
                check(!taken[at]);
                taken[at] = true;
            }
        const ShownArea& area = source.shownAreas[cell];
        const float fx = (area.left + area.right) / 2, fy = (area.top + area.bottom) / 2;
        const float* c = &packing.cellCoords[cell * 8];
        const int px = static_cast<int>(std::floor((c[0] + (c[4] - c[0]) * fx) * packing.width));
        const int py = static_cast<int>(std::floor((c[1] + (c[3] - c[1]) * fy) * packing.height));
        const double cellWidth = static_cast<double>(image.width) / sheet.columns;
        const double cellHeight = static_cast<double>(image.height) / sheet.rows;
        const int sx = static_cast<int>(std::floor((static_cast<double>(cell % sheet.columns) + fx) * cellWidth));
        const int sy = static_cast<int>(std::floor((static_cast<double>(cell / sheet.columns) + fy) * cellHeight));
        if (px < block.toX || px >= block.toX + block.width || py < block.toY || py >= block.toY + block.height)
            check(false);
        // Rounding may put the two a texel apart where the centre falls on a texel's edge.
        const double sxExact = (static_cast<double>(cell % sheet.columns) + fx) * cellWidth;
        const double syExact = (static_cast<double>(cell / sheet.columns) + fy) * cellHeight;
        if (std::fabs(sxExact - std::round(sxExact)) < 0.01 || std::fabs(syExact - std::round(syExact)) < 0.01) continue;
        const unsigned char* inSheet = &image.pixels[4 * (static_cast<std::size_t>(std::min(sy, image.height - 1)) * image.width + std::min(sx, image.width - 1))];
        const unsigned char* inPacked = &source.image.pixels[4 * (static_cast<std::size_t>(py) * packing.width + px)];
        check(std::equal(inSheet, inSheet + 4, inPacked));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto sheet = FrameSheet::parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!sheet) {
        check(!error.empty());
        return 0;
    }
    const int cells = sheet->rows * sheet->columns;
    check(sheet->rows >= 1 && sheet->columns >= 1 && cells <= FrameSheet::maxCells);
    check(sheet->frameCount >= 1 && sheet->frameCount <= cells);
    check(sheet->frameDurations.size() == static_cast<std::size_t>(sheet->frameCount));
    for (const double duration : sheet->frameDurations)
        check(std::isfinite(duration) && duration >= 0.0);

    const auto coords = sheet->texCoords();
    check(coords.size() == static_cast<std::size_t>(cells) * 8);
    for (const float coord : coords)
        check(coord >= 0.0f && coord <= 1.0f);

    layOver(*sheet, patchy(sheet->columns, sheet->rows));
    layOver(*sheet, uniform(sheet->columns, sheet->rows));
    static const RgbaImage picture = patchy(96, 64);
    layOver(*sheet, picture);
    static const RgbaImage dots = sparse(320, 256);
    checkPacking(*sheet, dots);
    return 0;
}
