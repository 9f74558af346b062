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
    std::vector<ShownArea> areas;
    if (rows < 1 || columns < 1 || image.width < 1 || image.height < 1) return areas;
    areas.reserve(static_cast<std::size_t>(rows * columns));
    const float cellWidth = static_cast<float>(image.width) / static_cast<float>(columns);
    const float cellHeight = static_cast<float>(image.height) / static_cast<float>(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const float x0 = static_cast<float>(c) * cellWidth, x1 = x0 + cellWidth;
            const float y0 = static_cast<float>(r) * cellHeight, y1 = y0 + cellHeight;
            // Texels a sample inside the cell can read: the linear filter reaches half a texel past
            // the cell's edges, into its neighbours.
            const int left = std::max(0, static_cast<int>(std::floor(x0 - 0.5f)));
            const int right = std::min(image.width - 1, static_cast<int>(std::ceil(x1 + 0.5f)));
            const int top = std::max(0, static_cast<int>(std::floor(y0 - 0.5f)));
            const int bottom = std::min(image.height - 1, static_cast<int>(std::ceil(y1 + 0.5f)));
            Span across{right + 1, left - 1}, down{bottom + 1, top - 1};
            for (int y = top; y <= bottom; ++y) {
                const unsigned char* row = &image.pixels[4 * static_cast<std::size_t>(y) * image.width];
                for (int x = left; x <= right; ++x) {
                    if (row[4 * x + 3] == 0) continue;
                    across = {std::min(across.low, x), std::max(across.high, x)};
                    down = {std::min(down.low, y), std::max(down.high, y)};
                }
            }
            const auto [l, rgt] = fractions(across, x0, x1);
            const auto [t, b] = fractions(down, y0, y1);
            areas.push_back(ShownArea{l, t, rgt, b});
        }
    return areas;
}
