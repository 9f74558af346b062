// The office printer and what it needs: the printer with its front open on an empty cartridge bay
// ("printer", 512 x 256), the three ink cartridges ("cyan", "magenta", "yellow", 64 x 128 each) and
// its power cable lying by the wall socket ("unplugged") or plugged in with the socket's light on
// ("plugged"), both 256 x 128.
//
// The bay's three slots are centred on columns slotCentres and row slotCentreY, each slotWidth x
// slotHeight, with the label of the ink it takes printed under it: the level stands a cartridge in
// each slot. The cartridges are drawn by one function from their colour and letter, so they share one
// outline and swap in place. The two cable pictures draw the socket in the same place, so only the
// cable and the plug move when one replaces the other.

#include "ArtImage.h"
#include "Paint.h"

#include <cmath>
#include <string>

namespace artgen {

namespace {

constexpr int printerWidth = 512;
constexpr int printerHeight = 256;
constexpr double slotCentres[] = {176, 256, 336};
constexpr double slotCentreY = 104;
constexpr double slotWidth = 60;
constexpr double slotHeight = 96;
const char* const slotLabels[] = {"C", "M", "Y"};

constexpr int cartridgeWidth = 64;
constexpr int cartridgeHeight = 128;

constexpr int cableWidth = 256;
constexpr int cableHeight = 128;
constexpr double socketX = 204, socketY = 54; // the centre of the socket's round recess
constexpr double cableFloorY = 116;           // where the cable lies on the floor

const Rgba outline = hex(0x141518);
const Rgba casing = hex(0xe2e4e6);
const Rgba casingShade = hex(0xa6aab0);
const Rgba casingDark = hex(0x6c7178);
const Rgba bayDark = hex(0x24272c);
const Rgba slotDark = hex(0x101114);
const Rgba labelWhite = hex(0xf8f8f4);
const Rgba rubber = hex(0x1e2024);
const Rgba rubberLight = hex(0x4a4e56);
const Rgba copper = hex(0xd8a040);

void strokeOutline(cairo_t* cr, double width) {
    setSource(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// One empty slot: a dark well with guide rails down its sides and the copper contacts at its foot.
void drawSlot(cairo_t* cr, double cx, const char* label) {
    const double x = cx - slotWidth / 2, y = slotCentreY - slotHeight / 2;
    roundedRect(cr, x, y, slotWidth, slotHeight, 4);
    linearSource(cr, 0, y, 0, y + slotHeight, {{0, hex(0x050506)}, {0.7, slotDark}, {1, hex(0x2a2d32)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    for (double rx : {x + 5, x + slotWidth - 9})
        fillRect(cr, rx, y + 6, 4, slotHeight - 20, hex(0x3a3e46));
    for (int i = 0; i < 4; ++i)
        fillRect(cr, cx - 15 + i * 8, y + slotHeight - 12, 5, 7, copper);
    // The printed label under the slot.
    roundedRect(cr, cx - 15, y + slotHeight + 8, 30, 24, 3);
    setSource(cr, labelWhite);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
    drawText(cr, label, cx, y + slotHeight + 28, {.face = Face::SansBold, .size = 20, .fill = hex(0x18181c)});
}

void drawPrinter(cairo_t* cr, int) {
    const double left = 34, right = printerWidth - 34, top = 30, bottom = 240;
    // The sheet left in the output tray at the top, then the feet and the body.
    cairo_move_to(cr, 170, top + 6);
    cairo_line_to(cr, 176, 6);
    cairo_line_to(cr, 336, 6);
    cairo_line_to(cr, 342, top + 6);
    cairo_close_path(cr);
    linearSource(cr, 0, 6, 0, top, {{0, hex(0xffffff)}, {1, hex(0xdcdcd6)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    for (double y : {14.0, 20.0}) {
        cairo_move_to(cr, 190, y);
        cairo_line_to(cr, y == 14 ? 300 : 260, y);
    }
    setSource(cr, hex(0x8a8e96));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double x : {left + 24, right - 74}) {
        roundedRect(cr, x, bottom - 6, 50, printerHeight - bottom + 6 - 1.5, 4);
        setSource(cr, rubber);
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2.5);
    }
    roundedRect(cr, left, top, right - left, bottom - top, 20);
    linearSource(cr, left, 0, right, 0, {{0, casingShade}, {0.08, casing}, {0.85, casing}, {1, casingDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 3);
    cairo_move_to(cr, left + 16, top + 16); // the lid's seam
    cairo_line_to(cr, right - 16, top + 16);
    setSource(cr, casingShade);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The open bay, the front door folded down below it.
    const double bayLeft = 128, bayRight = 384, bayTop = 42, bayBottom = 196;
    roundedRect(cr, bayLeft, bayTop, bayRight - bayLeft, bayBottom - bayTop, 8);
    linearSource(cr, 0, bayTop, 0, bayBottom, {{0, hex(0x121418)}, {0.3, bayDark}, {1, hex(0x3a3e46)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    for (int i = 0; i < 3; ++i)
        drawSlot(cr, slotCentres[i], slotLabels[i]);
    roundedRect(cr, bayLeft - 8, bayBottom + 2, bayRight - bayLeft + 16, 22, 6);
    linearSource(cr, 0, bayBottom, 0, bayBottom + 24, {{0, casingDark}, {0.3, casingShade}, {1, casing}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    fillRect(cr, 232, bayBottom + 10, 48, 6, casingDark); // the door's finger grip
    // The control panel at the right: a small screen warning of the missing ink, buttons, a red light.
    roundedRect(cr, 402, 56, 60, 100, 8);
    setSource(cr, hex(0xc8cbd0));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    roundedRect(cr, 410, 64, 44, 30, 3);
    setSource(cr, hex(0x9ac8a0));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
    drawText(cr, "!", 432, 88, {.face = Face::SansBold, .size = 24, .fill = hex(0x1e3a22)});
    for (int i = 0; i < 2; ++i) {
        cairo_arc(cr, 420 + i * 24, 112, 7, 0, 2 * M_PI);
        radialSource(cr, 418 + i * 24, 110, 9, {{0, hex(0xf0f2f4)}, {1, hex(0x8a8e96)}});
        cairo_fill_preserve(cr);
        strokeOutline(cr, 1.5);
    }
    glow(cr, 432, 138, 12, hex(0xff3020, 0.6));
    cairo_arc(cr, 432, 138, 4, 0, 2 * M_PI);
    setSource(cr, hex(0xff5040));
    cairo_fill(cr);
    // The vents and the paper cassette at the left.
    for (int i = 0; i < 6; ++i)
        fillRect(cr, 56, 60 + i * 12, 52, 5, casingShade);
    roundedRect(cr, 52, 150, 60, 38, 5);
    linearSource(cr, 0, 150, 0, 188, {{0, casing}, {1, casingShade}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    fillRect(cr, 66, 160, 32, 6, casingDark);
}

// A cartridge: a tab to grip at the top, a ribbed shoulder, a white label with the ink's letter and
// the print head at the foot.
void drawCartridge(cairo_t* cr, Rgba ink, const char* letter) {
    roundedRect(cr, 20, 2, 24, 14, 4); // the grip tab
    fillAndStroke(cr, darker(ink, 0.35), outline, 2);
    roundedRect(cr, 6, 10, cartridgeWidth - 12, 108, 7);
    linearSource(cr, 6, 0, cartridgeWidth - 6, 0,
                 {{0, lighter(ink, 0.35)}, {0.3, ink}, {0.8, ink}, {1, darker(ink, 0.4)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    for (double y = 18; y < 36; y += 5) {
        cairo_move_to(cr, 12, y);
        cairo_line_to(cr, cartridgeWidth - 12, y);
    }
    setSource(cr, withAlpha(darker(ink, 0.45), 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, 12, 42, cartridgeWidth - 24, 52, 4);
    setSource(cr, labelWhite);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
    drawText(cr, letter, cartridgeWidth / 2.0, 80,
             {.face = Face::SansBold, .size = 34, .fill = hex(0x18181c)});
    cairo_rectangle(cr, 12, 88, cartridgeWidth - 24, 4);
    setSource(cr, ink);
    cairo_fill(cr);
    roundedRect(cr, 18, 114, cartridgeWidth - 36, 12, 3); // the print head
    fillAndStroke(cr, hex(0x2a2c30), outline, 2);
    fillRect(cr, 24, 118, cartridgeWidth - 48, 3, copper);
}

// The wall socket: a white plate, the round recess with two holes, and the light above it.
void drawSocket(cairo_t* cr, bool lit) {
    roundedRect(cr, socketX - 34, socketY - 40, 68, 84, 10);
    linearSource(cr, 0, socketY - 40, 0, socketY + 44, {{0, hex(0xfaf8f2)}, {1, hex(0xcac6bc)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    cairo_arc(cr, socketX, socketY, 22, 0, 2 * M_PI);
    radialSource(cr, socketX, socketY + 4, 24, {{0, hex(0xe8e4da)}, {1, hex(0xa8a498)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    for (double dx : {-8.0, 8.0}) {
        cairo_arc(cr, socketX + dx, socketY, 3.5, 0, 2 * M_PI);
        setSource(cr, hex(0x141414));
        cairo_fill(cr);
    }
    const double lightY = socketY - 30; // above the recess, where a plugged cable never covers it
    if (lit) glow(cr, socketX, lightY, 16, hex(0x40ff60, 0.7));
    cairo_arc(cr, socketX, lightY, 4.5, 0, 2 * M_PI);
    if (lit)
        radialSource(cr, socketX - 1, lightY - 1, 6,
                     {{0, hex(0xe8ffe8)}, {0.5, hex(0x40f060)}, {1, hex(0x10a030)}});
    else
        setSource(cr, hex(0x3a4a3c));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
}

// A length of cable: a dark core line with a lit edge, along the path the caller has made.
void strokeCable(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_path_t* path = cairo_copy_path(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    setSource(cr, rubber);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_translate(cr, 0, -1);
    cairo_append_path(cr, path);
    setSource(cr, withAlpha(rubberLight, 0.9));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_translate(cr, 0, 1);
    cairo_path_destroy(path);
}

// The plug lying on the floor, its pins toward the socket.
void drawLoosePlug(cairo_t* cr) {
    for (double dy : {-5.0, 5.0}) {
        roundedRect(cr, 150, cableFloorY - 8 + dy - 2.5, 16, 5, 2.5);
        linearSource(cr, 0, cableFloorY - 10 + dy, 0, cableFloorY - 6 + dy,
                     {{0, hex(0xf4f4f4)}, {1, hex(0x8a8e96)}});
        cairo_fill_preserve(cr);
        strokeOutline(cr, 1.2);
    }
    cairo_move_to(cr, 112, cableFloorY - 2);
    cairo_line_to(cr, 124, cableFloorY - 18);
    cairo_line_to(cr, 152, cableFloorY - 22);
    cairo_line_to(cr, 152, cableFloorY + 6);
    cairo_line_to(cr, 124, cableFloorY + 8);
    cairo_close_path(cr);
    linearSource(cr, 0, cableFloorY - 22, 0, cableFloorY + 8, {{0, rubberLight}, {1, rubber}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    for (double x : {130.0, 138.0, 146.0}) { // grip ridges
        cairo_move_to(cr, x, cableFloorY - 17);
        cairo_line_to(cr, x, cableFloorY + 3);
    }
    setSource(cr, hex(0x5a5e66));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void drawUnplugged(cairo_t* cr, int) {
    drawSocket(cr, false);
    cairo_move_to(cr, 0, cableFloorY + 4);
    cairo_curve_to(cr, 30, cableFloorY + 6, 40, cableFloorY - 4, 60, cableFloorY - 2);
    cairo_curve_to(cr, 90, cableFloorY, 70, cableFloorY - 30, 56, cableFloorY - 20); // a loose loop
    cairo_curve_to(cr, 44, cableFloorY - 10, 70, cableFloorY + 8, 112, cableFloorY - 2);
    strokeCable(cr);
    drawLoosePlug(cr);
}

void drawPlugged(cairo_t* cr, int) {
    drawSocket(cr, true);
    cairo_move_to(cr, 0, cableFloorY + 4);
    cairo_curve_to(cr, 60, cableFloorY + 6, 120, cableFloorY + 4, 160, cableFloorY);
    cairo_curve_to(cr, 196, cableFloorY - 4, socketX, cableFloorY - 24, socketX, socketY + 18);
    strokeCable(cr);
    // The plug's back in the socket: a round cap with a strain relief where the cable leaves it.
    cairo_arc(cr, socketX, socketY, 20, 0, 2 * M_PI);
    radialSource(cr, socketX - 6, socketY - 6, 26, {{0, rubberLight}, {0.6, rubber}, {1, hex(0x0c0c0e)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    cairo_arc(cr, socketX, socketY, 12, 0, 2 * M_PI);
    setSource(cr, hex(0x5a5e66, 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, socketX - 6, socketY + 14, 12, 10, 3);
    fillAndStroke(cr, rubber, outline, 2);
    cairo_new_path(cr);
    cairo_arc(cr, socketX, socketY, 15, M_PI * 1.1, M_PI * 1.45);
    setSource(cr, hex(0xffffff, 0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

struct Ink {
    const char* name;
    Rgba colour;
    const char* letter;
};

const Ink inks[] = {
    {"cyan", hex(0x00a0e0), "C"},
    {"magenta", hex(0xe0208c), "M"},
    {"yellow", hex(0xf0d020), "Y"},
};

} // namespace

std::vector<ArtImage> printerImages() {
    std::vector<ArtImage> images = {still("printer", printerWidth, printerHeight, drawPrinter)};
    for (const Ink& ink : inks)
        images.push_back(still(ink.name, cartridgeWidth, cartridgeHeight,
                               [&ink](cairo_t* cr, int) { drawCartridge(cr, ink.colour, ink.letter); }));
    images.push_back(still("unplugged", cableWidth, cableHeight, drawUnplugged));
    images.push_back(still("plugged", cableWidth, cableHeight, drawPlugged));
    return images;
}

} // namespace artgen
