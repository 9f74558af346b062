// The office's grounds for words and its one sign with words of its own:
//   - "coffee-word-off" and "coffee-word-on" (256 x 64): a dim chip and the same chip lit with a tick
//     at its left end; the game writes a word over both between columns wordLeft and wordRight;
//   - "speech-bubble" (768 x 192): what the boss says, up to three lines of the game's light text,
//     inside bubbleTextLeft..bubbleTextRight and bubbleTextTop..bubbleTextBottom; the tail at the
//     bottom left points down to the speaker;
//   - "note-board" (512 x 256): a chalkboard for two or three lines of light text, plain from
//     boardInset inward;
//   - "closed-sign" (256 x 512): the barrier that says "WORK FIRST", standing on the bottom edge.
// Wherever the game writes, the ground stays dark and plain, so its light letters read on it.

#include "ArtImage.h"
#include "Paint.h"

#include <array>
#include <cmath>

namespace artgen {

namespace {

constexpr int chipWidth = 256;
constexpr int chipHeight = 64;
constexpr double wordLeft = 48, wordRight = 240;
constexpr double tickLeft = 8, tickRight = 40;
static_assert(tickRight < wordLeft && wordRight < chipWidth - 8,
              "the word is written clear of the tick and the rim");

constexpr int bubbleWidth = 768;
constexpr int bubbleHeight = 192;
constexpr double bubbleTextLeft = 40, bubbleTextRight = 728;
constexpr double bubbleTextTop = 20, bubbleTextBottom = 144;
constexpr double bubbleLine = 5;                // the cream outline's width
constexpr double bubbleBodyBottom = 156;        // the tail hangs below this
constexpr double tailTipX = 64, tailTipY = 187; // the outline's round join reaches row 191
constexpr double tailRootLeft = 92, tailRootRight = 196;
// The faint inner rim runs in the margin between the outline and the text.
constexpr double rimLeft = (bubbleLine + bubbleTextLeft) / 2, rimRight = bubbleWidth - rimLeft;
constexpr double rimTop = (bubbleLine + bubbleTextTop) / 2,
                 rimBottom = (bubbleBodyBottom + bubbleTextBottom) / 2;

constexpr int boardWidth = 512;
constexpr int boardHeight = 256;
constexpr double boardInset = 24;
constexpr double frameWidth = 18;
static_assert(frameWidth + 2 < boardInset, "the frame stays outside the plain slate");

constexpr int signWidth = 256;
constexpr int signHeight = 512;

const Rgba outline = hex(0x141518);
const Rgba cream = hex(0xf2e6c8);
const Rgba chipDim = hex(0x2c2e33);
const Rgba chipDimLine = hex(0x74787e);
const Rgba coffeeLight = hex(0x7a4c2c);
const Rgba coffeeDark = hex(0x5a351c);
const Rgba bubbleTop = hex(0x222b40);
const Rgba bubbleBottom = hex(0x181f30);
const Rgba chalkboard = hex(0x1f3b2c);
const Rgba chalkboardDark = hex(0x142a1e);
const Rgba oak = hex(0xa0703e);
const Rgba oakDark = hex(0x5e3c1c);
const Rgba oakLight = hex(0xc8955a);

void strokeOutline(cairo_t* cr, double width) {
    setSource(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void chipPath(cairo_t* cr) {
    roundedRect(cr, 3, 4, chipWidth - 6, chipHeight - 8, 16);
}

void drawWordOff(cairo_t* cr, int) {
    chipPath(cr);
    linearSource(cr, 0, 4, 0, chipHeight - 4, {{0, lighter(chipDim, 0.04)}, {1, darker(chipDim, 0.15)}});
    cairo_fill_preserve(cr);
    setSource(cr, chipDimLine);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void drawWordOn(cairo_t* cr, int) {
    chipPath(cr);
    linearSource(cr, 0, 4, 0, chipHeight - 4, {{0, coffeeLight}, {1, coffeeDark}});
    cairo_fill_preserve(cr);
    setSource(cr, cream);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The tick, with a dark edge so it stands off the brown.
    const double midY = chipHeight / 2.0;
    cairo_move_to(cr, tickLeft + 4, midY + 1);
    cairo_line_to(cr, tickLeft + 13, midY + 11);
    cairo_line_to(cr, tickRight - 3, midY - 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_path_t* tick = cairo_copy_path(cr);
    setSource(cr, hex(0x2a160a, 0.8));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_append_path(cr, tick);
    setSource(cr, cream);
    cairo_set_line_width(cr, 5.5);
    cairo_stroke(cr);
    cairo_path_destroy(tick);
}

void bubbleBodyPath(cairo_t* cr) {
    roundedRect(cr, bubbleLine + 1, bubbleLine + 1, bubbleWidth - 2 * bubbleLine - 2,
                bubbleBodyBottom - bubbleLine - 1, 44);
}

void bubbleTailPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, tailRootLeft, bubbleBodyBottom - 20);
    cairo_curve_to(cr, tailRootLeft - 4, bubbleBodyBottom + 8, tailTipX + 14, tailTipY - 16, tailTipX,
                   tailTipY);
    cairo_curve_to(cr, tailTipX + 40, tailTipY - 14, tailRootRight - 40, bubbleBodyBottom + 6, tailRootRight,
                   bubbleBodyBottom - 20);
    cairo_close_path(cr);
}

// The outline is stroked at twice its width round the body and the tail, then both are filled over
// its inner half, so the seam where the tail joins the body disappears.
void drawSpeechBubble(cairo_t* cr, int) {
    for (auto path : {bubbleBodyPath, bubbleTailPath}) {
        path(cr);
        setSource(cr, cream);
        cairo_set_line_width(cr, 2 * bubbleLine);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    for (auto path : {bubbleBodyPath, bubbleTailPath}) {
        path(cr);
        linearSource(cr, 0, 0, 0, bubbleHeight, {{0, bubbleTop}, {1, bubbleBottom}});
        cairo_fill(cr);
    }
    // A faint inner rim in the margin outside the text's area, to give the bubble a little depth.
    roundedRect(cr, rimLeft, rimTop, rimRight - rimLeft, rimBottom - rimTop, 36);
    setSource(cr, withAlpha(cream, 0.12));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Oak grain along a frame rail; the caller clips.
void oakGrain(cairo_t* cr, Random& random, bool vertical, double along, double across, double from) {
    for (int i = 0; i < 6; ++i) {
        const double at = from + random.range(2, across - 2);
        if (vertical) {
            cairo_move_to(cr, at, 0);
            cairo_curve_to(cr, at + 3, along * 0.3, at - 3, along * 0.7, at + 1, along);
        } else {
            cairo_move_to(cr, 0, at);
            cairo_curve_to(cr, along * 0.3, at + 2, along * 0.7, at - 2, along, at + 1);
        }
        setSource(cr, withAlpha(oakDark, random.range(0.25, 0.5)));
        cairo_set_line_width(cr, random.range(0.8, 1.8));
        cairo_stroke(cr);
    }
}

void drawNoteBoard(cairo_t* cr, int) {
    Random random(621);
    const double inner = frameWidth + 2;
    roundedRect(cr, 2, 2, boardWidth - 4, boardHeight - 4, 8);
    linearSource(cr, 0, 0, 0, boardHeight, {{0, oakLight}, {0.5, oak}, {1, oakDark}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    oakGrain(cr, random, false, boardWidth, frameWidth, 2);
    oakGrain(cr, random, false, boardWidth, frameWidth, boardHeight - frameWidth - 2);
    oakGrain(cr, random, true, boardHeight, frameWidth, 2);
    oakGrain(cr, random, true, boardHeight, frameWidth, boardWidth - frameWidth - 2);
    cairo_restore(cr);
    strokeOutline(cr, 3);
    // Mitres at the corners of the frame.
    for (const auto& [x0, y0, x1, y1] :
         {std::array<double, 4>{2, 2, inner, inner},
          std::array<double, 4>{boardWidth - 2, 2, boardWidth - inner, inner},
          std::array<double, 4>{2, boardHeight - 2, inner, boardHeight - inner},
          std::array<double, 4>{boardWidth - 2, boardHeight - 2, boardWidth - inner, boardHeight - inner}}) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
    }
    setSource(cr, withAlpha(oakDark, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, inner, inner, boardWidth - 2 * inner, boardHeight - 2 * inner);
    radialSource(cr, boardWidth * 0.45, boardHeight * 0.4, boardWidth * 0.6,
                 {{0, chalkboard}, {1, chalkboardDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    // Old wipes of the duster in the slate, too faint to fight with fresh writing.
    cairo_save(cr);
    cairo_rectangle(cr, inner, inner, boardWidth - 2 * inner, boardHeight - 2 * inner);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 6; ++i) {
        const double x = random.range(40, boardWidth - 200), y = random.range(50, boardHeight - 50);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 50, y - 8, x + 100, y + 8, x + random.range(120, 170), y);
        setSource(cr, hex(0xe8f0e0, 0.025));
        cairo_set_line_width(cr, random.range(18, 30));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // On the bottom rail: a stub of chalk and the duster.
    roundedRect(cr, 380, boardHeight - 16, 30, 7, 3);
    fillAndStroke(cr, hex(0xf8f6ee), outline, 1.2);
    roundedRect(cr, 70, boardHeight - 19, 56, 12, 3);
    fillAndStroke(cr, hex(0x8a5a30), outline, 1.5);
    fillRect(cr, 72, boardHeight - 11, 52, 3, hex(0x3a3a40));
}

// The striped tape stretched between the posts, sagging a little at the middle.
void tapePath(cairo_t* cr, double left, double right, double top, double height, double sag) {
    cairo_move_to(cr, left, top);
    cairo_curve_to(cr, left + (right - left) / 3, top + sag, right - (right - left) / 3, top + sag, right,
                   top);
    cairo_line_to(cr, right, top + height);
    cairo_curve_to(cr, right - (right - left) / 3, top + height + sag, left + (right - left) / 3,
                   top + height + sag, left, top + height);
    cairo_close_path(cr);
}

void drawClosedSign(cairo_t* cr, int) {
    const double posts[] = {46, signWidth - 46.0};
    const double postWidth = 14, postTop = 120, footTop = signHeight - 22;
    for (double x : posts) {
        cairo_rectangle(cr, x - postWidth / 2, postTop, postWidth, footTop - postTop);
        linearSource(cr, x - postWidth / 2, 0, x + postWidth / 2, 0,
                     {{0, hex(0xd8dce0)}, {0.4, hex(0x9aa0a8)}, {1, hex(0x4a5058)}});
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2.5);
        // A weighted foot: a low dome on a black rim.
        cairo_move_to(cr, x - 34, signHeight - 6);
        cairo_curve_to(cr, x - 30, footTop - 4, x + 30, footTop - 4, x + 34, signHeight - 6);
        cairo_close_path(cr);
        linearSource(cr, x - 34, 0, x + 34, 0,
                     {{0, hex(0x4a4e56)}, {0.4, hex(0x2a2c32)}, {1, hex(0x121316)}});
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2.5);
        roundedRect(cr, x - 38, signHeight - 9, 76, 7.5, 3);
        fillAndStroke(cr, hex(0x141518), outline, 1.5);
    }
    // The tape, its cassettes on the posts.
    const double tapeTop = 244, tapeHeight = 26, left = posts[0] + 10, right = posts[1] - 10;
    tapePath(cr, left, right, tapeTop, tapeHeight, 14);
    setSource(cr, hex(0xf6f4ee));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (double x = left - 40; x < right + 40; x += 28) {
        cairo_move_to(cr, x, tapeTop + tapeHeight + 20);
        cairo_line_to(cr, x + 14, tapeTop + tapeHeight + 20);
        cairo_line_to(cr, x + 44, tapeTop - 10);
        cairo_line_to(cr, x + 30, tapeTop - 10);
        cairo_close_path(cr);
    }
    setSource(cr, hex(0xd4202a));
    cairo_fill(cr);
    cairo_restore(cr);
    strokeOutline(cr, 2.5);
    for (double x : posts) {
        roundedRect(cr, x - 13, tapeTop - 8, 26, tapeHeight + 16, 5);
        linearSource(cr, 0, tapeTop - 8, 0, tapeTop + tapeHeight + 8,
                     {{0, hex(0xe03a3a)}, {1, hex(0x8a1418)}});
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2);
    }
    // The board on top, yellow with a black rule and the words.
    const double boardLeft = 12, boardRight = signWidth - 12, boardTop = 30, boardBottom = 168;
    roundedRect(cr, boardLeft + 3, boardTop + 5, boardRight - boardLeft, boardBottom - boardTop, 12);
    setSource(cr, hex(0x000000, 0.35));
    cairo_fill(cr);
    roundedRect(cr, boardLeft, boardTop, boardRight - boardLeft, boardBottom - boardTop, 12);
    linearSource(cr, 0, boardTop, 0, boardBottom, {{0, hex(0xffd84a)}, {1, hex(0xe8a81c)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 3);
    roundedRect(cr, boardLeft + 9, boardTop + 9, boardRight - boardLeft - 18, boardBottom - boardTop - 18, 6);
    setSource(cr, hex(0x1a1a1a));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    const TextStyle words{.face = Face::SansBold, .size = 42, .tracking = 2, .fill = hex(0x141414)};
    drawText(cr, "WORK", signWidth / 2.0, boardTop + 62, words);
    drawText(cr, "FIRST", signWidth / 2.0, boardTop + 114, words);
}

} // namespace

std::vector<ArtImage> officeSignImages() {
    return {
        still("coffee-word-off", chipWidth, chipHeight, drawWordOff),
        still("coffee-word-on", chipWidth, chipHeight, drawWordOn),
        still("speech-bubble", bubbleWidth, bubbleHeight, drawSpeechBubble),
        still("note-board", boardWidth, boardHeight, drawNoteBoard),
        still("closed-sign", signWidth, signHeight, drawClosedSign),
    };
}

} // namespace artgen
