// The glyph atlas of the text component: every character a text can show, set once in DejaVu Sans Bold,
// each in a cell of its own, with the glyph table the renderer lays a line out by ("text-font.glyphs").
//
// Sizes: 40 pixels to the em and 47 pixels from one line to the next (the face's own line height). The
// game draws a line of size 1 0.125 world units high; from the camera's usual distance of 2 units that is
// 43 window pixels at 1280 x 800, a little fewer than the atlas has, so the letters stay sharp, and 35 at
// 1024 x 640, where the capitals are still 21 pixels tall.
//
// Every character has two cells: its backing (the letter widened by a dark outline) and the light letter
// itself. The renderer draws all backings of a line before its letters, so that no outline covers the
// letter beside it, and the text reads over bright and dark scenery alike.

#include "ArtImage.h"
#include "Paint.h"

#include <cmath>
#include <string>
#include <vector>

namespace artgen {

namespace {

const char* const fontName = "text-font";
const char* const glyphTableExtension = ".glyphs";

constexpr double emPixels = 40;
constexpr int linePixels = 47;
// The cell holds the widest letter (the replacement character, 44 pixels of ink from 3 left of the pen)
// and the deepest ones (39 above the baseline to 11 below), with the outline and a clear pixel all round,
// so neither filtering nor the outline reaches a neighbouring cell.
constexpr int cellWidth = 56;
constexpr int cellHeight = 64;
constexpr double penX = 8;         // the pen's start in every cell, pixels from the left
constexpr double baselineY = 48;   // the baseline, pixels from the top
constexpr double outlineWidth = 6; // stroked across the letter's edge: 3 pixels stand outside it
constexpr int columns = 32;

const Rgba letterColour = hex(0xfbf6ea);
const Rgba backingColour = hex(0x11131b, 0.92);

constexpr char32_t replacementCharacter = 0xfffd;

// What a text can show: printable ASCII, Latin-1, the typographic quotes, dashes, the ellipsis and the
// euro sign, and the replacement character that stands for everything else.
std::vector<char32_t> characterSet() {
    std::vector<char32_t> codes;
    for (char32_t c = 0x20; c <= 0x7e; ++c)
        codes.push_back(c);
    for (char32_t c = 0xa0; c <= 0xff; ++c)
        codes.push_back(c);
    for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201c, 0x201d, 0x2026, 0x20ac})
        codes.push_back(c);
    codes.push_back(replacementCharacter);
    return codes;
}

std::string utf8(char32_t code) {
    std::string bytes;
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xc0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        bytes += static_cast<char>(0xe0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        bytes += static_cast<char>(0x80 | (code & 0x3f));
    }
    return bytes;
}

void drawCell(cairo_t* cr, char32_t code, bool backing) {
    selectFace(cr, Face::SansBold, emPixels);
    cairo_move_to(cr, penX, baselineY);
    cairo_text_path(cr, utf8(code).c_str());
    if (backing) {
        setSource(cr, backingColour);
        cairo_set_line_width(cr, outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        return;
    }
    setSource(cr, letterColour);
    cairo_fill(cr);
}

// "glyph <code point> <letter frame> <backing frame> <advance>" per character, after the pen's place in
// a cell and the line height; pixels of the atlas throughout.
std::string glyphTable(const std::vector<char32_t>& codes) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cellWidth, cellHeight);
    cairo_t* cr = cairo_create(surface);
    selectFace(cr, Face::SansBold, emPixels);
    std::string text = "# " + std::string(fontName) + ".png: DejaVu Sans Bold, " +
                       std::to_string(static_cast<int>(emPixels)) + " pixels to the em, cells of " +
                       std::to_string(cellWidth) + " x " + std::to_string(cellHeight) + "\n";
    text += "origin " + std::to_string(static_cast<int>(penX)) + " " +
            std::to_string(static_cast<int>(baselineY)) + "\n";
    text += "line " + std::to_string(linePixels) + "\n";
    text += "replacement " + std::to_string(static_cast<unsigned long>(replacementCharacter)) + "\n";
    const int count = static_cast<int>(codes.size());
    for (int i = 0; i < count; ++i) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, utf8(codes[static_cast<std::size_t>(i)]).c_str(), &extents);
        text += "glyph " + std::to_string(static_cast<unsigned long>(codes[static_cast<std::size_t>(i)])) +
                " " + std::to_string(i) + " " + std::to_string(count + i) + " " +
                std::to_string(static_cast<int>(std::lround(extents.x_advance))) + "\n";
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return text;
}

} // namespace

// Frames 0 .. n-1 are the letters in the order of the character set, n .. 2n-1 their backings.
std::vector<ArtImage> fontImages() {
    const std::vector<char32_t> codes = characterSet();
    const int count = static_cast<int>(codes.size());
    ArtImage atlas = sheet(fontName, cellWidth, cellHeight, columns, false,
                           std::vector<double>(static_cast<std::size_t>(2 * count), 1.0),
                           [codes, count](cairo_t* cr, int frame) {
                               drawCell(cr, codes[static_cast<std::size_t>(frame % count)], frame >= count);
                           });
    atlas.companionExtension = glyphTableExtension;
    atlas.companion = [codes] { return glyphTable(codes); };
    return {atlas};
}

} // namespace artgen
