#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

// The frame layout of one image, read from its description file (the image's path + ".txt"): white
// space separated rows, columns, loop flag (non-zero loops), frame count, then one duration in seconds
// per frame, then optionally the word "scale" and the image's scale, and either the word "mirror" and the
// name of the texture whose image this one is, flipped left to right, or the word "reverse" and the name
// of the texture whose frames this one plays last to first. Frames are numbered row by row from the
// top-left cell.
struct FrameSheet {
    // Bounds past which a description is taken for a mistake rather than art.
    static constexpr int maxSide = 4096;
    static constexpr int maxCells = 16384;

    int rows = 0;
    int columns = 0;
    bool loops = false;
    int frameCount = 0;
    std::vector<double> frameDurations; // frameCount entries, seconds
    // Pixels of the image per pixel of the size it is drawn at (256 to a world unit at size 1): below 1
    // for art stored smaller than it is drawn, which the linear filter then enlarges.
    double scale = 1.0;
    static constexpr double smallestScale = 1.0 / 16, largestScale = 16;
    // A texture whose image this one shows flipped left to right, cell by cell; empty for an image of
    // its own. The renderer then shares that texture's pixels instead of decoding this image's file.
    std::string mirrorOf;
    // A texture whose image this one shows with its frames in reverse order: frame i is that texture's
    // frame (its frame count - 1 - i). Empty for an image of its own.
    std::string reverseOf;
    // The texture whose image this one shows, mirrored or reversed; empty for an image of its own.
    const std::string& imageOwner() const { return mirrorOf.empty() ? reverseOf : mirrorOf; }

    // The description, or nothing with a reason in error when a number is missing, negative or absurd,
    // or when there are more frames than cells, or when a sheet both mirrors and reverses. Words after the
    // durations are ignored, but for a scale, a mirror and a reverse.
    static std::optional<FrameSheet> parse(const std::string& text, std::string& error);
    static std::optional<FrameSheet> load(const std::string& path, std::string& error);

    // Whether every cell is at least one pixel of an image of this size; the reason in error otherwise.
    bool fitsImage(int width, int height, std::string& error) const;

    // 8 floats per cell, cells row by row: (u, v) of the top-left, bottom-left, bottom-right and top-right
    // corners, the order of the unit quad's vertices; v = 0 is the top of the image.
    // Mirrored, each cell's left and right edges swap places.
    std::vector<float> texCoords(bool mirrored = false) const;
    // The 8 floats of one cell, in that order; mirrored, the left corners take the right ones' u and the
    // other way round.
    static std::array<float, 8> cellCoords(int cell, int rows, int columns, bool mirrored = false);
};
