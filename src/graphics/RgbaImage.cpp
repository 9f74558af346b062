#include "graphics/RgbaImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>

namespace {
// The decoder's surface converted straight into the image's bytes. A surface with a palette is first
// expanded by SDL, which cannot convert palette indices in place; the asset images never have one.
bool convertInto(SDL_Surface* surface, RgbaImage& image) {
    const int rowBytes = surface->w * 4;
    image.width = surface->w;
    image.height = surface->h;
    image.pixels.resize(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(surface->h));
    if (SDL_LockSurface(surface) != 0) return false;
    // RGBA32 names the format whose bytes lie in memory as R, G, B, A on any byte order.
    const bool converted =
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(), rowBytes) == 0;
    SDL_UnlockSurface(surface);
    return converted;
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

// Read as a PNG whatever the file is: the asset images are PNGs, and only a PNG's size is known (checked
// by the texture source) before its pixels are.
std::optional<RgbaImage> RgbaImage::load(const std::string& path, std::string& error) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* loaded = file != nullptr ? IMG_LoadPNG_RW(file) : nullptr;
    if (file != nullptr) SDL_RWclose(file);
    if (loaded == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    if (SDL_ISPIXELFORMAT_INDEXED(loaded->format->format)) {
        SDL_Surface* expanded = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        loaded = expanded;
        if (loaded == nullptr) {
            error = SDL_GetError();
            return std::nullopt;
        }
    }
    RgbaImage image;
    const bool converted = convertInto(loaded, image);
    if (!converted) error = SDL_GetError();
    SDL_FreeSurface(loaded);
    if (!converted) return std::nullopt;
    return image;
}

bool RgbaImage::opaque() const {
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        if (pixels[alpha] != 255) return false;
    return true;
}
