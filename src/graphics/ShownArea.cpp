#include "graphics/ShownArea.h"

#include <algorithm>
#include <cmath>

namespace {
// The texels of the range [first, last] on one axis whose alpha is not 0, as their lowest and highest
// index; low > high when there is none.
struct Span {
    int low, high;
};

// A sample at position s (texels, from the image's edge) reads the texels floor(s - 0.5) and the one
// after it, so only samples in (low - 0.5, high + 1.5) can see a texel of the span. The area keeps half a
// texel more on each side, against the rounding of the interpolated coordinates.
constexpr float reach = 1.0f;

// One axis of a cell spanning [start, end) texels: the fractions of it that samples of the span reach.
std::pair<float, float> fractions(Span span, float start, float end) {
    if (span.low > span.high) return {1.0f, 0.0f};
    const float from = std::max(start, static_cast<float>(span.low) - reach);
    const float to = std::min(end, static_cast<float>(span.high) + 1.0f + reach);
    return {(from - start) / (end - start), (to - start) / (end - start)};
}
} // namespace

std::vector<ShownArea> ShownArea::ofCells(const RgbaImage& image, int rows, int columns) {
    Scan scan(image.width, image.height, rows, columns);
    scan.addRows(0, image.height, image.pixels.data());
    return scan.areas();
}

// Each cell's texel range (the cell's edges widened by the half texel the linear filter reaches into its
// neighbours) is fixed by the sizes alone, so rows can be taken in any strips, in order or not.
ShownArea::Scan::Scan(int width, int height, int rows, int columns)
    : width(width), height(height), rows(rows), columns(columns) {
    if (rows < 1 || columns < 1 || width < 1 || height < 1) return;
    cellWidth = static_cast<float>(width) / static_cast<float>(columns);
    cellHeight = static_cast<float>(height) / static_cast<float>(rows);
    for (int c = 0; c < columns; ++c) {
        const float x0 = static_cast<float>(c) * cellWidth, x1 = x0 + cellWidth;
        firstColumn.push_back(std::max(0, static_cast<int>(std::floor(x0 - 0.5f))));
        lastColumn.push_back(std::min(width - 1, static_cast<int>(std::ceil(x1 + 0.5f))));
    }
    for (int r = 0; r < rows; ++r) {
        const float y0 = static_cast<float>(r) * cellHeight, y1 = y0 + cellHeight;
        firstRow.push_back(std::max(0, static_cast<int>(std::floor(y0 - 0.5f))));
        lastRow.push_back(std::min(height - 1, static_cast<int>(std::ceil(y1 + 0.5f))));
    }
    const std::size_t cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
    across.assign(cells, Extent{width, -1});
    down.assign(cells, Extent{height, -1});
}

void ShownArea::Scan::addRows(int top, int count, const unsigned char* rgba) {
    if (firstRow.empty()) return;
    for (int i = 0; i < count; ++i) {
        const int y = top + i;
        if (y < 0 || y >= height) continue;
        const unsigned char* row = rgba + 4 * static_cast<std::size_t>(i) * static_cast<std::size_t>(width);
        for (int r = 0; r < rows; ++r) {
            if (y < firstRow[r] || y > lastRow[r]) continue;
            for (int c = 0; c < columns; ++c) {
                const std::size_t cell = static_cast<std::size_t>(r) * columns + c;
                for (int x = firstColumn[c]; x <= lastColumn[c]; ++x) {
                    if (row[4 * x + 3] == 0) continue;
                    across[cell] = {std::min(across[cell].low, x), std::max(across[cell].high, x)};
                    down[cell] = {std::min(down[cell].low, y), std::max(down[cell].high, y)};
                }
            }
        }
    }
}

std::vector<ShownArea> ShownArea::Scan::areas() const {
    std::vector<ShownArea> result;
    if (firstRow.empty()) return result;
    result.reserve(across.size());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const std::size_t cell = static_cast<std::size_t>(r) * columns + c;
            const float x0 = static_cast<float>(c) * cellWidth, y0 = static_cast<float>(r) * cellHeight;
            const auto [l, rgt] = fractions(Span{across[cell].low, across[cell].high}, x0, x0 + cellWidth);
            const auto [t, b] = fractions(Span{down[cell].low, down[cell].high}, y0, y0 + cellHeight);
            result.push_back(ShownArea{l, t, rgt, b});
        }
    return result;
}
