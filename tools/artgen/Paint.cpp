/*
 * Turns colours, gradients, shapes and text into calls on a cairo context. The source setters
 * leave a colour or gradient on the context for the next fill or stroke, while the path builders
 * only add to the current path and leave painting to the caller. Measuring and placing letters
 * read the font set on the context, so a face must be selected first; drawText does this itself.
 * Random numbers advance a state held by the caller's object, so the order of draws is part of the
 * picture.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace artgen {

Rgba hex(std::uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

Rgba mix(Rgba from, Rgba to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Rgba lighter(Rgba c, double t) {
    return mix(c, {1, 1, 1, c.a}, t);
}
Rgba darker(Rgba c, double t) {
    return mix(c, {0, 0, 0, c.a}, t);
}
Rgba withAlpha(Rgba c, double alpha) {
    return {c.r, c.g, c.b, alpha};
}

void setSource(cairo_t* cr, Rgba c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void fillRect(cairo_t* cr, double x, double y, double w, double h, Rgba c) {
    cairo_rectangle(cr, x, y, w, h);
    setSource(cr, c);
    cairo_fill(cr);
}

static void applyGradient(cairo_t* cr, cairo_pattern_t* pattern, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(pattern, s.at, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
    cairo_set_source(cr, pattern);
    // The context took its own reference when the source was set, so ours is dropped here or the
    // pattern would leak.
    cairo_pattern_destroy(pattern);
}

void linearSource(cairo_t* cr, double x0, double y0, double x1, double y1,
                  std::initializer_list<Stop> stops) {
    applyGradient(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void radialSource(cairo_t* cr, double cx, double cy, double radius, std::initializer_list<Stop> stops) {
    applyGradient(cr, cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius), stops);
}

void glow(cairo_t* cr, double cx, double cy, double radius, Rgba centre) {
    radialSource(cr, cx, cy, radius,
                 {{0, centre}, {0.35, withAlpha(centre, centre.a * 0.45)}, {1, withAlpha(centre, 0)}});
    // An arc is joined by a line to any current point, so callers need an empty path on entry.
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
}

void quadTo(cairo_t* cr, double qx, double qy, double x, double y) {
    // Raises the quadratic to the cubic that cairo draws: each control lies two thirds of the way
    // from an end to (qx, qy). From (0, 0) through (30, 60) to (90, 0) the controls are (20, 40)
    // and (50, 40).
    double x0, y0;
    cairo_get_current_point(cr, &x0, &y0);
    cairo_curve_to(cr, x0 + 2.0 / 3 * (qx - x0), y0 + 2.0 / 3 * (qy - y0), x + 2.0 / 3 * (qx - x),
                   y + 2.0 / 3 * (qy - y), x, y);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Capped at half the shorter side so the corner arcs can't overlap: a 30 by 7 box never gets
    // more than 3.5.
    double r = std::min({radius, w / 2, h / 2});
    // Without a new subpath, a line would run from the current point to the first arc. Cairo adds
    // the straight sides between arcs itself.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void fillAndStroke(cairo_t* cr, Rgba fill, Rgba line, double lineWidth) {
    setSource(cr, fill);
    if (lineWidth <= 0) {
        cairo_fill(cr);
        return;
    }
    cairo_fill_preserve(cr);
    setSource(cr, line);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

std::uint64_t Random::next() {
    state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double Random::unit() {
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
    // never rounds up to 1.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Random::range(double lo, double hi) {
    return lo + (hi - lo) * unit();
}

void starField(cairo_t* cr, Random& random, double x, double y, double w, double h, int count, Rgba colour) {
    for (int i = 0; i < count; ++i) {
        // Each star takes four draws in this order; adding or moving one changes every later star.
        double sx = x + random.range(0, w);
        double sy = y + random.range(0, h);
        double size = random.unit();
        double brightness = 0.35 + 0.65 * random.unit();
        if (size > 0.93) glow(cr, sx, sy, 6 + 6 * size, withAlpha(colour, 0.35 * brightness));
        setSource(cr, withAlpha(colour, colour.a * brightness));
        // Squaring keeps most stars small: size 0.5 gives a radius of 0.925, against nearly 1.9 at
        // the top.
        cairo_arc(cr, sx, sy, 0.6 + 1.3 * size * size, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void selectFace(cairo_t* cr, Face face, double size) {
    bool serif = face == Face::Serif || face == Face::SerifBold;
    bool condensed = face == Face::SansCondensedBold;
    bool bold = face == Face::SansBold || face == Face::SansCondensedBold || face == Face::SerifBold;
    const char* family = serif ? "DejaVu Serif" : condensed ? "DejaVu Sans Condensed" : "DejaVu Sans";
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// Advance of one letter; text here is plain ASCII, so a letter is a byte.
static double advance(cairo_t* cr, char letter) {
    char buffer[2] = {letter, 0};
    cairo_text_extents_t extents;
    cairo_text_extents(cr, buffer, &extents);
    return extents.x_advance;
}

double textWidth(cairo_t* cr, const std::string& text, double tracking) {
    if (tracking == 0) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, text.c_str(), &extents);
        return extents.x_advance;
    }
    double width = 0;
    for (char letter : text)
        width += advance(cr, letter) + tracking;
    // The loop adds tracking after every letter, but the last has no gap: four letters at tracking
    // 2 keep 6, not 8.
    return text.empty() ? 0 : width - tracking;
}

void centredTextPath(cairo_t* cr, const std::string& text, double cx, double baseline, double tracking) {
    double x = cx - textWidth(cr, text, tracking) / 2;
    if (tracking == 0) {
        cairo_move_to(cr, x, baseline);
        cairo_text_path(cr, text.c_str());
        return;
    }
    for (char letter : text) {
        char buffer[2] = {letter, 0};
        cairo_move_to(cr, x, baseline);
        cairo_text_path(cr, buffer);
        x += advance(cr, letter) + tracking;
    }
}

void drawText(cairo_t* cr, const std::string& text, double cx, double baseline, const TextStyle& style) {
    cairo_save(cr);
    selectFace(cr, style.face, style.size);
    // The path isn't part of the saved state, so whatever the caller had begun is dropped here for
    // good.
    cairo_new_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (style.glow.a > 0 && style.glowRadius > 0) {
        // A soft halo from a few wide, faint strokes of the letter outlines.
        const int passes = 6;
        // Widths shrink from twice glowRadius, so a radius of 12 gives 24, 20, down to 4. All the
        // strokes overlap near the letters and only the widest reaches the rim, which makes the
        // fade.
        for (int i = passes; i >= 1; --i) {
            centredTextPath(cr, text, cx, baseline, style.tracking);
            cairo_set_line_width(cr, style.glowRadius * 2 * i / passes);
            setSource(cr, withAlpha(style.glow, style.glow.a / passes));
            cairo_stroke(cr);
        }
    }
    if (style.shadow.a > 0) {
        centredTextPath(cr, text, cx + style.shadowOffset, baseline + style.shadowOffset, style.tracking);
        setSource(cr, style.shadow);
        // The shadow is widened like the letters, so it matches their outlined shape.
        if (style.outlineWidth > 0) {
            cairo_set_line_width(cr, style.outlineWidth);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    centredTextPath(cr, text, cx, baseline, style.tracking);
    if (style.outlineWidth > 0 && style.outline.a > 0) {
        setSource(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth);
        // The stroke straddles the letter's edge and the fill then covers its inner half, so an
        // opaque fill leaves half of outlineWidth showing.
        cairo_stroke_preserve(cr);
    }
    setSource(cr, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace artgen
