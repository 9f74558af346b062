// The hints shown above the player's head, "open" at doors and "pick-up" at things to take: a key cap
// marked E beside the word, on a dark plate that reads against any scenery.
//
// The prompt entity stands at size 0.5, so a 256 x 128 picture is half a unit wide on screen: about 170
// window pixels at 1280 x 800, a little fewer than the picture has, so the letters stay sharp.

#include "ArtImage.h"
#include "Paint.h"

#include <algorithm>

namespace artgen {

namespace {

constexpr int promptWidth = 256;
constexpr int promptHeight = 128;

// The key cap, in picture pixels: its skirt, and the top face the letter sits on.
constexpr double capX = 16, capY = 22, capSide = 84;
constexpr double faceInset = 9;
constexpr double wordLeft = capX + capSide + 8;
constexpr double wordRight = promptWidth - 12;
constexpr double largestWord = 46;

void drawPlate(cairo_t* cr) {
    roundedRect(cr, 5, 13, promptWidth - 10, promptHeight - 26, 24);
    setSource(cr, hex(0x0c0a12, 0.84));
    cairo_fill_preserve(cr);
    setSource(cr, hex(0xf2e2b8, 0.55));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void drawKeyCap(cairo_t* cr) {
    // Skirt: the cap's sides, darker, a little taller at the bottom as if seen from above the keyboard.
    roundedRect(cr, capX, capY, capSide, capSide, 14);
    linearSource(cr, 0, capY, 0, capY + capSide, {{0, hex(0xb8ae9a)}, {1, hex(0x6e6658)}});
    cairo_fill_preserve(cr);
    setSource(cr, hex(0x16120e));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const double fx = capX + faceInset, fy = capY + faceInset - 4, fs = capSide - 2 * faceInset;
    roundedRect(cr, fx, fy, fs, fs, 10);
    linearSource(cr, fx, fy, fx + fs, fy + fs, {{0, hex(0xfffbf1)}, {1, hex(0xd8d0bf)}});
    cairo_fill_preserve(cr);
    setSource(cr, hex(0x8c8474, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    drawText(cr, "E", fx + fs / 2, fy + fs / 2 + 17,
             {.face = Face::SansBold, .size = 48, .fill = hex(0x1c1814)});
}

void drawWord(cairo_t* cr, const std::string& word) {
    // The word takes the room right of the cap, as large as fits.
    selectFace(cr, Face::SansBold, largestWord);
    const double room = wordRight - wordLeft;
    const double size = std::min(largestWord, largestWord * room / textWidth(cr, word));
    drawText(cr, word, (wordLeft + wordRight) / 2, promptHeight / 2.0 + size * 0.36,
             {.face = Face::SansBold,
              .size = size,
              .fill = hex(0xfff3d6),
              .outline = hex(0x120e0a),
              .outlineWidth = 5,
              .glow = hex(0xffd890, 0.35),
              .glowRadius = 6});
}

ArtImage prompt(const std::string& word) {
    return still(word, promptWidth, promptHeight, [word](cairo_t* cr, int) {
        drawPlate(cr);
        drawKeyCap(cr);
        drawWord(cr, word);
    });
}

} // namespace

std::vector<ArtImage> promptImages() {
    return {prompt("open"), prompt("pick-up")};
}

} // namespace artgen
