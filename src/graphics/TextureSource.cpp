#include "graphics/TextureSource.h"

#include <cmath>
#include <iostream>

#include "graphics/AssetList.h"
#include "graphics/PngRows.h"
#include "graphics/Texture.h"

std::string TextureSource::tooLarge(const AssetEntry& entry, long long width, long long height, int largest) {
    return entry.path + ".png: " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels exceed the largest texture of " + std::to_string(largest) + "; texture \"" + entry.name +
           "\" is left out";
}

std::optional<TextureSource> TextureSource::read(const AssetEntry& entry, int largestSide) {
    const std::string imageFile = entry.path + ".png";
    unsigned width = 0, height = 0;
    const auto largest = static_cast<unsigned>(largestSide);
    if (RgbaImage::pngSize(imageFile, width, height) && (width > largest || height > largest)) {
        std::cerr << tooLarge(entry, width, height, largestSide) << std::endl;
        return std::nullopt;
    }
    std::string error;
    const std::string descriptionFile = entry.path + ".txt";
    auto sheet = FrameSheet::load(descriptionFile, error);
    // A mirror shows another texture's image: its own file is not decoded.
    if (sheet && !sheet->mirrorOf.empty()) return TextureSource{RgbaImage(), std::move(*sheet)};
    const bool streamed = 4ull * width * height >= streamedBytes && PngRows::fits(imageFile);
    std::optional<RgbaImage> image;
    if (streamed) {
        image = RgbaImage();
        image->width = static_cast<int>(width);
        image->height = static_cast<int>(height);
    } else {
        image = RgbaImage::load(imageFile, error);
    }
    if (!image) return std::nullopt;
    if (sheet && !sheet->fitsImage(image->width, image->height, error)) sheet.reset();
    if (!sheet) {
        std::cerr << descriptionFile << ": " << error << "; texture \"" << entry.name << "\" is left out"
                  << std::endl;
        return std::nullopt;
    }
    TextureSource source{std::move(*image), std::move(*sheet)};
    source.width = static_cast<int>(std::lround(source.image.width / source.sheet.scale));
    source.height = static_cast<int>(std::lround(source.image.height / source.sheet.scale));
    source.streamed = streamed;
    if (!streamed) source.shrinkUniform();
    return source;
}

bool TextureSource::shrinkUniform() {
    const auto& pixels = image.pixels;
    if (pixels.size() < 4 || sheet.columns <= 0 || sheet.rows <= 0) return false;
    for (std::size_t i = 4; i < pixels.size(); ++i)
        if (pixels[i] != pixels[i % 4]) return false;
    const unsigned char colour[4] = {pixels[0], pixels[1], pixels[2], pixels[3]};
    RgbaImage shrunk;
    shrunk.width = sheet.columns;
    shrunk.height = sheet.rows;
    shrunk.pixels.resize(static_cast<std::size_t>(shrunk.width) * static_cast<std::size_t>(shrunk.height) *
                         4);
    for (std::size_t i = 0; i < shrunk.pixels.size(); ++i)
        shrunk.pixels[i] = colour[i % 4];
    image = std::move(shrunk);
    return true;
}

std::unique_ptr<Texture> TextureSource::mirroredRecord(const Texture& of, const std::string& ofName) const {
    if (of.rows != sheet.rows || of.columns != sheet.columns || of.frameCount < sheet.frameCount)
        return nullptr;
    auto texture = record();
    texture->frameWidth = of.frameWidth;
    texture->imageHeight = of.imageHeight;
    texture->opaque = of.opaque;
    texture->shownAreas.clear();
    for (const ShownArea& area : of.shownAreas)
        texture->shownAreas.push_back(ShownArea{1.0f - area.right, area.top, 1.0f - area.left, area.bottom});
    texture->imageOf = ofName;
    return texture;
}

std::unique_ptr<Texture> TextureSource::record() const {
    auto texture = std::make_unique<Texture>();
    texture->loops = sheet.loops;
    texture->frameCount = sheet.frameCount;
    texture->frameDurations = sheet.frameDurations;
    texture->frameWidth = static_cast<float>(width / sheet.columns);
    texture->imageHeight = static_cast<float>(height);
    texture->rows = sheet.rows;
    texture->columns = sheet.columns;
    return texture;
}
