/*
 * Loads the picture before its description and gives up at the first failure, so a caller holds
 * either a matching pair or nothing; the record's numbers are then derived from that pair.
 */
#include "graphics/TextureSource.h"

#include <iostream>

#include "graphics/AssetList.h"
#include "graphics/Texture.h"

std::optional<TextureSource> TextureSource::read(const AssetEntry& entry) {
    std::string error;
    auto image = RgbaImage::load(entry.path + ".png", error);
    if (!image) return std::nullopt;
    const std::string descriptionFile = entry.path + ".txt";
    auto sheet = FrameSheet::load(descriptionFile, error);
    // A sheet that does not fit is dropped so that it takes the same reporting path as one that
    // did not load.
    if (sheet && !sheet->fitsImage(image->width, image->height, error)) sheet.reset();
    if (!sheet) {
        std::cerr << descriptionFile << ": " << error << "; texture \"" << entry.name << "\" is left out"
                  << std::endl;
        return std::nullopt;
    }
    return TextureSource{std::move(*image), std::move(*sheet)};
}

std::unique_ptr<Texture> TextureSource::record() const {
    auto texture = std::make_unique<Texture>();
    texture->loops = sheet.loops;
    texture->frameCount = sheet.frameCount;
    texture->frameDurations = sheet.frameDurations;
    // Divided as integers before the cast: 100 pixels in 3 columns give 33.
    texture->frameWidth = static_cast<float>(image.width / sheet.columns);
    texture->imageHeight = static_cast<float>(image.height);
    texture->rows = sheet.rows;
    texture->columns = sheet.columns;
    return texture;
}
