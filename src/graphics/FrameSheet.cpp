/*
 * Turns the text description of a sheet of animation frames into a checked layout, and works out
 * where each cell lies in texture coordinates. load hands a file's text to parse, which returns
 * either a complete sheet or nothing with the reason in error. The coordinates depend on the grid
 * alone, so fitsImage is a separate test for when the image's pixel size is known.
 */
#include "graphics/FrameSheet.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

std::optional<FrameSheet> FrameSheet::parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    FrameSheet sheet;
    int loopFlag = 0;
    if (!(in >> sheet.rows >> sheet.columns >> loopFlag >> sheet.frameCount)) {
        error = "expected rows, columns, loop flag and frame count";
        return std::nullopt;
    }
    // The sides are bounded before they are multiplied: 4096 x 4096 still fits an int, so the
    // product cannot overflow here or in the frame count test below.
    if (sheet.rows < 1 || sheet.columns < 1 || sheet.rows > maxSide || sheet.columns > maxSide ||
        sheet.rows * sheet.columns > maxCells) {
        error = "a sheet of " + std::to_string(sheet.rows) + " x " + std::to_string(sheet.columns) +
                " cells is not usable";
        return std::nullopt;
    }
    if (sheet.frameCount < 1 || sheet.frameCount > sheet.rows * sheet.columns) {
        error = std::to_string(sheet.frameCount) + " frames do not fit " + std::to_string(sheet.rows) +
                " x " + std::to_string(sheet.columns) + " cells";
        return std::nullopt;
    }
    sheet.loops = loopFlag != 0;
    // The count is at most maxCells by now, which bounds this allocation.
    sheet.frameDurations.resize(static_cast<std::size_t>(sheet.frameCount));
    for (double& duration : sheet.frameDurations) {
        if (!(in >> duration)) {
            error = "expected " + std::to_string(sheet.frameCount) + " frame durations";
            return std::nullopt;
        }
        if (!std::isfinite(duration) || duration < 0.0) {
            error = "a frame duration must be a non-negative number of seconds";
            return std::nullopt;
        }
    }
    std::string word;
    // The options may come in any order, and a repeated one overwrites the earlier value. The word
    // after mirror or reverse is taken as a name even if it is itself an option word.
    while (in >> word) {
        if (word == "scale") {
            // The range test is negated so that a NaN, which fails both comparisons, would be
            // refused too.
            if (!(in >> sheet.scale) || !(sheet.scale >= smallestScale && sheet.scale <= largestScale)) {
                error = "the scale must be a number from 1/16 to 16";
                return std::nullopt;
            }
        } else if (word == "mirror") {
            if (!(in >> sheet.mirrorOf)) {
                error = "a mirror must name the texture it mirrors";
                return std::nullopt;
            }
        } else if (word == "reverse") {
            if (!(in >> sheet.reverseOf)) {
                error = "a reverse must name the texture whose frames it plays";
                return std::nullopt;
            }
        }
    }
    if (!sheet.mirrorOf.empty() && !sheet.reverseOf.empty()) {
        error = "a texture can mirror another or reverse it, not both";
        return std::nullopt;
    }
    return sheet;
}

std::optional<FrameSheet> FrameSheet::load(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file.is_open()) {
        error = "cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which parse refuses at the first number.
    text << file.rdbuf();
    return parse(text.str(), error);
}

bool FrameSheet::fitsImage(int width, int height, std::string& error) const {
    if (columns <= width && rows <= height) return true;
    error = std::to_string(rows) + " x " + std::to_string(columns) + " cells do not fit an image of " +
            std::to_string(width) + " x " + std::to_string(height) + " pixels";
    return false;
}

std::vector<float> FrameSheet::texCoords(bool mirrored) const {
    std::vector<float> coords;
    coords.reserve(static_cast<std::size_t>(rows * columns * 8));
    for (int cell = 0; cell < rows * columns; ++cell) {
        const std::array<float, 8> corners = cellCoords(cell, rows, columns, mirrored);
        coords.insert(coords.end(), corners.begin(), corners.end());
    }
    return coords;
}

std::array<float, 8> FrameSheet::cellCoords(int cell, int rows, int columns, bool mirrored) {
    // Needs columns above 0. Cell 5 of 2 rows x 4 columns is row 1, column 1: u runs from 0.25 to
    // 0.5 and v from 0.5 to 1; mirrored, u runs from 0.5 to 0.25 and v is unchanged.
    const int r = cell / columns, c = cell % columns;
    const auto C = static_cast<float>(columns), R = static_cast<float>(rows);
    float u0 = c / C, u1 = (c + 1) / C;
    const float v0 = r / R, v1 = (r + 1) / R;
    if (mirrored) std::swap(u0, u1);
    return {u0, v0, u0, v1, u1, v1, u1, v0};
}
