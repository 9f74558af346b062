// The office's machines that the player turns with the telescope, each 256 x 256: the punch clock on
// the wall at nine in the morning ("office-clock") and at five ("office-clock-at-five"), the computer
// caught on a card game ("game-screen") and on the report it should show ("work-screen"), and the
// coffee machine with a mug under its spout ("coffee-machine").
//
// The two clocks and the two screens are drawn by one function each from what differs, so the body's
// outline is the same pixels in both and one picture replaces the other in place.

#include "ArtImage.h"
#include "Paint.h"

#include <cmath>
#include <string>

namespace artgen {

namespace {

constexpr int machineSide = 256;

// The punch clock: a square enamel body, a round dial in its upper part, the card slot below.
constexpr double clockLeft = 26, clockRight = 230, clockTop = 14, clockBottom = 242;
constexpr double dialX = 128, dialY = 102, dialRadius = 62, bezelWidth = 8;
constexpr double lampX = 206, lampY = 36, lampRadius = 8;

// The monitor: bezel, screen, and a stand that reaches the bottom edge.
constexpr double bezelLeft = 14, bezelRight = 242, bezelTop = 12, bezelBottom = 184;
constexpr double screenLeft = 26, screenRight = 230, screenTop = 24, screenBottom = 168;

const Rgba outline = hex(0x141518);
const Rgba enamel = hex(0xd9ceb0);
const Rgba enamelShade = hex(0x9c9074);
const Rgba enamelDark = hex(0x5e5644);
const Rgba chrome = hex(0xeef1f4);
const Rgba chromeMid = hex(0x9aa2aa);
const Rgba chromeDark = hex(0x4a5058);
const Rgba dialCream = hex(0xf6f0dc);
const Rgba ink = hex(0x1a1612);
const Rgba plastic = hex(0x2c2f35);
const Rgba plasticLight = hex(0x4c515a);
const Rgba felt = hex(0x1f7f3c);
const Rgba feltDark = hex(0x0c4620);
const Rgba cardWhite = hex(0xfbfbf6);
const Rgba cardRed = hex(0xd01c24);
const Rgba cardBlack = hex(0x16161a);
const Rgba cardBack = hex(0x2a4ab0);

void strokeOutline(cairo_t* cr, double width) {
    setSource(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void rivet(cairo_t* cr, double x, double y) {
    cairo_arc(cr, x, y, 3.5, 0, 2 * M_PI);
    radialSource(cr, x - 1, y - 1, 5, {{0, chrome}, {1, chromeDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1);
}

// A hand of the clock from the dial's centre toward `degrees` clockwise from twelve.
void clockHand(cairo_t* cr, double degrees, double length, double width) {
    cairo_save(cr);
    cairo_translate(cr, dialX, dialY);
    cairo_rotate(cr, degrees * M_PI / 180);
    cairo_move_to(cr, -width / 2, 10);
    cairo_line_to(cr, -width / 2, -length + width);
    cairo_line_to(cr, 0, -length);
    cairo_line_to(cr, width / 2, -length + width);
    cairo_line_to(cr, width / 2, 10);
    cairo_close_path(cr);
    setSource(cr, ink);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawDial(cairo_t* cr, bool five) {
    cairo_arc(cr, dialX, dialY, dialRadius + bezelWidth, 0, 2 * M_PI);
    linearSource(cr, dialX - dialRadius, dialY - dialRadius, dialX + dialRadius, dialY + dialRadius,
                 {{0, chrome}, {0.5, chromeMid}, {1, chromeDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    cairo_arc(cr, dialX, dialY, dialRadius, 0, 2 * M_PI);
    radialSource(cr, dialX - 16, dialY - 18, dialRadius * 1.3,
                 {{0, lighter(dialCream, 0.4)}, {1, dialCream}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    for (int minute = 0; minute < 60; ++minute) {
        const double a = minute * M_PI / 30, hour = minute % 5 == 0;
        const double inner = dialRadius - (hour ? 11 : 6), outer = dialRadius - 3;
        cairo_move_to(cr, dialX + inner * std::sin(a), dialY - inner * std::cos(a));
        cairo_line_to(cr, dialX + outer * std::sin(a), dialY - outer * std::cos(a));
        setSource(cr, ink);
        cairo_set_line_width(cr, hour ? 3 : 1.2);
        cairo_stroke(cr);
    }
    const TextStyle numeral{.face = Face::SansBold, .size = 15, .fill = ink};
    for (int hour : {12, 3, 6, 9}) {
        const double a = hour * M_PI / 6, r = dialRadius - 23;
        drawText(cr, std::to_string(hour), dialX + r * std::sin(a), dialY - r * std::cos(a) + 5.5, numeral);
    }
    // The hands: the hour on nine or on five, the minutes on the hour.
    clockHand(cr, five ? 150 : 270, 34, 7);
    clockHand(cr, 0, 50, 5);
    cairo_arc(cr, dialX, dialY, 5, 0, 2 * M_PI);
    setSource(cr, cardRed);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
    if (five) { // the end of the day warms the dial
        cairo_arc(cr, dialX, dialY, dialRadius, 0, 2 * M_PI);
        radialSource(cr, dialX, dialY, dialRadius, {{0, hex(0xffb040, 0.12)}, {1, hex(0xff8a20, 0.32)}});
        cairo_fill(cr);
    }
    cairo_new_path(cr); // the glass's shine
    cairo_arc(cr, dialX, dialY, dialRadius - 8, M_PI * 1.05, M_PI * 1.45);
    setSource(cr, hex(0xffffff, 0.6));
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void clockBodyPath(cairo_t* cr) {
    roundedRect(cr, clockLeft, clockTop, clockRight - clockLeft, clockBottom - clockTop, 18);
}

// The body, the dial, the card slot with a card waiting in it, and the signal lamp: dark at nine, lit
// at five, its glow kept inside the body so both clocks share one outline.
void drawTimeClock(cairo_t* cr, bool five) {
    clockBodyPath(cr);
    linearSource(cr, clockLeft, 0, clockRight, 0,
                 {{0, enamelShade}, {0.12, enamel}, {0.7, enamel}, {1, enamelDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 3);
    roundedRect(cr, clockLeft + 8, clockTop + 8, clockRight - clockLeft - 16, clockBottom - clockTop - 16,
                12);
    setSource(cr, withAlpha(enamelDark, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double x : {clockLeft + 16, clockRight - 16})
        for (double y : {clockTop + 16, clockBottom - 16})
            rivet(cr, x, y);
    if (five) {
        cairo_save(cr);
        clockBodyPath(cr);
        cairo_clip(cr);
        glow(cr, lampX, lampY, 60, hex(0xffb040, 0.55));
        linearSource(cr, 0, clockTop, 0, clockBottom, {{0, hex(0xffa040, 0.18)}, {1, hex(0xff7020, 0.08)}});
        cairo_paint(cr);
        cairo_restore(cr);
    }
    drawDial(cr, five);
    // The card slot on a chrome plate, a buff time card standing in it.
    const double plateTop = 186, plateBottom = 228;
    roundedRect(cr, 66, plateTop, 124, plateBottom - plateTop, 6);
    linearSource(cr, 0, plateTop, 0, plateBottom, {{0, chrome}, {0.5, chromeMid}, {1, chromeDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    roundedRect(cr, 84, 210, 88, 8, 3);
    setSource(cr, hex(0x0a0a0c));
    cairo_fill(cr);
    cairo_rectangle(cr, 98, 192, 60, 22);
    setSource(cr, hex(0xeadbb0));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
    for (double y : {198.0, 203.0, 208.0}) { // the card's ruled lines
        cairo_move_to(cr, 102, y);
        cairo_line_to(cr, 154, y);
    }
    setSource(cr, hex(0x9a6a40, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, 90, 214, 76, 4); // the slot's lip in front of the card
    setSource(cr, chromeDark);
    cairo_fill(cr);
    // The signal lamp in a chrome ring.
    cairo_arc(cr, lampX, lampY, lampRadius + 3, 0, 2 * M_PI);
    setSource(cr, chromeMid);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
    cairo_arc(cr, lampX, lampY, lampRadius, 0, 2 * M_PI);
    if (five)
        radialSource(cr, lampX - 2, lampY - 2, lampRadius * 1.4,
                     {{0, hex(0xfffbe0)}, {0.4, hex(0xffc040)}, {1, hex(0xe06010)}});
    else
        radialSource(cr, lampX - 2, lampY - 2, lampRadius * 1.4,
                     {{0, hex(0x8a5040)}, {0.5, hex(0x4a2018)}, {1, hex(0x200a06)}});
    cairo_fill(cr);
}

void drawOfficeClock(cairo_t* cr, int) {
    drawTimeClock(cr, false);
}
void drawOfficeClockAtFive(cairo_t* cr, int) {
    drawTimeClock(cr, true);
}

// A playing card seen on the screen: face up with its suit's mark, or face down.
void card(cairo_t* cr, double x, double y, bool faceUp, bool red, int suit) {
    const double w = 22, h = 30;
    roundedRect(cr, x, y, w, h, 3);
    setSource(cr, faceUp ? cardWhite : cardBack);
    cairo_fill_preserve(cr);
    setSource(cr, hex(0x0a1a10, 0.9));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (!faceUp) {
        roundedRect(cr, x + 3, y + 3, w - 6, h - 6, 2);
        setSource(cr, hex(0x9ab0f0, 0.8));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        return;
    }
    setSource(cr, red ? cardRed : cardBlack);
    const double cx = x + w / 2, cy = y + h / 2 + 2;
    if (suit == 0) { // a heart or a spade: two lobes and a point
        const double dir = red ? 1 : -1;
        cairo_arc(cr, cx - 3, cy - dir * 2, 3.4, 0, 2 * M_PI);
        cairo_arc(cr, cx + 3, cy - dir * 2, 3.4, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_move_to(cr, cx - 6.2, cy - dir * 1);
        cairo_line_to(cr, cx + 6.2, cy - dir * 1);
        cairo_line_to(cr, cx, cy + dir * 6);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else { // a diamond or a club
        if (red) {
            cairo_move_to(cr, cx, cy - 7);
            cairo_line_to(cr, cx + 5, cy);
            cairo_line_to(cr, cx, cy + 7);
            cairo_line_to(cr, cx - 5, cy);
            cairo_close_path(cr);
        } else {
            cairo_arc(cr, cx, cy - 4, 3, 0, 2 * M_PI);
            cairo_arc(cr, cx - 4, cy + 1, 3, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + 4, cy + 1, 3, 0, 2 * M_PI);
            cairo_rectangle(cr, cx - 1, cy, 2, 6);
        }
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x + 3, y + 3, 4, 5); // the rank in the corner
    cairo_fill(cr);
}

// Patience on green baize: the stock and the waste, four foundations, seven columns, and the pointer
// dragging a card.
void drawSolitaire(cairo_t* cr) {
    radialSource(cr, 128, 90, 140, {{0, felt}, {1, feltDark}});
    cairo_paint(cr);
    card(cr, 32, 34, false, false, 0);
    card(cr, 58, 34, true, true, 1);
    for (int i = 0; i < 4; ++i) {
        const double x = 112 + i * 28;
        if (i < 2) {
            card(cr, x, 34, true, i == 0, 0);
            continue;
        }
        roundedRect(cr, x, 34, 22, 30, 3);
        setSource(cr, hex(0x9ad0a8, 0.5));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    for (int column = 0; column < 7; ++column) {
        const double x = 32 + column * 28;
        double y = 74;
        for (int down = 0; down < column; ++down, y += 5)
            card(cr, x, y, false, false, 0);
        card(cr, x, y, true, column % 2 == 0, column % 3 == 1);
        if (column == 2 || column == 5) card(cr, x, y + 10, true, column == 5, 1);
    }
    card(cr, 150, 122, true, true, 0); // the card being dragged, with its shadow offset
    cairo_move_to(cr, 166, 140);       // the pointer
    cairo_line_to(cr, 166, 158);
    cairo_line_to(cr, 170, 154);
    cairo_line_to(cr, 173, 161);
    cairo_line_to(cr, 176, 160);
    cairo_line_to(cr, 173, 153);
    cairo_line_to(cr, 178, 153);
    cairo_close_path(cr);
    fillAndStroke(cr, hex(0xffffff), hex(0x000000), 1.2);
}

// A report: a window with a title bar, a spreadsheet on the left and a bar chart on the right.
void drawReport(cairo_t* cr) {
    setSource(cr, hex(0xe8ecf2));
    cairo_paint(cr);
    fillRect(cr, screenLeft, screenTop, screenRight - screenLeft, 12, hex(0x2a5aa8));
    for (double x : {screenRight - 10, screenRight - 20}) {
        cairo_arc(cr, x, screenTop + 6, 3, 0, 2 * M_PI);
        setSource(cr, hex(0xdce6f8));
        cairo_fill(cr);
    }
    fillRect(cr, screenLeft + 6, screenTop + 3, 50, 6, hex(0xdce6f8));
    // The sheet: a header row, rows of figures and a column of labels.
    const double sheetLeft = screenLeft + 6, sheetTop = screenTop + 18, cellW = 22, cellH = 9;
    fillRect(cr, sheetLeft, sheetTop, 4 * cellW, 118, hex(0xffffff));
    fillRect(cr, sheetLeft, sheetTop, 4 * cellW, cellH, hex(0xc8d6ea));
    Random random(611);
    for (int row = 1; row < 13; ++row)
        for (int col = 0; col < 4; ++col) {
            const double w = col == 0 ? random.range(10, 18) : random.range(8, 15);
            fillRect(cr, sheetLeft + col * cellW + (col == 0 ? 2 : cellW - 2 - w), sheetTop + row * cellH + 3,
                     w, 3, col == 3 && row % 4 == 0 ? hex(0xc02020) : hex(0x5a6270));
        }
    for (int row = 0; row <= 13; ++row) {
        cairo_move_to(cr, sheetLeft, sheetTop + row * cellH + 0.5);
        cairo_line_to(cr, sheetLeft + 4 * cellW, sheetTop + row * cellH + 0.5);
    }
    for (int col = 0; col <= 4; ++col) {
        cairo_move_to(cr, sheetLeft + col * cellW + 0.5, sheetTop);
        cairo_line_to(cr, sheetLeft + col * cellW + 0.5, sheetTop + 13 * cellH);
    }
    setSource(cr, hex(0x9aa8bc));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The chart: bars rising quarter by quarter, a trend line over them and the axes.
    const double chartLeft = sheetLeft + 4 * cellW + 10, chartRight = screenRight - 8;
    const double chartTop = sheetTop + 6, chartBottom = screenBottom - 10;
    fillRect(cr, chartLeft - 4, sheetTop, chartRight - chartLeft + 8, chartBottom - sheetTop + 6,
             hex(0xffffff));
    const double heights[] = {0.35, 0.5, 0.45, 0.7, 0.9};
    const double barW = (chartRight - chartLeft - 8) / 5;
    for (int i = 0; i < 5; ++i) {
        const double h = heights[i] * (chartBottom - chartTop);
        const double x = chartLeft + 6 + i * barW;
        fillRect(cr, x, chartBottom - h, barW - 5, h, i == 4 ? hex(0xf08a24) : hex(0x3a7ad8));
    }
    cairo_move_to(cr, chartLeft + 6 + barW / 2, chartBottom - heights[0] * (chartBottom - chartTop) - 8);
    for (int i = 1; i < 5; ++i)
        cairo_line_to(cr, chartLeft + 6 + barW * (i + 0.5),
                      chartBottom - heights[i] * (chartBottom - chartTop) - 8);
    setSource(cr, hex(0x20a050));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, chartLeft + 2, chartTop);
    cairo_line_to(cr, chartLeft + 2, chartBottom);
    cairo_line_to(cr, chartRight, chartBottom);
    setSource(cr, hex(0x30343c));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The monitor on its stand, with whatever `content` puts on its screen.
void drawMonitor(cairo_t* cr, void (*content)(cairo_t*)) {
    // The stand: a neck into a flat oval foot on the bottom edge.
    cairo_move_to(cr, 112, bezelBottom - 4);
    cairo_line_to(cr, 144, bezelBottom - 4);
    cairo_line_to(cr, 150, 236);
    cairo_line_to(cr, 106, 236);
    cairo_close_path(cr);
    linearSource(cr, 106, 0, 150, 0, {{0, plasticLight}, {1, plastic}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    roundedRect(cr, 58, 232, 140, machineSide - 234, 10);
    linearSource(cr, 0, 232, 0, machineSide, {{0, plasticLight}, {1, plastic}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    roundedRect(cr, bezelLeft, bezelTop, bezelRight - bezelLeft, bezelBottom - bezelTop, 10);
    linearSource(cr, 0, bezelTop, 0, bezelBottom, {{0, plasticLight}, {0.2, plastic}, {1, hex(0x1c1e22)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 3);
    cairo_save(cr);
    cairo_rectangle(cr, screenLeft, screenTop, screenRight - screenLeft, screenBottom - screenTop);
    cairo_clip(cr);
    content(cr);
    linearSource(cr, screenLeft, screenTop, screenRight, screenBottom,
                 {{0, hex(0xffffff, 0.14)}, {0.35, hex(0xffffff, 0)}, {1, hex(0x000000, 0.12)}});
    cairo_paint(cr); // the glass
    cairo_restore(cr);
    cairo_rectangle(cr, screenLeft, screenTop, screenRight - screenLeft, screenBottom - screenTop);
    strokeOutline(cr, 2);
    cairo_arc(cr, bezelRight - 16, bezelBottom - 8, 2.5, 0, 2 * M_PI); // the power light
    setSource(cr, hex(0x40f070));
    cairo_fill(cr);
    glow(cr, bezelRight - 16, bezelBottom - 8, 6, hex(0x40f070, 0.6));
}

void drawGameScreen(cairo_t* cr, int) {
    drawMonitor(cr, drawSolitaire);
}
void drawWorkScreen(cairo_t* cr, int) {
    drawMonitor(cr, drawReport);
}

// The coffee machine: a black body with a brushed steel front, a little display and buttons, and the
// bay under the spout where a white mug fills with a thin stream.
void drawCoffeeMachine(cairo_t* cr, int) {
    const double left = 40, right = 216, top = 10, bottom = machineSide;
    roundedRect(cr, left, top, right - left, bottom - top - 2, 16);
    linearSource(cr, left, 0, right, 0, {{0, hex(0x3a3a40)}, {0.3, hex(0x24242a)}, {1, hex(0x101014)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 3);
    // The steel front panel with the display and three buttons.
    roundedRect(cr, left + 12, top + 12, right - left - 24, 78, 10);
    linearSource(cr, left, top, right, top + 90, {{0, chrome}, {0.5, chromeMid}, {1, chromeDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    roundedRect(cr, left + 26, top + 22, 72, 26, 4);
    linearSource(cr, 0, top + 22, 0, top + 48, {{0, hex(0x20405a)}, {1, hex(0x0c1c2a)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
    fillRect(cr, left + 32, top + 30, 30, 4, hex(0x7adcff));
    fillRect(cr, left + 32, top + 38, 46, 3, hex(0x4aa0c8));
    const Rgba buttons[] = {hex(0x8a5a30), hex(0xc8a070), hex(0x3a2012)};
    for (int i = 0; i < 3; ++i) {
        const double bx = left + 114 + i * 18, by = top + 35;
        cairo_arc(cr, bx, by, 7, 0, 2 * M_PI);
        radialSource(cr, bx - 2, by - 2, 9, {{0, lighter(buttons[i], 0.4)}, {1, buttons[i]}});
        cairo_fill_preserve(cr);
        strokeOutline(cr, 1.5);
    }
    for (int i = 0; i < 4; ++i) // the vents
        fillRect(cr, left + 28 + i * 30, top + 64, 22, 4, hex(0x30343a));
    // The bay: a dark recess with the spout, the stream, the mug on its grille.
    const double bayLeft = left + 24, bayRight = right - 24, bayTop = 112, bayBottom = 228;
    roundedRect(cr, bayLeft, bayTop, bayRight - bayLeft, bayBottom - bayTop, 10);
    linearSource(cr, 0, bayTop, 0, bayBottom, {{0, hex(0x050506)}, {1, hex(0x24242a)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    cairo_move_to(cr, 116, bayTop);
    cairo_line_to(cr, 140, bayTop);
    cairo_line_to(cr, 134, bayTop + 22);
    cairo_line_to(cr, 122, bayTop + 22);
    cairo_close_path(cr);
    linearSource(cr, 116, 0, 140, 0, {{0, chrome}, {1, chromeDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
    cairo_rectangle(cr, 126, bayTop + 22, 4, 40);
    setSource(cr, hex(0x6a3a18));
    cairo_fill(cr);
    roundedRect(cr, bayLeft + 6, bayBottom - 16, bayRight - bayLeft - 12, 10, 3); // the drip grille
    setSource(cr, chromeMid);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
    for (double x = bayLeft + 14; x < bayRight - 10; x += 8)
        fillRect(cr, x, bayBottom - 14, 3, 6, hex(0x2a2e34));
    const double mugLeft = 100, mugRight = 152, mugTop = 158, mugBottom = 213;
    cairo_new_path(cr);
    cairo_arc(cr, mugRight + 2, (mugTop + mugBottom) / 2, 14, -M_PI / 2, M_PI / 2); // the handle
    setSource(cr, outline);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    setSource(cr, hex(0xf4f2ec));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, mugLeft, mugTop);
    cairo_line_to(cr, mugRight, mugTop);
    cairo_line_to(cr, mugRight - 2, mugBottom - 6);
    cairo_curve_to(cr, mugRight - 3, mugBottom, mugLeft + 3, mugBottom, mugLeft + 2, mugBottom - 6);
    cairo_close_path(cr);
    linearSource(cr, mugLeft, 0, mugRight, 0, {{0, hex(0xffffff)}, {0.6, hex(0xe8e4dc)}, {1, hex(0xb0aca4)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    fillRect(cr, mugLeft + 2, 176, mugRight - mugLeft - 4, 8, hex(0xc02828)); // a red band
    for (int i = 0; i < 2; ++i) {                                             // steam
        const double sx = 114 + i * 22;
        cairo_move_to(cr, sx, mugTop - 4);
        cairo_curve_to(cr, sx - 8, mugTop - 14, sx + 8, mugTop - 22, sx, mugTop - 32);
        setSource(cr, hex(0xffffff, 0.6));
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

} // namespace

std::vector<ArtImage> officeMachineImages() {
    return {
        still("office-clock", machineSide, machineSide, drawOfficeClock),
        still("office-clock-at-five", machineSide, machineSide, drawOfficeClockAtFive),
        still("game-screen", machineSide, machineSide, drawGameScreen),
        still("work-screen", machineSide, machineSide, drawWorkScreen),
        still("coffee-machine", machineSide, machineSide, drawCoffeeMachine),
    };
}

} // namespace artgen
