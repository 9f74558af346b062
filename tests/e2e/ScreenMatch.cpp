/*
 * Tells a test which screen the game shows by comparing a screenshot with PNG pictures on disk,
 * read through cairo. One comparison checks a grid of single points against a picture laid over a
 * given part of the view; the other reduces a horizontal band to its mean colour and picks the
 * room whose back wall comes nearest. Paths are built from the data folder named in the
 * environment. Nothing is cached: each call loads its picture again and frees it before returning.
 */
#include "ScreenMatch.h"

#include <cairo.h>

#include <array>
#include <cstdlib>

std::string env(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable becomes an empty string, because building a std::string from a null
    // pointer is undefined.
    return value != nullptr ? value : "";
}

std::string asset(const std::string& name) {
    return env("OMBRISLE_DATA") + "/Assets/" + name + ".png";
}

// The share, 0 to 1, of 54 sample points within the tolerance. Something drawn over the picture
// costs only the points it covers: a caller asking for 0.75 needs 41 of the 54. An unreadable
// picture gives 0.
double matchShare(const Screenshot& shot, const ViewPlace& view, const std::string& pngPath, int tolerance) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(pngPath.c_str());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return 0.0;
    }
    const int w = cairo_image_surface_get_width(image);
    const int h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    int matched = 0, total = 0;
    for (int gy = 0; gy < 6; ++gy) {
        for (int gx = 0; gx < 9; ++gx) {
            // Cell centres keep u and v below 1, so the indices stay inside the image: at w = 1280
            // they run from 71 to 1208.
            const double u = (gx + 0.5) / 9.0, v = (gy + 0.5) / 6.0;
            const int ix = static_cast<int>(u * w), iy = static_cast<int>(v * h);
            // The stride counts bytes and may include padding, so the row is found on the byte
            // pointer before the cast; ix then counts whole pixels.
            const auto* px =
                reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(iy) * stride) + ix;
            // Premultiplied ARGB; the pictures compared here are opaque.
            Rgb expected{static_cast<int>((*px >> 16) & 0xff), static_cast<int>((*px >> 8) & 0xff),
                         static_cast<int>(*px & 0xff)};
            Rgb seen = shot.mean(view.x + static_cast<int>(u * view.width),
                                 view.y + static_cast<int>(v * view.height), 1);
            ++total;
            if (seen.distance(expected) <= tolerance) ++matched;
        }
    }
    // The pixel data belongs to the surface, so this must follow the last read.
    cairo_surface_destroy(image);
    return static_cast<double>(matched) / total;
}

// The band is given in fractions of the height, from 0 to 1, bottom row excluded: 0.23 to 0.31 of
// 512 rows averages rows 117 to 157.
Rgb pictureMean(const std::string& pngPath, double top, double bottom) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(pngPath.c_str());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return {};
    }
    const int w = cairo_image_surface_get_width(image);
    const int h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = static_cast<int>(top * h); y < static_cast<int>(bottom * h); ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x, ++n) {
            r += (row[x] >> 16) & 0xff;
            g += (row[x] >> 8) & 0xff;
            b += row[x] & 0xff;
        }
    }
    cairo_surface_destroy(image);
    // A band too thin to hold a row would otherwise divide by zero.
    if (n == 0) return {};
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

namespace {
// The places after the intro; each shows its own back wall behind the walk.
const std::array<const char*, 9> allPlaces = {"hall",  "house",   "garden", "pit",   "sorting",
                                              "clock", "credits", "attic",  "office"};
} // namespace

// The band of the view above the walk shows rows 23 % to 31 % of a room's back wall (the wall stands 4.5
// units behind the camera, is 8 units tall and reaches 4.3 units above the camera). The night garden
// shows its sky there instead.
std::string placeShown(const Screenshot& s, const std::string& dataFolder) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = 40; y < 140; y += 4)
        for (int x = 0; x < 1280; x += 8, ++n) {
            const Rgb p = s.at(x, y);
            r += p.r;
            g += p.g;
            b += p.b;
        }
    const Rgb seen{static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
    std::string nearest;
    int best = 1 << 30;
    for (const char* place : allPlaces) {
        const Rgb band = pictureMean(dataFolder + "/Assets/room-" + place + "-back.png", 0.23, 0.31);
        // On a tie the earlier place in the list stays.
        if (seen.distance(band) < best) {
            best = seen.distance(band);
            nearest = place;
        }
    }
    // Some place is always nearest, so the limit of 40 is what lets a screen showing none of them
    // return an empty name.
    return best <= 40 ? nearest : "";
}
