#pragma once
#include <optional>

#include "graphics/GlyphDraw.h"

// What the view shows on top of the scene: while a level is edited, the mode label in the top left
// corner and a frame round the selected entity's sprite; on any screen, the tick's notice (a file that
// did not read whole), in the top left corner or on the line below the mode label. All are in window
// pixels with the origin at the bottom left, as GL's viewport counts them, so the renderer draws them
// flat over the scene.
struct EditOverlay {
    static constexpr const char* label = "EDITING \u2014 F2 to play";
    static constexpr float labelHeight = 28.0f; // pixels from one line to the next
    static constexpr float labelMargin = 12.0f; // pixels from the view's left and top edges
    // Smaller than the label: a notice names a file and an entity, and its line must fit the view.
    static constexpr float noticeHeight = 20.0f; // pixels
    // The frame: a yellow band just outside the sprite's bounds with a dark line on either side, so that
    // it stands out on light and dark scenery alike. Pixels.
    static constexpr int bandWidth = 2;
    static constexpr int edgeWidth = 1;

    // Whole pixels: the smallest rectangle holding every drawn quad of the sprite.
    struct PixelRect {
        int left = 0, bottom = 0, right = 0, top = 0;
    };

    std::optional<PixelRect> outline; // none without a selection whose sprite is on screen
    GlyphDraw labelDraw;              // no quads without the font atlas or outside the editor
    GlyphDraw noticeDraw;             // no quads without the font atlas or a notice
};
