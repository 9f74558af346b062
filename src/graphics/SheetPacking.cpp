#include "graphics/SheetPacking.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace {
// Sheets smaller than this many texels are left as they are: what packing saves there is not worth a
// texture laid out unlike its sheet.
constexpr long long smallestPacked = 256 * 256;

// The texels [first, last] that linear samples anywhere in [from, to] read (a sample at s reads
// floor(s - 0.5) and the texel after it), with one more on each side against the rounding of the
// interpolated coordinates.
std::pair<int, int> texelsRead(float from, float to) {
    return {static_cast<int>(std::floor(from - 0.5f)) - 1, static_cast<int>(std::floor(to - 0.5f)) + 2};
}

struct Placed {
    int width = 0, height = 0;
    std::vector<std::pair<int, int>> at; // per block
};

// Shelves of blocks, the tallest first, each shelf filled left to right up to `width`.
Placed shelve(const std::vector<SheetPacking::Block>& blocks, const std::vector<std::size_t>& order, int width) {
    Placed placed;
    placed.width = width;
    placed.at.assign(blocks.size(), {0, 0});
    int x = 0, shelfTop = 0, shelfHeight = 0;
    for (std::size_t i : order) {
        const SheetPacking::Block& block = blocks[i];
        if (block.width == 0) continue;
        if (x + block.width > width) {
            shelfTop += shelfHeight;
            x = shelfHeight = 0;
        }
        placed.at[i] = {x, shelfTop};
        x += block.width;
        shelfHeight = std::max(shelfHeight, block.height);
    }
    placed.height = shelfTop + shelfHeight;
    return placed;
}
} // namespace

std::optional<SheetPacking> SheetPacking::plan(int width, int height, int rows, int columns,
                                               const std::vector<ShownArea>& areas, int largestSide) {
    if (rows < 1 || columns < 1 || width < columns || height < rows) return std::nullopt;
    if (static_cast<long long>(width) * height < smallestPacked) return std::nullopt;
    if (areas.size() != static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)) return std::nullopt;
    const float cellWidth = static_cast<float>(width) / static_cast<float>(columns);
    const float cellHeight = static_cast<float>(height) / static_cast<float>(rows);

    SheetPacking packing;
    packing.blocks.resize(areas.size());
    long long texels = 0;
    int widest = 0;
    for (std::size_t cell = 0; cell < areas.size(); ++cell) {
        const ShownArea& area = areas[cell];
        if (area.empty()) continue;
        const float x0 = static_cast<float>(cell % static_cast<std::size_t>(columns)) * cellWidth;
        const float y0 = static_cast<float>(cell / static_cast<std::size_t>(columns)) * cellHeight;
        const auto [left, right] = texelsRead(x0 + area.left * cellWidth, x0 + area.right * cellWidth);
        const auto [top, bottom] = texelsRead(y0 + area.top * cellHeight, y0 + area.bottom * cellHeight);
        Block& block = packing.blocks[cell];
        block = {left, top, right - left + 1, bottom - top + 1, 0, 0};
        texels += static_cast<long long>(block.width) * block.height;
        widest = std::max(widest, block.width);
    }
    if (texels == 0) return std::nullopt; // nothing shows: the image is as small as it gets already
    if (widest > largestSide) return std::nullopt;

    std::vector<std::size_t> order(packing.blocks.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return packing.blocks[a].height > packing.blocks[b].height;
    });
    // A few widths around a square of the blocks' texels; the one that wastes least wins.
    std::optional<Placed> best;
    const double side = std::sqrt(static_cast<double>(texels));
    for (double stretch : {1.0, 1.05, 1.1, 1.2, 1.35, 1.5, 2.0}) {
        const int tried = std::clamp(static_cast<int>(std::ceil(side * stretch)), widest, largestSide);
        Placed placed = shelve(packing.blocks, order, tried);
        if (placed.height > largestSide) continue;
        if (!best || static_cast<long long>(placed.width) * placed.height <
                         static_cast<long long>(best->width) * best->height)
            best = std::move(placed);
    }
    if (!best || static_cast<double>(best->width) * best->height >
                     worthwhile * static_cast<double>(width) * static_cast<double>(height))
        return std::nullopt;

    packing.width = best->width;
    packing.height = best->height;
    packing.cellCoords.assign(areas.size() * 8, 0.0f);
    const auto W = static_cast<float>(packing.width), H = static_cast<float>(packing.height);
    for (std::size_t cell = 0; cell < areas.size(); ++cell) {
        Block& block = packing.blocks[cell];
        if (block.width == 0) continue;
        std::tie(block.toX, block.toY) = best->at[cell];
        // A sheet position s lands at s - from + to in the packed image.
        const float x0 = static_cast<float>(cell % static_cast<std::size_t>(columns)) * cellWidth;
        const float y0 = static_cast<float>(cell / static_cast<std::size_t>(columns)) * cellHeight;
        const float u0 = (x0 - static_cast<float>(block.fromX - block.toX)) / W;
        const float u1 = (x0 + cellWidth - static_cast<float>(block.fromX - block.toX)) / W;
        const float v0 = (y0 - static_cast<float>(block.fromY - block.toY)) / H;
        const float v1 = (y0 + cellHeight - static_cast<float>(block.fromY - block.toY)) / H;
        const float corners[8] = {u0, v0, u0, v1, u1, v1, u1, v0};
        std::copy(std::begin(corners), std::end(corners), packing.cellCoords.begin() + static_cast<std::ptrdiff_t>(cell * 8));
    }
    return packing;
}

RgbaImage SheetPacking::blankImage() const {
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    return image;
}

void SheetPacking::copyRows(int top, int count, const unsigned char* rgba, int sheetWidth, int sheetHeight,
                            RgbaImage& packed) const {
    if (sheetWidth < 1 || sheetHeight < 1 || packed.width != width || packed.height != height) return;
    for (const Block& block : blocks) {
        if (block.width == 0) continue;
        // The block's columns inside the sheet are one run; those past either edge repeat the edge.
        const int inFrom = std::clamp(block.fromX, 0, sheetWidth - 1);
        const int inTo = std::clamp(block.fromX + block.width - 1, 0, sheetWidth - 1);
        for (int y = block.fromY; y < block.fromY + block.height; ++y) {
            const int sheetRow = std::clamp(y, 0, sheetHeight - 1);
            if (sheetRow < top || sheetRow >= top + count) continue;
            const unsigned char* from = rgba + 4 * static_cast<std::size_t>(sheetRow - top) * sheetWidth;
            unsigned char* to = packed.pixels.data() +
                                4 * (static_cast<std::size_t>(block.toY + y - block.fromY) * width + block.toX);
            for (int x = block.fromX; x < inFrom; ++x, to += 4)
                std::memcpy(to, from + 4 * inFrom, 4);
            const int run = inTo - inFrom + 1;
            std::memcpy(to, from + 4 * static_cast<std::size_t>(inFrom), 4 * static_cast<std::size_t>(run));
            to += 4 * run;
            for (int x = inTo + 1; x < block.fromX + block.width; ++x, to += 4)
                std::memcpy(to, from + 4 * inTo, 4);
        }
    }
}
