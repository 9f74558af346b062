// Signs that tell the player what is new in a room: a walnut plaque in a brass border with two lines of
// cream letters. Every sign is 512 x 192 and drawn by one function from its two lines; the letters are
// as large as the longer line allows, up to hintLetterSize, and keep a margin inside the border.

#include "ArtImage.h"
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace artgen {

namespace {

constexpr int hintWidth = 512;
constexpr int hintHeight = 192;
constexpr double plaqueInset = 6; // clear pixels around the plaque
constexpr double plaqueRound = 28;
constexpr double borderWidth = 9; // the brass band inside the plaque's edge
constexpr double textMargin = 30; // from the picture's side to the widest letters
constexpr double hintLetterSize = 34;
constexpr double lineSpacing = 1.4; // baseline to baseline, in letter sizes
constexpr Face hintFace = Face::SansCondensedBold;
// A line so long that it would be set smaller than this is first set a little tighter instead.
constexpr double smallestEasySize = 24;
constexpr double tightTracking = -1; // pixels between the letters of such a line

const Rgba walnutLight = hex(0x5a3820);
const Rgba walnutDark = hex(0x26140a);
const Rgba brassLight = hex(0xe8c468);
const Rgba brassMid = hex(0xb08a3c);
const Rgba brassDark = hex(0x5e4418);
const Rgba letterFill = hex(0xfff6e4);
const Rgba letterEdge = hex(0x120a04);

struct Hint {
    const char* name;
    const char* first;
    const char* second;
};

const Hint hints[] = {
    {"hint-lanterns", "Lanterns wake as you come near.", "Some walls fade. Some appear."},
    {"hint-lanes", "A wall of light bars your side?", "Step along the other side: W / S"},
    {"hint-keys", "A locked door takes a key: E", "Through an open door: walk in"},
    {"hint-faint-door", "Some doors show only up close.", "The telescope finds hidden keys."},
    {"hint-shy-key", "The key hides from watching eyes.", "Stand under it, aim low, press E."},
    {"hint-clocks", "Click a clock through the telescope:", "time stops, and so do the ghosts."},
    {"hint-lift", "E opens the lift. E again: ride down.", "Below, the panel sets where the door leads."},
    {"hint-panel", "Click the panel through the telescope", "to pick the floor the lift door opens on."},
    {"hint-belts", "A running belt pushes you along.", "Set each panel as the chart shows."},
    {"hint-attic", "The exit is locked. Its key hides up here.", "The telescope finds what dust hides."},
};

void plaquePath(cairo_t* cr, double inset) {
    roundedRect(cr, inset, inset, hintWidth - 2 * inset, hintHeight - 2 * inset,
                plaqueRound - (inset - plaqueInset));
}

void drawScrew(cairo_t* cr, double x, double y) {
    cairo_arc(cr, x, y, 5.5, 0, 2 * M_PI);
    radialSource(cr, x - 1.5, y - 1.5, 7, {{0, brassLight}, {0.6, brassMid}, {1, brassDark}});
    cairo_fill_preserve(cr);
    setSource(cr, letterEdge);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 3.5, y + 1.5);
    cairo_line_to(cr, x + 3.5, y - 1.5);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// The walnut board with its grain, a brass band round the edge, a recessed panel and four screws.
void drawPlaque(cairo_t* cr) {
    plaquePath(cr, plaqueInset);
    linearSource(cr, 0, plaqueInset, 0, hintHeight - plaqueInset, {{0, walnutLight}, {1, walnutDark}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    Random random(501);
    for (int i = 0; i < 40; ++i) {
        const double y = random.range(0, hintHeight);
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, hintWidth * 0.3, y + random.range(-6, 6), hintWidth * 0.7, y + random.range(-6, 6),
                       hintWidth, y + random.range(-3, 3));
        setSource(cr, withAlpha(walnutDark, random.range(0.2, 0.5)));
        cairo_set_line_width(cr, random.range(0.8, 2));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    plaquePath(cr, plaqueInset + borderWidth / 2);
    linearSource(cr, 0, plaqueInset, 0, hintHeight - plaqueInset,
                 {{0, brassLight}, {0.5, brassMid}, {1, brassDark}});
    cairo_set_line_width(cr, borderWidth);
    cairo_stroke(cr);
    plaquePath(cr, plaqueInset);
    setSource(cr, letterEdge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    plaquePath(cr, plaqueInset + borderWidth + 5);
    setSource(cr, hex(0x000000, 0.3));
    cairo_fill_preserve(cr);
    setSource(cr, withAlpha(brassLight, 0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const double screwInset = plaqueInset + borderWidth + 14;
    for (double x : {screwInset, hintWidth - screwInset})
        for (double y : {screwInset, hintHeight - screwInset})
            drawScrew(cr, x, y);
}

// The largest size up to hintLetterSize at which both lines, `tracking` pixels between letters, fit
// between the margins. Tracking does not grow with the size, so each line is solved for on its own.
double fittedSize(cairo_t* cr, const Hint& hint, double tracking) {
    selectFace(cr, hintFace, hintLetterSize);
    double size = hintLetterSize;
    for (const std::string line : {hint.first, hint.second}) {
        const double gaps = static_cast<double>(line.size()) - 1;
        const double room = hintWidth - 2 * textMargin - tracking * gaps;
        size = std::min(size, hintLetterSize * room / textWidth(cr, line));
    }
    return size;
}

// Both lines in one size, as large as fits; a long pair is set tighter rather than much smaller.
void drawLines(cairo_t* cr, const Hint& hint) {
    double tracking = 0;
    double size = fittedSize(cr, hint, tracking);
    if (size < smallestEasySize) {
        tracking = tightTracking;
        size = fittedSize(cr, hint, tracking);
    }
    const TextStyle style{.face = hintFace,
                          .size = size,
                          .tracking = tracking,
                          .fill = letterFill,
                          .outline = letterEdge,
                          .outlineWidth = 4,
                          .shadow = hex(0x000000, 0.6),
                          .shadowOffset = 2};
    // The baselines sit so that the pair of lines, capitals to baseline, is centred on the plaque.
    const double capHeight = size * 0.73;
    const double firstBaseline = (hintHeight - size * lineSpacing + capHeight) / 2;
    drawText(cr, hint.first, hintWidth / 2.0, firstBaseline, style);
    drawText(cr, hint.second, hintWidth / 2.0, firstBaseline + size * lineSpacing, style);
}

} // namespace

std::vector<ArtImage> hintImages() {
    std::vector<ArtImage> images;
    for (const Hint& hint : hints)
        images.push_back(still(hint.name, hintWidth, hintHeight, [&hint](cairo_t* cr, int) {
            drawPlaque(cr);
            drawLines(cr, hint);
        }));
    return images;
}

} // namespace artgen
