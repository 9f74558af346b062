// Large images read a strip of rows at a time: the row reader gives the bytes a whole decode gives, the
// upload makes the record a whole read makes, spread over as many calls as its deadline asks, and a
// file cut short ends it with a line naming the file. Headless: the strips go nowhere.
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "../support/ProcessMemory.h"

#include "graphics/PngRows.h"
#include "graphics/RgbaImage.h"
#include "graphics/ShownArea.h"
#include "graphics/StripUpload.h"
#include "graphics/Texture.h"
#include "graphics/TextureSource.h"

namespace {

std::string tempBase(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("ombrisle-strips-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

// A w x h RGBA picture: a clear band down the left eighth, elsewhere colours that change with x and y,
// and an alpha that varies along the bottom rows.
std::vector<unsigned char> pattern(int width, int height) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = static_cast<unsigned char>(x * 7);
            p[1] = static_cast<unsigned char>(y * 3);
            p[2] = static_cast<unsigned char>((x + y) * 5);
            p[3] = x < width / 8 ? 0 : (y >= height - 4 ? static_cast<unsigned char>(x) : 255);
        }
    return rgba;
}

// The picture written in one of libpng's formats (it converts the RGBA given); for the colour-mapped
// formats, a palette is made of the picture's colours (libpng's own quantisation, none needed here).
bool writePng(const std::string& path, int width, int height, png_uint_32 format,
              const std::vector<unsigned char>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // The RGBA is written to memory and read back in the target format, as libpng writes only the
    // format it is handed.
    png_image memory{};
    memory.version = PNG_IMAGE_VERSION;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, rgba.data(), 0, nullptr)) return false;
    std::vector<unsigned char> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) return false;
    if (!png_image_begin_read_from_memory(&memory, bytes.data(), size)) return false;
    memory.format = format;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(memory));
    std::vector<unsigned char> colormap(PNG_IMAGE_COLORMAP_SIZE(memory));
    if (!png_image_finish_read(&memory, nullptr, pixels.data(), 0, colormap.data())) return false;
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = image.width;
    out.height = image.height;
    out.format = format;
    out.colormap_entries = memory.colormap_entries;
    return png_image_write_to_file(&out, path.c_str(), 0, pixels.data(), 0, colormap.data()) != 0;
}

struct RowCase {
    const char* name;
    png_uint_32 format;
};

class PngRowsFormats : public ::testing::TestWithParam<RowCase> {};

// Strips of 7 rows, so that the last strip is a short one.
TEST_P(PngRowsFormats, GiveTheBytesOfAWholeDecode) {
    const std::string path = tempBase(GetParam().name) + ".png";
    ASSERT_TRUE(writePng(path, 40, 30, GetParam().format, pattern(40, 30)));
    std::string error;
    const auto whole = RgbaImage::load(path, error);
    ASSERT_TRUE(whole) << error;
    ASSERT_TRUE(PngRows::fits(path));
    PngRows rows(path);
    ASSERT_TRUE(rows.ok()) << rows.error();
    ASSERT_EQ(rows.width(), 40);
    ASSERT_EQ(rows.height(), 30);
    std::vector<unsigned char> read(whole->pixels.size());
    for (int top = 0; top < 30; top += 7)
        ASSERT_TRUE(rows.read(read.data() + static_cast<std::size_t>(top) * 40 * 4, std::min(7, 30 - top)));
    EXPECT_EQ(rows.rowsRead(), 30);
    EXPECT_TRUE(std::equal(read.begin(), read.end(), whole->pixels.begin()));
    std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Formats, PngRowsFormats,
                         ::testing::Values(RowCase{"rgba", PNG_FORMAT_RGBA}, RowCase{"rgb", PNG_FORMAT_RGB},
                                           RowCase{"grey", PNG_FORMAT_GRAY}, RowCase{"greyAlpha", PNG_FORMAT_GA},
                                           RowCase{"palette", PNG_FORMAT_RGBA_COLORMAP}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the reader does not take is said by its header alone; a body cut short stops the reading.
TEST(PngRows, TakesOnlyEightBitImagesAndStopsAtADamagedBody) {
    const std::string deep = tempBase("deep") + ".png";
    ASSERT_TRUE(writePng(deep, 16, 16, PNG_FORMAT_LINEAR_RGB_ALPHA, pattern(16, 16)));
    EXPECT_FALSE(PngRows::fits(deep)) << "16 bits per channel";
    EXPECT_FALSE(PngRows(deep).ok());
    const std::string text = tempBase("text") + ".png";
    std::ofstream(text) << "not an image";
    EXPECT_FALSE(PngRows::fits(text));
    EXPECT_FALSE(PngRows::fits(tempBase("missing") + ".png"));

    const std::string cut = tempBase("cut") + ".png";
    ASSERT_TRUE(writePng(cut, 64, 64, PNG_FORMAT_RGBA, pattern(64, 64)));
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
    PngRows rows(cut);
    ASSERT_TRUE(rows.ok()) << "the header is whole";
    std::vector<unsigned char> out(64 * 64 * 4);
    EXPECT_FALSE(rows.read(out.data(), 64));
    EXPECT_FALSE(rows.error().empty());
    EXPECT_FALSE(rows.read(out.data(), 1)) << "nothing more is read";
    for (const std::string& path : {deep, text, cut})
        std::filesystem::remove(path);
}

// An asset large enough to be streamed: 1536 x 1536 (9 MB decoded) as a sheet of 3 x 3 cells.
AssetEntry writeLargeAsset(const std::string& name) {
    const AssetEntry entry{tempBase(name), name};
    EXPECT_TRUE(writePng(entry.path + ".png", 1536, 1536, PNG_FORMAT_RGBA, pattern(1536, 1536)));
    std::ofstream(entry.path + ".txt") << "3 3 0 9 1 1 1 1 1 1 1 1 1";
    return entry;
}

void removeAsset(const AssetEntry& entry) {
    std::filesystem::remove(entry.path + ".png");
    std::filesystem::remove(entry.path + ".txt");
}

using ProcessMemory::resetPeak;
using ProcessMemory::statusBytes;

// The record has what a whole read's upload gives (opaque flag, shown areas, sizes), reached over one
// strip per call when the deadline is already past, with the process's peak memory rising by far less
// than the decoded image.
TEST(StripUpload, MakesTheRecordOfAWholeReadAStripAtATime) {
    const AssetEntry entry = writeLargeAsset("large");
    auto source = TextureSource::read(entry);
    ASSERT_TRUE(source);
    ASSERT_TRUE(source->streamed);
    EXPECT_TRUE(source->image.pixels.empty());
    EXPECT_EQ(source->width, 1536);

    const long long residentBefore = statusBytes("VmRSS");
    resetPeak();
    StripUpload upload(entry, *source);
    int calls = 1;
    while (!upload.advance(StripUpload::Clock::now()))
        ++calls;
    auto record = upload.finish();
    const long long peakGrowth = statusBytes("VmHWM") - residentBefore;
    ASSERT_TRUE(record);
    const int stripRows = static_cast<int>(StripUpload::stripBytes / (1536 * 4));
    EXPECT_EQ(calls, (1536 + stripRows - 1) / stripRows);
    EXPECT_LT(peakGrowth, 4ll << 20) << "9 MB decoded whole";

    std::string error;
    const auto whole = RgbaImage::load(entry.path + ".png", error);
    ASSERT_TRUE(whole);
    EXPECT_FALSE(record->opaque);
    const auto expected = ShownArea::ofCells(*whole, 3, 3);
    ASSERT_EQ(record->shownAreas.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(record->shownAreas[i].left, expected[i].left) << "cell " << i;
        EXPECT_EQ(record->shownAreas[i].top, expected[i].top) << "cell " << i;
        EXPECT_EQ(record->shownAreas[i].right, expected[i].right) << "cell " << i;
        EXPECT_EQ(record->shownAreas[i].bottom, expected[i].bottom) << "cell " << i;
    }
    EXPECT_EQ(record->frameWidth, 512.0f);
    EXPECT_EQ(record->frameCount, 9);
    removeAsset(entry);
}

// A file cut short after it was described, or changed in between, gives no record and one line.
TEST(StripUpload, AFileCutShortOrChangedLeavesTheTextureOutWithALine) {
    for (const bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "cut short" : "changed");
        const AssetEntry entry = writeLargeAsset(cut ? "cut" : "changed");
        auto source = TextureSource::read(entry);
        ASSERT_TRUE(source && source->streamed);
        if (cut)
            std::filesystem::resize_file(entry.path + ".png", std::filesystem::file_size(entry.path + ".png") / 3);
        else
            ASSERT_TRUE(writePng(entry.path + ".png", 64, 64, PNG_FORMAT_RGBA, pattern(64, 64)));
        testing::internal::CaptureStderr();
        StripUpload upload(entry, *source);
        EXPECT_TRUE(upload.advance());
        EXPECT_FALSE(upload.finish());
        EXPECT_FALSE(upload.finish());
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(printed.rfind(entry.path + ".png: ", 0), 0u) << printed;
        EXPECT_NE(printed.find("; texture \"" + entry.name + "\" is left out\n"), std::string::npos) << printed;
        EXPECT_EQ(printed.find('\n'), printed.size() - 1) << "one line, also when asked twice: " << printed;
        removeAsset(entry);
    }
}

} // namespace
