/*
 * Turns drawable images into files on disk. Every picture takes the same path: renderSheet draws
 * it with cairo and returns straight RGBA bytes, encodePng compresses those in memory, and
 * writeFile stores the result. For the asset table, writeAssets checks all rows before it touches
 * the disk, spreads the drawing over threads through writeImages, and writes the token list last,
 * so a failed image leaves the list unwritten. Icons skip the threads and the text files. Problems
 * travel back as strings, with empty meaning success.
 */
#include "AssetWriter.h"

#include <png.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>
#include <thread>

#include "IconArt.h"

namespace artgen {

namespace {

const char* const assetsFolder = "Assets";

// Without a precision, to_chars gives the shortest text that reads back as the same double and
// ignores the locale, so 0.06 becomes "0.06". It adds no terminating zero, hence the string is
// built up to result.ptr.
std::string formatSeconds(double seconds) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    return std::string(buffer, result.ptr);
}

// cairo keeps premultiplied ARGB in native-endian 32-bit words; PNG wants straight RGBA bytes.
std::vector<unsigned char> straightRgba(cairo_surface_t* surface) {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface);
    int h = cairo_image_surface_get_height(surface);
    // The stride is in bytes and may exceed w * 4, so source rows are found through it, while the
    // output rows are packed tightly.
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        unsigned char* out = rgba.data() + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            unsigned a = p >> 24;
            unsigned channel[3] = {(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff};
            unsigned char* px = out + static_cast<size_t>(x) * 4;
            px[3] = static_cast<unsigned char>(a);
            if (a == 0) continue; // the vector starts zeroed: transparent black
            // Undoes the premultiplication, rounding to nearest: channel 64 at alpha 128 gives (64
            // * 255 + 64) / 128 = 128. A premultiplied channel is at most its alpha, so the result
            // stays within 255. Alpha 0 must have been skipped above, or this would divide by
            // zero.
            for (int c = 0; c < 3; ++c)
                px[c] = static_cast<unsigned char>(a == 255 ? channel[c] : (channel[c] * 255 + a / 2) / a);
        }
    }
    return rgba;
}

// libpng calls this for each piece of output. It only appends, so the vector has to be empty when
// encoding starts.
void appendBytes(png_structp png, png_bytep bytes, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), bytes, bytes + length);
}

// The vector needs no flushing, but a null callback would make libpng use its default, which
// treats the io pointer as a FILE*.
void noFlush(png_structp) {}

// Always colour type RGBA, also for opaque pictures, so every asset loads as 32-bit RGBA. No time stamp
// or text chunks are written, so equal pixels give equal files.
bool encodePng(const unsigned char* rgba, int w, int h, std::vector<unsigned char>* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // An error in any libpng call below jumps back here with a nonzero value, so both failures
    // share one cleanup. The jump skips destructors: create no C++ objects that need one between
    // here and the end. On failure *out may hold part of a file.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, appendBytes, noFlush);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // One fixed filter and a middling level: a quarter of the default's time for files about a tenth larger.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y)
        png_write_row(png, rgba + static_cast<size_t>(y) * w * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool writeFile(const std::filesystem::path& path, const void* bytes, size_t length) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(length));
    // Closing before the check makes a failed write of the last buffered bytes count as well.
    file.close();
    return !file.fail();
}

bool writeText(const std::filesystem::path& path, const std::string& text) {
    return writeFile(path, text.data(), text.size());
}

} // namespace

// For example 2 rows, 4 columns, looping, 8 frames of 0.06 s gives "2 4 1 8" and then 0.06 eight
// times. The optional words follow the durations, in a fixed order.
std::string describe(const ArtImage& image) {
    std::string text = std::to_string(image.rows) + " " + std::to_string(image.columns) + " " +
                       (image.loops ? "1" : "0") + " " + std::to_string(image.frameCount());
    for (double d : image.durations)
        text += " " + formatSeconds(d);
    if (image.scale != 1.0) text += " scale " + formatSeconds(image.scale);
    if (!image.mirrorOf.empty()) text += " mirror " + image.mirrorOf;
    if (!image.reverseOf.empty()) text += " reverse " + image.reverseOf;
    return text + "\n";
}

std::vector<unsigned char> renderSheet(const ArtImage& image) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.sheetWidth(), image.sheetHeight());
    cairo_t* cr = cairo_create(surface);
    // SOURCE replaces pixels, alpha included, instead of blending them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (int frame = 0; frame < image.frameCount(); ++frame) {
        // Each frame is drawn at the origin of a surface of its own and then copied into place, so its
        // pixels do not depend on where the cell lies in the sheet (rotated paths round differently at
        // different offsets); a mirrored sheet is then the exact mirror of its source.
        cairo_surface_t* cell =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.frameWidth, image.frameHeight);
        cairo_t* cellCr = cairo_create(cell);
        image.draw(cellCr, frame);
        cairo_destroy(cellCr);
        // Frames fill the sheet row by row: with 4 columns, frame 5 lands in column 1 of row 1.
        int x = (frame % image.columns) * image.frameWidth;
        int y = (frame / image.columns) * image.frameHeight;
        cairo_set_source_surface(cr, cell, x, y);
        // The rectangle confines the copy to this cell; painting everywhere with SOURCE would
        // clear the frames already placed.
        cairo_rectangle(cr, x, y, image.frameWidth, image.frameHeight);
        cairo_fill(cr);
        cairo_surface_destroy(cell);
    }
    cairo_destroy(cr);
    std::vector<unsigned char> rgba = straightRgba(surface);
    cairo_surface_destroy(surface);
    return rgba;
}

namespace {

std::string writeImage(const std::filesystem::path& folder, const ArtImage& image) {
    std::vector<unsigned char> rgba = renderSheet(image);
    std::vector<unsigned char> png;
    if (!encodePng(rgba.data(), image.sheetWidth(), image.sheetHeight(), &png))
        return "cannot encode " + image.name + ".png";
    const std::filesystem::path pngPath = folder / (image.name + ".png");
    if (!writeFile(pngPath, png.data(), png.size())) return "cannot write " + pngPath.string();
    const std::filesystem::path txtPath = folder / (image.name + ".txt");
    if (!writeText(txtPath, describe(image))) return "cannot write " + txtPath.string();
    // The companion is optional; without one the image is complete with its two files.
    if (!image.companion) return {};
    const std::filesystem::path companionPath = folder / (image.name + image.companionExtension);
    if (!writeText(companionPath, image.companion())) return "cannot write " + companionPath.string();
    return {};
}

// Images are independent, so they are drawn on several threads, largest first; each writes only its
// own files, so the output does not depend on the order in which they finish.
std::vector<std::string> writeImages(const std::filesystem::path& folder,
                                     const std::vector<ArtImage>& images) {
    // Only indices are sorted, so the images stay put and problems keep the table's order.
    std::vector<size_t> order(images.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&images](size_t a, size_t b) {
        return images[a].sheetWidth() * images[a].sheetHeight() >
               images[b].sheetWidth() * images[b].sheetHeight();
    });
    std::vector<std::string> problems(images.size());
    std::atomic<size_t> next{0};
    // The shared counter hands each position to one thread, and each result has its own slot, so
    // no lock is needed. Draw and companion functions run concurrently here and must not change
    // shared state.
    auto work = [&] {
        for (size_t k = next++; k < order.size(); k = next++)
            problems[order[k]] = writeImage(folder, images[order[k]]);
    };
    // hardware_concurrency may return 0 when unknown; the clamp then leaves just the calling
    // thread, which takes a share itself. With 8, the pool gets 7.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    // The workers use this function's locals by reference, so all must finish before it returns.
    for (std::thread& t : pool)
        t.join();
    return problems;
}

} // namespace

std::string writeAssets(const std::filesystem::path& dataDir, const std::vector<ArtImage>& images) {
    std::set<std::string> names;
    for (const ArtImage& image : images) {
        std::string problem = checkLayout(image);
        if (!problem.empty()) return problem;
        // Two rows with one name would write the same files, possibly at the same time.
        if (!names.insert(image.name).second) return "image \"" + image.name + "\" is listed twice";
    }

    const std::filesystem::path folder = dataDir / assetsFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot create " + folder.string() + ": " + error.message();

    // By now every image has been attempted; the first problem in table order is reported,
    // whichever thread finished first.
    for (const std::string& problem : writeImages(folder, images))
        if (!problem.empty()) return problem;

    // The game's tokens use backslashes; its loader turns them into slashes to open the files.
    std::string list;
    for (const ArtImage& image : images)
        list += std::string(assetsFolder) + "\\" + image.name + "\n";
    const std::filesystem::path listPath = folder / "Assets.txt";
    if (!writeText(listPath, list)) return "cannot write " + listPath.string();
    return {};
}

std::string writeIcons(const std::filesystem::path& dataDir) {
    const std::filesystem::path folder = dataDir / "Icons";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot create " + folder.string() + ": " + error.message();
    for (int size : iconSizes) {
        // Each size is drawn afresh by drawIcon, not scaled from a larger one. A failure stops the
        // loop and leaves the icons already written.
        const ArtImage icon = still("ombrisle-" + std::to_string(size), size, size,
                                    [size](cairo_t* cr, int) { drawIcon(cr, size); });
        const std::vector<unsigned char> rgba = renderSheet(icon);
        std::vector<unsigned char> png;
        if (!encodePng(rgba.data(), size, size, &png)) return "cannot encode " + icon.name + ".png";
        const std::filesystem::path path = folder / (icon.name + ".png");
        if (!writeFile(path, png.data(), png.size())) return "cannot write " + path.string();
    }
    return {};
}

} // namespace artgen
