#pragma once
// A headless world for the graphics components: fresh process-wide values, a registry whose
// "graphicsManager" is a VisualManager that records the quads it would draw, the transform, sprite,
// camera, text and text buffer types, and a temporary working directory.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ComponentManager.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "graphics/CameraC.h"
#include "graphics/FrameRecord.h"
#include "graphics/GraphicsState.h"
#include "graphics/SpriteC.h"
#include "graphics/TextC.h"
#include "graphics/VisualManager.h"
#include "input/TextBufferC.h"
#include "scene/TransformC.h"

struct DrawnQuad {
    std::string entity;
    std::string texture;
    SpriteProgram program;
    int frame;
    Matrix4 model;
};

class RecordingRenderer : public VisualManager {
public:
    std::vector<DrawnQuad> drawn;
    Matrix4 view;
    int frames = 0;
    int glyphDraws = 0; // lines of text drawn
    FrameRecord record; // of the latest frame walked, as the GL canvas keeps it

    std::vector<std::string> drawnEntities() const {
        std::vector<std::string> names;
        for (const auto& quad : drawn)
            names.push_back(quad.entity);
        return names;
    }

protected:
    void beginQuads(const Matrix4& cameraView) override {
        view = cameraView;
        ++frames;
        record.clear();
        record.view(screenWidth, screenHeight, cameraView);
    }
    void drawQuad(const QuadDraw& draw) override {
        record.quad(draw);
        std::string texture;
        for (const auto& [name, record] : textures)
            if (record.get() == draw.primary) texture = name;
        drawn.push_back({draw.visual->getOwner()->name, texture, draw.program, draw.frame, draw.model});
    }
    // Each glyph as the quad that would cover its rectangle: the unit quad moved to the rectangle's
    // centre and scaled to half its size.
    void drawGlyphs(const GlyphDraw& draw) override {
        ++glyphDraws;
        record.glyphs(draw);
        for (const GlyphQuad& q : draw.quads) {
            const Matrix4 model = Matrix4::translation((q.left + q.right) / 2, (q.top + q.bottom) / 2, q.z) *
                                  Matrix4::scaling((q.right - q.left) / 2, (q.top - q.bottom) / 2, 1);
            drawn.push_back(
                {draw.visual->getOwner()->name, TextC::fontTexture, SpriteProgram::sprite, q.frame, model});
        }
    }
};

class GraphicsWorld : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        resetGraphicsState();
        previousDir = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() /
              ("ombrisle-graphics-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Config");
        std::filesystem::current_path(dir);
        globals().system = &world;
        components.registerSystem(SystemNames::componentManager, world);
        renderer.registerSystem(SystemNames::graphicsManager, world);
        world.registerPrototype(ComponentTypes::transform, std::make_unique<TransformC>());
        world.registerPrototype(ComponentTypes::sprite, std::make_unique<SpriteC>());
        world.registerPrototype(ComponentTypes::camera, std::make_unique<CameraC>());
        world.registerPrototype(ComponentTypes::text, std::make_unique<TextC>());
        world.registerPrototype(ComponentTypes::textBuffer, std::make_unique<TextBufferC>());
        world.mapComponentType(ComponentTypes::transform, SystemNames::componentManager);
        world.mapComponentType(ComponentTypes::sprite, SystemNames::graphicsManager);
        world.mapComponentType(ComponentTypes::camera, SystemNames::graphicsManager);
        world.mapComponentType(ComponentTypes::text, SystemNames::graphicsManager);
        world.mapComponentType(ComponentTypes::textBuffer, SystemNames::componentManager);
        writeFile("Config/staticE.txt", "transformC spriteC");
        writeFile("Config/cameraE.txt", "transformC cameraC");
        writeFile("Config/labelE.txt", "transformC textC");
        writeFile("Config/fieldE.txt", "transformC textC textBufferC");
        for (const char* name : {"staticE", "cameraE", "labelE", "fieldE"})
            world.loadTemplate(name);
    }
    void TearDown() override {
        std::filesystem::current_path(previousDir);
        std::filesystem::remove_all(dir);
        resetGlobals();
        resetGraphicsState();
    }

    static void writeFile(const std::string& path, const std::string& text) {
        std::ofstream file(path, std::ios::binary);
        file << text;
    }

    // A texture record as set-up would make it, without GL names.
    void addTexture(const std::string& name, int frameCount = 1, bool loops = false, double duration = 0.1,
                    int rows = 1, int columns = 0, float width = 256, float height = 256) {
        auto texture = std::make_unique<Texture>();
        texture->frameCount = frameCount;
        texture->loops = loops;
        texture->frameDurations.assign(static_cast<std::size_t>(frameCount), duration);
        texture->rows = rows;
        texture->columns = columns > 0 ? columns : frameCount;
        texture->frameWidth = width / static_cast<float>(texture->columns);
        texture->imageHeight = height;
        renderer.putTexture(name, std::move(texture));
    }

    std::shared_ptr<SpriteC> addSprite(const std::string& name, float z,
                                       const std::string& texture = "solid") {
        auto entity = world.spawnEntity("staticE", name, "test");
        entity->getComponent<TransformC>(ComponentTypes::transform)->position = Point(0, 0, z);
        auto sprite = entity->getComponent<SpriteC>(ComponentTypes::sprite);
        sprite->setTexture(texture);
        return sprite;
    }

    // A text entity of template "labelE" at the given place.
    std::shared_ptr<TextC> addText(const std::string& name, Point at, const std::string& text) {
        auto entity = world.spawnEntity("labelE", name, "test");
        entity->getComponent<TransformC>(ComponentTypes::transform)->position = at;
        auto label = entity->getComponent<TextC>(ComponentTypes::text);
        label->text = text;
        return label;
    }

    // A font atlas under the name texts are drawn in: cells of 20 x 32 pixels, 8 columns by 4 rows; the
    // pen stands 2 pixels in from the left of a cell and the baseline 24 down; a line is 30 high. It has
    // "A" (frames 0 and 1, advance 10), "B" (2 and 3, advance 12), "?" (4 and 5, advance 11) as the
    // replacement, and a space (6 and 7, advance 5).
    void addFont() {
        addTexture(TextC::fontTexture, 32, false, 1.0, 4, 8, 8 * 20, 4 * 32);
        GlyphTable table;
        table.originX = 2;
        table.baseline = 24;
        table.lineHeight = 30;
        table.replacementCode = '?';
        table.glyphs = {{'A', {0, 1, 10}}, {'B', {2, 3, 12}}, {'?', {4, 5, 11}}, {' ', {6, 7, 5}}};
        renderer.putGlyphs(TextC::fontTexture, table);
    }

    std::shared_ptr<Entity> addCamera(Point at = Point(0, 0, 2)) {
        auto entity = world.spawnEntity("cameraE", WellKnown::camera, "test");
        entity->getComponent<TransformC>(ComponentTypes::transform)->position = at;
        return entity;
    }

    TickData frame(double seconds = 0.0, int kind = 2) {
        TickData inputs;
        inputs.frameSeconds = seconds;
        inputs.topStateKind = kind;
        return inputs;
    }

    std::filesystem::path previousDir, dir;
    SystemManager world;
    ComponentManager components;
    RecordingRenderer renderer;
};
