// The two start-up splash cards, the menu backgrounds and the menu button faces.

#include "ArtImage.h"
#include "Figure.h"
#include "Paint.h"
#include "Scenery.h"

#include <cmath>

namespace artgen {

namespace {

// Draws the menu art with cairo: five full-screen pictures and a set of button faces, gathered in
// one list by menuImages at the end. Each picture function paints from back to front on the
// context it is given, so the order of its calls decides what covers what. Path helpers such as
// cliffPath and revealCone only build a path and leave filling, stroking or clipping to the
// caller. Layout is in absolute pixels for the two sizes below, so a change of size means going
// through the coordinates as well.
constexpr int screenWidth = 1280;
constexpr int screenHeight = 800;
// The button itself is smaller than its image: the margins of 14 at the sides and 16 above and
// below leave room for the hover glow and the resting shadow.
constexpr int buttonWidth = 512;
constexpr int buttonHeight = 128;

// Shared by the title card and the main menu, at different sizes.
const char* const gameTitle = "Ombrisle";

const SkyColours nightSky{hex(0x04060f), hex(0x0e1533), hex(0x27285a), hex(0x4a3a6e)};

// The explorer, small and dark against the sky, standing with his feet at (footX, footY).
void standingSilhouette(cairo_t* cr, double footX, double footY, double scale, double telescopeAngle) {
    Pose pose;
    // The angle has to be set before the hands, since both grips are worked out from the pose
    // along the telescope.
    pose.telescopeAngle = telescopeAngle;
    pose.telescope = true;
    pose.handNear = alongTelescope(pose, nearGrip(pose.telescopeLength));
    pose.handFar = alongTelescope(pose, farGrip(pose.telescopeLength));
    pose.scarfLift = 0.8;
    pose.hemTrail = 6;
    cairo_save(cr);
    // Together with the scale below, this puts the figure's point (figureHipX, figureGroundY)
    // exactly on (footX, footY): footX - hip * scale + hip * scale = footX. The feet therefore
    // stay put whatever the scale.
    cairo_translate(cr, footX - figureHipX * scale, footY - figureGroundY * scale);
    cairo_scale(cr, scale, scale);
    drawFigure(cr, pose, silhouettePalette());
    cairo_restore(cr);
}

// Where the telescope of standingSilhouette ends, in picture pixels.
Vec objectiveOf(double footX, double footY, double scale, double telescopeAngle) {
    // The pose and the mapping must agree with standingSilhouette. A pose field that moves the
    // telescope, if set there, must be set here too, or the cone no longer starts at the
    // telescope's end.
    Pose pose;
    pose.telescopeAngle = telescopeAngle;
    Vec end = alongTelescope(pose, pose.telescopeLength);
    return {footX + (end.x - figureHipX) * scale, footY + (end.y - figureGroundY) * scale};
}

// Builds the closed outline of a cliff at the left border. It begins 10 pixels outside the left
// edge and runs 10 below the bottom, so no border of the shape shows. The top falls gently to topY
// + 4 at 0.8 * right, then drops away; on the title card (right 470, topY 640) the edge is near
// 639 at x 330, so feet placed at 640 just touch the ground.
void cliffPath(cairo_t* cr, double right, double topY, double h) {
    cairo_move_to(cr, -10, h + 10);
    cairo_line_to(cr, -10, topY - 20);
    cairo_curve_to(cr, right * 0.3, topY - 28, right * 0.6, topY - 6, right * 0.8, topY + 4);
    cairo_curve_to(cr, right * 0.9, topY + 10, right * 0.95, topY + 40, right, topY + 90);
    cairo_curve_to(cr, right + 20, topY + 150, right + 10, h - 40, right + 40, h + 10);
    cairo_close_path(cr);
}

// Islands and cliffs are both filled with this one colour, so they read as a single dark
// foreground.
const Rgba ink = hex(0x05060c);
const Rgba seaTop = hex(0x1a2048);
const Rgba seaBottom = hex(0x03040a);
const Rgba moonLight = hex(0xf3edd6);
const Rgba revealGlow = hex(0x7ff0ff);

// The cone of the telescope: everything inside it shows its hidden, luminous side.
void revealCone(cairo_t* cr, Vec from, double angleDegrees, double halfAngle, double reach) {
    // Angles count upwards from the horizontal, hence the minus before each sine, as y grows
    // downwards. With angle -2 and half angle 8 the edges run at +6 and -10 degrees. The far side
    // is a straight line, not an arc; at reach 1400 it is still at least 1378 to the right of the
    // start, past the right border for a start inside the picture.
    double a = angleDegrees * M_PI / 180;
    double h = halfAngle * M_PI / 180;
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, from.x + reach * std::cos(a + h), from.y - reach * std::sin(a + h));
    cairo_line_to(cr, from.x + reach * std::cos(a - h), from.y - reach * std::sin(a - h));
    cairo_close_path(cr);
}

// Paints the night scene twice over the same ground: first dark and whole, then luminous inside
// the telescope's cone. Cliff and figure come after both, so they cover the cone's narrow end. The
// unnamed int is there only to match the form of drawing function that is handed to still.
void drawTitleCard(cairo_t* cr, int) {
    const double horizon = 560;
    // Kept in one variable because the dark island and the luminous one must have the same outline
    // to lie exactly on top of each other.
    const IslandShape island{640, 1210, horizon + 2, 150, 0.45, 0.55, 91};
    paintSky(cr, screenWidth, horizon, nightSky);
    Random stars(17);
    starField(cr, stars, 0, 0, screenWidth, horizon - 40, 320, hex(0xdfe6ff));
    paintMoon(cr, 1150, 330, 50, moonLight);
    // The sea gets the same horizon as the sky and the same x, 1150, as the moon; move them
    // together.
    paintSea(cr, screenWidth, screenHeight, horizon, 1150, seaTop, seaBottom, hex(0xe8e4c8, 0.7), 5);
    islandPath(cr, island);
    setSource(cr, ink);
    cairo_fill(cr);

    const double footX = 330, footY = 640, scale = 0.62, angle = -2;
    // Takes the same four values as the standingSilhouette call further down, so cone and
    // telescope meet.
    const Vec objective = objectiveOf(footX, footY, scale, angle);
    // Inside the cone: a glowing constellation and the island's hidden, lit observatory.
    cairo_save(cr);
    revealCone(cr, objective, angle, 8, 1400);
    // Clipping uses up the cone path and limits all drawing until the matching restore. That is
    // why the edge of the cone needs its path built again afterwards.
    cairo_clip(cr);
    // The light fades with distance from the objective: opacity 0.5 at the start, 0.16 after 40
    // percent of the way (360 of the 900 pixels across), 0.05 at the end.
    linearSource(cr, objective.x, objective.y, objective.x + 900, objective.y - 140,
                 {{0, withAlpha(revealGlow, 0.5)},
                  {0.4, withAlpha(revealGlow, 0.16)},
                  {1, withAlpha(revealGlow, 0.05)}});
    cairo_paint(cr);
    Random brightStars(23);
    // The star area is a plain rectangle larger than the cone at its near end; the clip trims it.
    // The island is filled afterwards and hides the stars behind it.
    starField(cr, brightStars, objective.x, 300, 900, 300, 160, hex(0xffffff));
    islandPath(cr, island);
    // The gradient covers the 150 pixels above the horizon, the same 150 the island is built with.
    linearSource(cr, 0, horizon - 150, 0, horizon, {{0, hex(0x3fd6e6)}, {1, hex(0x0f4f6a)}});
    cairo_fill_preserve(cr);
    setSource(cr, hex(0xcaffff));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Still under the clip, so only windows that fall inside the cone are lit.
    islandWindows(cr, island, hex(0xffe9a8));
    // Lifts the clip. Without this the cliff, the figure and the title would be cut to the cone as
    // well.
    cairo_restore(cr);
    // Edge of the cone, faint.
    revealCone(cr, objective, angle, 8, 1400);
    setSource(cr, withAlpha(revealGlow, 0.25));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    cliffPath(cr, 470, 640, screenHeight);
    setSource(cr, ink);
    cairo_fill(cr);
    standingSilhouette(cr, footX, footY, scale, angle);

    drawText(cr, gameTitle, screenWidth / 2.0, 205,
             {.face = Face::SerifBold,
              .size = 156,
              .tracking = 8,
              .fill = hex(0xf1ead2),
              .outline = hex(0x0b0f22),
              .outlineWidth = 4,
              .glow = hex(0x6fe6ff, 0.5),
              .glowRadius = 18});
    drawText(cr, "every shadow hides a shore", screenWidth / 2.0, 262,
             {.face = Face::Serif, .size = 30, .tracking = 3, .fill = hex(0xa9bde6)});
}

// The studio card: warm clay and cream, a kiln with a flame in a medallion, the studio name below.
void drawStudioCard(cairo_t* cr, int) {
    const double cx = screenWidth / 2.0, cy = 300;
    cairo_rectangle(cr, 0, 0, screenWidth, screenHeight);
    radialSource(cr, cx, cy, 900, {{0, hex(0xfaf3e6)}, {0.6, hex(0xefe2c9)}, {1, hex(0xd9c39e)}});
    cairo_fill(cr);
    // Six rings, 34 pixels apart, with radii from 184 to 354 and opacity falling from 0.087 to
    // 0.022. The formula stays above zero only up to k = 7, so more rings need a smaller step.
    for (int k = 1; k <= 6; ++k) {
        cairo_arc(cr, cx, cy, 150 + 34 * k, 0, 2 * M_PI);
        setSource(cr, hex(0xb4543a, 0.10 - 0.013 * k));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Medallion.
    cairo_arc(cr, cx, cy, 150, 0, 2 * M_PI);
    fillAndStroke(cr, hex(0xb4543a), hex(0x6e2c1c), 8);
    cairo_arc(cr, cx, cy, 132, 0, 2 * M_PI);
    setSource(cr, hex(0xf6e7cf, 0.8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Beehive kiln: a dome of courses of brick with an arched mouth and a chimney.
    const Rgba clay = hex(0xf6e7cf);
    // The chimney goes before the dome. Its foot at cy - 60 lies below the dome's outline there,
    // near cy - 70 on the outer side, so the dome's fill hides it.
    cairo_rectangle(cr, cx + 28, cy - 110, 22, 50);
    fillAndStroke(cr, clay, hex(0x6e2c1c), 3);
    cairo_move_to(cr, cx - 92, cy + 78);
    cairo_curve_to(cr, cx - 96, cy - 40, cx - 50, cy - 88, cx, cy - 88);
    cairo_curve_to(cr, cx + 50, cy - 88, cx + 96, cy - 40, cx + 92, cy + 78);
    cairo_close_path(cr);
    fillAndStroke(cr, clay, hex(0x6e2c1c), 4);
    setSource(cr, hex(0xb4543a, 0.55));
    cairo_set_line_width(cr, 2.5);
    for (int k = 1; k <= 4; ++k) {
        double y = cy - 88 + 33 * k;
        double half = 92 * std::sqrt(1 - std::pow((88 - 33.0 * k) / 118.0, 2));
        cairo_move_to(cr, cx - half, y);
        cairo_line_to(cr, cx + half, y);
    }
    // All four courses are one path, stroked once. The mouth, whose top is at cy - 30, is filled
    // next and covers the middle of the lower three.
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 40, cy + 78);
    cairo_line_to(cr, cx - 40, cy + 10);
    // From pi to 2 pi with y downwards the arc passes over the top, from the left side of the
    // mouth to the right, so it joins the two upright lines without a gap.
    cairo_arc(cr, cx, cy + 10, 40, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 40, cy + 78);
    cairo_close_path(cr);
    fillAndStroke(cr, hex(0x3a1810), hex(0x6e2c1c), 4);
    // The flame.
    cairo_move_to(cr, cx, cy - 8);
    cairo_curve_to(cr, cx + 10, cy + 20, cx + 34, cy + 36, cx + 20, cy + 72);
    // The underside of the flame sags to 0.25 * 72 + 0.75 * 80 = 78 below cy, level with the floor
    // of the mouth and with the end of the gradient.
    cairo_curve_to(cr, cx + 10, cy + 80, cx - 10, cy + 80, cx - 20, cy + 72);
    cairo_curve_to(cr, cx - 32, cy + 44, cx - 8, cy + 26, cx, cy - 8);
    cairo_close_path(cr);
    linearSource(cr, 0, cy - 8, 0, cy + 78, {{0, hex(0xfff1a0)}, {0.5, hex(0xffb23a)}, {1, hex(0xe2541c)}});
    cairo_fill(cr);
    // Comes after the flame, so its light also falls on the mouth and the brick around it.
    glow(cr, cx, cy + 50, 60, hex(0xffc060, 0.35));
    // The ground line is 6 wide around cy + 80, from 77 to 83, and so covers the bottom edge of
    // dome and mouth at cy + 78. It has to come last.
    cairo_move_to(cr, cx - 100, cy + 80);
    cairo_line_to(cr, cx + 100, cy + 80);
    setSource(cr, hex(0x6e2c1c));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);

    drawText(cr, "ZENKILN", cx, 580,
             {.face = Face::SerifBold, .size = 96, .tracking = 22, .fill = hex(0x2a1d17)});
    const double ruleY = 622;
    setSource(cr, hex(0xb4543a));
    cairo_set_line_width(cr, 3);
    // Two separate pieces in one path, leaving a gap of 260 pixels in the middle for the word set
    // between them.
    cairo_move_to(cr, cx - 300, ruleY);
    cairo_line_to(cr, cx - 130, ruleY);
    cairo_move_to(cr, cx + 130, ruleY);
    cairo_line_to(cr, cx + 300, ruleY);
    cairo_stroke(cr);
    drawText(cr, "STUDIO", cx, ruleY + 12,
             {.face = Face::Sans, .size = 34, .tracking = 16, .fill = hex(0xb4543a)});
    drawText(cr, "presents", cx, 720,
             {.face = Face::Serif, .size = 26, .tracking = 4, .fill = hex(0x7a5a48)});
}

// Darkens whatever is already painted, from nothing within 300 pixels of the centre to full
// strength at 900. The corners are about 755 away, so they get (755 - 300) / 600 = 0.76 of the
// strength, which is 0.42 for the 0.55 of the main menu. Anything that should keep its brightness
// is drawn after this call.
void vignette(cairo_t* cr, double strength) {
    cairo_rectangle(cr, 0, 0, screenWidth, screenHeight);
    cairo_pattern_t* p = cairo_pattern_create_radial(screenWidth / 2.0, screenHeight / 2.0, 300,
                                                     screenWidth / 2.0, screenHeight / 2.0, 900);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so ours can be dropped before the fill.
    cairo_pattern_destroy(p);
    cairo_fill(cr);
}

// Drifting bands of mist low over the water.
void mist(cairo_t* cr, double y, double thickness, Rgba colour, std::uint64_t variation) {
    // The bands depend on the order in which numbers are drawn from this generator; an extra draw
    // in the loop changes every band after it.
    Random random(variation);
    for (int k = 0; k < 7; ++k) {
        double cx = random.range(0, screenWidth);
        double w = random.range(300, 700);
        cairo_save(cr);
        cairo_translate(cr, cx, y + random.range(-thickness, thickness));
        // Stretches a glow of radius 1 into a flat ellipse w wide and thickness high to each side
        // of its centre. Thickness must not be 0, as cairo puts the context in an error state on a
        // zero scale. The save and restore keep the scales from multiplying from band to band.
        cairo_scale(cr, w, thickness);
        glow(cr, 0, 0, 1, withAlpha(colour, colour.a * random.range(0.5, 1)));
        cairo_restore(cr);
    }
}

// Unlike the title card, this scene has no cone, and the island's windows are lit over its whole
// width. The mist lies between island and cliff, and the vignette comes before the title so that
// the lettering is not dimmed.
void drawMainMenu(cairo_t* cr, int) {
    const double horizon = 600;
    const IslandShape island{760, 1240, horizon + 2, 120, 0.55, 0.62, 44};
    paintSky(cr, screenWidth, horizon, nightSky);
    Random stars(29);
    starField(cr, stars, 0, 0, screenWidth, horizon - 30, 380, hex(0xdfe6ff));
    paintMoon(cr, 200, 300, 46, moonLight);
    paintSea(cr, screenWidth, screenHeight, horizon, 200, seaTop, seaBottom, hex(0xe8e4c8, 0.6), 9);
    islandPath(cr, island);
    setSource(cr, ink);
    cairo_fill(cr);
    islandWindows(cr, island, hex(0xffd98a, 0.9));
    mist(cr, horizon + 10, 18, hex(0xb9c6ff, 0.12), 3);
    cliffPath(cr, 250, 690, screenHeight);
    setSource(cr, ink);
    cairo_fill(cr);
    standingSilhouette(cr, 150, 692, 0.36, 4);
    vignette(cr, 0.55);
    drawText(cr, gameTitle, screenWidth / 2.0, 180,
             {.face = Face::SerifBold,
              .size = 132,
              .tracking = 8,
              .fill = hex(0xf1ead2),
              .outline = hex(0x0b0f22),
              .outlineWidth = 4,
              .glow = hex(0x6fe6ff, 0.45),
              .glowRadius = 16});
}

// Concentric rings and ticks of an astrolabe, drawn faintly behind a panel.
void astrolabe(cairo_t* cr, double cx, double cy, double radius, Rgba line) {
    // The colour stays set for all the strokes below; only the line width changes.
    setSource(cr, line);
    for (int k = 0; k < 4; ++k) {
        // The radii are 1, 0.82, 0.64 and 0.46 of the full one.
        cairo_arc(cr, cx, cy, radius * (1 - 0.18 * k), 0, 2 * M_PI);
        cairo_set_line_width(cr, k == 0 ? 3 : 1.5);
        cairo_stroke(cr);
    }
    for (int t = 0; t < 72; ++t) {
        // Ticks stand 5 degrees apart, and each sixth one, every 30 degrees, is twice as long
        // (0.12 of the radius against 0.06).
        double a = t * M_PI / 36;
        double inner = radius * (t % 6 == 0 ? 0.88 : 0.94);
        cairo_move_to(cr, cx + inner * std::cos(a), cy + inner * std::sin(a));
        cairo_line_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int t = 0; t < 8; ++t) {
        double a = t * M_PI / 4;
        cairo_move_to(cr, cx, cy);
        // The spokes end on the third ring, at 0.64. All eight are stroked as one path, so the
        // translucent colour does not build up where they meet in the centre.
        cairo_line_to(cr, cx + radius * 0.64 * std::cos(a), cy + radius * 0.64 * std::sin(a));
    }
    cairo_stroke(cr);
}

const Rgba brassLine = hex(0xc9a25a);

// Opacity governs the shadow and the fill but not the brass lines, which stay equally strong on
// every panel. A panel with opacity below 1 also lets its own shadow through, since the shadow
// lies under the whole of it.
void menuPanel(cairo_t* cr, double x, double y, double w, double h, double opacity) {
    roundedRect(cr, x + 6, y + 10, w, h, 26);
    setSource(cr, hex(0x000000, 0.45 * opacity));
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, 26);
    linearSource(cr, 0, y, 0, y + h, {{0, hex(0x16203a, opacity)}, {1, hex(0x0b1020, opacity)}});
    cairo_fill_preserve(cr);
    setSource(cr, brassLine);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    roundedRect(cr, x + 10, y + 10, w - 20, h - 20, 18);
    setSource(cr, withAlpha(brassLine, 0.45));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A centred heading with small diamonds at either side.
void heading(cairo_t* cr, const char* text, double baseline, double size, double ruleLength) {
    // Held in a variable because the measuring below must use the same face, size and tracking as
    // the drawing, or the diamonds drift from the text.
    TextStyle style{.face = Face::SerifBold,
                    .size = size,
                    .tracking = 5,
                    .fill = hex(0xf1ead2),
                    .outline = hex(0x0b0f22),
                    .outlineWidth = 3,
                    .glow = hex(0x6fe6ff, 0.35),
                    .glowRadius = 12};
    drawText(cr, text, screenWidth / 2.0, baseline, style);
    cairo_save(cr);
    // The width is measured with the font currently selected on the context, so the face is chosen
    // first; save and restore keep that choice from leaking out.
    selectFace(cr, style.face, size);
    // The diamonds' centres stand 40 from the text and their points reach 10, leaving 30 clear.
    // The rules are added outside that, so a caller must choose ruleLength to fit: in the pause
    // panel, 320 to each side of the centre, a rule of 50 leaves room for text up to 2 * (320 - 50
    // - 18 - 40) = 424 wide.
    double half = textWidth(cr, text, style.tracking) / 2 + 40;
    cairo_restore(cr);
    for (int side : {-1, 1}) {
        double x = screenWidth / 2.0 + side * half;
        // A third of the type size above the baseline, about 32 pixels at size 96, to bring the
        // ornaments near the middle of the letters.
        double y = baseline - size * 0.33;
        cairo_move_to(cr, x, y - 10);
        cairo_line_to(cr, x + 10, y);
        cairo_line_to(cr, x, y + 10);
        cairo_line_to(cr, x - 10, y);
        cairo_close_path(cr);
        setSource(cr, brassLine);
        cairo_fill(cr);
        cairo_move_to(cr, x + side * 18, y);
        cairo_line_to(cr, x + side * (18 + ruleLength), y);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void drawOptionsMenu(cairo_t* cr, int) {
    cairo_rectangle(cr, 0, 0, screenWidth, screenHeight);
    radialSource(cr, screenWidth / 2.0, 420, 800, {{0, hex(0x18224a)}, {1, hex(0x04060f)}});
    cairo_fill(cr);
    Random stars(31);
    starField(cr, stars, 0, 0, screenWidth, screenHeight, 260, hex(0xcfd8ff, 0.8));
    // Goes under the panel, which at opacity 0.78 lets some of it through. With radius 380 it also
    // reaches out past the panel's sides, 310 from the centre.
    astrolabe(cr, screenWidth / 2.0, 470, 380, hex(0xc9a25a, 0.16));
    menuPanel(cr, 330, 210, 620, 540, 0.78);
    heading(cr, "Options", 150, 96, 110);
}

void drawPauseMenu(cairo_t* cr, int) {
    // The level stays visible, dimmed, around the panel.
    cairo_rectangle(cr, 0, 0, screenWidth, screenHeight);
    setSource(cr, hex(0x04060e, 0.62));
    cairo_fill(cr);
    // Adds to the even dimming: in the corners 0.62 and about 0.27 combine to roughly 0.72.
    vignette(cr, 0.35);
    menuPanel(cr, 320, 110, 640, 620, 0.94);
    // Drawn over the panel here, as the fill at 0.94 would all but hide it. The radius of 230
    // keeps it inside the panel.
    astrolabe(cr, screenWidth / 2.0, 470, 230, hex(0xc9a25a, 0.12));
    heading(cr, "Paused", 215, 84, 50);
}

// How a settings button shows its setting: a check box (full screen, mute) or, for one choice out of
// several (the window sizes), a round radio mark. Plain buttons show neither.
enum class Mark { none, check, radio };

constexpr double markX = 74; // centre of the mark, left of the label
constexpr double markRadius = 17;

// Off: an empty outline. On: filled with lit brass, with a dark tick or a dark centre dot, so that the
// state reads at a glance on the normal and on the hover face.
void drawMark(cairo_t* cr, Mark mark, bool on, double centreY, Rgba border) {
    const Rgba lit = hex(0xffd67a);
    const Rgba dark = hex(0x0a0e1a);
    // Any mark other than check is treated as a radio mark, so Mark::none must not get this far;
    // drawButton tests for it.
    if (mark == Mark::check)
        roundedRect(cr, markX - markRadius, centreY - markRadius, 2 * markRadius, 2 * markRadius, 6);
    else
        cairo_arc(cr, markX, centreY, markRadius, 0, 2 * M_PI);
    if (on) {
        glow(cr, markX, centreY, markRadius * 2.2, hex(0xffc850, 0.35));
        // Builds the shape again after the glow, because it has to be the current path for
        // fillAndStroke.
        if (mark == Mark::check)
            roundedRect(cr, markX - markRadius, centreY - markRadius, 2 * markRadius, 2 * markRadius, 6);
        else
            cairo_arc(cr, markX, centreY, markRadius, 0, 2 * M_PI);
        fillAndStroke(cr, lit, border, 3);
    } else {
        setSource(cr, hex(0x0a0e1a, 0.55));
        cairo_fill_preserve(cr);
        setSource(cr, border);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        return;
    }
    setSource(cr, dark);
    if (mark == Mark::check) {
        cairo_move_to(cr, markX - 9, centreY + 1);
        cairo_line_to(cr, markX - 2, centreY + 8);
        cairo_line_to(cr, markX + 10, centreY - 8);
        cairo_set_line_width(cr, 5);
        // Round cap and join stay set on the context after the return and apply to later strokes
        // too.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_arc(cr, markX, centreY, markRadius * 0.45, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// Paints one face in layers: glow or shadow, body, border, bevel, sheen, mark, label. All offsets
// derive from the rectangle at the top, which drawQuietButton repeats with the same numbers so
// that a button does not shift when its face changes.
void drawButton(cairo_t* cr, const char* label, bool hover, Mark mark, bool on) {
    const double x = 14, y = 16, w = buttonWidth - 28, h = buttonHeight - 32, r = 24;
    const Rgba border = hover ? hex(0xffd67a) : hex(0xa9854a);
    if (hover) {
        // Glow spilling past the border into the margin.
        for (int k = 5; k >= 1; --k) {
            // Each layer grows by 2k on every side, so width and height grow by 4k. The largest, k
            // = 5, spans 4 to 508 and 6 to 122, still inside the image. The layers overlap towards
            // the border, where five of 0.09 add up to about 0.38, which makes the glow fade
            // outwards.
            roundedRect(cr, x - k * 2, y - k * 2, w + k * 4, h + k * 4, r + k * 2);
            setSource(cr, hex(0xffc850, 0.09));
            cairo_fill(cr);
        }
    } else {
        // Moved down by 6, the shadow ends at 118 of the 128 rows.
        roundedRect(cr, x + 3, y + 6, w, h, r);
        setSource(cr, hex(0x000000, 0.4));
        cairo_fill(cr);
    }
    roundedRect(cr, x, y, w, h, r);
    if (hover)
        linearSource(cr, 0, y, 0, y + h, {{0, hex(0x5f86b8)}, {0.5, hex(0x3f6494)}, {1, hex(0x2c4a74)}});
    else
        linearSource(cr, 0, y, 0, y + h, {{0, hex(0x2d3d5a)}, {0.5, hex(0x1f2b44)}, {1, hex(0x151d30)}});
    cairo_fill_preserve(cr);
    setSource(cr, border);
    cairo_set_line_width(cr, hover ? 5 : 3.5);
    cairo_stroke(cr);
    // Inner bevel: light along the top, the brass line again inside.
    roundedRect(cr, x + 7, y + 7, w - 14, h - 14, r - 6);
    setSource(cr, withAlpha(border, hover ? 0.7 : 0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    roundedRect(cr, x + 10, y + 6, w - 20, h * 0.38, r - 8);
    setSource(cr, hex(0xffffff, hover ? 0.14 : 0.06));
    cairo_fill(cr);
    // With a mark the label is centred in the room right of it.
    double labelX = buttonWidth / 2.0;
    if (mark != Mark::none) {
        drawMark(cr, mark, on, y + h / 2, border);
        // Halfway between the mark's right edge and the button's: (74 + 17 + 14 + 484) / 2 =
        // 294.5, instead of 256 without a mark.
        labelX = (markX + markRadius + x + w) / 2.0;
    }
    drawText(cr, label, labelX, y + h / 2 + 15,
             {.face = Face::SerifBold,
              .size = 42,
              .tracking = 1,
              .fill = hover ? hex(0xffffff) : hex(0xf1e8d2),
              .outline = hex(0x0a0e1a),
              .outlineWidth = 3,
              .glow = hover ? hex(0xffe2a0, 0.35) : Rgba{0, 0, 0, 0},
              .glowRadius = hover ? 8.0 : 0.0});
}

// A button meant to be found rather than shown: at rest only a faint outline and a dim label on the dark
// of the screen behind it, lit as any other button while the pointer is over it.
void drawQuietButton(cairo_t* cr, const char* label) {
    const double x = 14, y = 16, w = buttonWidth - 28, h = buttonHeight - 32, r = 24;
    // Has no mark and no hover state of its own; the lit face of a quiet button comes from
    // drawButton.
    roundedRect(cr, x, y, w, h, r);
    setSource(cr, hex(0x0c0f18, 0.45));
    cairo_fill_preserve(cr);
    setSource(cr, hex(0x8a7550, 0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawText(cr, label, buttonWidth / 2.0, y + h / 2 + 15,
             {.face = Face::SerifBold,
              .size = 42,
              .tracking = 1,
              .fill = hex(0xa89a80),
              .outline = hex(0x0a0e1a),
              .outlineWidth = 3});
}

// One row per button. The name is the stem of the image names. Since drawQuietButton draws no
// mark, quiet belongs with Mark::none.
struct ButtonLabel {
    const char* name;
    const char* label;
    Mark mark = Mark::none; // with a mark the button also gets "-on" faces
    bool quiet = false;     // drawn by drawQuietButton until the pointer is over it
};

// Fields left out take their defaults, no mark and not quiet. Twelve rows, four of them marked,
// give 8 * 2 + 4 * 4 = 32 faces.
const ButtonLabel buttonLabels[] = {
    {"button-continue", "Continue"},
    {"button-new-game", "New game"},
    {"button-options", "Options"},
    {"button-quit", "Quit"},
    {"button-size-1280", "1280 x 800", Mark::radio},
    {"button-size-1024", "1024 x 640", Mark::radio},
    {"button-full-screen", "Full screen", Mark::check},
    {"button-mute", "Mute", Mark::check},
    {"button-back", "Back"},
    {"button-resume", "Resume"},
    {"button-main-menu", "Main menu"},
    {"button-attic", "Up to the attic", Mark::none, true},
};

} // namespace

// Returns the five screens followed by the button faces, 37 images in all.
std::vector<ArtImage> menuImages() {
    std::vector<ArtImage> images = {
        still("zk-splash", screenWidth, screenHeight, drawStudioCard),
        still("Q9-splash", screenWidth, screenHeight, drawTitleCard),
        still("main-menu-bg", screenWidth, screenHeight, drawMainMenu),
        still("options-menu-bg", screenWidth, screenHeight, drawOptionsMenu),
        still("pause-menu-bg", screenWidth, screenHeight, drawPauseMenu),
    };
    // Faces: "<name>", "<name>-hover", and for a marked button "<name>-on", "<name>-on-hover".
    for (const ButtonLabel& b : buttonLabels) {
        for (bool on : {false, true}) {
            // An unmarked button has no on state, so its second round is skipped.
            if (on && b.mark == Mark::none) continue;
            const std::string name = std::string(b.name) + (on ? "-on" : "");
            for (bool hover : {false, true}) {
                const char* label = b.label;
                const Mark mark = b.mark;
                // Quiet applies to the resting face only: "button-attic" uses drawQuietButton,
                // "button-attic-hover" uses drawButton.
                const bool quiet = b.quiet && !hover;
                // The lambda copies what it needs, so it does not depend on the loop variables
                // after the loop moves on. The copied label pointer refers to a string literal and
                // stays valid.
                images.push_back(
                    still(name + (hover ? "-hover" : ""), buttonWidth, buttonHeight, [=](cairo_t* cr, int) {
                        if (quiet)
                            drawQuietButton(cr, label);
                        else
                            drawButton(cr, label, hover, mark, on);
                    }));
            }
        }
    }
    return images;
}

} // namespace artgen
