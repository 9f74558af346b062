// The sorting hall: a running conveyer belt ("conveyer-belt"), the signs a belt carries to say how many
// crates it takes ("blue-panel-a", "-b", "-c" for one, two and three; "red-panel" for none), the wall
// chart that tells how to set them ("sorting-chart") and a wooden crate to stand about ("crate").
//
// "conveyer-belt" is 1024 x 128 (4 x 0.5 units at size 1): the belt's top surface, where a body riding
// it stands, is row beltTopY; the legs' feet stand on the bottom edge. Its eight frames move the belt
// one cleat spacing toward +x, so the loop runs on without a jump. The chart's crates are the panels'
// crates, drawn by the same function in the panels' blue, so the two can be matched at a glance.

#include "ArtImage.h"
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace artgen {

namespace {

constexpr int beltWidth = 1024;
constexpr int beltHeight = 128;
constexpr double beltTopY = 40;
constexpr double beltThickness = 6;
constexpr double drumRadius = 18;
constexpr double drumY = beltTopY + beltThickness + drumRadius;
constexpr double drumLeftX = 36;
constexpr double drumRightX = beltWidth - drumLeftX;
constexpr double returnBottomY = drumY + drumRadius + beltThickness; // the lower run's underside
constexpr double topFaceBottomY = 58; // the belt's top face, seen from a little above, ends here
constexpr double channelTopY = 56;    // the frame's side channel hides the belt from here
constexpr double channelBottomY = 80;
constexpr double cleatSpacing = 64; // pixels; the loop moves the belt by exactly this much
constexpr double cleatWidth = 8;
constexpr double cleatHeight = 6; // how far a cleat stands above the top surface
constexpr int beltFrames = 8;
constexpr double beltFrameSeconds = 0.06;
constexpr int beltColumns = 4;
constexpr int drumSpokes = 4;

constexpr int panelSide = 256;
constexpr double signInset = 8;
constexpr double signRound = 20;
constexpr double borderWidth = 13;
constexpr int chartWidth = 512;
constexpr int chartHeight = 256;
constexpr int crateSide = 256;

const Rgba outline = hex(0x0a0c0e);
const Rgba rubber = hex(0x1c1c1e);
const Rgba rubberLight = hex(0x3e3e42);
const Rgba rubberEdge = hex(0x2a2a2d);
const Rgba steelDark = hex(0x20282a);
const Rgba steel = hex(0x4a5a58);
const Rgba steelLight = hex(0x86989a);
const Rgba paint = hex(0xc89a30); // the frame's safety paint, as the hall's skirting
const Rgba paintDark = hex(0x7a5a16);
const Rgba enamelBlue = hex(0x1d4fa8);
const Rgba enamelRed = hex(0xb8262a);
const Rgba enamelWhite = hex(0xf6f6f2);
const Rgba ink = hex(0x1e1a16);
const Rgba paper = hex(0xf0e8d2);

void bolt(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    radialSource(cr, x - r * 0.35, y - r * 0.35, r * 1.3, {{0, steelLight}, {0.6, steel}, {1, steelDark}});
    cairo_fill_preserve(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The belt's loop round the two drums, in plain rubber: the top run's face, the ends, the lower run.
void beltLoop(cairo_t* cr) {
    const double r = drumRadius + beltThickness;
    cairo_new_path(cr);
    cairo_arc(cr, drumRightX, drumY, r, -M_PI / 2, M_PI / 2);
    cairo_arc(cr, drumLeftX, drumY, r, M_PI / 2, 3 * M_PI / 2);
    cairo_close_path(cr);
    setSource(cr, rubberEdge);
    cairo_fill_preserve(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The top face: light falls on it from above, so it is lighter than the belt's edge.
    cairo_rectangle(cr, drumLeftX, beltTopY, drumRightX - drumLeftX, topFaceBottomY - beltTopY);
    linearSource(cr, 0, beltTopY, 0, topFaceBottomY, {{0, rubberLight}, {1, rubber}});
    cairo_fill(cr);
}

// Everything on the belt that travels: ribs and cleats on the top run moving +x by `shift`, and the
// cleats of the lower run coming back the other way. Only x-periodic shapes and y-only shading here, so
// that shifting the picture by one cleat spacing gives the same picture.
void beltMotion(cairo_t* cr, double shift) {
    cairo_save(cr);
    cairo_rectangle(cr, drumLeftX, beltTopY - cleatHeight - 2, drumRightX - drumLeftX,
                    topFaceBottomY - beltTopY + cleatHeight + 2);
    cairo_clip(cr);
    const double ribSpacing = cleatSpacing / 4;
    for (double x = drumLeftX - cleatSpacing + std::fmod(shift, cleatSpacing); x < drumRightX + cleatSpacing;
         x += ribSpacing) {
        cairo_move_to(cr, x, beltTopY + 2);
        cairo_line_to(cr, x, topFaceBottomY - 1);
    }
    setSource(cr, hex(0x0c0c0c, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (double x = drumLeftX - cleatSpacing + std::fmod(shift, cleatSpacing); x < drumRightX + cleatSpacing;
         x += cleatSpacing) {
        // A cleat: a rubber bar across the belt, standing a little proud of the surface.
        cairo_rectangle(cr, x, beltTopY - cleatHeight, cleatWidth, topFaceBottomY - beltTopY + cleatHeight);
        linearSource(cr, 0, beltTopY - cleatHeight, 0, topFaceBottomY,
                     {{0, hex(0x6a6a70)}, {0.4, hex(0x46464c)}, {1, hex(0x26262a)}});
        cairo_fill_preserve(cr);
        setSource(cr, outline);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        fillRect(cr, x + 1, beltTopY - cleatHeight + 1, cleatWidth - 2, 1.5, hex(0xa0a0a8, 0.8));
    }
    cairo_restore(cr);
    // The lower run shows below the side channel; its cleats hang down and come back toward -x.
    cairo_save(cr);
    cairo_rectangle(cr, drumLeftX, channelBottomY, drumRightX - drumLeftX, beltHeight - channelBottomY);
    cairo_clip(cr);
    for (double x = drumLeftX - cleatSpacing - std::fmod(shift, cleatSpacing); x < drumRightX + cleatSpacing;
         x += cleatSpacing) {
        cairo_rectangle(cr, x, returnBottomY - 2, cleatWidth, cleatHeight);
        setSource(cr, hex(0x303034));
        cairo_fill_preserve(cr);
        setSource(cr, outline);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// A drum's end: a steel disc with spokes turned by `turn` radians, a hub and a bearing block.
void drum(cairo_t* cr, double cx, double turn) {
    cairo_arc(cr, cx, drumY, drumRadius, 0, 2 * M_PI);
    radialSource(cr, cx - 5, drumY - 5, drumRadius * 1.4, {{0, steelLight}, {0.6, steel}, {1, steelDark}});
    cairo_fill_preserve(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int k = 0; k < drumSpokes; ++k) {
        const double a = turn + k * 2 * M_PI / drumSpokes;
        cairo_move_to(cr, cx + 5 * std::cos(a), drumY + 5 * std::sin(a));
        cairo_line_to(cr, cx + (drumRadius - 3) * std::cos(a), drumY + (drumRadius - 3) * std::sin(a));
    }
    setSource(cr, steelDark);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    bolt(cr, cx, drumY, 5);
}

// The frame: a painted side channel along the belt, bolted, and legs with feet on the floor.
void beltFrame(cairo_t* cr) {
    const double left = drumLeftX + drumRadius + 4, right = drumRightX - drumRadius - 4;
    for (double x : {120.0, beltWidth / 2.0 - 7, beltWidth - 134.0}) {
        cairo_rectangle(cr, x, channelBottomY - 2, 14, beltHeight - 6 - channelBottomY + 2);
        linearSource(cr, x, 0, x + 14, 0, {{0, steelLight}, {0.4, steel}, {1, steelDark}});
        cairo_fill_preserve(cr);
        setSource(cr, outline);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        roundedRect(cr, x - 10, beltHeight - 7, 34, 7, 2);
        setSource(cr, steel);
        cairo_fill_preserve(cr);
        setSource(cr, outline);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        bolt(cr, x + 7, channelBottomY + 10, 3);
    }
    // A tie bar between the legs.
    fillRect(cr, 126, 104, beltWidth - 252, 6, steel);
    fillRect(cr, 126, 104, beltWidth - 252, 1.5, steelLight);
    cairo_rectangle(cr, left, channelTopY, right - left, channelBottomY - channelTopY);
    linearSource(cr, 0, channelTopY, 0, channelBottomY,
                 {{0, lighter(paint, 0.3)}, {0.2, paint}, {0.85, paintDark}, {1, darker(paintDark, 0.3)}});
    cairo_fill_preserve(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    fillRect(cr, left, channelTopY + 4, right - left, 1.5, hex(0xfff0c0, 0.6));
    for (double x = left + 24; x < right - 10; x += 64)
        bolt(cr, x, (channelTopY + channelBottomY) / 2 + 2, 3);
}

void drawBelt(cairo_t* cr, int frame) {
    const double shift = frame * cleatSpacing / beltFrames;
    beltLoop(cr);
    beltMotion(cr, shift);
    beltFrame(cr);
    // The top run turns the drums clockwise; one loop turns each by one spoke.
    const double turn = frame * (2 * M_PI / drumSpokes) / beltFrames;
    drum(cr, drumLeftX, turn);
    drum(cr, drumRightX, turn);
}

// A crate as a sign shows it, seen from the front and a little above like the hall's crates: the lid,
// the frame of boards with a diagonal brace and two planks across. Every stroke is joined to the
// frame, so each crate reads as one mark. It fills a side x side square from (x, y), the top left.
void crateIcon(cairo_t* cr, double x, double y, double side, Rgba colour) {
    const double lid = side * 0.22, lidInset = side * 0.12, board = side * 0.13;
    const double frontTop = y + lid, frontHeight = side - lid;
    cairo_save(cr);
    setSource(cr, colour);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, x + lidInset, y + side * 0.04);
    cairo_line_to(cr, x + side - lidInset, y + side * 0.04);
    cairo_line_to(cr, x + side - side * 0.03, frontTop);
    cairo_line_to(cr, x + side * 0.03, frontTop);
    cairo_close_path(cr);
    for (double t : {0.36, 0.64}) {
        cairo_move_to(cr, x + lidInset + t * (side - 2 * lidInset), y + side * 0.04);
        cairo_line_to(cr, x + t * side, frontTop);
    }
    cairo_set_line_width(cr, side * 0.07);
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRect(cr, x, frontTop, side, frontHeight, side * 0.04);
    cairo_rectangle(cr, x + board, frontTop + board, side - 2 * board, frontHeight - 2 * board);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, x + board, frontTop + board, side - 2 * board, frontHeight - 2 * board);
    cairo_clip(cr);
    for (double t : {1.0 / 3, 2.0 / 3}) {
        cairo_move_to(cr, x, frontTop + t * frontHeight);
        cairo_line_to(cr, x + side, frontTop + t * frontHeight);
    }
    cairo_set_line_width(cr, side * 0.045);
    cairo_stroke(cr);
    cairo_move_to(cr, x, frontTop + frontHeight);
    cairo_line_to(cr, x + side, frontTop);
    cairo_set_line_width(cr, board);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The enamel sign: a white-bordered square in `field`, with a gloss, and screws in the corners.
void signFrame(cairo_t* cr, Rgba field) {
    const double s = panelSide - 2 * signInset;
    roundedRect(cr, signInset + 2, signInset + 4, s, s, signRound);
    setSource(cr, hex(0x000000, 0.4));
    cairo_fill(cr);
    roundedRect(cr, signInset, signInset, s, s, signRound);
    setSource(cr, enamelWhite);
    cairo_fill_preserve(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    const double inner = signInset + borderWidth;
    roundedRect(cr, inner, inner, panelSide - 2 * inner, panelSide - 2 * inner, signRound - 8);
    linearSource(cr, inner, inner, panelSide - inner, panelSide - inner,
                 {{0, lighter(field, 0.12)}, {0.5, field}, {1, darker(field, 0.25)}});
    cairo_fill(cr);
    // Two screws, in the middle of the border's top and bottom bands.
    for (double y : {signInset + borderWidth / 2, panelSide - signInset - borderWidth / 2}) {
        cairo_arc(cr, panelSide / 2.0, y, 3.5, 0, 2 * M_PI);
        setSource(cr, hex(0x6a6a6a));
        cairo_fill(cr);
    }
}

// Crates side by side across the middle of the sign, as large as their number allows.
void drawCountPanel(cairo_t* cr, int crates) {
    signFrame(cr, enamelBlue);
    const double field = panelSide - 2 * (signInset + borderWidth) - 16;
    const double gap = 14;
    const double side = std::min(120.0, (field - (crates - 1) * gap) / crates);
    const double total = crates * side + (crates - 1) * gap;
    for (int k = 0; k < crates; ++k)
        crateIcon(cr, (panelSide - total) / 2 + k * (side + gap), (panelSide - side) / 2, side, enamelWhite);
}

void drawNonePanel(cairo_t* cr, int) {
    signFrame(cr, enamelRed);
    const double c = panelSide / 2.0, arm = 58;
    cairo_move_to(cr, c - arm, c - arm);
    cairo_line_to(cr, c + arm, c + arm);
    cairo_move_to(cr, c + arm, c - arm);
    cairo_line_to(cr, c - arm, c + arm);
    setSource(cr, enamelWhite);
    cairo_set_line_width(cr, 30);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The wall chart: a sheet pinned to a cork board, titled, with one belt per row, left to right in the
// order the belts run: its name, the belt as a line with its drums and its direction, and the crates it
// must be set to carry.
struct ChartRow {
    const char* label;
    int crates;
};
const ChartRow chartRows[] = {{"1st", 2}, {"2nd", 3}, {"last", 1}};

void pin(cairo_t* cr, double x, double y) {
    cairo_arc(cr, x + 2, y + 3, 7, 0, 2 * M_PI);
    setSource(cr, hex(0x000000, 0.35));
    cairo_fill(cr);
    cairo_arc(cr, x, y, 7, 0, 2 * M_PI);
    radialSource(cr, x - 2, y - 2, 9, {{0, hex(0xff8a7a)}, {0.5, hex(0xc8281e)}, {1, hex(0x5a0c08)}});
    cairo_fill(cr);
}

void drawChart(cairo_t* cr, int) {
    roundedRect(cr, 2, 2, chartWidth - 4, chartHeight - 4, 10);
    setSource(cr, hex(0x3a2414));
    cairo_fill(cr);
    roundedRect(cr, 10, 10, chartWidth - 20, chartHeight - 20, 6);
    setSource(cr, hex(0xa27a4c));
    cairo_fill(cr);
    Random random(701);
    for (int i = 0; i < 500; ++i) { // cork grain
        cairo_arc(cr, random.range(12, chartWidth - 12), random.range(12, chartHeight - 12),
                  random.range(0.6, 1.8), 0, 2 * M_PI);
        setSource(cr, random.unit() < 0.5 ? hex(0x6a4a28, 0.6) : hex(0xc8a070, 0.6));
        cairo_fill(cr);
    }
    const double px = 28, py = 18, pw = chartWidth - 56, ph = chartHeight - 36;
    cairo_rectangle(cr, px + 4, py + 5, pw, ph);
    setSource(cr, hex(0x000000, 0.35));
    cairo_fill(cr);
    cairo_rectangle(cr, px, py, pw, ph);
    linearSource(cr, px, py, px + pw, py + ph, {{0, lighter(paper, 0.3)}, {1, darker(paper, 0.08)}});
    cairo_fill(cr);
    drawText(cr, "SORTING", chartWidth / 2.0, py + 38,
             {.face = Face::SerifBold, .size = 32, .tracking = 5, .fill = ink});
    fillRect(cr, chartWidth / 2.0 - 100, py + 46, 200, 2.5, ink);
    const double crate = 36, firstLine = 112, rowSpacing = 52;
    const double beltLeft = 136, beltRight = 452, cratesLeft = 176;
    for (int row = 0; row < 3; ++row) {
        const ChartRow& r = chartRows[row];
        const double y = firstLine + row * rowSpacing;
        drawText(cr, r.label, 88, y - 6, {.face = Face::SansBold, .size = 26, .fill = ink});
        cairo_move_to(cr, beltLeft, y + 2);
        cairo_line_to(cr, beltRight, y + 2);
        setSource(cr, ink);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        for (double x : {beltLeft, beltRight}) {
            cairo_arc(cr, x, y + 2, 6, 0, 2 * M_PI);
            setSource(cr, ink);
            cairo_fill(cr);
        }
        cairo_move_to(cr, beltRight - 40, y + 14);
        cairo_line_to(cr, beltRight - 22, y + 14);
        cairo_move_to(cr, beltRight - 28, y + 10);
        cairo_line_to(cr, beltRight - 22, y + 14);
        cairo_line_to(cr, beltRight - 28, y + 18);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int k = 0; k < r.crates; ++k)
            crateIcon(cr, cratesLeft + k * (crate + 12), y - crate, crate, enamelBlue);
    }
    for (double x : {px + 12, px + pw - 12})
        for (double y : {py + 12, py + ph - 12})
            pin(cr, x, y);
}

// A wooden crate seen from the front and a little above: the lid's far edge, then the front face of
// planks inside a frame of boards with a diagonal brace, nailed. It stands on the bottom edge.
void drawCrate(cairo_t* cr, int) {
    const double left = 24, right = crateSide - 24, top = 56, lidBack = 34, inset = 14;
    const Rgba wood = hex(0xa0703c), woodLight = hex(0xc8945a), woodDark = hex(0x5a3a1a),
               line = hex(0x24160a);
    cairo_move_to(cr, left, top);
    cairo_line_to(cr, left + inset, lidBack);
    cairo_line_to(cr, right - inset, lidBack);
    cairo_line_to(cr, right, top);
    cairo_close_path(cr);
    linearSource(cr, 0, lidBack, 0, top, {{0, darker(woodLight, 0.1)}, {1, woodLight}});
    cairo_fill_preserve(cr);
    setSource(cr, line);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int k = 1; k < 4; ++k) {
        const double t = k / 4.0;
        cairo_move_to(cr, left + t * (right - left), top);
        cairo_line_to(cr, left + inset + t * (right - left - 2 * inset), lidBack);
    }
    setSource(cr, withAlpha(line, 0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Front planks.
    const double bottom = crateSide, planks = 5, plankH = (bottom - top) / planks;
    Random random(711);
    for (int k = 0; k < planks; ++k) {
        const double y = top + k * plankH;
        const Rgba tone = mix(wood, woodLight, random.range(0, 0.4));
        cairo_rectangle(cr, left, y, right - left, plankH);
        linearSource(cr, 0, y, 0, y + plankH, {{0, lighter(tone, 0.08)}, {1, darker(tone, 0.15)}});
        cairo_fill(cr);
        for (int g = 0; g < 4; ++g) {
            const double gy = y + random.range(4, plankH - 4);
            cairo_move_to(cr, left, gy);
            cairo_curve_to(cr, left + 60, gy + random.range(-3, 3), right - 60, gy + random.range(-3, 3),
                           right, gy + random.range(-2, 2));
        }
        setSource(cr, withAlpha(woodDark, 0.35));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        fillRect(cr, left, y + plankH - 2, right - left, 2, withAlpha(line, 0.8));
    }
    // The frame boards and the brace, lighter and standing proud, with their shadow on the planks.
    const double board = 22;
    auto frameBoard = [&](double x, double y, double w, double h) {
        fillRect(cr, x + 3, y + 3, w, h, hex(0x000000, 0.25));
        cairo_rectangle(cr, x, y, w, h);
        linearSource(cr, x, y, x + w, y + h, {{0, woodLight}, {1, wood}});
        cairo_fill_preserve(cr);
        setSource(cr, line);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    };
    cairo_save(cr);
    cairo_rectangle(cr, left + board, top + board, right - left - 2 * board, bottom - top - 2 * board);
    cairo_clip(cr);
    const double angle = std::atan2(bottom - top - 2 * board, right - left - 2 * board);
    const double length = std::hypot(bottom - top - 2 * board, right - left - 2 * board) + board;
    cairo_save(cr);
    cairo_translate(cr, left + board, bottom - board);
    cairo_rotate(cr, -angle);
    frameBoard(-board / 2, -board / 2, length, board);
    cairo_restore(cr);
    cairo_restore(cr);
    frameBoard(left, top, right - left, board);
    frameBoard(left, bottom - board, right - left, board);
    frameBoard(left, top + board, board, bottom - top - 2 * board);
    frameBoard(right - board, top + board, board, bottom - top - 2 * board);
    for (double x : {left + board / 2, right - board / 2})
        for (double y : {top + board / 2, bottom - board / 2}) {
            cairo_arc(cr, x, y, 2.5, 0, 2 * M_PI);
            setSource(cr, hex(0x2a2a2a));
            cairo_fill(cr);
        }
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    setSource(cr, line);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

} // namespace

std::vector<ArtImage> beltImages() {
    return {
        // Stored at three quarters, the belt moves 6 of its pixels a frame: still a whole number.
        storedAt(largeArtScale, sheet("conveyer-belt", beltWidth, beltHeight, beltColumns, true,
                                      std::vector<double>(beltFrames, beltFrameSeconds), drawBelt)),
        still("blue-panel-a", panelSide, panelSide, [](cairo_t* cr, int) { drawCountPanel(cr, 1); }),
        still("blue-panel-b", panelSide, panelSide, [](cairo_t* cr, int) { drawCountPanel(cr, 2); }),
        still("blue-panel-c", panelSide, panelSide, [](cairo_t* cr, int) { drawCountPanel(cr, 3); }),
        still("red-panel", panelSide, panelSide, drawNonePanel),
        still("sorting-chart", chartWidth, chartHeight, drawChart),
        still("crate", crateSide, crateSide, drawCrate),
    };
}

} // namespace artgen
