#pragma once
#include <memory>
#include <string>
#include <vector>

class StripUpload;
struct AssetEntry;
struct Texture;
struct TextureSource;

// Makes texture records from the files of one asset (TextureSource) and gives them their GL names.
// Needs a current GL context.
class TextureLoader {
public:
    // Null when the asset is not usable (TextureSource::read) or its image is too large for GL, which is
    // reported on standard error with the file's name.
    static std::unique_ptr<Texture> load(const AssetEntry& entry);
    // GL's largest texture side, the bound the image reads are given (TextureSource::read).
    static int largestSide();
    // The same for an asset already read (on another thread, say).
    static std::unique_ptr<Texture> load(const AssetEntry& entry, const TextureSource& source);
    // The GL texture (RGBA, linear filtering, clamped to the edges) and the coordinate buffer.
    static std::unique_ptr<Texture> upload(const TextureSource& source);
    // A mirror's record (TextureSource::mirroredRecord) on the GL image of `of`, with coordinates of its
    // own that flip each cell; null when the sheets do not match.
    static std::unique_ptr<Texture> mirror(const Texture& of, const std::string& ofName,
                                           const TextureSource& source);
    // The upload of a streamed image into a GL texture made now at its full size, a strip at a time;
    // one that ends at once, the reason reported, when the image is too large for GL.
    static std::unique_ptr<StripUpload> beginStrips(const AssetEntry& entry, const TextureSource& source);
    // Deletes the record's GL objects, but a shared image (imageOf), which its owner deletes.
    static void release(Texture& texture);

    // The coordinate buffer of the record's cells.
    static void uploadCoords(Texture& texture, const std::vector<float>& coords);
};
