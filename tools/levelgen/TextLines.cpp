/*
 * Places lines of text by their middle instead of their start. The constructor loads the font's
 * glyph table once and keeps it; width measures a line against that table, and addCentred uses the
 * result to shift the entity before giving it its text.
 */
#include "TextLines.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "LevelBuilder.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "graphics/AssetList.h"
#include "graphics/TextC.h"
#include "graphics/TextLayout.h"

namespace {
// A text entity: a transform and the line, nothing to click or collide with.
constexpr const char* textTemplate = "RETextE";

// The first asset named like the font texture decides the path, with the table's extension
// appended to it. Each failure throws, so no TextLines exists without a table.
GlyphTable readFontTable() {
    for (const AssetEntry& entry : AssetList::read()) {
        if (entry.name != TextC::fontTexture) continue;
        const std::string path = entry.path + GlyphTable::extension;
        std::ifstream file(path);
        if (!file.is_open()) throw std::runtime_error("no glyph table " + path + " beside the font atlas");
        std::ostringstream text;
        text << file.rdbuf();
        std::string error;
        auto table = GlyphTable::parse(text.str(), error);
        if (!table) throw std::runtime_error(path + ": " + error);
        return *table;
    }
    throw std::runtime_error(std::string("no font atlas ") + TextC::fontTexture + " in " +
                             AssetList::fileName);
}
} // namespace

TextLines::TextLines() : table(readFontTable()) {}

// The renderer draws an atlas pixel TextC::lineHeight / the table's line height world units wide at size 1.
float TextLines::width(const std::string& text, float size) const {
    return TextLine::layOut(text, table).width * TextC::lineHeight / table.lineHeight * size;
}

std::shared_ptr<Entity> TextLines::addCentred(LevelBuilder& level, const std::string& name,
                                              const std::string& text, Point at, float size) const {
    auto entity = level.add(textTemplate, name, Point(at.x - width(text, size) / 2, at.y, at.z), size);
    auto line = entity->getComponent<TextC>(ComponentTypes::text);
    if (!line) throw std::runtime_error("entity " + name + " has no text");
    line->text = text;
    line->local = Point(0, 0, 0, 0);
    return entity;
}
