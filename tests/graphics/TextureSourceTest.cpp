// An asset's image and frame sheet are read together and turned into a texture record without GL.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <thread>

#include <gtest/gtest.h>

#include "../support/ProcessMemory.h"

#include "graphics/AssetList.h"
#include "graphics/Texture.h"
#include "graphics/TextureDecoder.h"
#include "graphics/TextureSource.h"

namespace {

// An asset of a 96 x 40 image (unless noImage) and the given description, under the temporary folder.
AssetEntry writeAsset(const std::string& name, const std::string& description, bool noImage = false) {
    // The process id keeps test runs going on at the same time from sharing files. The path has no
    // extension; .png and .txt are added to it for the two halves of the asset.
    const auto base = std::filesystem::temp_directory_path() /
                      ("ombrisle-source-" + std::to_string(::getpid()) + "-" + name);
    if (!noImage) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 96, 40, 32, SDL_PIXELFORMAT_RGBA32);
        // EXPECT rather than ASSERT, since an ASSERT can only be used in a function returning
        // void.
        EXPECT_EQ(IMG_SavePNG(surface, (base.string() + ".png").c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(surface);
    }
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    if (!description.empty()) std::ofstream(base.string() + ".txt") << description;
    return {base.string(), name};
}

// Removing a file that does not exist is no error, so this also serves the cases that wrote only
// one of the two.
void removeAsset(const AssetEntry& entry) {
    std::filesystem::remove(entry.path + ".png");
    std::filesystem::remove(entry.path + ".txt");
}

TEST(TextureSource, TheRecordCarriesTheSheetAndTheFrameSizeWithoutGlNames) {
    // In order: rows, columns, whether it loops, the frame count and one duration per frame. Three
    // columns across 96 pixels make the frame width of 32.
    const AssetEntry entry = writeAsset("walk", "1 3 1 3 0.1 0.2 0.3");
    auto source = TextureSource::read(entry);
    // Removed before the first ASSERT, which would leave the test and the files behind. It also
    // means that record() has to work from what read() already holds.
    removeAsset(entry);
    ASSERT_TRUE(source);
    auto record = source->record();
    EXPECT_EQ(record->frameCount, 3);
    EXPECT_TRUE(record->loops);
    EXPECT_EQ(record->frameDurations, (std::vector<double>{0.1, 0.2, 0.3}));
    EXPECT_EQ(record->rows, 1);
    EXPECT_EQ(record->columns, 3);
    EXPECT_EQ(record->frameWidth, 32.0f);
    EXPECT_EQ(record->imageHeight, 40.0f);
    // Zero is the name GL never gives to a texture or buffer, so it stands for none made yet.
    EXPECT_EQ(record->glTexture, 0u);
    EXPECT_EQ(record->texCoordBuffer, 0u);
}

// Art stored smaller than it is drawn: the image keeps its own pixels, the record the size it is drawn at
// (the file's pixels over the scale), so a quad shows it as large as the full-size art.
TEST(TextureSource, AScaledSheetIsDrawnAtItsSizeBeforeTheScale) {
    struct Case {
        const char* description;
        float frameWidth, imageHeight;
    };
    for (const Case c : {Case{"1 3 1 3 0.1 0.2 0.3 scale 0.75", 42.0f, 53.0f},
                         Case{"1 3 1 3 0.1 0.2 0.3 scale 2", 16.0f, 20.0f}}) {
        SCOPED_TRACE(c.description);
        const AssetEntry entry = writeAsset("scaled", c.description);
        auto source = TextureSource::read(entry);
        removeAsset(entry);
        ASSERT_TRUE(source);
        auto record = source->record();
        EXPECT_EQ(record->frameWidth, c.frameWidth); // 96 / scale = 128 (or 48), in 3 columns
        EXPECT_EQ(record->imageHeight, c.imageHeight);
    }
}

// A mirror's description is read without its image, which need not exist; its record takes the size of
// the texture it mirrors and that one's shown areas flipped, and only over a sheet of the same cells.
TEST(TextureSource, AMirrorIsReadWithoutItsImageAndTakesTheMirroredOnesLayout) {
    const AssetEntry entry = writeAsset("walk-left", "1 2 1 2 0.1 0.2 mirror walk-right", true);
    auto source = TextureSource::read(entry);
    removeAsset(entry);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->sheet.mirrorOf, "walk-right");
    EXPECT_TRUE(source->image.pixels.empty());

    Texture right;
    right.rows = 1;
    right.columns = 2;
    right.frameCount = 2;
    right.frameWidth = 48.0f;
    right.imageHeight = 40.0f;
    right.shownAreas = {ShownArea{0.1f, 0.2f, 0.6f, 0.9f}, ShownArea{0.0f, 0.0f, 1.0f, 1.0f}};
    auto record = source->mirroredRecord(right, "walk-right");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->imageOf, "walk-right");
    EXPECT_EQ(record->frameWidth, 48.0f);
    EXPECT_EQ(record->imageHeight, 40.0f);
    EXPECT_EQ(record->frameDurations, (std::vector<double>{0.1, 0.2}));
    ASSERT_EQ(record->shownAreas.size(), 2u);
    EXPECT_FLOAT_EQ(record->shownAreas[0].left, 0.4f);
    EXPECT_FLOAT_EQ(record->shownAreas[0].right, 0.9f);
    EXPECT_FLOAT_EQ(record->shownAreas[0].top, 0.2f);
    EXPECT_FLOAT_EQ(record->shownAreas[0].bottom, 0.9f);
    EXPECT_TRUE(record->shownAreas[1].whole());

    right.columns = 3; // another layout than the mirror's
    EXPECT_FALSE(source->mirroredRecord(right, "walk-right"));
}

// A reverse is read without its image too; its frames are the other texture's cells last to first,
// unflipped, coordinates and shown areas alike, and it takes no more frames than that one has.
TEST(TextureSource, AReversePlaysTheOtherTexturesFramesLastToFirst) {
    const AssetEntry entry = writeAsset("closing", "1 3 0 3 0.1 0.1 0.1 reverse opening", true);
    auto source = TextureSource::read(entry);
    removeAsset(entry);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->sheet.reverseOf, "opening");
    EXPECT_EQ(source->sheet.imageOwner(), "opening");
    EXPECT_TRUE(source->image.pixels.empty());

    Texture opening;
    opening.rows = 1;
    opening.columns = 3;
    opening.frameCount = 3;
    opening.frameWidth = 32.0f;
    opening.imageHeight = 40.0f;
    opening.shownAreas = {ShownArea{0.1f, 0, 0.2f, 1}, ShownArea{0.3f, 0, 0.4f, 1}, ShownArea{0.5f, 0, 0.6f, 1}};
    for (int cell = 0; cell < 3; ++cell)
        for (int corner = 0; corner < 8; ++corner)
            opening.cellCoords.push_back(static_cast<float>(10 * cell + corner));
    auto record = source->mirroredRecord(opening, "opening");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->imageOf, "opening");
    EXPECT_FALSE(record->mirrored);
    ASSERT_EQ(record->cellCoords.size(), 24u);
    ASSERT_EQ(record->shownAreas.size(), 3u);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(record->cellCoords[static_cast<std::size_t>(frame) * 8], 10.0f * (2 - frame)) << frame;
        EXPECT_EQ(record->cellCoords[static_cast<std::size_t>(frame) * 8 + 7], 10.0f * (2 - frame) + 7) << frame;
        EXPECT_FLOAT_EQ(record->shownAreas[static_cast<std::size_t>(frame)].left, 0.1f + 0.2f * (2 - frame)) << frame;
    }
    opening.frameCount = 2; // fewer frames than the reverse plays
    EXPECT_FALSE(source->mirroredRecord(opening, "opening"));
}

// An image of one colour is stored as one pixel per cell, of that colour; one differing pixel keeps
// the whole image. The record keeps the file's size either way.
struct ShrinkCase {
    const char* name;
    bool oddPixel; // one pixel of another colour in the last cell
    int storedWidth, storedHeight;
};

class TextureSourceShrink : public ::testing::TestWithParam<ShrinkCase> {};

TEST_P(TextureSourceShrink, KeepsTheLookAndTheDrawnSize) {
    const auto base = std::filesystem::temp_directory_path() /
                      ("ombrisle-shrink-" + std::to_string(::getpid()) + "-" + GetParam().name);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 96, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 40));
    if (GetParam().oddPixel) static_cast<Uint32*>(surface->pixels)[40 * 96 - 1] ^= 0xff;
    ASSERT_EQ(IMG_SavePNG(surface, (base.string() + ".png").c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
    std::ofstream(base.string() + ".txt") << "2 3 1 6 .1 .1 .1 .1 .1 .1";
    auto source = TextureSource::read({base.string(), GetParam().name});
    removeAsset({base.string(), GetParam().name});
    ASSERT_TRUE(source);
    EXPECT_EQ(source->image.width, GetParam().storedWidth);
    EXPECT_EQ(source->image.height, GetParam().storedHeight);
    EXPECT_EQ(source->image.pixels.size(), std::size_t(GetParam().storedWidth * GetParam().storedHeight * 4));
    EXPECT_EQ(std::vector<unsigned char>(source->image.pixels.begin(), source->image.pixels.begin() + 4),
              (std::vector<unsigned char>{10, 20, 30, 40}));
    auto record = source->record();
    EXPECT_EQ(record->frameWidth, 32.0f);
    EXPECT_EQ(record->imageHeight, 40.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextureSourceShrink,
                         ::testing::Values(ShrinkCase{"oneColour", false, 3, 2},
                                           ShrinkCase{"oneOddPixel", true, 96, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// The name serves as part of the file name and as the test's name, so it must be unique and hold
// only letters, digits or underscores.
struct UnusableCase {
    const char* name;
    const char* description; // "" writes none
    bool noImage;
};

class TextureSourceUnusable : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(TextureSourceUnusable, GivesNothing) {
    const AssetEntry entry = writeAsset(GetParam().name, GetParam().description, GetParam().noImage);
    EXPECT_FALSE(TextureSource::read(entry));
    removeAsset(entry);
}

// Each case breaks one thing: 97 columns do not fit in 96 pixels, and 1 row of 2 columns has 2
// cells for 3 frames. The noImage description is well formed, so only the absent picture can make
// it fail.
INSTANTIATE_TEST_SUITE_P(Cases, TextureSourceUnusable,
                         ::testing::Values(UnusableCase{"noImage", "1 1 0 1 0.5", true},
                                           UnusableCase{"noDescription", "", false},
                                           UnusableCase{"moreColumnsThanPixels", "1 97 0 1 0.5", false},
                                           UnusableCase{"moreFramesThanCells", "1 2 0 3 .1 .1 .1", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A PNG file of a valid header claiming width x height pixels of 8-bit RGBA, followed by the start of
// an image data chunk whose body is cut short: what a damaged or hostile file looks like.
std::string craftedPng(std::uint32_t width, std::uint32_t height) {
    const auto crc32 = [](const std::string& bytes) {
        std::uint32_t crc = 0xffffffffu;
        for (unsigned char byte : bytes) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    std::string header = "IHDR" + bigEndian(width) + bigEndian(height) + std::string{8, 6, 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + header + bigEndian(crc32(header)) +
           bigEndian(100000) + "IDAT" + std::string("\x78\x9c\x01\x02", 4);
}

using ProcessMemory::resetPeak;
using ProcessMemory::statusBytes;

// An image whose header claims more pixels than GL holds in a texture is refused from its header, before
// a pixel is decoded, on either path of the decoder (read in the caller or on the worker), with the
// renderer's message; a header within the bound but a body cut short is left out quietly. Either way
// the process's memory stays where it was (a 20000 x 20000 image would take 1.6 GB).
struct HugeCase {
    const char* name;
    std::uint32_t width, height;
    int largest;
    bool worker; // read on the decoder's thread rather than in the caller
    const char* message;
};

class TextureSourceHuge : public ::testing::TestWithParam<HugeCase> {};

TEST_P(TextureSourceHuge, IsRefusedFromItsHeaderWithinBoundedMemory) {
    const HugeCase& c = GetParam();
    const AssetEntry entry = writeAsset(c.name, "1 1 0 1 0.5", true);
    std::ofstream(entry.path + ".png", std::ios::binary) << craftedPng(c.width, c.height);
    TextureDecoder decoder;
    decoder.setLargestSide(c.largest);
    if (c.worker) decoder.startWorker();
    const long long residentBefore = statusBytes("VmRSS");
    resetPeak();
    testing::internal::CaptureStderr();
    std::optional<TextureSource> source;
    if (c.worker) {
        decoder.request({entry});
        std::optional<TextureDecoder::Decoded> decoded;
        while (!(decoded = decoder.takeReady()))
            std::this_thread::yield();
        source = std::move(decoded->source);
    } else {
        source = decoder.take(entry);
    }
    const std::string printed = testing::internal::GetCapturedStderr();
    const long long peakGrowth = statusBytes("VmHWM") - residentBefore;
    removeAsset(entry);
    EXPECT_FALSE(source);
    // The image library may add its own line about a damaged body; the game's is the one checked.
    if (c.message[0] == '\0')
        EXPECT_EQ(printed.find("left out"), std::string::npos) << printed;
    else
        EXPECT_EQ(printed, entry.path + ".png: " + c.message + "\n");
    ASSERT_GT(residentBefore, 0);
    EXPECT_LT(peakGrowth, 64ll << 20);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextureSourceHuge,
    ::testing::Values(HugeCase{"largestHeader", 65535, 65535, TextureSource::defaultLargestSide, false,
                               "65535 x 65535 pixels exceed the largest texture of 16384; texture "
                               "\"largestHeader\" is left out"},
                      HugeCase{"onTheWorker", 20000, 20000, 16384, true,
                               "20000 x 20000 pixels exceed the largest texture of 16384; texture "
                               "\"onTheWorker\" is left out"},
                      HugeCase{"oneSideTooLong", 300, 8193, 8192, false,
                               "300 x 8193 pixels exceed the largest texture of 8192; texture "
                               "\"oneSideTooLong\" is left out"},
                      HugeCase{"cutShortWithinTheBound", 64, 64, 64, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The bound is on each side, inclusive: an image exactly as large as GL allows is read.
TEST(TextureSource, AnImageAsLargeAsTheBoundIsRead) {
    const AssetEntry entry = writeAsset("atTheBound", "1 1 0 1 0.5");
    EXPECT_TRUE(TextureSource::read(entry, 96));
    EXPECT_FALSE(TextureSource::read(entry, 95));
    removeAsset(entry);
}

} // namespace
