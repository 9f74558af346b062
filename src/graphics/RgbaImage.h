#pragma once
#include <optional>
#include <string>
#include <vector>

// A decoded image as the texture upload takes it: 4 bytes per pixel in R, G, B, A order, rows packed
// without padding, top row first. Any pixel format the file has is converted on loading.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;

    // Nothing when the file cannot be read as an image; error then holds the decoder's reason.
    static std::optional<RgbaImage> load(const std::string& path, std::string& error);
};
