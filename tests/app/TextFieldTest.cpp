// A text field as a level makes one: the shipped templates "textE" and "RETextE" in the game's own
// registry (start-up's types and systems, a renderer running the frame pass without GL, the pointer of
// "config.lvl") with the data folder as the
// working directory, keys typed through the game, and the text shown from the shipped font atlas.
#include <gtest/gtest.h>

#include <string>

#include "support/FramePass.h"
#include "support/GameFixture.h"
#include "support/SoundRecorder.h"

#include "app/StartUp.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "graphics/AssetList.h"
#include "graphics/TextC.h"
#include "graphics/TextureSource.h"
#include "input/InputC.h"
#include "input/TextBufferC.h"
#include "levels/LevelFiles.h"
#include "physics/PhysicsManager.h"
#include "scene/TransformC.h"

namespace {

// The frame pass that counts the lines of text it would draw and their glyphs.
class CountingFramePass : public FramePass {
public:
    int lines = 0;
    std::size_t glyphQuads = 0;

protected:
    void drawGlyphs(const GlyphDraw& draw) override {
        ++lines;
        glyphQuads += draw.quads.size();
    }
};

class TextField : public GameFixture {
protected:
    void SetUp() override {
        openWorldIn(OMBRISLE_DATA);
        addInputManager();
        game->inputManager = input.get();
        registerWorld(world(), Systems{&renderer, &sound, &components, input.get(), &physics});
        ASSERT_TRUE(world().loadLevel(LevelFiles::config)); // the pointer, without which no key is heard
        const AssetEntry font{AssetList::filePath(std::string("Assets\\") + TextC::fontTexture),
                              TextC::fontTexture};
        auto source = TextureSource::read(font);
        ASSERT_TRUE(source);
        auto glyphs = GlyphTable::readFor(font, source->sheet.frameCount);
        ASSERT_TRUE(glyphs);
        renderer.putTexture(TextC::fontTexture, source->record());
        renderer.putGlyphs(TextC::fontTexture, *glyphs);
        world()
            .spawnEntity("cameraE", WellKnown::camera, "field")
            ->getComponent<TransformC>(ComponentTypes::transform)
            ->position = Point(0, 0, 2);
    }
    void TearDown() override { closeWorld(); }

    void type(int key) {
        game->onKeyDown(key);
        game->tick();
        game->onKeyUp(key);
        game->tick();
    }

    ComponentManager components;
    PhysicsManager physics;
    SoundRecorder sound;
    CountingFramePass renderer;
};

TEST_F(TextField, TheShippedFieldShowsWhatIsTypedInItWithTheCursor) {
    auto field = world().spawnEntity("textE", "nameField", "field");
    auto text = field->getComponent<TextC>(ComponentTypes::text);
    ASSERT_TRUE(text);
    ASSERT_TRUE(field->getComponent<TextBufferC>(ComponentTypes::textBuffer));
    ASSERT_TRUE(field->getComponent<InputC>(ComponentTypes::input));
    game->onKeyDown(Keys::shift);
    type('O');
    game->onKeyUp(Keys::shift);
    for (int key : {int{'K'}, Keys::space, int{'1'}})
        type(key);
    // The cursor stands after the text in 19 of every 40 frames.
    int withCursor = 0;
    for (int i = 0; i < 40; ++i) {
        game->tick();
        EXPECT_TRUE(text->text == "Ok 1" || text->text == "Ok 1_") << text->text;
        withCursor += text->text == "Ok 1_";
    }
    EXPECT_EQ(withCursor, 19);
    const int frames = renderer.lines;
    renderer.glyphQuads = 0;
    game->tick();
    EXPECT_EQ(renderer.lines, frames + 1) << "the field is drawn every frame";
    EXPECT_EQ(renderer.glyphQuads, 2 * text->text.size());
}

TEST_F(TextField, TheShippedLabelShowsItsOwnText) {
    auto label = world().spawnEntity("RETextE", "caption", "field");
    auto text = label->getComponent<TextC>(ComponentTypes::text);
    ASSERT_TRUE(text);
    EXPECT_FALSE(label->getComponent(ComponentTypes::textBuffer));
    text->text = "Cellar \xe2\x86\x93"; // the arrow is not in the font: it shows the replacement
    type('X');
    EXPECT_EQ(text->text, "Cellar \xe2\x86\x93");
    EXPECT_GT(text->ticks, 0u);
    renderer.glyphQuads = 0;
    game->tick();
    EXPECT_EQ(renderer.glyphQuads, 2u * 8);
}

} // namespace
