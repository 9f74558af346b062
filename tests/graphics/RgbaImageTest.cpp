/*
 * Checks that image files decode to tightly packed RGBA bytes, four per pixel with the top row
 * first, whatever the pixel layout they were saved from. The tests draw tiny surfaces with SDL,
 * save them to the temporary directory, load them back and compare bytes with values worked out
 * from each pixel's position. Files that can't be used must give no image and a reason. The last
 * test needs no file: it fills the pixels by hand and asks whether they are all opaque.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "graphics/RgbaImage.h"

namespace {

// Only builds a path; the caller writes and removes the file. The process id keeps test runs going
// on side by side apart, so within one process each test needs a name of its own.
std::string tempPng(const char* name) {
    return (std::filesystem::temp_directory_path() /
            ("ombrisle-image-" + std::to_string(::getpid()) + "-" + name + ".png"))
        .string();
}

// A 3 x 2 image whose pixel (x, y) is red x * 100, green y * 100, blue 7 and, with alpha, alpha 50 + x.
void writeImage(const std::string& path, Uint32 format) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, format);
    // A failed ASSERT leaves only this helper, not the test that called it; the caller goes on to
    // load a file that may not be there.
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // For a format without alpha SDL drops the last argument, so the 50 + x is lost and
            // such an image is expected back with 255.
            const Uint32 pixel = SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 100),
                                             static_cast<Uint8>(y * 100), 7, static_cast<Uint8>(50 + x));
            SDL_Rect rect{x, y, 1, 1};
            SDL_FillRect(surface, &rect, pixel);
        }
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
}

struct FormatCase {
    const char* name;
    Uint32 format;
    bool hasAlpha;
};

class RgbaImageLoad : public ::testing::TestWithParam<FormatCase> {};

TEST_P(RgbaImageLoad, AnyPixelFormatComesBackAsRgbaBytes) {
    const std::string path = tempPng(GetParam().name);
    writeImage(path, GetParam().format);
    std::string error;
    auto image = RgbaImage::load(path, error);
    // Removed before the checks, since a failing ASSERT would leave the test and the file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width, 3);
    ASSERT_EQ(image->height, 2);
    ASSERT_EQ(image->pixels.size(), 3u * 2u * 4u);
    // Pixel 1 * 3 + 2 = 5 starts at byte 20, the last four of 24. Its red 200, green 100 and blue
    // 7 all differ, so swapped channels or rows would show.
    const unsigned char* p = &image->pixels[(1 * 3 + 2) * 4]; // x 2, y 1 (second row)
    EXPECT_EQ(p[0], 200);
    EXPECT_EQ(p[1], 100);
    EXPECT_EQ(p[2], 7);
    EXPECT_EQ(p[3], GetParam().hasAlpha ? 52 : 255);
}

INSTANTIATE_TEST_SUITE_P(Formats, RgbaImageLoad,
                         ::testing::Values(FormatCase{"rgba", SDL_PIXELFORMAT_RGBA32, true},
                                           FormatCase{"argb", SDL_PIXELFORMAT_ARGB8888, true},
                                           FormatCase{"rgb", SDL_PIXELFORMAT_RGB888, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A paletted image whose rows are padded in the decoder's surface (3 bytes of pixels, a pitch of 4):
// every pixel comes back as its palette colour, rows packed.
TEST(RgbaImage, APalettedImageComesBackAsItsColours) {
    const std::string path = tempPng("paletted");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_NE(surface, nullptr);
    SDL_Color colours[6];
    // Colour i is the one for pixel (i % 3, i / 3): entry 5 is red 200, green 100, the same
    // pattern as in writeImage.
    for (int i = 0; i < 6; ++i)
        colours[i] = SDL_Color{static_cast<Uint8>(i % 3 * 100), static_cast<Uint8>(i / 3 * 100), 7, 255};
    SDL_SetPaletteColors(surface->format->palette, colours, 0, 6);
    // Rows are stepped by the pitch, not the width: the second row starts at byte 4, and counting
    // 3 per row would put its first index into the padding.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            static_cast<Uint8*>(surface->pixels)[y * surface->pitch + x] = static_cast<Uint8>(y * 3 + x);
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
    std::string error;
    auto image = RgbaImage::load(path, error);
    std::filesystem::remove(path);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->pixels.size(), 3u * 2u * 4u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // The loaded image has no padding, so here the row step is the width: pixel (0, 1) is
            // number 3 and starts at byte 12.
            const unsigned char* p = &image->pixels[static_cast<std::size_t>(y * 3 + x) * 4];
            EXPECT_EQ(p[0], x * 100) << x << ", " << y;
            EXPECT_EQ(p[1], y * 100) << x << ", " << y;
            EXPECT_EQ(p[2], 7);
            EXPECT_EQ(p[3], 255);
        }
}

TEST(RgbaImage, AFileThatIsNoImageGivesNothing) {
    std::string error;
    EXPECT_FALSE(RgbaImage::load("/nonexistent/picture.png", error));
    EXPECT_FALSE(error.empty());
}

// A PNG cut short after its header gives nothing with the decoder's reason; so does a picture of another
// format (a BMP), whose size nothing checks before it would be decoded.
TEST(RgbaImage, ACutPngAndAnotherFormatGiveNothing) {
    const std::string cut = tempPng("cut");
    writeImage(cut, SDL_PIXELFORMAT_RGBA32);
    // The PNG signature and header chunk take 8 + 25 = 33 bytes, so 40 keeps them whole and breaks
    // off within the next chunk.
    std::filesystem::resize_file(cut, 40);
    std::string error;
    EXPECT_FALSE(RgbaImage::load(cut, error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove(cut);

    const std::string bmp = tempPng("bmp") + ".bmp";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 10, 20, 30));
    ASSERT_EQ(SDL_SaveBMP(surface, bmp.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
    // Emptied so that the text checked below can only come from the BMP load, not from the cut
    // PNG.
    error.clear();
    EXPECT_FALSE(RgbaImage::load(bmp, error));
    std::filesystem::remove(bmp);
    EXPECT_EQ(error, "not a PNG image");
}

} // namespace

namespace {
TEST(RgbaImageOpaque, OnlyWhenEveryAlphaIsFull) {
    struct Case {
        const char* name;
        std::vector<unsigned char> pixels;
        bool opaque;
    };
    // Two pixels of four bytes, so the alphas are bytes 3 and 7. One short of full, 254, is
    // already enough to fail, in the last pixel as in the first, and colour bytes have no say.
    const Case cases[] = {
        {"all full", {1, 2, 3, 255, 4, 5, 6, 255}, true},
        {"last pixel one short", {1, 2, 3, 255, 4, 5, 6, 254}, false},
        {"first pixel clear", {1, 2, 3, 0, 4, 5, 6, 255}, false},
        {"colour 0 beside full alpha", {0, 0, 0, 255, 255, 255, 255, 255}, true},
    };
    for (const Case& c : cases) {
        RgbaImage image;
        image.width = 2;
        image.height = 1;
        image.pixels.assign(c.pixels.begin(), c.pixels.end());
        EXPECT_EQ(image.opaque(), c.opaque) << c.name;
    }
}
} // namespace
