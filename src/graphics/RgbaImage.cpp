#include "graphics/RgbaImage.h"

#include <SDL.h>
#include <SDL_image.h>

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

std::optional<RgbaImage> RgbaImage::load(const std::string& path, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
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
