// The text buffer: the selection arithmetic of its own codes as a table, the translation of the game's
// key codes, and keys typed through the game and the input system into a buffer on an entity.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InputDoubles.h"
#include "input/TextBufferC.h"

namespace {

constexpr int shiftKey = TextBufferC::shiftCodes[2];
constexpr int L = TextBufferC::moveLeft;
constexpr int R = TextBufferC::moveRight;
constexpr int B = TextBufferC::backspace;

// One code of the buffer, in an update of its own, with or without a shift key held.
struct Stroke {
    int code;
    bool shifted = false;
};
Stroke shifted(int code) {
    return {code, true};
}

// Shift goes into heldKeys and the code into typedKeys. The update consumes both, so a shift held
// over several strokes has to be put in again for each.
void strike(TextBufferC& buffer, const Stroke& stroke) {
    if (stroke.shifted) buffer.heldKeys.push_back(shiftKey);
    buffer.typedKeys.push_back(stroke.code);
    buffer.update();
}

// One row: the text and cursor to start from, strokes applied in order to the same buffer, and the
// state expected after the last one.
struct Editing {
    const char* what;
    std::string text;
    // Counts the characters before it, so it runs from 0 to the length of the text.
    int cursor;
    std::vector<Stroke> strokes;
    std::string expectedText;
    int expectedCursor;
    bool expectedSelecting;
    // The start is where the cursor stood before the first shifted move. The length counts the
    // moves after that one, so a single move gives 0, and it is negative when going left.
    int expectedStart, expectedLength; // checked while selecting
};

// Backspace turns start and length into a range. Start 2 with length -1 covers the characters at 0
// and 1, start 2 with length 0 the one at 1, and start 0 with length 1 again those at 0 and 1. The
// deletion follows the selection and not the cursor: in the row that moves without shift, the
// cursor has gone on to 0, yet the character at 2 is deleted and the cursor ends at 2.
const Editing editingTable[] = {
    {"shift-left starts a selection at the cursor", "ab", 2, {shifted(L)}, "ab", 1, true, 2, 0},
    {"a second shift-left grows it backwards", "ab", 2, {shifted(L), shifted(L)}, "ab", 0, true, 2, -1},
    {"backspace then deletes both characters", "ab", 2, {shifted(L), shifted(L), {B}}, "", 0, false, 0, 0},
    {"one shift-left covers the character passed over", "ab", 2, {shifted(L), {B}}, "a", 1, false, 0, 0},
    {"shift-right twice covers two characters", "abc", 0, {shifted(R), shifted(R)}, "abc", 2, true, 0, 1},
    {"and backspace deletes them", "abc", 0, {shifted(R), shifted(R), {B}}, "c", 0, false, 0, 0},
    {"three shift-rights cover the whole text",
     "abc",
     0,
     {shifted(R), shifted(R), shifted(R), {B}},
     "",
     0,
     false,
     0,
     0},
    {"a selection begun at the start reaches before it: nothing goes",
     "abc",
     0,
     {shifted(R), {B}},
     "abc",
     0,
     false,
     0,
     0},
    {"shift-right at the end does nothing", "abc", 3, {shifted(R)}, "abc", 3, false, 0, 0},
    {"shift-left at the start does nothing", "abc", 0, {shifted(L)}, "abc", 0, false, 0, 0},
    {"a typed character replaces the selection",
     "abcd",
     4,
     {shifted(L), shifted(L), shifted(L), {'x'}},
     "ax",
     2,
     false,
     0,
     0},
    {"moving without shift keeps the selection", "abc", 3, {shifted(L), {L}, {L}, {B}}, "ab", 2, false, 0, 0},
    {"backspace deletes the character before the cursor", "abc", 2, {{B}}, "ac", 1, false, 0, 0},
    {"backspace at the start deletes nothing", "ab", 0, {{B}}, "ab", 0, false, 0, 0},
    {"a letter goes in at the cursor", "ac", 1, {{'b'}}, "abc", 2, false, 0, 0},
    {"shift types the capital", "", 0, {shifted('h'), {'i'}}, "Hi", 2, false, 0, 0},
    {"a code that is no printable character is not typed",
     "a",
     1,
     {{13}, {200}, {shifted(' ')}},
     "a",
     1,
     false,
     0,
     0},
    {"shift codes type nothing", "a", 1, {{3}, {303}, {304}}, "a", 1, false, 0, 0},
};

TEST(TextBufferEditing, CodesEditTextCursorAndSelection) {
    for (const Editing& row : editingTable) {
        SCOPED_TRACE(row.what);
        // A new buffer for each row, so that no selection or cursor is carried from one row to the
        // next.
        TextBufferC buffer;
        buffer.text = row.text;
        buffer.cursor = row.cursor;
        for (const Stroke& stroke : row.strokes)
            strike(buffer, stroke);
        EXPECT_EQ(buffer.text, row.expectedText);
        EXPECT_EQ(buffer.cursor, row.expectedCursor);
        EXPECT_EQ(buffer.selecting, row.expectedSelecting);
        if (row.expectedSelecting) {
            EXPECT_EQ(buffer.selectionStart, row.expectedStart);
            EXPECT_EQ(buffer.selectionLength, row.expectedLength);
        }
        EXPECT_FALSE(buffer.shift) << "shift lasts one update";
        // Both lists are emptied by the update; a code left behind would be applied again in the
        // next one.
        EXPECT_TRUE(buffer.typedKeys.empty() && buffer.heldKeys.empty());
    }
}

TEST(TextBufferEditing, SeveralCodesOfOneUpdateApplyInOrderWithTheShiftOfThatUpdate) {
    TextBufferC buffer;
    buffer.heldKeys = {shiftKey};
    // Applied one by one: O, then OK, then backspace leaves O, then x gives OX with the cursor at
    // 2. The move left takes the cursor to 1 and begins the selection at 2.
    buffer.typedKeys = {'o', 'k', B, 'x', L};
    buffer.update();
    EXPECT_EQ(buffer.text, "OX");
    EXPECT_EQ(buffer.cursor, 1);
    // The shift of the update makes that move-left begin a selection.
    EXPECT_TRUE(buffer.selecting);
    EXPECT_EQ(buffer.selectionStart, 2);
}

TEST(TextBufferEditing, KeysThatComeWhileNotEditableAreDropped) {
    TextBufferC buffer;
    buffer.editable = 0;
    buffer.typedKeys = {'a'};
    // Empties the list without typing. If the update merely skipped its work, the letter would
    // appear once the buffer is editable again.
    buffer.update();
    buffer.editable = 1;
    buffer.update();
    EXPECT_EQ(buffer.text, "");
    EXPECT_TRUE(buffer.typedKeys.empty());
}

TEST(TextBufferEditing, ACursorOutsideTheTextIsBroughtBackBeforeAnEdit) {
    TextBufferC buffer;
    buffer.text = "ab";
    buffer.cursor = 9;
    // The cursor is brought from 9 to 2, the end of the text, so the letter is appended.
    strike(buffer, {'c'});
    EXPECT_EQ(buffer.text, "abc");
    buffer.cursor = -4;
    // The cursor is brought from -4 to 0, where backspace has nothing to delete.
    strike(buffer, {B});
    EXPECT_EQ(buffer.text, "abc");
    EXPECT_EQ(buffer.cursor, 0);
}

// One key of the game and the buffer's code for it; an empty code means that the buffer does not
// take the key.
struct Translation {
    int keyCode;
    bool shiftHeld;
    std::optional<int> code;
};

TEST(TextBufferKeys, TheGamesKeyCodesBecomeTheBuffersCodes) {
    // With shift held, the buffer subtracts caseShift from a character to make the capital.
    // Letters are therefore passed in lower case, while digits and the space get caseShift added
    // beforehand, so that the subtraction gives them back unchanged. Without that, a shifted space
    // would become 32 - 32 = 0, which is not printable, as a row of the editing table shows.
    const Translation table[] = {
        {Keys::left, false, L},
        {Keys::right, true, R},
        {Keys::backspace, false, B},
        {Keys::shift, false, shiftKey},
        {'A', false, 'a'},
        {'Z', true, 'z'}, // the buffer makes it a capital
        {'7', false, '7'},
        {'7', true, '7' + TextBufferC::caseShift}, // and takes it back to a 7
        {Keys::space, true, ' ' + TextBufferC::caseShift},
        {'-', false, '-'},
        {Keys::enter, false, std::nullopt},
        {Keys::escape, false, std::nullopt},
        {127, false, std::nullopt}, // Delete
        {315, false, std::nullopt}, // up
        {340, false, std::nullopt}, // F1
        {-1, false, std::nullopt},
    };
    for (const Translation& row : table)
        EXPECT_EQ(TextBufferC::bufferCode(row.keyCode, row.shiftHeld), row.code)
            << "key " << row.keyCode << (row.shiftHeld ? " with shift" : "");
}

// Keys pressed in the game reach the buffer through its two listeners on the entity's input component.
class TextBufferTyping : public InputWorld {
protected:
    void SetUp() override {
        InputWorld::SetUp();
        addPointer(); // without it no listener fires
        // Has to come before makeEntity, which names the text buffer among the component types to
        // build.
        registerType<TextBufferC>(ComponentTypes::textBuffer, SystemNames::componentManager);
        auto entity = makeEntity("nameField", {ComponentTypes::input, ComponentTypes::textBuffer});
        buffer = entity->getComponent<TextBufferC>(ComponentTypes::textBuffer);
    }

    // The key goes down before a tick and up after it, as a held key does.
    void hold(int key) {
        game->onKeyDown(key);
        frame();
        game->onKeyUp(key);
    }

    std::shared_ptr<TextBufferC> buffer;
};

TEST_F(TextBufferTyping, LettersComeInAsTypedAndInCapitalsWithShift) {
    // The buffer refers to the input component weakly and must have found it before the first
    // frame, or no key would reach it.
    ASSERT_TRUE(buffer->input.lock());
    // No frame has run yet, so both of the buffer's listeners are still waiting to be activated.
    EXPECT_EQ(inputOf(buffer->getOwner())->pending().size(), 2u);
    // Shift goes down before the frame inside hold() and comes up after it, so it is held in the
    // very tick that types the H.
    game->onKeyDown(Keys::shift);
    hold('H');
    game->onKeyUp(Keys::shift);
    hold('I');
    hold('7');
    EXPECT_EQ(buffer->text, "Hi7");
    EXPECT_EQ(buffer->cursor, 3);
    // The cursor goes from 3 to 2, so the backspace removes the i and leaves the cursor at 1.
    hold(Keys::left);
    hold(Keys::backspace);
    EXPECT_EQ(buffer->text, "H7");
    EXPECT_EQ(buffer->cursor, 1);
}

TEST_F(TextBufferTyping, AKeyPressedAndLetGoBetweenTwoTicksIsTypedAll) {
    game->onKeyDown('O');
    game->onKeyUp('O');
    // The key is already up when the tick runs, so the letter can only come from its triggered
    // state, not from its down state.
    frame();
    EXPECT_EQ(buffer->text, "o");
}

TEST_F(TextBufferTyping, ShiftWithArrowsSelectsThroughTheGame) {
    for (int key : {'A', 'B'})
        hold(key);
    // The text is ab with the cursor at 2. Two moves in separate frames, with shift down in both,
    // select both characters. Shift comes up before the backspace, and the selection must survive
    // that.
    game->onKeyDown(Keys::shift);
    hold(Keys::left);
    hold(Keys::left);
    game->onKeyUp(Keys::shift);
    hold(Keys::backspace);
    EXPECT_EQ(buffer->text, "");
    EXPECT_EQ(buffer->cursor, 0);
}

TEST_F(TextBufferTyping, KeysTheBufferDoesNotTakeTypeNothing) {
    // The translation gives no code for these keys, so they must not leave a character behind.
    for (int key : {Keys::enter, Keys::escape, 127, 340})
        hold(key);
    EXPECT_EQ(buffer->text, "");
}

} // namespace
