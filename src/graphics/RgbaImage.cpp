/*
 * Decodes an image file through SDL_image, converts it to RGBA bytes and copies those into a
 * vector the result owns, so no SDL surface outlives the call.
 */
#include "graphics/RgbaImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

std::optional<RgbaImage> RgbaImage::load(const std::string& path, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // RGBA32 names the format whose bytes lie in memory as R, G, B, A on any byte order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the conversion is checked, so the failure path has nothing left to release.
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    RgbaImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    image.pixels.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // Copied row by row because pitch may exceed rowBytes: a 3 pixel row has 12 bytes of pixels,
    // and any padding after them is skipped.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(image.pixels.data() + rowBytes * static_cast<std::size_t>(row),
                    static_cast<const unsigned char*>(rgba->pixels) +
                        static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}
