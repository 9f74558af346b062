/*
 * Draws debug shapes into a painter that keeps each call as a stroke, so that geometry, colour and
 * order can be compared without a window. The shape tests call draw on a shape directly. The queue
 * tests fill a local DebugQueue and empty it with drawAndClear, which passes the shapes on to the
 * painter while debug drawing is on. The message tests go through the GraphicsWorld fixture: they
 * send a message to the graphics manager, step the world, and read the result back from the shared
 * queue.
 */
#include <optional>

#include <gtest/gtest.h>

#include "GraphicsWorld.h"
#include "scene/Box.h"
#include "scene/DebugQueue.h"
#include "scene/Dot.h"
#include "scene/Line.h"
#include "scene/ShapePainter.h"

namespace {

struct Stroke {
    std::string kind;
    std::vector<Point> vertices;
    Point colour;
};

class RecordingPainter : public ShapePainter {
public:
    // The vertices are copied into the stroke, so they can still be read after the shape that was
    // drawn, here often a temporary, is gone.
    void lineStrip(const std::vector<Point>& v, const Point& c) override {
        strokes.push_back({"strip", v, c});
    }
    void lines(const std::vector<Point>& v, const Point& c) override { strokes.push_back({"lines", v, c}); }
    void point(const Point& p, const Point& c) override { strokes.push_back({"point", {p}, c}); }
    std::vector<Stroke> strokes;
};

TEST(DebugShapes, AFlatBoxIsOneOutlineFromTheTopLeftDownTheLeftSide) {
    RecordingPainter painter;
    // The point is the centre of the box: width 4 around x = 1 runs from -1 to 3, and height 2
    // around y = 2 runs from 1 to 3.
    Box(Point(1, 2, 3), 4, 2, 0.0f, Point(1, 0, 0, 1)).draw(painter);
    ASSERT_EQ(painter.strokes.size(), 1u);
    const auto& strip = painter.strokes[0];
    EXPECT_EQ(strip.kind, "strip");
    // The outline is drawn 0.001 above the box's own z of 3.
    const float z = 3.001f;
    // The first corner is repeated at the end, because a strip does not close itself.
    const std::vector<Point> expected = {{-1, 3, z}, {-1, 1, z}, {3, 1, z}, {3, 3, z}, {-1, 3, z}};
    EXPECT_EQ(strip.vertices, expected);
    EXPECT_EQ(strip.colour, Point(1, 0, 0, 1));
}

TEST(DebugShapes, ADeepBoxIsTwoOutlinesJoinedAtTheCorners) {
    RecordingPainter painter;
    Box(Point(0, 0, 0), 2, 2, 1.0f, Point(0, 1, 0, 1)).draw(painter);
    ASSERT_EQ(painter.strokes.size(), 3u);
    // Depth 1 is split around z = 0, so the outlines lie at -0.5 and +0.5, both shifted by the
    // same 0.001. The lower one is drawn first.
    EXPECT_FLOAT_EQ(painter.strokes[0].vertices[0].z, 0.001f - 0.5f);
    EXPECT_FLOAT_EQ(painter.strokes[1].vertices[0].z, 0.001f + 0.5f);
    const auto& edges = painter.strokes[2];
    EXPECT_EQ(edges.kind, "lines");
    ASSERT_EQ(edges.vertices.size(), 8u);
    // The vertices come in pairs, one edge each: the even one on the lower outline, the odd one
    // straight above it, one depth further along z.
    for (std::size_t i = 0; i < 8; i += 2) {
        EXPECT_EQ(edges.vertices[i].x, edges.vertices[i + 1].x);
        EXPECT_EQ(edges.vertices[i].y, edges.vertices[i + 1].y);
        EXPECT_FLOAT_EQ(edges.vertices[i + 1].z - edges.vertices[i].z, 1.0f);
    }
}

TEST(DebugShapes, LinesAndDotsDrawTheirPoints) {
    RecordingPainter painter;
    Line(Point(0, 0, 0), Point(1, 2, 3), Point(0, 0, 1, 1)).draw(painter);
    Dot(Point(5, 6, 7), Point(0, 0, 255, 255)).draw(painter);
    ASSERT_EQ(painter.strokes.size(), 2u);
    EXPECT_EQ(painter.strokes[0].kind, "lines");
    EXPECT_EQ(painter.strokes[0].vertices, (std::vector<Point>{{0, 0, 0}, {1, 2, 3}}));
    EXPECT_EQ(painter.strokes[1].kind, "point");
    EXPECT_EQ(painter.strokes[1].vertices[0], Point(5, 6, 7));
}

TEST(DebugQueue, QueuesOnlyWhileDebugDrawingIsOnAndDrawsInOrder) {
    DebugQueue queue;
    // A new queue has debug drawing off, so this line is dropped and does not turn up later when
    // drawing is switched on.
    queue.line(Point(0, 0), Point(1, 1), Point(1, 1, 1, 1));
    EXPECT_TRUE(queue.debugShapes.empty());
    queue.debugDraw = true;
    queue.dot(Point(1, 0), Point(1, 1, 1, 1));
    // Depth 0 makes this box a single strip. A deep box would add three strokes and upset the
    // count below.
    queue.box(1, 1, 0, Point(0, 0), Point(1, 1, 1, 1));
    queue.line(Point(0, 0), Point(1, 1), Point(1, 1, 1, 1));
    RecordingPainter painter;
    queue.drawAndClear(&painter);
    ASSERT_EQ(painter.strokes.size(), 3u);
    EXPECT_EQ(painter.strokes[0].kind, "point");
    EXPECT_EQ(painter.strokes[1].kind, "strip");
    EXPECT_EQ(painter.strokes[2].kind, "lines");
    EXPECT_TRUE(queue.debugShapes.empty());
}

TEST(DebugQueue, ShapesAreDiscardedEveryFrameAlsoWhenDrawingIsOff) {
    DebugQueue queue;
    queue.debugDraw = true;
    queue.dot(Point(1, 0), Point(1, 1, 1, 1));
    // Switched off after queueing, so that a shape is waiting when drawAndClear runs: it must be
    // thrown away undrawn, or it would appear once drawing is on again.
    queue.debugDraw = false;
    RecordingPainter painter;
    queue.drawAndClear(&painter);
    EXPECT_TRUE(painter.strokes.empty());
    EXPECT_TRUE(queue.debugShapes.empty());
}

class DebugMessages : public GraphicsWorld {
protected:
    void send(const char* function, std::optional<bool> argument = std::nullopt) {
        Dispatch message(function, "test");
        // This asks whether an argument was given, not what it is, so send(name, false) still adds
        // a false to the message.
        if (argument) message.addBool(*argument);
        message.addTarget(SystemNames::graphicsManager);
        message.send();
        world.step();
    }
    bool debugDraw() const { return debugQueue().debugDraw; }
};

TEST_F(DebugMessages, SwitchSetsAndToggleInverts) {
    send(GraphicsMessages::switchDebugDraw, true);
    EXPECT_TRUE(debugDraw());
    send(GraphicsMessages::toggleDebugDraw);
    EXPECT_FALSE(debugDraw());
    send(GraphicsMessages::toggleDebugDraw);
    EXPECT_TRUE(debugDraw()); // twice restores
    send(GraphicsMessages::switchDebugDraw, false);
    EXPECT_FALSE(debugDraw());
    // The flag is off at this point, so a handler that toggled or switched on for an unknown name
    // would be noticed.
    send("somethingElse");
    EXPECT_FALSE(debugDraw());
}

TEST_F(DebugMessages, TheManagerServicesQueueIntoTheSharedQueue) {
    // SetUp has reset the graphics state, so drawing is off and this dot is dropped. That is why
    // three shapes, not four, are counted at the end.
    renderer.debugDot(Point(0, 0), Point(1, 1, 1, 1));
    EXPECT_TRUE(debugQueue().debugShapes.empty());
    send(GraphicsMessages::switchDebugDraw, true);
    renderer.debugLine(Point(0, 0), Point(1, 0), Point(1, 1, 1, 1));
    renderer.debugBox(1, 2, 3, Point(0, 0), Point(1, 1, 1, 1));
    renderer.debugDot(Point(0, 0), Point(1, 1, 1, 1));
    EXPECT_EQ(debugQueue().debugShapes.size(), 3u);
}

} // namespace
