#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Point.h"
#include "graphics/VisualC.h"

// A line of text in the world. The renderer runs it once per frame and draws `text` from the glyph atlas
// "text-font", facing the camera, in depth order with the sprites (over a sprite of the same depth). The
// line's pen starts at the entity's position plus `local`: that point is the left end of the baseline.
// With a "textBufferC" on the same entity the text mirrors the buffer and shows its cursor blinking.
//
// A text may run over several lines: the two characters "\\n" (a backslash and an n, which a level maker
// can type in the editor's field and a level file keeps) end a line, and the next one starts a line
// lower. A text whose entity has a sprite shows only while that sprite is visible, so hiding a speech
// bubble's picture hides what it says.
//
// Size: a line of size 1 is lineHeight world units from one line to the next, about 43 window pixels at
// 1280 x 800 from the camera's usual distance of 2 units; the entity's transform scales it, sizeX across
// and sizeY up.
class TextC : public VisualC {
public:
    static constexpr const char* fontTexture = "text-font";
    static constexpr float lineHeight = 0.125f; // world units at size 1
    static constexpr char cursorMark = '_';
    static constexpr std::string_view lineBreak = "\\n";
    static constexpr const char* storedBlank = "\xc2\xa0"; // U+00A0, how a blank of text is stored
    // The cursor shows in the updates whose count, modulo blinkPeriod, exceeds blinkShown: 19 of 40.
    static constexpr unsigned blinkPeriod = 40;
    static constexpr unsigned blinkShown = 20;

    // Counts the update; mirrors the entity's text buffer with its cursor, when there is one.
    void update() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    unsigned version() const override { return 1; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned version) override;
    void buildEditor(EditPanel* page, wxTreebook* book) override;
    int kind() const override { return VisualKind::text; }

    // However many breaks a text holds, no more lines than this are shown: it bounds a frame's cost.
    static constexpr std::size_t maxLines = 64;

    // The text's lines, without their breaks, at most maxLines; an empty text is one empty line.
    static std::vector<std::string_view> lines(std::string_view text);
    // False while the entity's sprite is hidden; true without a sprite.
    bool shown() const;

    // Where the line starts: the entity's transform position, (0, 0, 0) without one, plus local.
    Point origin() const;
    // The transform's sizeX, sizeY and sizeZ; 1 each without a transform.
    Point size() const;

    std::string text = "Hello World!";
    Point local{0, 0, 0, 0}; // world units from the entity; x and y are stored and edited
    unsigned ticks = 0;      // updates so far; only the phase of the cursor blink depends on it
};
