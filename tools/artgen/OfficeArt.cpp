// The office's furniture in two versions: the worker's plain grey things ("desk", "lamp") and the
// boss's grand ones that the telescope finds behind them ("boss-desk", "boss-lamp").
//
// Both desks are 1280 x 1280 with the same footprint: centred between columns deskLeft and deskRight,
// their feet on the bottom edge and their tops at deskTop, 45% of the picture's height above the
// bottom, so one stands exactly where the other stood. Both lamps are 128 x 256 with their bases on
// the bottom edge, the height at which they stand on the desk's top.

#include "ArtImage.h"
#include "Paint.h"

#include <cmath>
#include <string>

namespace artgen {

namespace {

constexpr int deskSide = 1280;
constexpr double deskLeft = 150;
constexpr double deskRight = deskSide - deskLeft;
constexpr double deskTop = deskSide * (1 - 0.45);
constexpr double deskFloor = deskSide;
constexpr double deskLine = 6; // outline width; the desks are shown at about a third of their size

constexpr int lampWidth = 128;
constexpr int lampHeight = 256;

const Rgba outline = hex(0x15171a);
const Rgba steelLight = hex(0xc4c9ce);
const Rgba steel = hex(0x969ca3);
const Rgba steelDark = hex(0x646a71);
const Rgba steelDeep = hex(0x3c4147);
const Rgba rubber = hex(0x24262a);
const Rgba chrome = hex(0xe6eaee);

const Rgba mahoganyLight = hex(0x8a4526);
const Rgba mahogany = hex(0x5c2812);
const Rgba mahoganyDark = hex(0x2e1207);
const Rgba brassLight = hex(0xf4d67a);
const Rgba brass = hex(0xc09a44);
const Rgba brassDark = hex(0x6a4c18);
const Rgba bankerGreen = hex(0x1f7a3a);
const Rgba bankerGreenLight = hex(0x6ad28a);
const Rgba bankerGreenDark = hex(0x0a3a18);

void strokeOutline(cairo_t* cr, double width) {
    setSource(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A painted steel part: lit along its left edge, shaded toward the right, outlined.
void steelPart(cairo_t* cr, double x, double y, double w, double h, double round) {
    roundedRect(cr, x, y, w, h, round);
    linearSource(cr, x, y, x + w, y, {{0, steelLight}, {0.35, steel}, {1, steelDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, deskLine);
}

// The plain desk's top: a light laminate surface seen just from above, a grey vinyl edge band and
// the shadow it throws on what stands under it.
void plainDeskTop(cairo_t* cr) {
    const double thickness = 44;
    roundedRect(cr, deskLeft, deskTop, deskRight - deskLeft, thickness, 10);
    setSource(cr, steelDeep);
    cairo_fill_preserve(cr);
    strokeOutline(cr, deskLine);
    roundedRect(cr, deskLeft + 3, deskTop + 3, deskRight - deskLeft - 6, 14, 6);
    linearSource(cr, deskLeft, 0, deskRight, 0,
                 {{0, hex(0xd9dcd6)}, {0.5, hex(0xeef0ea)}, {1, hex(0xc8ccc6)}});
    cairo_fill(cr);
    cairo_rectangle(cr, deskLeft + 3, deskTop + 18, deskRight - deskLeft - 6, thickness - 21);
    linearSource(cr, 0, deskTop + 18, 0, deskTop + thickness,
                 {{0, hex(0x7c828a)}, {0.4, hex(0x5e646b)}, {1, hex(0x40454b)}});
    cairo_fill(cr);
    cairo_move_to(cr, deskLeft + 12, deskTop + 22);
    cairo_line_to(cr, deskRight - 12, deskTop + 22);
    setSource(cr, hex(0xffffff, 0.25));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void plainDeskLegs(cairo_t* cr) {
    const double legWidth = 46, legTop = deskTop + 40, glideTop = deskFloor - 26;
    // The modesty panel and the foot rail stand behind the legs, darker for being further in.
    cairo_rectangle(cr, deskLeft + 90, legTop, deskRight - deskLeft - 180, 300);
    linearSource(cr, 0, legTop, 0, legTop + 300, {{0, hex(0x4c5157)}, {1, hex(0x5e636a)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, deskLine);
    for (double y = legTop + 60; y < legTop + 290; y += 48) { // pressed ribs in the sheet
        cairo_move_to(cr, deskLeft + 110, y);
        cairo_line_to(cr, deskRight - 110, y);
    }
    setSource(cr, hex(0x33373c, 0.7));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    steelPart(cr, deskLeft + 60, glideTop - 130, deskRight - deskLeft - 120, 26, 8);
    for (double x : {deskLeft + 40, deskRight - 40 - legWidth}) {
        steelPart(cr, x, legTop, legWidth, glideTop - legTop, 6);
        roundedRect(cr, x - 14, glideTop - 2, legWidth + 28, deskFloor - glideTop + 2 - deskLine / 2, 8);
        setSource(cr, rubber);
        cairo_fill_preserve(cr);
        strokeOutline(cr, deskLine);
        cairo_move_to(cr, x - 6, glideTop + 6);
        cairo_line_to(cr, x + legWidth + 6, glideTop + 6);
        setSource(cr, hex(0x6a6e74));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// The one drawer, hung under the top at the right: a pressed steel front, a chrome pull and a card
// holder for its label.
void plainDeskDrawer(cairo_t* cr) {
    const double x = deskRight - 480, y = deskTop + 40, w = 380, h = 132;
    steelPart(cr, x, y, w, h, 8);
    roundedRect(cr, x + 16, y + 14, w - 32, h - 28, 6);
    setSource(cr, hex(0x000000, 0.12));
    cairo_fill_preserve(cr);
    setSource(cr, hex(0xffffff, 0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const double cx = x + w / 2;
    roundedRect(cr, cx - 40, y + 28, 80, 30, 3); // the label holder with a blank card
    fillAndStroke(cr, hex(0xf2efe2), steelDeep, 4);
    roundedRect(cr, cx - 80, y + 76, 160, 26, 13);
    linearSource(cr, 0, y + 76, 0, y + 102, {{0, chrome}, {0.5, hex(0x9aa2aa)}, {1, hex(0x5a6068)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 4);
}

// Shade under the top where the light does not reach.
void shadowUnderTop(cairo_t* cr, double from, double depth) {
    cairo_rectangle(cr, deskLeft + 20, from, deskRight - deskLeft - 40, depth);
    linearSource(cr, 0, from, 0, from + depth, {{0, hex(0x000000, 0.45)}, {1, hex(0x000000, 0)}});
    cairo_fill(cr);
}

void drawDesk(cairo_t* cr, int) {
    plainDeskLegs(cr);
    cairo_save(cr);
    cairo_rectangle(cr, deskLeft + 90, deskTop, deskRight - deskLeft - 180, 300);
    cairo_clip(cr);
    shadowUnderTop(cr, deskTop + 40, 90);
    cairo_restore(cr);
    plainDeskDrawer(cr);
    plainDeskTop(cr);
}

// Fine dark streaks of grain over a wooden panel; the caller has clipped to the panel.
void grain(cairo_t* cr, double x, double y, double w, double h, Random& random, int streaks) {
    for (int i = 0; i < streaks; ++i) {
        const double gy = y + random.range(0, h);
        cairo_move_to(cr, x, gy);
        cairo_curve_to(cr, x + w * 0.3, gy + random.range(-10, 10), x + w * 0.7, gy + random.range(-10, 10),
                       x + w, gy + random.range(-5, 5));
        setSource(cr, withAlpha(mahoganyDark, random.range(0.15, 0.4)));
        cairo_set_line_width(cr, random.range(1.5, 4));
        cairo_stroke(cr);
    }
}

// A panel of mahogany with a raised field inside a gold inlay line, lit from above left.
void woodPanel(cairo_t* cr, double x, double y, double w, double h, Random& random) {
    roundedRect(cr, x, y, w, h, 6);
    linearSource(cr, x, y, x + w * 0.4, y + h, {{0, mahoganyLight}, {0.5, mahogany}, {1, mahoganyDark}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    grain(cr, x, y, w, h, random, static_cast<int>(h / 9));
    cairo_restore(cr);
    strokeOutline(cr, deskLine);
    const double inset = 18;
    roundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, 4);
    setSource(cr, withAlpha(brass, 0.85));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The bevel of the raised field: light along its top and left, dark along its bottom and right.
    const double fx = x + inset + 8, fy = y + inset + 8, fw = w - 2 * inset - 16, fh = h - 2 * inset - 16;
    cairo_move_to(cr, fx, fy + fh);
    cairo_line_to(cr, fx, fy);
    cairo_line_to(cr, fx + fw, fy);
    setSource(cr, hex(0xffc890, 0.3));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, fx + fw, fy);
    cairo_line_to(cr, fx + fw, fy + fh);
    cairo_line_to(cr, fx, fy + fh);
    setSource(cr, hex(0x000000, 0.35));
    cairo_stroke(cr);
}

// A brass bail pull: a backplate with a swinging handle hanging from two posts.
void bailPull(cairo_t* cr, double cx, double cy) {
    roundedRect(cr, cx - 54, cy - 18, 108, 36, 18);
    linearSource(cr, 0, cy - 18, 0, cy + 18, {{0, brassLight}, {0.5, brass}, {1, brassDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 4);
    cairo_move_to(cr, cx - 38, cy - 4);
    cairo_curve_to(cr, cx - 38, cy + 30, cx + 38, cy + 30, cx + 38, cy - 4);
    setSource(cr, outline);
    cairo_set_line_width(cr, 13);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    linearSource(cr, 0, cy, 0, cy + 24, {{0, brassLight}, {1, brass}});
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    for (double px : {cx - 38, cx + 38}) {
        cairo_arc(cr, px, cy - 4, 7, 0, 2 * M_PI);
        radialSource(cr, px - 2, cy - 6, 9, {{0, brassLight}, {1, brassDark}});
        cairo_fill(cr);
    }
}

// The name plate on the desk's apron, engraved "BOSS".
void namePlate(cairo_t* cr, double cx, double y) {
    const double w = 260, h = 84;
    roundedRect(cr, cx - w / 2 + 4, y + 6, w, h, 8);
    setSource(cr, hex(0x000000, 0.45));
    cairo_fill(cr);
    roundedRect(cr, cx - w / 2, y, w, h, 8);
    linearSource(cr, cx - w / 2, y, cx + w / 2, y + h,
                 {{0, brassLight}, {0.45, brass}, {0.55, hex(0xe2c068)}, {1, brassDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 5);
    roundedRect(cr, cx - w / 2 + 10, y + 10, w - 20, h - 20, 4);
    setSource(cr, withAlpha(brassDark, 0.8));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    drawText(cr, "BOSS", cx, y + h / 2 + 19,
             {.face = Face::SerifBold,
              .size = 54,
              .tracking = 10,
              .fill = hex(0x2a1a06),
              .shadow = hex(0xfff0c0, 0.6),
              .shadowOffset = 2});
    for (double sx : {cx - w / 2 + 22, cx + w / 2 - 22}) {
        cairo_arc(cr, sx, y + h / 2, 5, 0, 2 * M_PI);
        setSource(cr, brassDark);
        cairo_fill(cr);
    }
}

// The executive desk's top: a thick slab with a moulded edge, polished so it shows a sheen.
void bossDeskTop(cairo_t* cr) {
    const double thickness = 62;
    roundedRect(cr, deskLeft, deskTop, deskRight - deskLeft, thickness, 12);
    setSource(cr, mahoganyDark);
    cairo_fill_preserve(cr);
    strokeOutline(cr, deskLine);
    roundedRect(cr, deskLeft + 3, deskTop + 3, deskRight - deskLeft - 6, 16, 8);
    linearSource(
        cr, deskLeft, 0, deskRight, 0,
        {{0, mahogany}, {0.3, hex(0xa85a34)}, {0.45, hex(0xd08a5a)}, {0.6, hex(0xa85a34)}, {1, mahogany}});
    cairo_fill(cr);
    // The ogee: a bright bead, a shadowed cove and a rounded lip.
    cairo_rectangle(cr, deskLeft + 3, deskTop + 20, deskRight - deskLeft - 6, thickness - 23);
    linearSource(cr, 0, deskTop + 20, 0, deskTop + thickness,
                 {{0, hex(0xb8663a)},
                  {0.25, mahogany},
                  {0.55, mahoganyDark},
                  {0.75, mahoganyLight},
                  {1, mahoganyDark}});
    cairo_fill(cr);
    cairo_move_to(cr, deskLeft + 14, deskTop + thickness - 4);
    cairo_line_to(cr, deskRight - 14, deskTop + thickness - 4);
    setSource(cr, withAlpha(brass, 0.9));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawBossDesk(cairo_t* cr, int) {
    Random random(601);
    const double bodyTop = deskTop + 56, plinthTop = deskFloor - 64, footTop = deskFloor - 28;
    const double bodyLeft = deskLeft + 26, bodyRight = deskRight - 26;
    const double pedestal = 290;
    // Feet first: turned brass-capped blocks under the plinth's corners.
    for (double x : {bodyLeft + 10, bodyLeft + pedestal - 80, bodyRight - pedestal + 10, bodyRight - 80}) {
        roundedRect(cr, x, footTop - 4, 70, deskFloor - footTop + 4 - deskLine / 2, 10);
        linearSource(cr, x, 0, x + 70, 0, {{0, mahoganyLight}, {0.5, mahogany}, {1, mahoganyDark}});
        cairo_fill_preserve(cr);
        strokeOutline(cr, deskLine);
        cairo_rectangle(cr, x + 6, deskFloor - 12, 58, 6);
        setSource(cr, brass);
        cairo_fill(cr);
    }
    roundedRect(cr, bodyLeft - 8, plinthTop, bodyRight - bodyLeft + 16, footTop - plinthTop, 6);
    linearSource(cr, 0, plinthTop, 0, footTop, {{0, mahoganyLight}, {0.3, mahogany}, {1, mahoganyDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, deskLine);
    // The carcass, then the pedestals' drawers and the panelled front between them.
    cairo_rectangle(cr, bodyLeft, bodyTop, bodyRight - bodyLeft, plinthTop - bodyTop);
    setSource(cr, mahoganyDark);
    cairo_fill_preserve(cr);
    strokeOutline(cr, deskLine);
    const double drawerGap = 12, drawerHeight = (plinthTop - bodyTop - 4 * drawerGap) / 3;
    for (double x : {bodyLeft + drawerGap, bodyRight - pedestal + drawerGap})
        for (int row = 0; row < 3; ++row) {
            const double y = bodyTop + drawerGap + row * (drawerHeight + drawerGap);
            woodPanel(cr, x, y, pedestal - 2 * drawerGap, drawerHeight, random);
            bailPull(cr, x + (pedestal - 2 * drawerGap) / 2, y + drawerHeight / 2);
        }
    const double middleLeft = bodyLeft + pedestal + drawerGap, middleRight = bodyRight - pedestal - drawerGap;
    woodPanel(cr, middleLeft, bodyTop + drawerGap, middleRight - middleLeft, 130, random);
    woodPanel(cr, middleLeft, bodyTop + 2 * drawerGap + 130, middleRight - middleLeft,
              plinthTop - bodyTop - 3 * drawerGap - 130, random);
    namePlate(cr, deskSide / 2.0, bodyTop + drawerGap + 24);
    shadowUnderTop(cr, bodyTop, 40);
    bossDeskTop(cr);
}

// The worker's lamp: a weighted base, a two-part arm and a cone shade tipped down toward the desk.
void lampRod(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, outline);
    cairo_set_line_width(cr, width + 4);
    cairo_stroke_preserve(cr);
    linearSource(cr, x0 - width, y0, x0 + width, y0, {{0, steelLight}, {1, steelDark}});
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void lampJoint(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    radialSource(cr, x - r * 0.3, y - r * 0.3, r * 1.3, {{0, chrome}, {0.6, steel}, {1, steelDeep}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
}

void drawLamp(cairo_t* cr, int) {
    const double baseY = lampHeight, elbowX = 32, elbowY = 124, headX = 76, headY = 54;
    // The base: a low weighted dome on a rim.
    cairo_move_to(cr, 22, baseY - 2);
    cairo_curve_to(cr, 24, baseY - 26, 104, baseY - 26, 106, baseY - 2);
    cairo_close_path(cr);
    linearSource(cr, 22, 0, 106, 0, {{0, steelLight}, {0.4, steel}, {1, steelDeep}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    roundedRect(cr, 18, baseY - 8, 92, 7, 3);
    fillAndStroke(cr, steelDark, outline, 2);
    lampRod(cr, 64, baseY - 20, elbowX, elbowY, 6);
    lampRod(cr, 70, baseY - 22, elbowX + 8, elbowY + 2, 2); // the balance spring's rod
    lampRod(cr, elbowX, elbowY, headX, headY, 6);
    lampJoint(cr, 64, baseY - 20, 6);
    lampJoint(cr, elbowX, elbowY, 7);
    // The shade, a cone turned so that its mouth faces down and a little left.
    cairo_save(cr);
    cairo_translate(cr, headX + 4, headY + 4);
    cairo_rotate(cr, -0.45);
    cairo_move_to(cr, -9, -22);
    cairo_line_to(cr, 9, -22);
    cairo_curve_to(cr, 14, -4, 30, 14, 34, 30);
    cairo_curve_to(cr, 20, 38, -20, 38, -34, 30);
    cairo_curve_to(cr, -30, 14, -14, -4, -9, -22);
    cairo_close_path(cr);
    linearSource(cr, -34, 0, 34, 0, {{0, steelDark}, {0.3, steelLight}, {0.6, steel}, {1, steelDeep}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    cairo_move_to(cr, -34, 30);
    cairo_curve_to(cr, -20, 38, 20, 38, 34, 30);
    cairo_curve_to(cr, 20, 24, -20, 24, -34, 30);
    cairo_close_path(cr);
    setSource(cr, hex(0xf4efd8));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    cairo_rectangle(cr, -6, -30, 12, 9); // the switch on the shade's crown
    fillAndStroke(cr, steelDeep, outline, 1.5);
    cairo_restore(cr);
    lampJoint(cr, headX, headY, 6);
}

// The boss's banker's lamp: a stepped brass base and stem holding a long green glass shade, lit.
void drawBossLamp(cairo_t* cr, int) {
    const double baseY = lampHeight, stemX = lampWidth / 2.0, shadeTop = 104, shadeBottom = 146;
    glow(cr, stemX, shadeBottom + 18, 70, hex(0xffe6a0, 0.45));
    // Stem and the yoke that carries the shade.
    cairo_move_to(cr, stemX, baseY - 30);
    cairo_line_to(cr, stemX, shadeBottom + 6);
    setSource(cr, outline);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    linearSource(cr, stemX - 4, 0, stemX + 4, 0, {{0, brassLight}, {1, brassDark}});
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_move_to(cr, 26, shadeBottom - 6);
    cairo_curve_to(cr, 26, shadeBottom + 22, 102, shadeBottom + 22, 102, shadeBottom - 6);
    setSource(cr, outline);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    setSource(cr, brass);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Base: a wide rim and a stepped dome.
    roundedRect(cr, 14, baseY - 12, lampWidth - 28, 11, 5);
    linearSource(cr, 0, baseY - 12, 0, baseY, {{0, brassLight}, {1, brassDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    cairo_move_to(cr, 26, baseY - 12);
    cairo_curve_to(cr, 28, baseY - 34, 100, baseY - 34, 102, baseY - 12);
    cairo_close_path(cr);
    linearSource(cr, 26, 0, 102, 0, {{0, brassDark}, {0.3, brassLight}, {0.55, brass}, {1, brassDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    lampJoint(cr, stemX, baseY - 32, 5);
    // The pull chain and its bob, hanging from under the shade at the right.
    for (double y = shadeBottom + 4; y < shadeBottom + 44; y += 5) {
        cairo_arc(cr, 96, y, 1.8, 0, 2 * M_PI);
        setSource(cr, brassDark);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 96, shadeBottom + 44);
    cairo_line_to(cr, 100, shadeBottom + 56);
    cairo_line_to(cr, 96, shadeBottom + 62);
    cairo_line_to(cr, 92, shadeBottom + 56);
    cairo_close_path(cr);
    fillAndStroke(cr, brass, outline, 1.5);
    // The shade: a half cylinder of cased glass, lit from inside, with brass caps at both ends.
    cairo_move_to(cr, 8, shadeBottom);
    cairo_curve_to(cr, 10, shadeTop + 4, 30, shadeTop, stemX, shadeTop);
    cairo_curve_to(cr, 98, shadeTop, 118, shadeTop + 4, 120, shadeBottom);
    cairo_close_path(cr);
    linearSource(cr, 0, shadeTop, 0, shadeBottom,
                 {{0, bankerGreenDark}, {0.45, bankerGreen}, {0.8, bankerGreenLight}, {1, bankerGreen}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    cairo_move_to(cr, 22, shadeTop + 18);
    cairo_curve_to(cr, 34, shadeTop + 8, 60, shadeTop + 6, 84, shadeTop + 8);
    setSource(cr, hex(0xffffff, 0.45));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    roundedRect(cr, 5, shadeBottom - 4, lampWidth - 10, 8, 4);
    linearSource(cr, 0, shadeBottom - 4, 0, shadeBottom + 4, {{0, brassLight}, {1, brassDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    cairo_move_to(cr, 30, shadeBottom + 5);
    cairo_line_to(cr, 98, shadeBottom + 5);
    setSource(cr, hex(0xfff4c8, 0.9));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

} // namespace

std::vector<ArtImage> officeImages() {
    return {
        storedAt(largeArtScale, still("desk", deskSide, deskSide, drawDesk)),
        storedAt(largeArtScale, still("boss-desk", deskSide, deskSide, drawBossDesk)),
        still("lamp", lampWidth, lampHeight, drawLamp),
        still("boss-lamp", lampWidth, lampHeight, drawBossLamp),
    };
}

} // namespace artgen
