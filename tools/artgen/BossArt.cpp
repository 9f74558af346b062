// The office's boss: the man himself ("boss", 256 x 512, standing on the bottom edge and facing left,
// toward the player who comes in from the left), the storm that gathers over his head when he is
// crossed ("anger-cloud", 256 x 128), and the framed landscape on the office wall ("picture") with its
// twin, his portrait in the same frame ("boss-picture"), which the telescope finds behind it. The two
// pictures are 128 x 128 and share the frame's outline, so one replaces the other in place.

#include "ArtImage.h"
#include "Paint.h"

#include <cmath>
#include <vector>

namespace artgen {

namespace {

constexpr int bossWidth = 256;
constexpr int bossHeight = 512;
constexpr int cloudWidth = 256;
constexpr int cloudHeight = 128;
constexpr int pictureSide = 128;
// The frame's outer edge and the width of its moulding, the same for both pictures.
constexpr double frameLeft = 6, frameTop = 12, frameRight = 122, frameBottom = 116;
constexpr double mouldingWidth = 12;

const Rgba outline = hex(0x141518);
const Rgba suit = hex(0x2e3648);
const Rgba suitLight = hex(0x4a5672);
const Rgba suitDark = hex(0x181d28);
const Rgba shirt = hex(0xf2f0ea);
const Rgba tieRed = hex(0xb81e28);
const Rgba tieDark = hex(0x6e0e14);
const Rgba skin = hex(0xe8b48e);
const Rgba skinShade = hex(0xc08462);
const Rgba flush = hex(0xe0503c);
const Rgba hairGrey = hex(0x9a9a9e);
const Rgba hairDark = hex(0x5e5e64);
const Rgba shoeBlack = hex(0x121212);

void strokeOutline(cairo_t* cr, double width) {
    setSource(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Adds a closed path through the points, as straight segments or, where a point is marked, smoothed
// into a curve by using it as the control point of a quadratic between the midpoints around it.
struct Point {
    double x, y;
};

void smoothPath(cairo_t* cr, const std::vector<Point>& points) {
    const size_t n = points.size();
    auto mid = [&](size_t i) {
        const Point& a = points[i % n];
        const Point& b = points[(i + 1) % n];
        return Point{(a.x + b.x) / 2, (a.y + b.y) / 2};
    };
    cairo_new_sub_path(cr);
    const Point start = mid(0);
    cairo_move_to(cr, start.x, start.y);
    for (size_t i = 1; i <= n; ++i) {
        const Point& control = points[i % n];
        const Point end = mid(i);
        quadTo(cr, control.x, control.y, end.x, end.y);
    }
    cairo_close_path(cr);
}

void shoe(cairo_t* cr, double heelX, double toeX, Rgba colour) {
    const double sole = bossHeight - 2;
    smoothPath(cr, {{heelX + 2, sole},
                    {toeX, sole},
                    {toeX - 4, sole - 10},
                    {toeX + 8, sole - 20},
                    {heelX - 24, sole - 26},
                    {heelX + 2, sole - 24}});
    setSource(cr, colour);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 3);
    cairo_move_to(cr, toeX + 10, sole - 16);
    cairo_curve_to(cr, toeX + 18, sole - 22, toeX + 30, sole - 22, toeX + 36, sole - 20);
    setSource(cr, hex(0xffffff, 0.35));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void trouserLeg(cairo_t* cr, double hipLeft, double hipRight, double ankleLeft, double ankleRight, Rgba light,
                Rgba dark) {
    const double hipY = 320, ankleY = bossHeight - 22;
    cairo_move_to(cr, hipLeft, hipY);
    cairo_line_to(cr, hipRight, hipY);
    cairo_line_to(cr, ankleRight, ankleY);
    cairo_line_to(cr, ankleLeft, ankleY);
    cairo_close_path(cr);
    linearSource(cr, ankleLeft, 0, ankleRight, 0, {{0, light}, {0.5, mix(light, dark, 0.4)}, {1, dark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 3);
    cairo_move_to(cr, (hipLeft + hipRight) / 2 - 4, hipY + 20); // the pressed crease
    cairo_line_to(cr, (ankleLeft + ankleRight) / 2 - 3, ankleY - 4);
    setSource(cr, withAlpha(suitLight, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The jacket's outline: a broad back, shoulders squared by padding and a belly that leads the way.
void jacketPath(cairo_t* cr) {
    smoothPath(cr, {{112, 140},
                    {150, 136},
                    {190, 150},
                    {204, 176},
                    {200, 250},
                    {194, 300},
                    {192, 352},
                    {140, 360},
                    {76, 352},
                    {58, 330},
                    {50, 280},
                    {52, 226},
                    {70, 176},
                    {86, 150}});
}

void drawJacket(cairo_t* cr) {
    jacketPath(cr);
    linearSource(cr, 50, 0, 204, 0, {{0, suitLight}, {0.35, suit}, {1, suitDark}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The shirt and tie in the opening between the lapels, which follows the curve of the belly.
    cairo_new_path(cr);
    cairo_move_to(cr, 96, 140);
    cairo_line_to(cr, 134, 140);
    cairo_curve_to(cr, 118, 190, 96, 230, 84, 262);
    cairo_curve_to(cr, 74, 230, 80, 180, 96, 140);
    cairo_close_path(cr);
    linearSource(cr, 70, 0, 134, 0, {{0, shirt}, {1, hex(0xc8c6c0)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    auto tiePath = [cr] {
        cairo_move_to(cr, 108, 150);
        cairo_line_to(cr, 120, 150);
        cairo_curve_to(cr, 114, 190, 100, 228, 90, 250);
        cairo_line_to(cr, 84, 240);
        cairo_curve_to(cr, 90, 210, 102, 180, 108, 150);
        cairo_close_path(cr);
    };
    tiePath();
    linearSource(cr, 84, 0, 120, 0, {{0, tieRed}, {1, tieDark}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    for (double y = 168; y < 260; y += 18) { // the tie's diagonal stripes
        cairo_move_to(cr, 80, y + 10);
        cairo_line_to(cr, 124, y - 6);
    }
    setSource(cr, hex(0xf0c050, 0.55));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    tiePath();
    strokeOutline(cr, 2);
    // The lapels, darker, with a lit edge.
    for (const std::vector<Point>& lapel :
         {std::vector<Point>{{96, 140}, {80, 190}, {84, 262}, {74, 220}},
          std::vector<Point>{{134, 140}, {150, 190}, {84, 262}, {112, 200}}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, lapel[0].x, lapel[0].y);
        cairo_line_to(cr, lapel[1].x, lapel[1].y);
        cairo_line_to(cr, lapel[2].x, lapel[2].y);
        cairo_line_to(cr, lapel[3].x, lapel[3].y);
        cairo_close_path(cr);
        setSource(cr, suitDark);
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2);
    }
    // A breast pocket with a folded handkerchief, and the belly's lit curve.
    cairo_rectangle(cr, 150, 212, 32, 5);
    setSource(cr, suitDark);
    cairo_fill(cr);
    cairo_move_to(cr, 154, 212);
    cairo_line_to(cr, 160, 202);
    cairo_line_to(cr, 166, 208);
    cairo_line_to(cr, 172, 200);
    cairo_line_to(cr, 178, 212);
    cairo_close_path(cr);
    setSource(cr, shirt);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 130, 290, 78, M_PI * 0.72, M_PI * 1.08);
    setSource(cr, hex(0xffffff, 0.16));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_restore(cr);
    jacketPath(cr);
    strokeOutline(cr, 3.5);
    for (double y : {282.0, 322.0}) { // buttons down the front
        cairo_arc(cr, 70 + (y - 282) * 0.1, y, 5, 0, 2 * M_PI);
        setSource(cr, suitDark);
        cairo_fill_preserve(cr);
        strokeOutline(cr, 1.5);
    }
    cairo_move_to(cr, 60, 340); // the jacket's front edge below the button
    cairo_curve_to(cr, 72, 346, 90, 352, 110, 354);
    setSource(cr, suitDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The near arm, its fist planted on the hip with the elbow thrown back.
void drawArm(cairo_t* cr) {
    smoothPath(cr, {{150, 158},
                    {196, 160},
                    {226, 214},
                    {230, 236},
                    {200, 288},
                    {188, 306},
                    {170, 290},
                    {176, 270},
                    {200, 236},
                    {168, 200}});
    linearSource(cr, 150, 0, 230, 0, {{0, suit}, {0.6, suitLight}, {1, suitDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 3);
    cairo_move_to(cr, 210, 230); // the crease of the sleeve at the elbow
    cairo_curve_to(cr, 216, 236, 218, 244, 214, 252);
    setSource(cr, suitDark);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    smoothPath(cr, {{164, 282}, {178, 276}, {186, 296}, {176, 310}, {160, 304}, {158, 290}}); // the fist
    linearSource(cr, 158, 0, 186, 0, {{0, skin}, {1, skinShade}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    for (double y : {288.0, 296.0})
        cairo_move_to(cr, 162, y), cairo_line_to(cr, 172, y + 2);
    setSource(cr, skinShade);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void headPath(cairo_t* cr) {
    smoothPath(cr, {{130, 38},
                    {168, 50},
                    {176, 96},
                    {164, 134},
                    {132, 150},
                    {96, 144},
                    {84, 130},
                    {80, 118},
                    {76, 108},
                    {62, 100},
                    {72, 86},
                    {80, 78},
                    {84, 52}});
}

void drawHead(cairo_t* cr) {
    // The thick neck and the shirt collar's points under the jowls.
    cairo_rectangle(cr, 104, 122, 50, 24);
    setSource(cr, skinShade);
    cairo_fill(cr);
    headPath(cr);
    radialSource(cr, 108, 78, 90, {{0, lighter(skin, 0.15)}, {0.6, skin}, {1, skinShade}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    glow(cr, 112, 112, 26, withAlpha(flush, 0.5)); // the cheek, red with temper
    glow(cr, 76, 100, 12, withAlpha(flush, 0.45)); // and the nose
    // Hair: a grey fringe round the back and sides of a bald crown.
    smoothPath(cr, {{118, 62}, {150, 50}, {182, 60}, {184, 118}, {160, 124}, {152, 100}, {140, 74}});
    linearSource(cr, 118, 50, 184, 124, {{0, hairGrey}, {1, hairDark}});
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) { // strands
        cairo_move_to(cr, 134 + i * 6, 66 + i * 2);
        cairo_curve_to(cr, 150 + i * 4, 76 + i * 4, 160 + i * 2, 94 + i * 3, 164 + i, 116);
    }
    setSource(cr, withAlpha(hairDark, 0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 116, 66, 16, M_PI * 1.15, M_PI * 1.55); // shine on the crown
    setSource(cr, hex(0xffffff, 0.55));
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    headPath(cr);
    strokeOutline(cr, 3.5);
    // The ear.
    smoothPath(cr, {{142, 84}, {156, 80}, {160, 100}, {150, 112}, {140, 104}});
    setSource(cr, skin);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    cairo_move_to(cr, 148, 90);
    cairo_curve_to(cr, 154, 92, 154, 102, 148, 104);
    setSource(cr, skinShade);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The face: one narrowed eye under a brow that stabs down toward the nose, a bristling moustache and
// the corners of the mouth turned down.
void drawFace(cairo_t* cr) {
    smoothPath(cr, {{88, 84}, {98, 78}, {110, 84}, {98, 90}});
    setSource(cr, shirt);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    cairo_arc(cr, 95, 84, 3.6, 0, 2 * M_PI);
    setSource(cr, outline);
    cairo_fill(cr);
    cairo_move_to(cr, 80, 78); // the brow, thick, low at the nose and high at the temple
    cairo_line_to(cr, 118, 66);
    cairo_line_to(cr, 120, 73);
    cairo_line_to(cr, 84, 84);
    cairo_close_path(cr);
    setSource(cr, hairDark);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    cairo_move_to(cr, 92, 94); // the bag under the eye
    cairo_curve_to(cr, 98, 98, 106, 96, 110, 92);
    setSource(cr, skinShade);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 120, 60); // a furrow of the forehead
    cairo_curve_to(cr, 110, 58, 98, 60, 90, 66);
    cairo_stroke(cr);
    smoothPath(cr, {{70, 110}, {84, 102}, {104, 106}, {110, 114}, {100, 122}, {88, 118}, {78, 122}});
    linearSource(cr, 70, 102, 70, 122, {{0, hex(0xc8c8cc)}, {1, hairDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    for (int i = 0; i < 6; ++i) { // its bristles
        cairo_move_to(cr, 78 + i * 5, 108 + (i % 2));
        cairo_line_to(cr, 76 + i * 5.5, 119 - std::abs(i - 2.5));
    }
    setSource(cr, withAlpha(hairDark, 0.8));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_move_to(cr, 84, 132); // the frown
    cairo_curve_to(cr, 88, 126, 98, 126, 104, 134);
    strokeOutline(cr, 3);
    cairo_move_to(cr, 100, 146); // the double chin
    cairo_curve_to(cr, 114, 152, 132, 150, 146, 140);
    setSource(cr, skinShade);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void drawCollar(cairo_t* cr) {
    for (const std::vector<Point>& point : {std::vector<Point>{{100, 134}, {118, 146}, {104, 166}},
                                            std::vector<Point>{{140, 136}, {124, 146}, {130, 166}}}) {
        cairo_move_to(cr, point[0].x, point[0].y);
        cairo_line_to(cr, point[1].x, point[1].y);
        cairo_line_to(cr, point[2].x, point[2].y);
        cairo_close_path(cr);
        setSource(cr, shirt);
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2);
    }
    cairo_move_to(cr, 113, 145); // the knot of the tie
    cairo_line_to(cr, 127, 145);
    cairo_line_to(cr, 122, 157);
    cairo_line_to(cr, 115, 157);
    cairo_close_path(cr);
    setSource(cr, tieRed);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
}

void drawBossFigure(cairo_t* cr) {
    shoe(cr, 170, 104, hex(0x0a0a0a));
    trouserLeg(cr, 122, 176, 132, 170, suit, suitDark);
    trouserLeg(cr, 78, 134, 90, 132, suitLight, suit);
    shoe(cr, 130, 60, shoeBlack);
    drawJacket(cr);
    drawArm(cr);
    drawHead(cr);
    drawFace(cr);
    drawCollar(cr);
}

void drawBoss(cairo_t* cr, int) {
    drawBossFigure(cr);
}

// A bruised cloud of lumps with a red bolt striking down out of it.
void drawAngerCloud(cairo_t* cr, int) {
    const double lumps[][3] = {{62, 46, 26}, {100, 34, 28}, {148, 33, 28}, {188, 42, 26}, {214, 58, 18},
                               {40, 60, 16}, {126, 50, 30}, {86, 60, 20},  {168, 62, 20}};
    auto cloudPath = [&] {
        for (const auto& l : lumps) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, l[0], l[1], l[2], 0, 2 * M_PI);
        }
    };
    // The bolt comes first so the cloud's belly covers its root.
    const Point bolt[] = {{128, 66}, {96, 100}, {118, 100}, {86, 125}, {162, 88}, {138, 88}, {160, 66}};
    cairo_new_path(cr);
    for (const Point& p : bolt)
        cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    glow(cr, 124, 100, 36, hex(0xff3020, 0.5));
    cairo_new_path(cr);
    for (const Point& p : bolt)
        cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    linearSource(cr, 0, 66, 0, 125, {{0, hex(0xff8a60)}, {0.4, hex(0xf02818)}, {1, hex(0xa00c08)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    cloudPath();
    setSource(cr, outline);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cloudPath();
    linearSource(cr, 0, 4, 0, 82, {{0, hex(0x6a6478)}, {0.5, hex(0x443e52)}, {1, hex(0x221e2c)}});
    cairo_fill(cr);
    for (const auto& l : lumps) { // a lit rim on the top of each lump
        cairo_new_path(cr);
        cairo_arc(cr, l[0], l[1], l[2] - 5, M_PI * 1.15, M_PI * 1.6);
        setSource(cr, hex(0xb8b0c8, 0.35));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Red light from the bolt on the cloud's belly.
    cairo_save(cr);
    cloudPath();
    cairo_clip(cr);
    glow(cr, 126, 84, 40, hex(0xff4030, 0.4));
    cairo_restore(cr);
}

void framePath(cairo_t* cr, double inset) {
    cairo_rectangle(cr, frameLeft + inset, frameTop + inset, frameRight - frameLeft - 2 * inset,
                    frameBottom - frameTop - 2 * inset);
}

// The moulding round a picture, lit from the upper left: the top and left bevels catch the light,
// the bottom and right fall into shade.
void drawFrame(cairo_t* cr, Rgba light, Rgba mid, Rgba dark) {
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    framePath(cr, 0);
    framePath(cr, mouldingWidth);
    linearSource(cr, frameLeft, frameTop, frameRight, frameBottom, {{0, light}, {0.5, mid}, {1, dark}});
    cairo_fill(cr);
    cairo_restore(cr);
    framePath(cr, mouldingWidth / 2);
    setSource(cr, withAlpha(lighter(light, 0.3), 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    framePath(cr, mouldingWidth);
    setSource(cr, outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    framePath(cr, 1);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void clipToCanvas(cairo_t* cr) {
    framePath(cr, mouldingWidth);
    cairo_clip(cr);
}

// Rolling green hills under a summer sky, a tree and a far blue ridge.
void drawPicture(cairo_t* cr, int) {
    cairo_save(cr);
    clipToCanvas(cr);
    linearSource(cr, 0, frameTop, 0, 80, {{0, hex(0x5a9ad8)}, {1, hex(0xcfe6f2)}});
    cairo_paint(cr);
    glow(cr, 88, 44, 18, hex(0xfff2b0, 0.9));
    cairo_arc(cr, 88, 44, 7, 0, 2 * M_PI);
    setSource(cr, hex(0xfff6d0));
    cairo_fill(cr);
    cairo_move_to(cr, 0, 80);
    cairo_curve_to(cr, 30, 62, 50, 60, 70, 72);
    cairo_curve_to(cr, 86, 64, 104, 62, 128, 74);
    cairo_line_to(cr, 128, 128);
    cairo_line_to(cr, 0, 128);
    cairo_close_path(cr);
    setSource(cr, hex(0x7a94b0));
    cairo_fill(cr);
    cairo_move_to(cr, 0, 92);
    cairo_curve_to(cr, 30, 76, 60, 80, 80, 88);
    cairo_curve_to(cr, 96, 82, 112, 80, 128, 84);
    cairo_line_to(cr, 128, 128);
    cairo_line_to(cr, 0, 128);
    cairo_close_path(cr);
    linearSource(cr, 0, 80, 0, 104, {{0, hex(0x78b04a)}, {1, hex(0x3e7a2a)}});
    cairo_fill(cr);
    cairo_move_to(cr, 0, 100);
    cairo_curve_to(cr, 40, 90, 70, 96, 128, 96);
    cairo_line_to(cr, 128, 128);
    cairo_line_to(cr, 0, 128);
    cairo_close_path(cr);
    setSource(cr, hex(0x2e6420));
    cairo_fill(cr);
    cairo_rectangle(cr, 40, 74, 4, 20); // the tree
    setSource(cr, hex(0x4a3018));
    cairo_fill(cr);
    for (const auto& c : {Point{42, 70}, Point{36, 76}, Point{48, 76}}) {
        cairo_arc(cr, c.x, c.y, 8, 0, 2 * M_PI);
        setSource(cr, hex(0x2a5a1c));
        cairo_fill(cr);
    }
    cairo_arc(cr, 40, 68, 4, 0, 2 * M_PI);
    setSource(cr, hex(0x5a9a3a));
    cairo_fill(cr);
    cairo_restore(cr);
    drawFrame(cr, hex(0xc8a070), hex(0x8a6238), hex(0x4a3018));
}

// The boss in oils: head and shoulders on a dark red ground, lit from the left, in a gilded frame.
void drawBossPicture(cairo_t* cr, int) {
    cairo_save(cr);
    clipToCanvas(cr);
    radialSource(cr, 50, 50, 90, {{0, hex(0x7a2a20)}, {1, hex(0x2a0a08)}});
    cairo_paint(cr);
    const double scale = 0.5;
    cairo_translate(cr, pictureSide / 2.0 - 126 * scale, frameTop + mouldingWidth - 28 * scale);
    cairo_scale(cr, scale, scale);
    drawBossFigure(cr);
    cairo_restore(cr);
    cairo_save(cr);
    clipToCanvas(cr);
    linearSource(cr, 0, 60, 0, frameBottom, {{0, hex(0x000000, 0)}, {1, hex(0x000000, 0.35)}});
    cairo_paint(cr); // varnish darkened toward the foot
    cairo_restore(cr);
    drawFrame(cr, hex(0xf8dc80), hex(0xc09a44), hex(0x6a4c18));
}

} // namespace

std::vector<ArtImage> bossImages() {
    return {
        still("boss", bossWidth, bossHeight, drawBoss),
        still("anger-cloud", cloudWidth, cloudHeight, drawAngerCloud),
        still("picture", pictureSide, pictureSide, drawPicture),
        still("boss-picture", pictureSide, pictureSide, drawBossPicture),
    };
}

} // namespace artgen
