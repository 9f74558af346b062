#pragma once
#include <memory>

struct AssetEntry;
struct FrameSheet;
struct RgbaImage;
struct Texture;

// Makes texture records from the files of one asset: its image (path + ".png") and its description
// (path + ".txt"). Needs a current GL context.
class TextureLoader {
public:
    // Null when the asset is not usable: an image that does not load is left out quietly; a missing,
    // unreadable or inconsistent description, or an image too large for GL, is reported on standard
    // error with the file's name.
    static std::unique_ptr<Texture> load(const AssetEntry& entry);
    // The GL texture (RGBA, linear filtering, clamped to the edges) and the coordinate buffer.
    static std::unique_ptr<Texture> upload(const RgbaImage& image, const FrameSheet& sheet);
    // Deletes the record's GL objects.
    static void release(Texture& texture);
};
