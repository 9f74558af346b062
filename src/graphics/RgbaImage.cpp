#include "graphics/RgbaImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstdio>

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
    if (hasPngSignature(path)) {
        RgbaImage image;
        if (!loadPng(path, image, error)) return std::nullopt;
        return image;
    }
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
