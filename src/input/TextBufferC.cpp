#include "input/TextBufferC.h"

#include <algorithm>
#include <string_view>

#include "core/Entity.h"
#include "core/Names.h"
#include "core/TickData.h"
#include "input/InputC.h"
#include "input/InputEvents.h"
#include "input/InputListener.h"
#include "io/ISO.h"
#include "io/OSO.h"

namespace {
constexpr int firstPrintable = 32; // space
constexpr int lastPrintable = 126; // '~'

// Level files drop the white space inside a stored string: a blank is stored as a no-break space.
constexpr std::string_view storedBlank = "\xc2\xa0";

bool isShiftCode(int code) {
    return std::find(std::begin(TextBufferC::shiftCodes), std::end(TextBufferC::shiftCodes), code) !=
           std::end(TextBufferC::shiftCodes);
}
} // namespace

std::shared_ptr<Component> TextBufferC::clone(const std::shared_ptr<Entity>& newOwner) const {
    return makeFor<TextBufferC>(newOwner);
}

// stored order (version 1): text, cursor; version 0 stored nothing
void TextBufferC::write(OSO& out) const {
    std::string stored;
    stored.reserve(text.size());
    for (char c : text)
        stored += c == ' ' ? std::string(storedBlank) : std::string(1, c);
    out.write(stored);
    out.write(cursor);
}

// A cursor outside the text is put at its end.
void TextBufferC::read(ISO& in, unsigned storedVersion) {
    if (storedVersion != currentVersion) return;
    std::string stored;
    in.read(stored);
    in.read(cursor);
    text.clear();
    for (std::size_t at = 0; at < stored.size();) {
        if (stored.compare(at, storedBlank.size(), storedBlank) == 0) {
            text += ' ';
            at += storedBlank.size();
        } else {
            text += stored[at++];
        }
    }
    if (cursor < 0 || cursor > static_cast<int>(text.size())) cursor = static_cast<int>(text.size());
}

std::optional<int> TextBufferC::bufferCode(int keyCode, bool shiftHeld) {
    switch (keyCode) {
    case Keys::right:
        return moveRight;
    case Keys::left:
        return moveLeft;
    case Keys::backspace:
        return backspace;
    case Keys::shift:
        return shiftCodes[2];
    default:
        break;
    }
    if (keyCode < firstPrintable || keyCode > lastPrintable) return std::nullopt;
    if (keyCode >= 'A' && keyCode <= 'Z') return keyCode + caseShift;
    if (keyCode >= 'a' && keyCode <= 'z') return keyCode;
    return shiftHeld ? keyCode + caseShift : keyCode;
}

void TextBufferC::collectTypedKeys(const TickData& tick) {
    std::vector<int> keys;
    tick.collectTriggeredKeys(keys);
    const bool shiftHeld = tick.isKeyDown(Keys::shift);
    for (int key : keys)
        if (auto code = bufferCode(key, shiftHeld)) typedKeys.push_back(*code);
}

void TextBufferC::collectHeldKeys(const TickData& tick) {
    std::vector<int> keys;
    tick.collectDownKeys(keys);
    for (int key : keys)
        if (auto code = bufferCode(key, false)) heldKeys.push_back(*code);
}

// The typed keys are collected when they go down, not while they are held: a key pressed and let go
// between two ticks is typed all the same. The listeners hold this buffer weakly, as the input
// component that owns them may outlive it (a buffer replaced in the editor).
void TextBufferC::initialize() {
    auto entity = getOwner();
    if (!entity) return;
    auto self = entity->getComponent<TextBufferC>(ComponentTypes::textBuffer);
    auto found = entity->getComponent<InputC>(ComponentTypes::input);
    input = found;
    if (!found || self.get() != this) return;
    std::weak_ptr<TextBufferC> buffer = self;
    found->addListener("", InputListener::make(
                               [buffer] {
                                   if (auto live = buffer.lock()) live->collectTypedKeys(tickData());
                               },
                               std::make_unique<KeyTriggeredEvt>(0, true)));
    found->addListener("", InputListener::make(
                               [buffer] {
                                   if (auto live = buffer.lock()) live->collectHeldKeys(tickData());
                               },
                               std::make_unique<KeyDownEvt>(0, true)));
}

// Keys that come while the buffer is not editable are dropped, so that they do not all land at once
// when it becomes editable again.
void TextBufferC::update() {
    if (editable == 1) {
        for (int code : heldKeys)
            if (isShiftCode(code)) shift = true;
        for (int code : typedKeys)
            apply(code);
    }
    shift = false;
    typedKeys.clear();
    heldKeys.clear();
}

void TextBufferC::apply(int code) {
    cursor = std::clamp(cursor, 0, static_cast<int>(text.size()));
    if (code == moveRight)
        moveCursorRight();
    else if (code == moveLeft)
        moveCursorLeft();
    else if (code == backspace)
        deleteBackwards();
    else if (!isShiftCode(code))
        type(code);
}

void TextBufferC::moveCursorRight() {
    const int length = static_cast<int>(text.size());
    if (cursor >= length) return;
    if (shift && !selecting) {
        selecting = true;
        selectionStart = cursor;
        selectionLength = 0;
    } else if (shift && selectionStart + selectionLength + 1 < length) {
        ++selectionLength;
    }
    ++cursor;
}

void TextBufferC::moveCursorLeft() {
    if (cursor <= 0) return;
    if (shift && !selecting) {
        selecting = true;
        selectionStart = cursor;
        selectionLength = 0;
    } else if (shift && selectionStart + selectionLength - 1 > 0) {
        --selectionLength;
    }
    --cursor;
}

void TextBufferC::deleteBackwards() {
    if (text.empty()) return;
    if (selecting) {
        deleteSelection();
    } else if (cursor > 0) {
        text.erase(static_cast<std::size_t>(cursor - 1), 1);
        --cursor;
    }
}

// The buffer holds printable ASCII only, so what it shows is always valid UTF-8.
void TextBufferC::type(int code) {
    if (selecting) deleteSelection();
    const int character = shift ? code - caseShift : code;
    if (character < firstPrintable || character > lastPrintable) return;
    cursor = std::clamp(cursor, 0, static_cast<int>(text.size()));
    text.insert(static_cast<std::size_t>(cursor), 1, static_cast<char>(character));
    ++cursor;
}

// A selection begun at one end of the text can reach past it (starting at the cursor with length 0
// covers the character before the cursor); only the part inside the text is deleted.
void TextBufferC::deleteSelection() {
    const int length = static_cast<int>(text.size());
    int first = selectionLength > 0 ? selectionStart : selectionStart + selectionLength - 1;
    int count = selectionLength > 0 ? selectionLength + 1 : 1 - selectionLength;
    const int end = std::clamp(first + count, 0, length);
    first = std::clamp(first, 0, length);
    text.erase(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first));
    cursor = first;
    selecting = false;
}
