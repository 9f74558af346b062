/*
 * Decodes a PNG through libpng row by row into a caller's buffer. The constructor checks the
 * header, opens the file again from its start and sets up the conversion to four bytes per pixel;
 * each read then continues from the row where the last one stopped. A failure anywhere leaves its
 * reason in error_, which makes ok() false and ends further reading.
 */
#include "graphics/PngRows.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstring>

namespace {
// libpng reports a damaged file by calling this, which must not return: it takes the message and leaves
// through the jump that the caller set up.
void onError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error) *error = message ? message : "the image is damaged";
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

constexpr std::size_t headerBytes = 29; // signature, then the IHDR chunk up to its interlace byte
} // namespace

bool PngRows::fits(const std::string& path) {
    std::array<unsigned char, headerBytes> head{};
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) return false;
    const bool read = std::fread(head.data(), 1, head.size(), in) == head.size();
    std::fclose(in);
    if (!read || png_sig_cmp(head.data(), 0, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        return false;
    // The 8-byte signature, 4-byte length and 4-byte type put the IHDR data at 16; width and
    // height take 8 bytes, so the depth is at 24 and the interlace method at 28.
    const unsigned bitDepth = head[24], interlace = head[28];
    return bitDepth == 8 && interlace == PNG_INTERLACE_NONE;
}

PngRows::PngRows(const std::string& path) {
    if (!fits(path)) {
        error_ = "not an 8-bit, non-interlaced PNG image";
        return;
    }
    file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        error_ = "the file cannot be opened";
        return;
    }
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error_, onError, onWarning);
    if (png == nullptr) {
        error_ = "the PNG decoder cannot start";
        return;
    }
    info = png_create_info_struct(png);
    if (info == nullptr) {
        error_ = "the PNG decoder cannot start";
        return;
    }
    // An early return still completes construction, so the destructor runs and releases whatever
    // was acquired.
    if (setjmp(png_jmpbuf(png))) return; // error_ holds libpng's message
    png_init_io(png, file);
    png_read_info(png, info);
    png_set_expand(png); // palette to RGB, transparency chunk to alpha
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    width_ = static_cast<int>(png_get_image_width(png, info));
    height_ = static_cast<int>(png_get_image_height(png, info));
    // read() steps through the caller's buffer by width_ * 4, so a different row size would
    // misplace or overrun rows.
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width_) * 4) error_ = "unexpected row layout";
}

PngRows::~PngRows() {
    if (png != nullptr) png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    if (file != nullptr) std::fclose(file);
}

bool PngRows::read(unsigned char* out, int count) {
    if (!ok()) return false;
    // The jump must be set again here, because the one from the constructor ended when it
    // returned.
    if (setjmp(png_jmpbuf(png))) {
        if (error_.empty()) error_ = "the image is damaged";
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    // With 10 rows left, a count of 16 reads 10 and still returns true; rowsRead() shows how far
    // it got.
    for (int i = 0; i < count && rowsRead_ < height_; ++i, ++rowsRead_)
        png_read_row(png, out + static_cast<std::size_t>(i) * rowBytes, nullptr);
    return true;
}
