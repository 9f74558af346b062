#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Component.h"

class InputC;
struct TickData;

// A one-line text entry buffer fed from the keyboard: typed characters go in at a cursor, the arrow keys
// move it, shift selects and backspace deletes. A text component on the same entity shows `text` with
// the cursor. On initialize it adds two listeners to the entity's "inputC" that collect each tick's
// keys; update then applies them. Stores its text and cursor, so a field keeps what was typed into it;
// has no editor rows.
//
// update interprets a code set of its own (bufferCode translates the game's key codes into it): 275 and
// 276 move right and left, 8 deletes, 3, 303 and 304 are shift keys, and any other code types the
// character of that code, 32 less while shift is held, so that lower-case letters become capitals.
class TextBufferC : public Component {
public:
    static constexpr unsigned currentVersion = 1;
    static constexpr int moveRight = 275;
    static constexpr int moveLeft = 276;
    static constexpr int backspace = 8;
    static constexpr int shiftCodes[] = {3, 303, 304};
    static constexpr int caseShift = 32;

    void update() override;
    void initialize() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    unsigned version() const override { return currentVersion; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned storedVersion) override;

    // The buffer's code for a key of the game (the toolkit's key codes, letters in upper case), nothing
    // for a key the buffer does not take (function keys, Enter, Escape, Delete, up and down, ...).
    // Letters become lower case, so that shift makes them capitals. Other printable keys give their own
    // character whether shift is held or not: with shiftHeld the code is raised by caseShift, which the
    // buffer takes off again (the game sees keys, not the characters a keyboard layout puts on them).
    static std::optional<int> bufferCode(int keyCode, bool shiftHeld);
    // What the two listeners do: append the buffer codes of the keys that went down in this tick, and of
    // the keys held in it.
    void collectTypedKeys(const TickData& tick);
    void collectHeldKeys(const TickData& tick);

    bool selecting = false;
    int selectionStart = 0;
    int selectionLength = 0; // signed, from selectionStart; see deleteSelection for what it covers
    int editable = 1;        // keys are taken only while this is 1
    bool shift = false;      // a shift key is held in this tick
    int cursor = 0;          // insertion index into text, 0 .. text length
    std::weak_ptr<InputC> input;
    std::string text;
    std::vector<int> typedKeys; // buffer codes, since the last update
    std::vector<int> heldKeys;

private:
    void apply(int code);
    void moveCursorRight();
    void moveCursorLeft();
    void deleteBackwards();
    void type(int code);
    // A positive length covers selectionStart .. selectionStart + length, both included; any other
    // covers the 1 - length characters that end at selectionStart. The cursor goes to the first of them.
    void deleteSelection();
};
