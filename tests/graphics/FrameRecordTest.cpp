// The record of a frame decides whether the canvas draws it: equal records for frames that show the same
// picture, a different one for any change to what is drawn, however small.
#include <functional>

#include <gtest/gtest.h>

#include "GraphicsWorld.h"
#include "scene/DebugQueue.h"

namespace {

class FrameRecordTest : public GraphicsWorld {
protected:
    void SetUp() override {
        GraphicsWorld::SetUp();
        addTexture("solid");
        addTexture("other");
        addTexture("flag", 2, true, 0.1); // two frames of 0.1 s, looping
        addFont();
        addCamera();
        wall = addSprite("wall", 0);
        label = addText("label", Point(0, 0.5f, 0.1f), "AB");
    }

    // One frame walked as the canvas walks it, debug shapes and all; its record.
    FrameRecord walk(double seconds = 0.0) {
        EXPECT_TRUE(renderer.walkFrame(frame(seconds)));
        FrameRecord record = renderer.record;
        record.shapes(debugQueue());
        debugQueue().clear();
        return record;
    }

    std::shared_ptr<SpriteC> wall;
    std::shared_ptr<TextC> label;
};

TEST_F(FrameRecordTest, AnUnchangedSceneRecordsTheSameFrameAgain) {
    const FrameRecord first = walk(0.008);
    EXPECT_FALSE(first.empty());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(walk(0.008), first) << "frame " << i + 2;
}

// Each change to what a player would see makes the next frame's record differ from the one before.
TEST_F(FrameRecordTest, AnyChangeToWhatIsDrawnChangesTheRecord) {
    const auto transformOf = [](const std::shared_ptr<Entity>& e) {
        return e->getComponent<TransformC>(ComponentTypes::transform);
    };
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"the sprite moves a thousandth", [&] { transformOf(wall->getOwner())->position.x += 0.001f; }},
        {"the sprite grows", [&] { transformOf(wall->getOwner())->sizeY = 1.01f; }},
        {"the sprite fades a little", [&] { wall->opacity = 0.99f; }},
        {"the sprite turns", [&] { wall->rotationZ = 1.0f; }},
        {"the sprite shows another texture", [&] { wall->setTexture("other"); }},
        {"the sprite is hidden", [&] { wall->visible = false; }},
        {"the text changes a letter", [&] { label->text = "AA"; }},
        {"the text gets a second line", [&] { label->text = "AA\nB"; }},
        {"the camera moves", [&] { transformOf(world.findEntity(WellKnown::camera))->position.y = 0.01f; }},
        {"a new sprite comes", [&] { addSprite("newcomer", 0.2f); }},
        {"the drawing size changes", [&] { renderer.screenWidth = 1024; }},
        {"a debug shape is queued while debug drawing is on",
         [&] {
             debugQueue().debugDraw = true;
             debugQueue().dot(Point(0, 0, 0), Point(1, 1, 1, 1));
         }},
    };
    FrameRecord before = walk();
    for (const auto& row : changes) {
        row.make();
        const FrameRecord after = walk();
        EXPECT_NE(after, before) << row.change;
        before = after;
    }
}

TEST_F(FrameRecordTest, DebugShapesQueuedWhileDebugDrawingIsOffAreNotPartOfTheFrame) {
    const FrameRecord before = walk();
    debugQueue().debugDraw = false;
    debugQueue().box(1, 1, 0, Point(0, 0, 0), Point(0, 1, 0, 1));
    EXPECT_EQ(walk(), before);
}

// A looping animation of two 0.1 s frames: the record changes exactly on the frames where the shown
// frame changes, and stays while time passes within a frame.
TEST_F(FrameRecordTest, AnAnimationChangesTheRecordWhenItsFrameChanges) {
    wall->setTexture("flag");
    FrameRecord before = walk(0.0);
    const struct {
        double seconds;
        bool changes;
    } steps[] = {{0.05, false}, {0.05, false}, {0.01, true}, {0.06, false}, {0.06, true}, {0.0, false}};
    int index = 0;
    for (const auto& step : steps) {
        const FrameRecord after = walk(step.seconds);
        EXPECT_EQ(after != before, step.changes) << "step " << index++;
        before = after;
    }
}

} // namespace
