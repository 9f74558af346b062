#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Leaves new elements uninitialised: the decoded pixels overwrite every byte, so filling them with zeros
// first would only cost a pass over the whole image.
template <typename T> struct UninitialisedAllocator : std::allocator<T> {
    template <typename U> struct rebind { using other = UninitialisedAllocator<U>; };
    UninitialisedAllocator() = default;
    template <typename U> UninitialisedAllocator(const UninitialisedAllocator<U>&) {}
    template <typename U> void construct(U* p) { ::new (static_cast<void*>(p)) U; }
    template <typename U, typename... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// A decoded image as the texture upload takes it: 4 bytes per pixel in R, G, B, A order, rows packed
// without padding, top row first. Any pixel format the file has is converted on loading: a PNG as it is
// decoded, into `pixels` directly; another format in the one copy from the decoder's surface.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char, UninitialisedAllocator<unsigned char>> pixels;

    // Nothing when the file cannot be read as a PNG image; error then holds the decoder's reason.
    static std::optional<RgbaImage> load(const std::string& path, std::string& error);
    // The width and height a PNG file's header gives, read without decoding anything: the first 24
    // bytes of the file. False when the file does not begin as a PNG.
    static bool pngSize(const std::string& path, unsigned& width, unsigned& height);
    // No pixel has an alpha below 255: the image drawn at full opacity covers what lies under it.
    bool opaque() const;
};
