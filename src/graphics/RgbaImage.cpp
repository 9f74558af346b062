#include "graphics/RgbaImage.h"

#include <png.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace {
bool hasPngSignature(const std::string& path) {
    unsigned char signature[8] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    const bool read = std::fread(signature, 1, sizeof signature, file) == sizeof signature;
    std::fclose(file);
    return read && png_sig_cmp(signature, 0, sizeof signature) == 0;
}

// libpng decodes a PNG straight into the image's bytes, whatever its colour type, so the image exists
// once; through the image library it would exist twice while it is converted, a decoder's surface and
// its copy (for the largest sheets tens of megabytes more at the peak).
bool loadPng(const std::string& path, RgbaImage& image, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        error = png.message;
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
        error = png.message;
        png_image_free(&png);
        return false;
    }
    return true;
}

} // namespace

// The signature, then the first chunk, which must be the header: its length (13), "IHDR", then the width
// and the height as big-endian 32-bit numbers.
bool RgbaImage::pngSize(const std::string& path, unsigned& width, unsigned& height) {
    static constexpr unsigned char start[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    std::array<unsigned char, 24> head{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    if (std::memcmp(head.data(), start, sizeof start) != 0) return false;
    const auto bigEndian = [&](std::size_t at) {
        return unsigned(head[at]) << 24 | unsigned(head[at + 1]) << 16 | unsigned(head[at + 2]) << 8 |
               unsigned(head[at + 3]);
    };
    width = bigEndian(16);
    height = bigEndian(20);
    return true;
}

// Only a PNG is read: the asset images are PNGs, and only a PNG's size is known (checked by the texture
// source) before its pixels are, so a file of another kind is refused rather than decoded unchecked.
std::optional<RgbaImage> RgbaImage::load(const std::string& path, std::string& error) {
    if (!hasPngSignature(path)) {
        error = "not a PNG image";
        return std::nullopt;
    }
    RgbaImage image;
    if (!loadPng(path, image, error)) return std::nullopt;
    return image;
}

bool RgbaImage::opaque() const {
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        if (pixels[alpha] != 255) return false;
    return true;
}
