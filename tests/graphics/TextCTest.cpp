// The text component: the cursor blink mirrored from a text buffer, the stored form and its versions,
// and records a level should never hold (a megabyte of text, bytes that are not UTF-8), which load,
// lay out and draw without harm.
#include <gtest/gtest.h>

#include "GraphicsWorld.h"
#include "graphics/TextLayout.h"
#include "io/TextReader.h"
#include "io/TextWriter.h"

namespace {

class TextCTest : public GraphicsWorld {
protected:
    std::shared_ptr<TextC> addField(const std::string& contents, int cursor) {
        auto entity = world.spawnEntity("fieldE", "field", "test");
        auto buffer = entity->getComponent<TextBufferC>(ComponentTypes::textBuffer);
        buffer->text = contents;
        buffer->cursor = cursor;
        return entity->getComponent<TextC>(ComponentTypes::text);
    }

    // The text after the update that brings the count to ticks.
    static std::string shownAt(TextC& text, unsigned ticks) {
        text.ticks = ticks - 1;
        text.update();
        return text.text;
    }
};

struct Blink {
    unsigned ticks;
    const char* atTheEnd; // the cursor at 2 in "ab"
    const char* atTheStart;
};

// The cursor shows in the updates whose count modulo 40 is 21 to 39.
const Blink blinkTable[] = {
    {1, "ab", "ab"},           {20, "ab", "ab"},  {21, "ab_", "_b"}, {30, "ab_", "_b"},
    {39, "ab_", "_b"},         {40, "ab", "ab"},  {41, "ab", "ab"},  {60, "ab", "ab"},
    {61, "ab_", "_b"},         {79, "ab_", "_b"}, {80, "ab", "ab"},  {4000000021u, "ab_", "_b"},
    {4000000040u, "ab", "ab"},
};

TEST_F(TextCTest, TheTextMirrorsItsBufferAndBlinksTheCursor) {
    auto atTheEnd = addField("ab", 2);
    for (const Blink& row : blinkTable)
        EXPECT_EQ(shownAt(*atTheEnd, row.ticks), row.atTheEnd) << "ticks " << row.ticks;
    world.unloadLevel("test");
    auto atTheStart = addField("ab", 0);
    for (const Blink& row : blinkTable)
        EXPECT_EQ(shownAt(*atTheStart, row.ticks), row.atTheStart) << "ticks " << row.ticks;
}

TEST_F(TextCTest, TheCursorShowsInNineteenOfFortyUpdatesAndFollowsTheBuffer) {
    auto text = addField("abc", 1);
    int shown = 0;
    for (int i = 0; i < 40; ++i) {
        text->update();
        shown += text->text == "a_c";
    }
    EXPECT_EQ(shown, 19);
    auto buffer = text->getOwner()->getComponent<TextBufferC>(ComponentTypes::textBuffer);
    buffer->text = "abcd";
    buffer->cursor = 9; // past the end: the cursor follows the text
    EXPECT_EQ(shownAt(*text, 25), "abcd_");
    buffer->cursor = -3; // before the start: it stands on the first character
    EXPECT_EQ(shownAt(*text, 25), "_bcd");
    buffer->text = "";
    EXPECT_EQ(shownAt(*text, 25), "_");
    EXPECT_EQ(shownAt(*text, 45), "");
}

TEST_F(TextCTest, WithoutABufferTheTextKeepsItsOwnAndStillCounts) {
    auto label = addText("label", Point(0, 0, 0), "Exit");
    for (unsigned ticks : {1u, 25u, 26u})
        EXPECT_EQ(shownAt(*label, ticks), "Exit");
    EXPECT_EQ(label->ticks, 26u);
    EXPECT_EQ(TextC().text, "Hello World!");
}

TEST_F(TextCTest, TheStoredFormIsTheTextThenLocalXAndY) {
    TextC text;
    text.text = "Open->";
    text.local = Point(1.5f, -0.25f, 7.0f, 0);
    TextWriter out;
    text.write(out);
    EXPECT_EQ(out.text(), std::string("Open->\0 1.5 -0.25 ", 18));

    TextC back;
    TextReader in = TextReader::fromText(out.text());
    back.read(in, 1);
    EXPECT_EQ(back.text, "Open->");
    EXPECT_EQ(back.local, Point(1.5f, -0.25f, 0, 0)); // z is neither stored nor edited
    EXPECT_FALSE(in.failed());
}

// A level file would drop the blanks between words; the no-break spaces they are stored as come back.
TEST_F(TextCTest, BlanksAreStoredAsNoBreakSpacesAndComeBackFromALevelFile) {
    addText("sign", Point(0, 0, 0), "Mind the  gap");
    TextWriter out;
    world.findEntity("sign")->getComponent<TextC>(ComponentTypes::text)->write(out);
    EXPECT_EQ(out.text(), std::string("Mind\xc2\xa0the\xc2\xa0\xc2\xa0gap\0 0 0 ", 22));
    ASSERT_TRUE(world.saveLevel("sign.lvl"));
    world.unloadLevel("test");
    ASSERT_TRUE(world.loadLevel("sign.lvl"));
    auto sign = world.findEntity("sign");
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->getComponent<TextC>(ComponentTypes::text)->text, "Mind\xc2\xa0the\xc2\xa0\xc2\xa0gap");
}

TEST_F(TextCTest, OtherVersionsReadNothing) {
    for (unsigned version : {0u, 2u, 7u}) {
        TextC text;
        TextReader in = TextReader::fromText(std::string("Other\0 3 4 ", 11));
        text.read(in, version);
        EXPECT_EQ(text.text, "Hello World!") << "version " << version;
        EXPECT_EQ(text.local, Point(0, 0, 0, 0));
    }
}

TEST_F(TextCTest, ACloneIsADefaultTextOfItsNewOwner) {
    auto label = addText("label", Point(0, 0, 0), "changed");
    label->ticks = 9;
    auto copy = std::dynamic_pointer_cast<TextC>(label->clone(label->getOwner()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->text, "Hello World!");
    EXPECT_EQ(copy->ticks, 0u);
    EXPECT_EQ(copy->getOwner(), label->getOwner());
    EXPECT_EQ(copy->kind(), VisualKind::text);
}

// A level written with a megabyte of text in one record, and another whose text is not UTF-8: both load
// whole, lay out within the line's bound, and draw no more than that bound allows.
TEST_F(TextCTest, ARecordWithAHugeOrBrokenTextLoadsAndDrawsWithinBounds) {
    addFont();
    addCamera();
    const std::string huge(1 << 20, 'A');
    const std::string broken = "A\xff\xc3(B\xe2\x82\xed\xa0\x80\xf4\x90\x80\x80\xc0\xaf";
    addText("huge", Point(0, 0, 0), huge);
    addText("broken", Point(0, 0, 1), broken);
    ASSERT_TRUE(world.saveLevel("bad.lvl"));
    world.unloadLevel("test");
    ASSERT_TRUE(world.loadLevel("bad.lvl"));

    auto loaded = [&](const char* name) {
        auto entity = world.findEntity(name);
        return entity ? entity->getComponent<TextC>(ComponentTypes::text) : nullptr;
    };
    ASSERT_TRUE(loaded("huge") && loaded("broken"));
    EXPECT_EQ(loaded("huge")->text, huge);
    EXPECT_EQ(loaded("broken")->text, broken);

    renderer.drawn.clear();
    renderer.walkFrame(frame());
    std::size_t hugeQuads = 0;
    std::vector<int> brokenLetters;
    for (const DrawnQuad& quad : renderer.drawn) {
        hugeQuads += quad.entity == "huge";
        if (quad.entity == "broken" && quad.frame % 2 == 0) brokenLetters.push_back(quad.frame);
    }
    EXPECT_EQ(hugeQuads, 2 * TextLine::maxGlyphs);
    // A; the replacement for \xff, for \xc3 cut short and for "(", which the font lacks; B; then one for
    // each of the ten ill-formed parts that follow.
    const int A = 0, B = 2, replacement = 4;
    std::vector<int> expected = {A, replacement, replacement, replacement, B};
    expected.insert(expected.end(), 10, replacement);
    EXPECT_EQ(brokenLetters, expected);
}

// A text runs over lines at each "\\n", each a line height lower; its entity's hidden sprite hides it.
TEST_F(TextCTest, BreaksMakeLinesAndAHiddenSpriteHidesTheText) {
    addFont();
    addCamera();
    addTexture("solid");
    auto bubble = addText("bubble", Point(0, 0, 0), "A\\nBB\\n\\nA");
    auto& sprite = static_cast<SpriteC&>(*world.attachComponent(ComponentTypes::sprite, *bubble->getOwner()));
    sprite.setTexture("solid");

    renderer.walkFrame(frame());
    std::vector<std::pair<int, float>> letters; // frame and the letter's centre height
    for (const DrawnQuad& quad : renderer.drawn)
        if (quad.entity == "bubble" && quad.texture == TextC::fontTexture && quad.frame % 2 == 0)
            letters.emplace_back(quad.frame, quad.model.at(1, 3));
    ASSERT_EQ(letters.size(), 4u);
    const float step = TextC::lineHeight;
    EXPECT_EQ(letters[0].first, 0);
    EXPECT_EQ(letters[1].first, 2);
    EXPECT_EQ(letters[2].first, 2);
    EXPECT_EQ(letters[3].first, 0);
    EXPECT_NEAR(letters[0].second - letters[1].second, step, 1e-5);
    EXPECT_NEAR(letters[1].second, letters[2].second, 1e-5);
    EXPECT_NEAR(letters[0].second - letters[3].second, 3 * step, 1e-5);

    sprite.visible = false;
    renderer.drawn.clear();
    renderer.walkFrame(frame());
    EXPECT_TRUE(renderer.drawn.empty());

    // However many breaks a text holds, no more than the bound of lines is laid out.
    std::string breaks;
    for (int i = 0; i < 1 << 16; ++i)
        breaks += "A\\n";
    EXPECT_EQ(TextC::lines(breaks).size(), TextC::maxLines);
    EXPECT_EQ(TextC::lines(""), std::vector<std::string_view>{""});
    EXPECT_EQ(TextC::lines("AB\\"), std::vector<std::string_view>{"AB\\"});
}

} // namespace
