#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "graphics/FrameSheet.h"
#include "graphics/RgbaImage.h"
#include "graphics/SheetPacking.h"
#include "graphics/ShownArea.h"

struct AssetEntry;
struct Texture;

// One asset's two files, read and checked against each other before anything goes to GL: the decoded
// image (path + ".png") and its frame sheet (path + ".txt"). The texture loader uploads it; without a
// display its record alone carries what gameplay waits on (frame counts and durations).
//
// An image of one colour throughout (the blanks that hide a door or stand in for a picture) is stored
// as one pixel per cell: sampled anywhere it gives that colour, so it looks the same at any size, and a
// 2048 x 512 blank costs 4 MB no more. The quads keep the file's size in pixels (width, height).
struct TextureSource {
    RgbaImage image;
    FrameSheet sheet;
    // The size a quad is drawn at, in pixels of 256 to a world unit: the image file's pixels divided by
    // the sheet's scale.
    int width = 0;
    int height = 0;
    // The pixels are left in the file, to be read a strip of rows at a time as they are uploaded
    // (StripUpload): image has the file's size and no pixels. So are large images read that PngRows
    // takes, so that no image of that size is ever held twice, decoded and in GL, at the same moment.
    bool streamed = false;
    static constexpr std::size_t streamedBytes = std::size_t{8} << 20; // 4 bytes per pixel, and more

    // Filled in when the image was examined as it was read (examined): whether it is opaque, and its
    // cells' shown areas, as the loader would find them in the sheet's own pixels. A sheet whose cells
    // are mostly clear is then packed: image holds only its cells' shown parts (see SheetPacking), and
    // packing says where each cell lies in it.
    bool examined = false;
    bool opaque = false;
    std::vector<ShownArea> shownAreas;
    std::optional<SheetPacking> packing;

    // The largest side read when the renderer has not said what its GL takes (without a display): what
    // Mesa's software GL gives. An image past it would be refused by the upload anyway.
    static constexpr int defaultLargestSide = 16384;

    // Nothing when the asset is not usable: an image that does not load is left out quietly; a missing,
    // unreadable or inconsistent description is reported on standard error with the file's name, and so
    // is an image whose header gives a side longer than largestSide pixels, before any of it is decoded
    // (a damaged or hostile header can claim gigabytes). A mirror's description alone is read, its image
    // left empty. A large image is checked and described but not decoded (streamed).
    static std::optional<TextureSource> read(const AssetEntry& entry, int largestSide = defaultLargestSide);
    // The line reported for an image of width x height pixels that GL cannot hold as one texture.
    static std::string tooLarge(const AssetEntry& entry, long long width, long long height, int largest);
    // The texture record of the sheet laid over the image, without GL names (both 0).
    std::unique_ptr<Texture> record() const;
    // For a mirror (sheet.mirrorOf), the record of the sheet laid over the image of `of`, the texture
    // named ofName, flipped: its size, and its cells' coordinates and shown areas mirrored; without GL
    // names. For a reverse (sheet.reverseOf), the same unflipped, with its frames' cells those of `of`'s
    // frames last to first. Null when the sheet's cells are not those of `of`, or when it has more
    // frames than `of`.
    std::unique_ptr<Texture> mirroredRecord(const Texture& of, const std::string& ofName) const;
    // The image as one pixel per cell when every pixel has the same colour; false, changing nothing,
    // otherwise.
    bool shrinkUniform();
    // Examines the decoded image and packs it when that is worthwhile; true when it was packed.
    bool packCells(int largestSide = defaultLargestSide);
    // The same for a streamed image, read from its file a strip of rows at a time: a packed image is
    // held decoded and no longer streamed. One that does not pack, or a file that cannot be read to its
    // end, stays streamed (the upload reports a damaged file), with nothing examined.
    bool packStreamed(const std::string& imageFile, int largestSide = defaultLargestSide);
};
