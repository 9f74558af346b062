/*
 * Builds the records that describe pictures and checks them before use. The builders only fill in
 * fields and store a drawing function; nothing is painted until that function is called with a
 * cairo context and a frame number. Scaling and mirroring work by wrapping the stored function in
 * another one, so wrappers can be nested. Bad values pass through the builders unreported, and the
 * layout check later returns the first broken rule as text, or an empty string when there is none.
 */
#include "ArtImage.h"

#include <cmath>
#include <utility>

namespace artgen {

// The renderer keeps each sheet as one GL texture; 4096 is the smallest limit we accept.
constexpr int maxSheetSide = 4096;

ArtImage still(std::string name, int width, int height, FrameDrawer draw) {
    return sheet(std::move(name), width, height, 1, false, {1.0}, std::move(draw));
}

ArtImage sheet(std::string name, int frameWidth, int frameHeight, int columns, bool loops,
               std::vector<double> durations, FrameDrawer draw) {
    // Counted before durations is moved from below.
    int frames = static_cast<int>(durations.size());
    ArtImage image;
    image.name = std::move(name);
    image.frameWidth = frameWidth;
    image.frameHeight = frameHeight;
    image.columns = columns;
    // Rounds up so a part-filled last row still counts: 8 frames in 4 columns give 11 / 4 = 2
    // rows, 9 give 3. Without columns the result is 0, which checkLayout rejects.
    image.rows = columns > 0 ? (frames + columns - 1) / columns : 0;
    image.loops = loops;
    image.durations = std::move(durations);
    image.draw = std::move(draw);
    return image;
}

// The scale is recorded, not multiplied into an earlier one, so apply this once per image. The
// drawer keeps its unscaled coordinates.
ArtImage storedAt(double scale, ArtImage image) {
    image.frameWidth = static_cast<int>(std::lround(image.frameWidth * scale));
    image.frameHeight = static_cast<int>(std::lround(image.frameHeight * scale));
    image.scale = scale;
    FrameDrawer original = std::move(image.draw);
    // An empty drawer stays empty; wrapping it would hide it from checkLayout.
    if (original)
        image.draw = [original, scale](cairo_t* cr, int frame) {
            cairo_save(cr);
            cairo_scale(cr, scale, scale);
            original(cr, frame);
            cairo_restore(cr);
        };
    return image;
}

// Pass a source already through storedAt, so its drawer paints directly at the stored cell size.
ArtImage mirrored(std::string name, const ArtImage& source) {
    ArtImage image = source;
    image.name = std::move(name);
    image.mirrorOf = source.name;
    FrameDrawer original = source.draw;
    int w = source.frameWidth;
    int h = source.frameHeight;
    // Drawn once unflipped into a cell of its own, then copied with x -> w - 1 - x, so a left-facing
    // frame is the exact mirror of its right-facing twin.
    image.draw = [original, w, h](cairo_t* cr, int frame) {
        cairo_surface_t* cell = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cellCr = cairo_create(cell);
        original(cellCr, frame);
        cairo_destroy(cellCr);
        cairo_save(cr);
        cairo_matrix_t flip;
        // Maps x to w - x on pixel edges: with w = 256, column 0 spans 0..1 and lands on 255..256,
        // which is column 255.
        cairo_matrix_init(&flip, -1, 0, 0, 1, w, 0);
        cairo_transform(cr, &flip);
        cairo_set_source_surface(cr, cell, 0, 0);
        // The filter belongs to the pattern made by the call above, so it must be set after it.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_surface_destroy(cell);
    };
    return image;
}

std::vector<ArtImage> allImages() {
    std::vector<ArtImage> all;
    for (auto table :
         {systemImages,     menuImages,  playerImages, introImages, doorImages,          pickUpImages,
          promptImages,     roomImages,  endingImages, clockImages, faderImages,         hintImages,
          liftImages,       beltImages,  officeImages, bossImages,  officeMachineImages, printerImages,
          officeSignImages, atticImages, fontImages}) {
        std::vector<ArtImage> part = table();
        for (ArtImage& image : part)
            all.push_back(std::move(image));
    }
    return all;
}

std::string checkLayout(const ArtImage& image) {
    if (image.name.empty()) return "an image without a name";
    const std::string who = "image \"" + image.name + "\": ";
    if (image.frameWidth <= 0 || image.frameHeight <= 0) return who + "frame size must be positive";
    if (image.columns <= 0 || image.rows <= 0) return who + "needs at least one row and one column";
    if (image.frameCount() < 1) return who + "needs at least one frame";
    if (image.frameCount() > image.rows * image.columns) return who + "has more frames than cells";
    if (image.sheetWidth() > maxSheetSide || image.sheetHeight() > maxSheetSide)
        return who + "sheet is larger than 4096 x 4096";
    // Written as a negated comparison so that NaN fails too.
    for (double d : image.durations)
        if (!(d > 0)) return who + "frame durations must be positive";
    if (!image.draw) return who + "has no drawing function";
    // The game reads the scale back and draws the picture at the cells over it; the 1/16 .. 16 bounds
    // are those it accepts.
    if (!(image.scale >= 1.0 / 16 && image.scale <= 16)) return who + "scale must lie in 1/16 .. 16";
    for (int side : {image.frameWidth, image.frameHeight}) {
        // Catches sizes storedAt had to round: 101 at 0.75 is stored as 76, and 76 / 0.75 = 101.33
        // is refused.
        const double drawn = side / image.scale;
        if (std::abs(drawn - std::round(drawn)) > 1e-6)
            return who + "cells over the scale must be whole pixels";
    }
    if (image.companion && image.companionExtension.empty())
        return who + "has a companion file without a name";
    return {};
}

} // namespace artgen
