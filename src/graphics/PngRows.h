#pragma once
#include <cstdio>
#include <string>

struct png_struct_def;
struct png_info_def;

// A PNG file decoded a few rows at a time into R, G, B, A bytes, as RgbaImage::load would give them, so
// that a large image never needs all of its pixels in memory at once. Only images that decode to the
// same bytes row by row are taken: 8 bits per channel (palette, grey, grey and alpha, RGB, RGBA, any
// transparency chunk) and not interlaced; fits() says which files those are.
class PngRows {
public:
    explicit PngRows(const std::string& path);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    // Whether a file's header describes an image this reader takes (without decoding anything).
    static bool fits(const std::string& path);

    // False when the file cannot be opened or is no image this reader takes; error() says why.
    bool ok() const { return png != nullptr && error_.empty(); }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int rowsRead() const { return rowsRead_; }

    // The next `count` rows (at most those left), width() * 4 bytes each, into out. False, with the reason
    // in error(), when the file ends early or is damaged; nothing more is read after that.
    bool read(unsigned char* out, int count);

private:
    std::FILE* file = nullptr;
    png_struct_def* png = nullptr;
    png_info_def* info = nullptr;
    std::string error_;
    int width_ = 0;
    int height_ = 0;
    int rowsRead_ = 0;
};
