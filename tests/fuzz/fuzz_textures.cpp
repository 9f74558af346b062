// Frame sheet descriptions (an image's ".txt") from arbitrary bytes, read as the renderer reads them:
// parsing gives a sheet or a reason, never a crash; a sheet is laid over images it fits as the texture
// loader lays it (one pixel per cell, and a picture of patchy alpha): the record, the texture
// coordinates, the shown part of every cell, the shrinking of a one-colour image and the animation
// clock all stay within the sheet's cells and frames.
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

    TextureSource source{std::move(image), sheet};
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
    return 0;
}
