/*
 * Reads a font's glyph table from text with one keyword per line and looks glyphs up by code
 * point. readFor loads the file beside a texture, has parse build the table line by line and then
 * checks its frames against the sheet. A single bad line rejects the whole table, so a caller gets
 * either a complete table or none. find relies on the replacement glyph that parse insists on.
 */
#include "graphics/GlyphTable.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "graphics/AssetList.h"

namespace {
constexpr unsigned long largestCodePoint = 0x10ffff;

// Both ends are included; NaN and infinities fail.
bool inBounds(float value, float low, float high) {
    return std::isfinite(value) && value >= low && value <= high;
}

// Reads the words after the line's keyword into values and insists that nothing follows them.
template <typename... T> bool readLine(std::istringstream& words, T&... values) {
    (words >> ... >> values);
    std::string rest;
    return !words.fail() && !(words >> rest);
}

// One "glyph" line into table; the reason in error when it is not usable.
bool readGlyph(std::istringstream& words, GlyphTable& table, std::string& error) {
    // A code written as -1 wraps to the largest unsigned value when read, so the upper limit below
    // rejects it too.
    unsigned long code = 0;
    Glyph glyph;
    if (!readLine(words, code, glyph.frame, glyph.backFrame, glyph.advance)) {
        error = "a glyph needs a code point, two frames and an advance";
        return false;
    }
    // Only negative frames are caught here; the sheet's frame count is not known until fitsFrames
    // runs.
    if (code > largestCodePoint || glyph.frame < 0 || glyph.backFrame < 0 ||
        !inBounds(glyph.advance, 0.0f, GlyphTable::maxPixels)) {
        error = "the glyph of code point " + std::to_string(code) + " is out of bounds";
        return false;
    }
    if (table.glyphs.size() >= static_cast<std::size_t>(GlyphTable::maxGlyphs)) {
        error = "more than " + std::to_string(GlyphTable::maxGlyphs) + " glyphs";
        return false;
    }
    // emplace leaves an existing entry alone and reports false, which is how a repeated code point
    // is found.
    if (!table.glyphs.emplace(static_cast<char32_t>(code), glyph).second) {
        error = "code point " + std::to_string(code) + " is listed twice";
        return false;
    }
    return true;
}

// Everything but the glyphs: origin, line and replacement, each checked as it is read.
bool readSetting(const std::string& keyword, std::istringstream& words, GlyphTable& table,
                 std::string& error) {
    // Values go straight into the table before they are checked, which is harmless because parse
    // drops the table on failure. A setting given twice keeps the later value.
    if (keyword == "origin") {
        if (readLine(words, table.originX, table.baseline) &&
            inBounds(table.originX, 0, GlyphTable::maxPixels) &&
            inBounds(table.baseline, 0, GlyphTable::maxPixels))
            return true;
        error = "origin needs two pixel distances";
    } else if (keyword == "line") {
        // inBounds would accept 0 here, so the height is tested for being positive on its own.
        if (readLine(words, table.lineHeight) && table.lineHeight > 0 &&
            inBounds(table.lineHeight, 0, GlyphTable::maxPixels))
            return true;
        error = "line needs a positive height";
    } else if (keyword == "replacement") {
        unsigned long code = 0;
        if (readLine(words, code) && code <= largestCodePoint) {
            table.replacementCode = static_cast<char32_t>(code);
            return true;
        }
        error = "replacement needs a code point";
    } else {
        error = "unknown word \"" + keyword + "\"";
    }
    return false;
}
} // namespace

std::optional<GlyphTable> GlyphTable::parse(const std::string& text, std::string& error) {
    std::istringstream lines(text);
    GlyphTable table;
    // Any code point could be a real replacement, so a flag records whether the setting was given.
    bool hasReplacement = false;
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string keyword;
        // Blank lines and lines whose first word starts with # are skipped but still counted, so
        // error messages give the line's true place in the file. A # after the values is a
        // leftover word and fails the line.
        if (!(words >> keyword) || keyword.front() == '#') continue;
        const bool read =
            keyword == "glyph" ? readGlyph(words, table, error) : readSetting(keyword, words, table, error);
        if (!read) {
            error = "line " + std::to_string(number) + ": " + error;
            return std::nullopt;
        }
        hasReplacement = hasReplacement || keyword == "replacement";
    }
    // readSetting accepts only positive heights, so a height not above 0 means that no line
    // setting was read.
    if (table.lineHeight <= 0) {
        error = "no line height";
        return std::nullopt;
    }
    // Checked after the last line, so the replacement setting may come before the glyph it names.
    if (!hasReplacement || table.glyphs.find(table.replacementCode) == table.glyphs.end()) {
        error = "the replacement character is not among the glyphs";
        return std::nullopt;
    }
    return table;
}

std::optional<GlyphTable> GlyphTable::readFor(const AssetEntry& entry, int frameCount) {
    const std::string path = entry.path + extension;
    std::ifstream file(path);
    // A missing file gives no table and no message, while a file that fails a check is reported
    // below.
    if (!file.is_open()) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    std::string error;
    auto table = parse(text.str(), error);
    if (table && !table->fitsFrames(frameCount, error)) table.reset();
    if (!table)
        std::cerr << path << ": " << error << "; the glyphs of texture \"" << entry.name << "\" are left out"
                  << std::endl;
    return table;
}

// An unlisted code point gets the replacement glyph. Null comes back only when that is absent too,
// which parse rules out. The pointer refers into this table and must not outlive it.
const Glyph* GlyphTable::find(char32_t code) const {
    auto found = glyphs.find(code);
    if (found == glyphs.end()) found = glyphs.find(replacementCode);
    return found == glyphs.end() ? nullptr : &found->second;
}

bool GlyphTable::fitsFrames(int frameCount, std::string& error) const {
    for (const auto& [code, glyph] : glyphs) {
        // Frames count from 0, so a sheet of 4 frames allows 0 to 3 for both the letter and its
        // backing.
        if (glyph.frame < frameCount && glyph.backFrame < frameCount) continue;
        error = "the glyph of code point " + std::to_string(static_cast<unsigned long>(code)) +
                " names a frame beyond the " + std::to_string(frameCount) + " of the sheet";
        return false;
    }
    return true;
}
