#pragma once
// Writes the art table into a data folder: Assets/<name>.png (8-bit RGBA), Assets/<name>.txt (the frame
// sheet description read by the renderer), the companion file of a row that has one, and Assets/Assets.txt
// (one "Assets\<name>" token per line).

#include "ArtImage.h"

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// Empty on success, otherwise a message naming what could not be written.
std::string writeAssets(const std::filesystem::path& dataDir, const std::vector<ArtImage>& images);

// Writes the game's icon into dataDir/Icons as "ombrisle-<size>.png", one file per size; empty on
// success, otherwise a message naming what could not be written.
std::string writeIcons(const std::filesystem::path& dataDir);

// "rows columns loop frameCount d1 d2 ...", durations in seconds in their shortest exact decimal form.
std::string describe(const ArtImage& image);

// The sheet as straight (not premultiplied) RGBA bytes, rows top first.
std::vector<unsigned char> renderSheet(const ArtImage& image);

} // namespace artgen
