/*
 * Draws one explorer figure, facing +x, onto a cairo context from a Pose and a Palette. drawFigure
 * turns joint angles or hand targets into three-point limbs, measures how far the feet miss the
 * ground, then paints the parts from back to front so that later parts cover earlier ones. Body
 * parts mostly go through strokeLimb or outlineFill, which lay down an outline and then two tones
 * composited in a temporary group. Shapes are passed as path callbacks because cairo consumes the
 * current path on each stroke or fill, so the same shape must be rebuilt several times. The grip
 * helpers and alongTelescope use the same angle convention as drawTelescope, so a hand target
 * computed with them lies on the tube's axis.
 */
#include "Figure.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace artgen {

namespace {

constexpr double degree = M_PI / 180;
constexpr double thighLength = 78;
constexpr double shinLength = 78;
constexpr double soleDepth = 10; // ankle to the bottom of the boot
// With both legs straight down, the hip is 10 + 78 + 78 = 166 above the ground and the sole just
// touches it. Changing a bone length moves the hips, but the shoulders and head have their own
// fixed coordinates and do not follow.
constexpr double hipY = figureGroundY - soleDepth - thighLength - shinLength;
constexpr double upperArmLength = 60;
constexpr double foreArmLength = 56;
const Vec hipNear{figureHipX + 6, hipY};
const Vec hipFar{figureHipX - 6, hipY};
const Vec shoulderNear{126, 151};
const Vec shoulderFar{110, 148};
const Vec headCentre{118, 102};
constexpr double headRadius = 26;

Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
Vec operator*(Vec a, double s) {
    return {a.x * s, a.y * s};
}
double length(Vec a) {
    return std::hypot(a.x, a.y);
}

// `angle` is measured from straight down, positive toward the facing side (+x).
Vec limbEnd(Vec from, double angleDegrees, double length) {
    // Sine drives x and cosine drives y because zero degrees points down and y grows downward. At
    // 90 degrees the limb lies level along +x.
    return {from.x + length * std::sin(angleDegrees * degree),
            from.y + length * std::cos(angleDegrees * degree)};
}

// Joint positions in drawing coordinates: hip, knee and ankle for a leg, or shoulder, elbow and
// hand for an arm.
struct Limb {
    Vec root, joint, end;
};

// The knee angle is relative to the thigh and is subtracted, so a positive bend swings the shin
// backward. A thigh at 30 with a knee of 40 puts the shin at -10 degrees from vertical.
Limb legFrom(Vec hip, double thighDegrees, double kneeDegrees) {
    Vec knee = limbEnd(hip, thighDegrees, thighLength);
    return {hip, knee, limbEnd(knee, thighDegrees - kneeDegrees, shinLength)};
}

// Opposite sign to legFrom: a positive elbow angle is added, so the forearm folds toward the
// facing side.
Limb armFromAngles(Vec shoulder, double armDegrees, double elbowDegrees) {
    Vec elbow = limbEnd(shoulder, armDegrees, upperArmLength);
    return {shoulder, elbow, limbEnd(elbow, armDegrees + elbowDegrees, foreArmLength)};
}

// Two-bone reach with the elbow below the shoulder-hand line. A hand closer than a comfortable bend
// allows is reached by foreshortening both bones instead (the arm then points toward the viewer).
Limb armReaching(Vec shoulder, Vec hand) {
    Vec toHand = hand - shoulder;
    // The floor of 1 keeps the later division by d finite when the hand sits exactly on the
    // shoulder.
    double d = std::max(length(toHand), 1.0);
    const double tightest = 80 * degree; // smallest angle inside the elbow
    double a = upperArmLength, b = foreArmLength;
    // Law of cosines: the shoulder-hand distance when the elbow is closed to 80 degrees. For bones
    // of 60 and 56 this is about 74.6.
    double shortest = std::sqrt(a * a + b * b - 2 * a * b * std::cos(tightest));
    // Both bones shrink by the same factor, so the elbow stays at 80 degrees for any closer hand.
    // At d = 37.3 the bones become roughly 30 and 28.
    if (d < shortest) {
        a *= d / shortest;
        b *= d / shortest;
    }
    // Stops just short of a fully straight arm (115.99 for unscaled bones) so the triangle can
    // still be solved. Only d is limited: the returned hand is the requested one, so for a target
    // farther away the drawn forearm stretches to meet it.
    d = std::min(d, a + b - 0.01);
    double base = std::atan2(toHand.y, toHand.x);
    // Angle at the shoulder between the upper arm and the line to the hand. The clamp keeps
    // rounding from pushing the cosine outside the domain of acos, which would give NaN.
    double bend = std::acos(std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0, 1.0));
    Vec e1 = shoulder + Vec{std::cos(base + bend), std::sin(base + bend)} * a;
    Vec e2 = shoulder + Vec{std::cos(base - bend), std::sin(base - bend)} * a;
    // The two candidates mirror each other across the shoulder-hand line. Since y grows downward,
    // the larger y is the lower elbow.
    return {shoulder, e1.y >= e2.y ? e1 : e2, hand};
}

using PathMaker = std::function<void(cairo_t*)>;

// Starts a group no larger than the current path's extents grown by `margin`: groups take the size of
// the clip, and a whole-cell group per body part would dominate the drawing time.
void pushGroupAroundPath(cairo_t* cr, double margin, bool stroked) {
    // The current path serves only to measure and is then discarded, so callers must build it
    // again inside the group. For a stroked path the line width, caps and joins must already be
    // set, because the stroke extents depend on them.
    double x0, y0, x1, y1;
    if (stroked)
        cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
    else
        cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    cairo_save(cr);
    // Flooring the origin can move it back by almost one unit, and the extra 1 in the size makes
    // up for that. With x from 10.6 to 20.2 and a margin of 2, the clip runs from 8 to 23 and
    // still covers 22.2.
    cairo_rectangle(cr, std::floor(x0 - margin), std::floor(y0 - margin), std::ceil(x1 - x0 + 2 * margin) + 1,
                    std::ceil(y1 - y0 + 2 * margin) + 1);
    cairo_clip(cr);
    cairo_push_group(cr);
}

// Must pair with pushGroupAroundPath. Popping the group also drops the operator, translation and
// fill rule set inside it, and the final restore removes the clip, so callers need not reset any
// of them.
void popGroupAndPaint(cairo_t* cr) {
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Two-tone fill: the whole shape in `shade`, then the shape moved by `lightShift` in `lit`, kept inside
// the first (ATOP), so a band of shade remains on the side away from the light.
void twoToneFill(cairo_t* cr, const PathMaker& path, Rgba lit, Rgba shade, Vec lightShift) {
    path(cr);
    pushGroupAroundPath(cr, 2, false);
    path(cr);
    setSource(cr, shade);
    cairo_fill(cr);
    // From here on, paint lands only where the group already has coverage, so the shifted lit copy
    // cannot spill past the shape's edge.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_translate(cr, lightShift.x, lightShift.y);
    path(cr);
    setSource(cr, lit);
    cairo_fill(cr);
    popGroupAndPaint(cr);
}

// The stroke is centred on the edge and twice the outline width; the fill then covers its inner
// half. With an outline width of 2.5, a 5-wide stroke leaves 2.5 showing outside the shape.
void outlineFill(cairo_t* cr, const PathMaker& path, Rgba lit, Rgba shade, Vec lightShift, const Palette& p) {
    path(cr);
    setSource(cr, p.outline);
    cairo_set_line_width(cr, p.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    twoToneFill(cr, path, lit, shade, lightShift);
}

void polyline(cairo_t* cr, std::initializer_list<Vec> points) {
    bool first = true;
    for (Vec v : points) {
        if (first)
            cairo_move_to(cr, v.x, v.y);
        else
            cairo_line_to(cr, v.x, v.y);
        first = false;
    }
}

// A limb as a thick round-capped stroke: outline, shade, then the lit part shifted toward the light.
void strokeLimb(cairo_t* cr, std::initializer_list<Vec> points, double width, Rgba lit, Rgba shade,
                const Palette& p) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    polyline(cr, points);
    setSource(cr, p.outline);
    // Adds one outline width on each side: a 21-wide limb with a 2.5 outline is first stroked 26
    // wide, and the body then covers the middle.
    cairo_set_line_width(cr, width + 2 * p.outlineWidth);
    cairo_stroke(cr);
    polyline(cr, points);
    // The width has to be set before the group is pushed, since the extents are measured from the
    // stroke.
    cairo_set_line_width(cr, width);
    pushGroupAroundPath(cr, 2, true);
    polyline(cr, points);
    setSource(cr, shade);
    cairo_stroke(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    // The offset scales with thickness, so thick and thin limbs keep the same proportion of shade.
    // A width of 21 moves the lit copy 5.88 forward and 4.2 up, leaving shade at the back and
    // underneath.
    cairo_translate(cr, width * 0.28, -width * 0.2);
    polyline(cr, points);
    setSource(cr, lit);
    cairo_stroke(cr);
    popGroupAndPaint(cr);
}

// The shaft follows the shin from 42 percent of the way down to the ankle, at the same width as
// the trouser leg it covers. The foot is built from the ankle position alone, so its sole stays
// level whatever the shin angle.
void drawBoot(cairo_t* cr, const Limb& leg, Rgba lit, Rgba shade, const Palette& p) {
    Vec top = leg.joint + (leg.end - leg.joint) * 0.42;
    strokeLimb(cr, {top, leg.end}, 21, lit, shade, p);
    Vec a = leg.end;
    outlineFill(
        cr,
        [a](cairo_t* c) {
            cairo_move_to(c, a.x - 11, a.y - 6);
            cairo_line_to(c, a.x - 12, a.y + soleDepth);
            cairo_line_to(c, a.x + 24, a.y + soleDepth);
            cairo_curve_to(c, a.x + 27, a.y + soleDepth - 1, a.x + 27, a.y + 1, a.x + 20, a.y - 1);
            cairo_curve_to(c, a.x + 12, a.y - 3, a.x + 8, a.y - 8, a.x + 4, a.y - 10);
            cairo_close_path(c);
        },
        lit, shade, {3, -2}, p);
}

// The far leg takes darker tones to set it behind the near one. The boot comes second so that it
// overlaps the trouser leg.
void drawLeg(cairo_t* cr, const Limb& leg, bool near, const Palette& p) {
    Rgba cloth = near ? p.trousers : p.trousersShade;
    Rgba boot = near ? p.boots : darker(p.boots, 0.25);
    strokeLimb(cr, {leg.root, leg.joint, leg.end}, 21, cloth, darker(cloth, 0.3), p);
    drawBoot(cr, leg, near ? p.bootsLight : p.boots, boot, p);
}

void drawHand(cairo_t* cr, Vec hand, Rgba glove, const Palette& p) {
    cairo_arc(cr, hand.x, hand.y, 8.5, 0, 2 * M_PI);
    fillAndStroke(cr, glove, p.outline, p.outlineWidth);
}

// Upper arm and forearm are separate strokes because their widths differ, so the forearm's outline
// crosses the elbow. The glove goes last to cover the round end of the sleeve.
void drawArm(cairo_t* cr, const Limb& arm, bool near, const Palette& p) {
    Rgba sleeve = near ? p.cloakLight : p.cloakShade;
    strokeLimb(cr, {arm.root, arm.joint}, 19, sleeve, darker(sleeve, 0.25), p);
    strokeLimb(cr, {arm.joint, arm.end}, 16, sleeve, darker(sleeve, 0.25), p);
    drawHand(cr, arm.end, near ? p.gloves : darker(p.gloves, 0.3), p);
}

// Breath is subtracted from the upper points only, so the shoulders rise while the hem stays put.
// A positive hemFront pushes the front hem forward, and a positive hemTrail pulls the back hem
// backward.
void cloakPath(cairo_t* cr, const Pose& pose) {
    double b = pose.breath;
    double front = 151 + pose.hemFront;
    double back = 84 - pose.hemTrail;
    cairo_move_to(cr, 104, 134 - b);
    cairo_curve_to(cr, 115, 130 - b, 126, 131 - b, 133, 136 - b);
    cairo_curve_to(cr, 140, 140 - b, 144, 146 - b, 144, 156 - b);
    cairo_curve_to(cr, 147, 210 - b, 150, 300, front, 350);
    cairo_curve_to(cr, front - 18, 357, back + 30, 352, back, 358);
    cairo_curve_to(cr, back + 4, 300, 84, 200 - b, 96, 152 - b);
    cairo_curve_to(cr, 98, 142 - b, 100, 137 - b, 104, 134 - b);
    cairo_close_path(cr);
}

void drawCloak(cairo_t* cr, const Pose& pose, const Palette& p) {
    auto path = [&pose](cairo_t* c) { cloakPath(c, pose); };
    path(cr);
    setSource(cr, p.outline);
    cairo_set_line_width(cr, p.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);

    path(cr);
    pushGroupAroundPath(cr, 2, false);
    path(cr);
    setSource(cr, p.cloak);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    // Shade band on the back: the cloak minus itself moved forward (even-odd of the two outlines).
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    path(cr);
    // The path is not part of cairo's saved state, so restore undoes the translation but keeps
    // both outlines in one path. Even-odd filling paints where exactly one of them covers: a strip
    // 20 wide along the back, plus one beyond the front that ATOP discards because it lies outside
    // the cloak.
    cairo_save(cr);
    cairo_translate(cr, 20, 0);
    path(cr);
    cairo_restore(cr);
    setSource(cr, p.cloakShade);
    cairo_fill(cr);
    // The tunic showing where the cloak opens at the front.
    path(cr);
    cairo_save(cr);
    // Same technique in the other direction: moving the copy back by 11 leaves a strip along the
    // front edge, and the strip behind the back is discarded.
    cairo_translate(cr, -11, 0);
    path(cr);
    cairo_restore(cr);
    setSource(cr, p.tunic);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Folds falling from the shoulders.
    setSource(cr, withAlpha(p.cloakShade, 0.8));
    // Still inside the group with ATOP, so the folds are trimmed at the cloak's edge. Their lower
    // ends follow only part of the hem movement: a hemTrail of 20 shifts the back fold's end by
    // 10.
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, 112, 175 - pose.breath);
    cairo_curve_to(cr, 110, 240, 104 - pose.hemTrail * 0.3, 300, 100 - pose.hemTrail * 0.5, 352);
    cairo_move_to(cr, 126, 190 - pose.breath);
    cairo_curve_to(cr, 127, 250, 126 + pose.hemFront * 0.3, 310, 124 + pose.hemFront * 0.4, 354);
    cairo_stroke(cr);
    popGroupAndPaint(cr);
    // A clasp at the collar.
    cairo_arc(cr, 134, 142 - pose.breath, 4.5, 0, 2 * M_PI);
    fillAndStroke(cr, hex(0xc9ccd2), p.outline, 1.5);
}

// Appends nine points from the neck to the tip. With scarfLift at 0 the tip hangs about 59 below
// the root and 19 behind it; at 1 it streams 64 behind and only 10 below, before the ripple is
// added. The sine term is multiplied by s, so the root stays fixed at the neck and the ripple
// grows to 5 units at the tip.
void scarfTailPoints(const Pose& pose, std::vector<Vec>& points) {
    const Vec root{106, 136 - pose.breath};
    const double lift = pose.scarfLift;
    for (int i = 0; i <= 8; ++i) {
        double s = i / 8.0;
        double x = root.x - 64 * s * (0.3 + 0.7 * lift);
        double y =
            root.y + 62 * s * (1 - lift) * 0.95 + 10 * s * lift + 5 * std::sin(pose.scarfPhase + s * 4) * s;
        points.push_back({x, y});
    }
}

void drawScarfTail(cairo_t* cr, const Pose& pose, const Palette& p) {
    std::vector<Vec> points;
    scarfTailPoints(pose, points);
    // Indexing the first point relies on scarfTailPoints having filled the vector, which its fixed
    // loop does.
    auto path = [&points](cairo_t* c) {
        cairo_move_to(c, points[0].x, points[0].y);
        for (size_t i = 1; i < points.size(); ++i)
            cairo_line_to(c, points[i].x, points[i].y);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path(cr);
    setSource(cr, p.outline);
    cairo_set_line_width(cr, 13 + 2 * p.outlineWidth);
    cairo_stroke(cr);
    path(cr);
    setSource(cr, p.scarfShade);
    cairo_set_line_width(cr, 13);
    cairo_stroke(cr);
    // Fringe at the end of the tail.
    Vec end = points.back();
    setSource(cr, p.scarfShade);
    cairo_set_line_width(cr, 2.5);
    // Three strands that fan out slightly. They hang 12 down when the scarf is slack; at full lift
    // they drop only 3 and sweep 5 backward.
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, end.x + k * 4, end.y);
        cairo_line_to(cr, end.x + k * 5 - 5 * pose.scarfLift, end.y + 9 * (1 - pose.scarfLift) + 3);
    }
    cairo_stroke(cr);
}

// Drawn after the head and the scarf tail, so it hides the bottom of the face and the place where
// the tail begins.
void drawScarfWrap(cairo_t* cr, const Pose& pose, const Palette& p) {
    double b = pose.breath;
    outlineFill(
        cr,
        [b](cairo_t* c) {
            cairo_move_to(c, 101, 126 - b);
            cairo_curve_to(c, 114, 122 - b, 128, 123 - b, 139, 129 - b);
            cairo_line_to(c, 138, 142 - b);
            cairo_curve_to(c, 126, 137 - b, 112, 138 - b, 100, 141 - b);
            cairo_close_path(c);
        },
        p.scarf, p.scarfShade, {5, -3}, p);
}

void drawHead(cairo_t* cr, const Pose& pose, const Palette& p) {
    const Vec c{headCentre.x, headCentre.y - pose.breath};
    outlineFill(
        cr, [c](cairo_t* k) { cairo_arc(k, c.x, c.y, headRadius, 0, 2 * M_PI); }, p.skin, p.skinShade,
        {7, -3}, p);
    // Nose, ear, eye and a short mouth line.
    outlineFill(
        cr,
        [c](cairo_t* k) {
            cairo_move_to(k, c.x + 22, c.y - 6);
            cairo_curve_to(k, c.x + 31, c.y + 2, c.x + 31, c.y + 6, c.x + 23, c.y + 8);
            cairo_close_path(k);
        },
        p.skin, p.skinShade, {2, -1}, p);
    // Hair at the back of the head, under the hat, so the head reads in profile; the ear sits in front.
    cairo_save(cr);
    // A radius one less than the head's keeps the hair off the outline. The hair shape
    // deliberately overshoots the circle and relies on this clip for its outer edge.
    cairo_arc(cr, c.x, c.y, headRadius - 1, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_move_to(cr, c.x - 30, c.y - 30);
    cairo_line_to(cr, c.x + 2, c.y - 30);
    cairo_curve_to(cr, c.x - 2, c.y - 14, c.x - 6, c.y - 6, c.x - 16, c.y + 14);
    cairo_line_to(cr, c.x - 30, c.y + 20);
    cairo_close_path(cr);
    setSource(cr, p.hatBand);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, c.x - 6, c.y + 4);
    // The unit circle becomes an ellipse while the path is built. Restoring before fillAndStroke
    // keeps the pen round, so the ear's outline has an even thickness.
    cairo_scale(cr, 4.5, 6.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillAndStroke(cr, p.skinShade, p.outline, 1.5);
    cairo_save(cr);
    // The eye is placed from the shared figureEye constants rather than from headCentre, so moving
    // the head means changing both. Subtracting breath keeps the two moving together.
    cairo_translate(cr, figureEyeX + 1, figureEyeY + 1 - pose.breath);
    cairo_scale(cr, 2.6, 3.4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setSource(cr, p.eye);
    cairo_fill(cr);
    setSource(cr, p.outline);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, c.x + 14, c.y + 15);
    cairo_line_to(cr, c.x + 21, c.y + 14);
    cairo_stroke(cr);
    // Shadow of the brim across the brow.
    cairo_save(cr);
    cairo_arc(cr, c.x, c.y, headRadius - 1, 0, 2 * M_PI);
    cairo_clip(cr);
    // The shadow starts at 0.55 opacity at the top of the head and fades out 4 above its centre;
    // halfway, it is 0.275.
    linearSource(cr, 0, c.y - 26, 0, c.y - 4,
                 {{0, withAlpha(p.outline, 0.55)}, {1, withAlpha(p.outline, 0)}});
    cairo_paint(cr);
    cairo_restore(cr);
}

void drawHat(cairo_t* cr, const Pose& pose, const Palette& p) {
    const double b = pose.breath;
    auto crown = [b](cairo_t* c) {
        cairo_move_to(c, 96, 82 - b);
        cairo_curve_to(c, 96, 70 - b, 98, 60 - b, 102, 53 - b);
        cairo_curve_to(c, 110, 46 - b, 116, 52 - b, 121, 50 - b);
        cairo_curve_to(c, 127, 47 - b, 134, 48 - b, 137, 55 - b);
        cairo_curve_to(c, 141, 63 - b, 142, 73 - b, 142, 82 - b);
        cairo_close_path(c);
    };
    outlineFill(cr, crown, p.hatLight, p.hat, {8, -2}, p);
    // Band, kept inside the crown.
    cairo_save(cr);
    crown(cr);
    cairo_clip(cr);
    // The rectangle is wider than the crown, so the clip shapes its ends. The brim is painted
    // afterwards and covers the lower edges of both band and crown.
    cairo_rectangle(cr, 90, 70 - b, 60, 10);
    setSource(cr, p.hatBand);
    cairo_fill(cr);
    cairo_restore(cr);
    outlineFill(
        cr,
        [b](cairo_t* c) {
            cairo_move_to(c, 80, 81 - b);
            cairo_curve_to(c, 100, 75 - b, 140, 74 - b, 162, 79 - b);
            cairo_curve_to(c, 165, 83 - b, 160, 87 - b, 150, 87 - b);
            cairo_curve_to(c, 130, 88 - b, 104, 89 - b, 86, 89 - b);
            cairo_curve_to(c, 78, 88 - b, 76, 84 - b, 80, 81 - b);
            cairo_close_path(c);
        },
        p.hatLight, p.hat, {10, -2}, p);
}

} // namespace

// Distance from the eyepiece, staying 40 short of the front end. At a length of 100 this gives 60,
// while farGrip gives 20.
double nearGrip(double telescopeLength) {
    return telescopeLength - 40;
}
double farGrip(double telescopeLength) {
    // Scales with short tubes and is capped for long ones: a length of 50 gives 15, and from about
    // 67 upward it stays at 20.
    return std::min(20.0, telescopeLength * 0.3);
}

// Sine is subtracted because y grows downward, so a positive angle raises the front end. At 30
// degrees, a distance of 20 is about 17.3 forward and 10 up. The result is in pose coordinates,
// before drawFigure applies its drop.
Vec alongTelescope(const Pose& pose, double distance) {
    double a = pose.telescopeAngle * degree;
    return {pose.eyepiece.x + distance * std::cos(a), pose.eyepiece.y - distance * std::sin(a)};
}

void drawTelescope(cairo_t* cr, Vec eyepiece, double angleDegrees, double length, const Palette& p) {
    cairo_save(cr);
    cairo_translate(cr, eyepiece.x, eyepiece.y);
    // Cairo's positive rotation turns +x toward +y, which is downward here, so the angle is
    // negated to match alongTelescope.
    cairo_rotate(cr, -angleDegrees * degree);
    // Sections along +x, each a rectangle of half-height h; light falls on the -y side of the tube.
    auto section = [cr, &p](double x0, double x1, double h0, double h1, Rgba lit, Rgba mid, Rgba shade) {
        cairo_move_to(cr, x0, -h0);
        cairo_line_to(cr, x1, -h1);
        cairo_line_to(cr, x1, h1);
        cairo_line_to(cr, x0, h0);
        cairo_close_path(cr);
        setSource(cr, p.outline);
        cairo_set_line_width(cr, p.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        // The gradient spans the larger half-height, so a tapered section stays within its range
        // at both ends.
        double h = std::max(h0, h1);
        linearSource(cr, 0, -h, 0, h, {{0, lit}, {0.35, mid}, {1, shade}});
        cairo_fill(cr);
    };
    // The front barrel has a fixed length of 50, and only the thinner tube behind it varies. At
    // length 100 that tube runs from 11 to 52, the ring from 48 to 53 and the barrel from 53 to
    // 93. Neighbours mostly overlap, and later sections hide the ends of earlier ones. At 62 or
    // less there is no room for the thin tube and it is skipped.
    const double mainStart = length - 50;
    section(0, 12, 4.5, 5, lighter(p.brassRing, 0.2), p.brassRing, darker(p.brassRing, 0.3));
    if (mainStart > 12) section(11, mainStart + 2, 6, 6, p.brassLight, p.brass, p.brassShade);
    section(mainStart - 2, mainStart + 3, 8.5, 8.5, lighter(p.brassRing, 0.2), p.brassRing, p.brassRing);
    section(mainStart + 3, length - 7, 8.5, 9.5, p.brassLight, p.brass, p.brassShade);
    section(length - 8, length, 10.5, 10.5, p.brass, p.brassShade, darker(p.brassShade, 0.2));
    cairo_save(cr);
    cairo_translate(cr, length, 0);
    cairo_scale(cr, 2.5, 8.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setSource(cr, p.lens);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawFigure(cairo_t* cr, const Pose& pose, const Palette& p) {
    Limb legN = legFrom(hipNear, pose.legNear, pose.kneeNear);
    Limb legF = legFrom(hipFar, pose.legFar, pose.kneeFar);
    // The lower sole rests on the ground line: the whole figure drops by what the legs do not reach.
    double drop = figureGroundY - (std::max(legN.end.y, legF.end.y) + soleDepth);
    // Only the shoulders rise with breath; explicit hand targets are used as given, so a hand
    // holding something stays still while the elbow adjusts.
    const Vec up{0, -pose.breath};
    Limb armN = pose.handNear ? armReaching(shoulderNear + up, *pose.handNear)
                              : armFromAngles(shoulderNear + up, pose.armNear, pose.elbowNear);
    Limb armF = pose.handFar ? armReaching(shoulderFar + up, *pose.handFar)
                             : armFromAngles(shoulderFar + up, pose.armFar, pose.elbowFar);

    cairo_save(cr);
    // With both thighs at 30 and knees at 60, each leg reaches about 135 instead of 156, so
    // everything moves down by about 21. Hand targets and the eyepiece are drawn under this
    // translation too, so they must be given in coordinates before the drop.
    cairo_translate(cr, 0, drop);
    // The order sets the depth. The far arm lies behind the body and the telescope, the cloak
    // hides the hips and the scarf tail's root, and the near arm comes last so that its hand
    // closes over the tube.
    drawArm(cr, armF, false, p);
    drawLeg(cr, legF, false, p);
    drawLeg(cr, legN, true, p);
    drawScarfTail(cr, pose, p);
    drawCloak(cr, pose, p);
    drawHead(cr, pose, p);
    drawScarfWrap(cr, pose, p);
    drawHat(cr, pose, p);
    if (pose.telescope) drawTelescope(cr, pose.eyepiece, pose.telescopeAngle, pose.telescopeLength, p);
    drawArm(cr, armN, true, p);
    cairo_restore(cr);
}

// Built once on the first call and shared afterwards, so the returned reference stays valid
// between frames. Designated initializers must follow the order in which Palette declares its
// fields.
const Palette& explorerPalette() {
    static const Palette palette{
        .outline = hex(0x141920),
        .skin = hex(0xe8be96),
        .skinShade = hex(0xc2916c),
        .hat = hex(0x4a3322),
        .hatBand = hex(0x24170f),
        .hatLight = hex(0x6e4c30),
        .cloak = hex(0x2f5866),
        .cloakShade = hex(0x1d3846),
        .cloakLight = hex(0x3d6e7e),
        .tunic = hex(0x6a6440),
        .trousers = hex(0x4a4658),
        .trousersShade = hex(0x33303e),
        .boots = hex(0x3d2818),
        .bootsLight = hex(0x5e3f26),
        .gloves = hex(0x6b4a2e),
        .scarf = hex(0xb8402f),
        .scarfShade = hex(0x852c22),
        .eye = hex(0x1a1410),
        .brass = hex(0xc8963c),
        .brassLight = hex(0xf0cc78),
        .brassShade = hex(0x8c5f26),
        .brassRing = hex(0x3a2a1a),
        .lens = hex(0xbfe6ff),
        .outlineWidth = 2.5,
    };
    return palette;
}

const Palette& silhouettePalette() {
    // Ink for the mass of the figure, a barely lighter rim where the two-tone shading would light it.
    const Rgba ink = hex(0x07080e);
    const Rgba rim = hex(0x141a2a);
    // The drawing code is the same as for the coloured figure. Giving most lit tones the rim
    // colour and most shades the ink turns the two-tone shading into a faint edge light, and the
    // lens is the one bright entry.
    static const Palette palette{
        .outline = ink,
        .skin = rim,
        .skinShade = ink,
        .hat = ink,
        .hatBand = ink,
        .hatLight = rim,
        .cloak = rim,
        .cloakShade = ink,
        .cloakLight = rim,
        .tunic = rim,
        .trousers = rim,
        .trousersShade = ink,
        .boots = ink,
        .bootsLight = rim,
        .gloves = ink,
        .scarf = rim,
        .scarfShade = ink,
        .eye = ink,
        .brass = rim,
        .brassLight = rim,
        .brassShade = ink,
        .brassRing = ink,
        .lens = hex(0x9fe8ff),
        .outlineWidth = 1.5,
    };
    return palette;
}

} // namespace artgen
