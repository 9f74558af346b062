#pragma once
#include <memory>
#include <optional>

#include "graphics/FrameSheet.h"
#include "graphics/RgbaImage.h"

struct AssetEntry;
struct Texture;

// One asset's two files, read and checked against each other before anything goes to GL: the decoded
// image (path + ".png") and its frame sheet (path + ".txt"). The texture loader uploads it; without a
// display its record alone carries what gameplay waits on (frame counts and durations).
struct TextureSource {
    RgbaImage image;
    FrameSheet sheet;

    // Nothing when the asset is not usable: an image that does not load is left out quietly; a missing,
    // unreadable or inconsistent description is reported on standard error with the file's name.
    static std::optional<TextureSource> read(const AssetEntry& entry);
    // The texture record of the sheet laid over the image, without GL names (both 0).
    std::unique_ptr<Texture> record() const;
};
