#pragma once
#include <memory>
#include <string>

#include "core/Point.h"
#include "graphics/GlyphTable.h"

class Entity;
class LevelBuilder;

// Lines of text on a screen, set in the game's font as the renderer sets them: the glyph table beside the
// font atlas gives every character's advance, so a line is placed by its real width. The table is read
// from the data folder the level generator writes into, where the art is drawn first.
class TextLines {
public:
    // Throws when the font's glyph table cannot be found or read.
    TextLines();

    // The width of the line from the pen's start to its end, world units at size.
    float width(const std::string& text, float size) const;
    // A line centred on at.x, its baseline at at.y; size 1 is TextC::lineHeight from line to line.
    std::shared_ptr<Entity> addCentred(LevelBuilder& level, const std::string& name, const std::string& text,
                                       Point at, float size) const;

private:
    GlyphTable table;
};
