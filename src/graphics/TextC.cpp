#include "graphics/TextC.h"

#include <algorithm>

#include "core/Entity.h"
#include "core/Names.h"
#include "editor/EditPanel.h"
#include "editor/FloatEditor.h"
#include "editor/StringEditor.h"
#include "graphics/SpriteC.h"
#include "input/TextBufferC.h"
#include "io/ISO.h"
#include "io/OSO.h"
#include "scene/TransformC.h"

// The cursor replaces the character it stands on, or follows the text when it stands at the end. A
// cursor index the buffer should never hold (negative) counts as the start.
void TextC::update() {
    ++ticks;
    auto entity = getOwner();
    auto buffer = entity ? entity->getComponent<TextBufferC>(ComponentTypes::textBuffer) : nullptr;
    if (!buffer) return;
    text = buffer->text;
    if (ticks % blinkPeriod <= blinkShown) return;
    const auto at = static_cast<std::size_t>(std::max(buffer->cursor, 0));
    if (at < text.size())
        text[at] = cursorMark;
    else
        text += cursorMark;
}

std::vector<std::string_view> TextC::lines(std::string_view text) {
    std::vector<std::string_view> found;
    for (std::size_t at = text.find(lineBreak); at != std::string_view::npos && found.size() + 1 < maxLines;
         at = text.find(lineBreak)) {
        found.push_back(text.substr(0, at));
        text.remove_prefix(at + lineBreak.size());
    }
    found.push_back(text);
    return found;
}

bool TextC::shown() const {
    auto entity = getOwner();
    auto sprite = entity ? entity->getComponent<SpriteC>(ComponentTypes::sprite) : nullptr;
    return !sprite || sprite->visible;
}

std::shared_ptr<Component> TextC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<TextC>(owner);
}

// stored order (version 1): text, local x, local y
//
// Level files drop the white space inside a stored string, so each blank of the text is stored as a
// no-break space (U+00A0): the file keeps that, and the font shows it as the same blank.
void TextC::write(OSO& out) const {
    std::string stored;
    stored.reserve(text.size());
    for (char c : text)
        stored += c == ' ' ? std::string(storedBlank) : std::string(1, c);
    out.write(stored);
    out.write(local.x);
    out.write(local.y);
}

void TextC::read(ISO& in, unsigned storedVersion) {
    if (storedVersion != 1) return;
    in.read(text);
    in.read(local.x);
    in.read(local.y);
}

void TextC::buildEditor(EditPanel* page, wxTreebook*) {
    page->addProperty("Text", new StringEditor(page, "", &text));
    page->addProperty("LocalX", new FloatEditor(page, "", &local.x));
    page->addProperty("LocalY", new FloatEditor(page, "", &local.y));
}

Point TextC::origin() const {
    auto entity = getOwner();
    auto transform = entity ? entity->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    const Point position = transform ? transform->position : Point(0, 0, 0, 1);
    return {position.x + local.x, position.y + local.y, position.z + local.z, 1.0f};
}

Point TextC::size() const {
    auto entity = getOwner();
    auto transform = entity ? entity->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    return transform ? Point(transform->sizeX, transform->sizeY, transform->sizeZ) : Point(1, 1, 1);
}
