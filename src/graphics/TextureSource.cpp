/*
 * Turns an asset's image and description into a TextureSource, and that into a Texture record,
 * without touching GL. read checks the size in the header, then the description, and then decodes
 * the image or, for a streamed one, notes its size alone; after that it tries to make the image
 * smaller by shrinking or packing. Packing replaces image and sets packing together, because
 * record takes the cells' coordinates from packing when there is one. mirroredRecord starts from
 * record and then takes all that depends on the image from the other texture's record.
 */
#include "graphics/TextureSource.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "graphics/AssetList.h"
#include "graphics/PngRows.h"
#include "graphics/Texture.h"

std::string TextureSource::tooLarge(const AssetEntry& entry, long long width, long long height, int largest) {
    return entry.path + ".png: " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels exceed the largest texture of " + std::to_string(largest) + "; texture \"" + entry.name +
           "\" is left out";
}

namespace {
// Leaves the drawn size at 0 and nothing examined; read fills these in later, except for a mirror
// or reverse, which it returns as it is.
TextureSource madeOf(RgbaImage image, FrameSheet sheet) {
    TextureSource source;
    source.image = std::move(image);
    source.sheet = std::move(sheet);
    return source;
}
} // namespace

std::optional<TextureSource> TextureSource::read(const AssetEntry& entry, int largestSide) {
    const std::string imageFile = entry.path + ".png";
    unsigned width = 0, height = 0;
    const auto largest = static_cast<unsigned>(largestSide);
    if (RgbaImage::pngSize(imageFile, width, height) && (width > largest || height > largest)) {
        std::cerr << tooLarge(entry, width, height, largestSide) << std::endl;
        return std::nullopt;
    }
    std::string error;
    const std::string descriptionFile = entry.path + ".txt";
    // A failure here is not reported yet: if the image does not load either, the asset is left out
    // quietly, so the report waits until after that check.
    auto sheet = FrameSheet::load(descriptionFile, error);
    // A mirror or a reverse shows another texture's image: its own file is not decoded.
    if (sheet && !sheet->imageOwner().empty()) return madeOf(RgbaImage(), std::move(*sheet));
    // The size test comes first, so small files are not opened for the PngRows check. At 4 bytes
    // per pixel, 2048 x 1024 makes 8388608 bytes and just reaches streamedBytes.
    const bool streamed = 4ull * width * height >= streamedBytes && PngRows::fits(imageFile);
    std::optional<RgbaImage> image;
    if (streamed) {
        image = RgbaImage();
        image->width = static_cast<int>(width);
        image->height = static_cast<int>(height);
    } else {
        image = RgbaImage::load(imageFile, error);
    }
    if (!image) return std::nullopt;
    // Dropping the sheet sends a misfit down the same report as a description that did not load.
    if (sheet && !sheet->fitsImage(image->width, image->height, error)) sheet.reset();
    if (!sheet) {
        std::cerr << descriptionFile << ": " << error << "; texture \"" << entry.name << "\" is left out"
                  << std::endl;
        return std::nullopt;
    }
    TextureSource source = madeOf(std::move(*image), std::move(*sheet));
    // The drawn size must be taken before shrinkUniform, which cuts image down to one pixel per
    // cell. A file 512 pixels wide at scale 2 is drawn 256 wide, whatever image holds afterwards.
    source.width = static_cast<int>(std::lround(source.image.width / source.sheet.scale));
    source.height = static_cast<int>(std::lround(source.image.height / source.sheet.scale));
    source.streamed = streamed;
    if (streamed) {
        source.packStreamed(imageFile, largestSide);
    } else {
        source.shrinkUniform();
        source.packCells(largestSide);
    }
    return source;
}

bool TextureSource::shrinkUniform() {
    const auto& pixels = image.pixels;
    if (pixels.size() < 4 || sheet.columns <= 0 || sheet.rows <= 0) return false;
    // Compares each byte with the same channel of the first pixel: byte 6, a blue, with byte 2.
    for (std::size_t i = 4; i < pixels.size(); ++i)
        if (pixels[i] != pixels[i % 4]) return false;
    const unsigned char colour[4] = {pixels[0], pixels[1], pixels[2], pixels[3]};
    RgbaImage shrunk;
    shrunk.width = sheet.columns;
    shrunk.height = sheet.rows;
    shrunk.pixels.resize(static_cast<std::size_t>(shrunk.width) * static_cast<std::size_t>(shrunk.height) *
                         4);
    for (std::size_t i = 0; i < shrunk.pixels.size(); ++i)
        shrunk.pixels[i] = colour[i % 4];
    image = std::move(shrunk);
    return true;
}

bool TextureSource::packCells(int largestSide) {
    // Set even when nothing is packed, so that record passes on the opacity and areas found here.
    // An opaque image leaves shownAreas empty, which the renderer's picking takes as the whole
    // quad.
    examined = true;
    opaque = image.opaque();
    shownAreas.clear();
    if (opaque) return false;
    shownAreas = ShownArea::ofCells(image, sheet.rows, sheet.columns);
    auto plan = SheetPacking::plan(image.width, image.height, sheet.rows, sheet.columns, shownAreas, largestSide);
    if (!plan) return false;
    RgbaImage packed = plan->blankImage();
    // The decoded image goes through as a single strip from row 0. It must stay in place until the
    // copy is done, so image is replaced afterwards.
    plan->copyRows(0, image.height, image.pixels.data(), image.width, image.height, packed);
    image = std::move(packed);
    packing = std::move(plan);
    return true;
}

namespace {
constexpr std::size_t stripBytes = std::size_t{1} << 20;

// Reads the whole file a strip of rows at a time, handing each strip on; false when the file is not the
// size it was described at or cannot be read to its end.
template <typename Take> bool readStrips(const std::string& imageFile, const RgbaImage& described, Take take) {
    PngRows rows(imageFile);
    if (!rows.ok() || rows.width() != described.width || rows.height() != described.height) return false;
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(described.width);
    // A row of 4096 pixels takes 16384 bytes, so a strip has 64 rows; a row longer than stripBytes
    // still gets a strip of one.
    const int stripRows = static_cast<int>(std::max<std::size_t>(1, stripBytes / rowBytes));
    std::vector<unsigned char> strip;
    while (rows.rowsRead() < described.height) {
        const int top = rows.rowsRead();
        // The last strip may be shorter: 100 rows at 64 a strip are read as 64 and 36.
        const int count = std::min(stripRows, described.height - top);
        strip.resize(rowBytes * static_cast<std::size_t>(count));
        // Earlier strips have already been handed on, so after a false the caller must discard
        // what it gathered from them.
        if (!rows.read(strip.data(), count)) return false;
        take(top, count, strip);
    }
    return true;
}
} // namespace

// Reads the file twice, because the plan needs the shown areas of the whole sheet before any pixel
// has its place: once to measure, once to copy. Just one strip and the packed result are held in
// memory.
bool TextureSource::packStreamed(const std::string& imageFile, int largestSide) {
    bool clear = false; // some pixel has an alpha below 255
    ShownArea::Scan scan(image.width, image.height, sheet.rows, sheet.columns);
    const bool read = readStrips(imageFile, image, [&](int top, int count, const std::vector<unsigned char>& strip) {
        // The alpha search ends at the first pixel that is not opaque, while the scan below still
        // needs every row.
        for (std::size_t alpha = 3; !clear && alpha < strip.size(); alpha += 4)
            clear = strip[alpha] != 255;
        scan.addRows(top, count, strip.data());
    });
    if (!read || !clear) return false;
    std::vector<ShownArea> areas = scan.areas();
    auto plan = SheetPacking::plan(image.width, image.height, sheet.rows, sheet.columns, areas, largestSide);
    if (!plan) return false;
    RgbaImage packed = plan->blankImage();
    const bool copied = readStrips(imageFile, image, [&](int top, int count, const std::vector<unsigned char>& strip) {
        plan->copyRows(top, count, strip.data(), image.width, image.height, packed);
    });
    if (!copied) return false;
    // The source changes from here on, after both reads have succeeded, so each earlier return
    // leaves it streamed as it was. streamed is cleared because image now holds its pixels and the
    // upload must not go back to the file.
    image = std::move(packed);
    packing = std::move(plan);
    shownAreas = std::move(areas);
    examined = true;
    opaque = false;
    streamed = false;
    return true;
}

std::unique_ptr<Texture> TextureSource::mirroredRecord(const Texture& of, const std::string& ofName) const {
    // The frame count check also keeps the reverse's index below from running under zero.
    if (of.rows != sheet.rows || of.columns != sheet.columns || of.frameCount < sheet.frameCount)
        return nullptr;
    auto texture = record();
    // A mirror as read returns it has a width and height of 0, so the sizes record computed are
    // replaced. Loops, frame count and durations stay those of its own sheet.
    texture->frameWidth = of.frameWidth;
    texture->imageHeight = of.imageHeight;
    texture->opaque = of.opaque;
    texture->packed = of.packed;
    texture->cellCoords = of.cellCoords;
    texture->shownAreas = of.shownAreas;
    if (!sheet.reverseOf.empty()) {
        // Frame i is the cell of the other's frame (its count - 1 - i); cells past the frames stay.
        const auto frames = static_cast<std::size_t>(of.frameCount);
        for (std::size_t frame = 0; frame < static_cast<std::size_t>(sheet.frameCount); ++frame) {
            // With 5 frames in the other and 3 here, frames 0, 1, 2 take its cells 4, 3, 2. The
            // copy reads from the other record because cells of this one may already be
            // overwritten.
            const std::size_t from = frames - 1 - frame;
            if ((from + 1) * 8 <= of.cellCoords.size())
                std::copy_n(of.cellCoords.begin() + static_cast<std::ptrdiff_t>(from * 8), 8,
                            texture->cellCoords.begin() + static_cast<std::ptrdiff_t>(frame * 8));
            if (from < of.shownAreas.size()) texture->shownAreas[frame] = of.shownAreas[from];
        }
        texture->imageOf = ofName;
        return texture;
    }
    for (ShownArea& area : texture->shownAreas)
        area = ShownArea{1.0f - area.right, area.top, 1.0f - area.left, area.bottom};
    // Each cell is read from right to left: its left corners take the right ones' u.
    for (std::size_t cell = 0; cell + 8 <= texture->cellCoords.size(); cell += 8) {
        // A cell is four corners of u, v; swapping the u at 0 with 6 and at 2 with 4 leaves each v
        // alone. The u values 0, 0, 0.25, 0.25 become 0.25, 0.25, 0, 0.
        float* corners = texture->cellCoords.data() + cell;
        std::swap(corners[0], corners[6]);
        std::swap(corners[2], corners[4]);
    }
    texture->mirrored = true;
    texture->imageOf = ofName;
    return texture;
}

std::unique_ptr<Texture> TextureSource::record() const {
    auto texture = std::make_unique<Texture>();
    texture->loops = sheet.loops;
    texture->frameCount = sheet.frameCount;
    texture->frameDurations = sheet.frameDurations;
    // Uses the drawn size, not image.width, which shrinking or packing may have changed.
    texture->frameWidth = static_cast<float>(width / sheet.columns);
    texture->imageHeight = static_cast<float>(height);
    texture->rows = sheet.rows;
    texture->columns = sheet.columns;
    // Without an examination the record keeps its defaults, so that unmeasured values are not
    // passed on as findings.
    if (examined) {
        texture->opaque = opaque;
        texture->shownAreas = shownAreas;
    }
    texture->packed = packing.has_value();
    // A packed image no longer has the sheet's regular grid, so its coordinates must come from the
    // packing.
    texture->cellCoords = packing ? packing->cellCoords : sheet.texCoords();
    return texture;
}
