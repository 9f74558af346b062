#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PointerWorld.h"
#include "input/InputEvents.h"
#include "physics/Plane.h"

namespace {

class PointerFollowerTest : public PointerWorld {
protected:
    void SetUp() override {
        PointerWorld::SetUp();
        follower = addPointer();
        ASSERT_TRUE(follower);
    }
    Point pointerPosition() { return transformOf(mouseEntity())->position; }

    std::shared_ptr<MouseFollowLogicC> follower;
};

// The picking ray from a known camera and mouse position: the pointer sits on the near plane under the
// mouse, the line reaches along 1000 times the camera-to-pointer vector, and the depth point is the
// world point under the mouse on the plane z = depth, already after the first update.
struct RayCase {
    const char* name;
    Point camera;
    float x, y; // window pixels
    float depth;
};
void PrintTo(const RayCase& row, std::ostream* out) {
    *out << row.name;
}

class PickingRay : public PointerFollowerTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(PickingRay, PointerRayAndDepthPointLieUnderTheMouse) {
    const RayCase& row = GetParam();
    addCamera(row.camera);
    follower->depth = row.depth;
    pointAt(row.x, row.y);
    follower->update();

    const Point nearPoint = worldUnderPixel(row.x, row.y, row.camera.z - nearPlaneDistance, row.camera);
    EXPECT_EQ(follower->screenPos.x, row.x);
    EXPECT_EQ(follower->screenPos.y, row.y);
    expectNear(pointerPosition(), nearPoint);
    EXPECT_EQ(pointerPosition().w, 1.0f);
    const Point expectedRay = (nearPoint - row.camera) * 1000.0f;
    expectNear(follower->rayVector, expectedRay, 1e-2f);
    EXPECT_EQ(follower->rayVector.w, 0.0f);
    ASSERT_NE(pickingLine(), nullptr);
    EXPECT_EQ(pickingLine()->point1, Point(0, 0, 0, 0));
    EXPECT_EQ(pickingLine()->point2, follower->rayVector);
    expectNear(follower->depthPoint, worldUnderPixel(row.x, row.y, row.depth, row.camera), 1e-3f);
    EXPECT_EQ(follower->depthPoint.w, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PickingRay,
                         ::testing::Values(RayCase{"Centre", {0, 0, 2}, 640, 400, -5},
                                           RayCase{"TopLeftCorner", {0, 0, 2}, 0, 0, -5},
                                           RayCase{"BottomRightCorner", {0, 0, 2}, 1280, 800, 0},
                                           RayCase{"CameraAwayFromTheOrigin", {3, -1, 5}, 960, 200, -2},
                                           RayCase{"JustBeyondTheNearPlane", {0, 0, 2}, 320, 600, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerFollowerTest, TheCentreOfTheViewLooksStraightDownTheCameraAxis) {
    addCamera(Point(3, -1, 5));
    pointAt(640, 400);
    follower->update();
    expectNear(follower->depthPoint, Point(3, -1, -5), 1e-4f);
}

// Drags read the depth point during the input step, before the mouse-moved listener runs: the update of
// the same frame must already give the point under the new mouse position.
TEST_F(PointerFollowerTest, TheDepthPointFollowsTheRayOfTheSameUpdate) {
    const Point camera(0, 0, 2);
    addCamera(camera);
    pointAt(100, 100);
    follower->update();
    pointAt(1100, 700);
    follower->update();
    expectNear(follower->depthPoint, worldUnderPixel(1100, 700, -5, camera), 1e-3f);
}

TEST_F(PointerFollowerTest, TheListenerFollowsTheMouseWhenItMoves) {
    auto inputC = mouseEntity()->getComponent<InputC>(ComponentTypes::input);
    ASSERT_EQ(inputC->pending().size(), 1u);
    const InputListener& listener = *inputC->pending().begin()->second;
    ASSERT_EQ(listener.events.size(), 1u);
    EXPECT_NE(dynamic_cast<const MouseMovedEvent*>(listener.events.front().get()), nullptr);

    const Point camera(0, 0, 2);
    addCamera(camera);
    pointAt(200, 300);
    listener.fire();
    expectNear(pointerPosition(), worldUnderPixel(200, 300, camera.z - nearPlaneDistance, camera));

    follower->initialize(); // initialized again: still one listener
    EXPECT_EQ(inputC->pending().size(), 1u);
}

TEST_F(PointerFollowerTest, TheInputSystemMovesThePointerEveryFrame) {
    const Point camera(0, 0, 2);
    addCamera(camera);
    pointAt(900, 100);
    frame();
    expectNear(pointerPosition(), worldUnderPixel(900, 100, camera.z - nearPlaneDistance, camera));
    expectNear(follower->depthPoint, worldUnderPixel(900, 100, -5, camera), 1e-3f);
}

// Without a view (no "thecamera", or a camera entity the renderer does not look through) the pointer
// stays where it is, no ray is set and the depth point keeps its value; only screenPos follows the mouse.
struct NoViewCase {
    const char* name;
    const char* cameraTemplate; // nullptr: no camera entity at all
};
void PrintTo(const NoViewCase& row, std::ostream* out) {
    *out << row.name;
}

class WithoutView : public PointerFollowerTest, public ::testing::WithParamInterface<NoViewCase> {};

TEST_P(WithoutView, NothingMovesAndNoRayIsSet) {
    if (const char* templateName = GetParam().cameraTemplate)
        world().spawnEntity(templateName, WellKnown::camera, "test");
    transformOf(mouseEntity())->position = Point(1, 2, 3);
    follower->depthPoint = Point(7, 8, 9);
    pointAt(100, 200);
    follower->update();
    follower->follow();

    EXPECT_EQ(follower->screenPos.x, 100.0f);
    EXPECT_EQ(follower->screenPos.y, 200.0f);
    EXPECT_EQ(pointerPosition(), Point(1, 2, 3));
    EXPECT_EQ(follower->rayDir, Point(0, 0, 0, 1));
    EXPECT_EQ(follower->rayVector, Point(0, 0, 0, 0));
    EXPECT_EQ(pickingLine()->point2, Point(0, 0, 0, 0));
    EXPECT_EQ(follower->pointAtDepth(-1), Point(0, 0, 0, 1));
    EXPECT_EQ(follower->depthPoint, Point(7, 8, 9));
}

INSTANTIATE_TEST_SUITE_P(Cases, WithoutView,
                         ::testing::Values(NoViewCase{"NoCameraEntity", nullptr},
                                           NoViewCase{"CameraEntityWithoutCamera", "staticE"}),
                         [](const auto& info) { return std::string(info.param.name); });

// pointAtDepth from a placed pointer along a given ray: where it meets the plane, and the rays that
// never do, which keep (and return) the last depth point.
struct DepthCase {
    const char* name;
    Point position;
    Point rayVector;
    float depth;
    bool meets;
    Point expected; // when it meets
};
void PrintTo(const DepthCase& row, std::ostream* out) {
    *out << row.name;
}

class PointAtDepth : public PointerFollowerTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(PointAtDepth, MeetsThePlaneOrKeepsTheLastPoint) {
    const DepthCase& row = GetParam();
    addCamera();
    transformOf(mouseEntity())->position = row.position;
    follower->rayVector = row.rayVector;
    const Point last(9, 8, 7);
    follower->depthPoint = last;

    const Point result = follower->pointAtDepth(row.depth);
    const Point expected = row.meets ? row.expected : last;
    expectNear(result, expected, 1e-5f);
    EXPECT_EQ(result.w, 1.0f);
    EXPECT_EQ(follower->depthPoint, result);
}

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, PointAtDepth,
    ::testing::Values(DepthCase{"AtTheEndOfTheRay", {1, 2, 3}, {2, 0, -4, 0}, -1, true, {3, 2, -1}},
                      DepthCase{"PartWay", {0, 0, 1.9f}, {10, -20, -100, 0}, 0.9f, true, {0.1f, -0.2f, 0.9f}},
                      DepthCase{"BeyondTheEnd", {0, 0, 0}, {1, 1, -1, 0}, -3, true, {3, 3, -3}},
                      DepthCase{"RayNotSetYet", {1, 2, 3}, {0, 0, 0, 0}, -5, false, {}},
                      DepthCase{"ParallelToThePlane", {1, 2, 3}, {5, 3, 0, 0}, -5, false, {}},
                      DepthCase{"CrossingOverflows", {0, 0, 0}, {1, 0, 1e-40f, 0}, 1e6f, false, {}},
                      DepthCase{"InfiniteRay", {0, 0, 0}, {inf, 0, -1, 0}, -1, false, {}},
                      DepthCase{"PositionNotANumber", {0, nan, 0}, {0, 0, -1, 0}, -1, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerFollowerTest, APointerWithoutTransformKeepsItsDepthPoint) {
    world().unloadLevel("test");
    auto placeless = addPointer("placelessMouseE");
    addCamera();
    placeless->rayVector = Point(0, 0, -1, 0);
    placeless->depthPoint = Point(4, 5, 6);
    EXPECT_EQ(placeless->pointAtDepth(-1), Point(4, 5, 6));
    pointAt(10, 10);
    placeless->update(); // the ray is aimed, but there is no position to cast it from
    EXPECT_LT(placeless->rayVector.z, 0.0f);
    EXPECT_EQ(placeless->depthPoint, Point(4, 5, 6));
}

// The entity under the pointer: the contact whose point is nearest the viewer (greatest z); the first of
// equals wins; a winner naming no entity gives nothing (the others are not consulted).
struct HoverCase {
    const char* name;
    std::vector<std::pair<std::string, float>> contacts; // other entity, contact point z
    std::string expected;                                // empty: nothing hovered
};
void PrintTo(const HoverCase& row, std::ostream* out) {
    *out << row.name;
}

class Hovering : public PointerFollowerTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(Hovering, PicksTheNearestContact) {
    for (const char* name : {"near", "mid", "far", "first", "second"})
        world().spawnEntity("staticE", name, "test");
    auto body = bodyOf(mouseEntity());
    for (const auto& [other, z] : GetParam().contacts) {
        Contact contact;
        contact.hit = true;
        contact.selfName = WellKnown::mouse;
        contact.otherName = other;
        contact.point = Point(0, 0, z);
        body->contacts.push_back(contact);
    }
    auto hovered = follower->hoveredEntity().lock();
    EXPECT_EQ(hovered ? hovered->name : std::string(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Hovering,
    ::testing::Values(HoverCase{"NoContacts", {}, ""}, HoverCase{"One", {{"far", -3}}, "far"},
                      HoverCase{"GreatestZ", {{"far", -3}, {"near", 1}, {"mid", 0}}, "near"},
                      HoverCase{"GreatestZLast", {{"far", -3}, {"mid", 0}, {"near", 0.5f}}, "near"},
                      HoverCase{"TieKeepsTheFirst", {{"first", 0.5f}, {"second", 0.5f}}, "first"},
                      HoverCase{"WinnerNamesNoEntity", {{"near", 1}, {"gone", 2}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerFollowerTest, APointerWithoutBodyHoversNothing) {
    world().unloadLevel("test");
    auto bodiless = addPointer("bodilessMouseE");
    addCamera();
    world().spawnEntity("staticE", "near", "test");
    pointAt(640, 400);
    bodiless->update(); // no line to aim, no crash
    EXPECT_TRUE(bodiless->hoveredEntity().expired());
}

// The whole loop: the input system aims the ray, the physics step finds what it crosses, and the next
// frame's hovered entity is the nearest crate under the pointer.
TEST_F(PointerFollowerTest, ThePhysicsStepFindsTheNearestCrateUnderThePointer) {
    const Point camera(0, 0, 2);
    addCamera(camera);
    addCrate("back", Point(0, 0, 0.5f));
    addCrate("front", Point(0, 0, 1.0f));
    addCrate("aside", Point(3, 0, 1.2f), Point(0.5f, 0.5f, 0.2f));
    pointAt(640, 400);
    frame();
    auto hovered = follower->hoveredEntity().lock();
    ASSERT_TRUE(hovered);
    EXPECT_EQ(hovered->name, "front");
    EXPECT_EQ(bodyOf(mouseEntity())->contacts.size(), 2u);

    const Point overAside = pixelOver(Point(3, 0, 1.2f), camera);
    pointAt(overAside.x, overAside.y);
    frame();
    hovered = follower->hoveredEntity().lock();
    ASSERT_TRUE(hovered);
    EXPECT_EQ(hovered->name, "aside");

    pointAt(1270, 10); // empty space
    frame();
    EXPECT_TRUE(follower->hoveredEntity().expired());
}

// The systems after the input system ask what the pointer is over before the physics step runs: the
// follower's own update already finds the contacts of the ray it aimed, on both sides of each contact.
TEST_F(PointerFollowerTest, TheUpdateFindsWhatTheNewRayCrossesBeforeThePhysicsStep) {
    const Point camera(0, 0, 2);
    addCamera(camera);
    auto left = addCrate("left", Point(-1, 0, 0.5f), Point(0.5f, 0.5f, 0.2f));
    auto right = addCrate("right", Point(1, 0, 0.5f), Point(0.5f, 0.5f, 0.2f));
    const Point overLeft = pixelOver(Point(-1, 0, 0.5f), camera);
    const Point overRight = pixelOver(Point(1, 0, 0.5f), camera);
    pointAt(overLeft.x, overLeft.y);
    frame();
    ASSERT_TRUE(bodyOf(left)->isTouching(WellKnown::mouse));

    struct Move {
        Point to;
        const char* hovered; // nullptr: nothing
    };
    for (const Move& move :
         {Move{overRight, "right"}, Move{Point(640, 40, 0), nullptr}, Move{overLeft, "left"}}) {
        pointAt(move.to.x, move.to.y);
        follower->update();
        auto hovered = follower->hoveredEntity().lock();
        EXPECT_EQ(hovered ? hovered->name : "nothing", move.hovered ? move.hovered : "nothing");
        for (const auto& crate : {left, right})
            EXPECT_EQ(bodyOf(crate)->isTouching(WellKnown::mouse), hovered == crate) << crate->name;
        EXPECT_EQ(bodyOf(mouseEntity())->contacts.size(), hovered ? 1u : 0u);
    }
}

TEST_F(PointerFollowerTest, SelectingAnEntityMakesItsZTheWorkingDepth) {
    auto crate = addCrate("crate", Point(1, 1, -2.5f));
    follower->takeWorkingDepthFrom(*crate);
    EXPECT_EQ(follower->depth, -2.5f);
    auto placeless = addCrate("placeless", Point(), Point(1, 1, 1), "placelessCrateE");
    follower->takeWorkingDepthFrom(*placeless);
    EXPECT_EQ(follower->depth, -2.5f);
}

// initialize makes the body's first model the picking line; a body that already starts with a line keeps
// all its models.
struct LineCase {
    const char* name;
    std::vector<int> before, after; // model kinds
};
void PrintTo(const LineCase& row, std::ostream* out) {
    *out << row.name;
}

class PickingLineSetUp : public PointerWorld, public ::testing::WithParamInterface<LineCase> {};

TEST_P(PickingLineSetUp, TheFirstModelBecomesTheLine) {
    auto mouse = world().createEntity("mouseE", WellKnown::mouse, "test");
    auto body = bodyOf(mouse);
    for (int kind : GetParam().before)
        body->addModelOfKind(kind);
    mouse->initializeComponents();
    std::vector<int> kinds;
    for (const auto& model : body->models)
        kinds.push_back(model->kind());
    EXPECT_EQ(kinds, GetParam().after);
    auto& line = static_cast<PhysLine&>(*body->models.front());
    EXPECT_EQ(line.point1, Point(0, 0, 0, 0));
    EXPECT_EQ(line.point2, Point(0, 0, 0, 0));
}

using namespace ModelKinds;
INSTANTIATE_TEST_SUITE_P(Cases, PickingLineSetUp,
                         ::testing::Values(LineCase{"NoModels", {}, {line}}, LineCase{"ABox", {box}, {line}},
                                           LineCase{"PlaneThenLine", {plane, line}, {line}},
                                           LineCase{"LineThenBox", {line, box}, {line, box}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerFollowerTest, APickingLineLostInTheEditorIsPutBack) {
    addCamera();
    auto body = bodyOf(mouseEntity());
    body->clearModels();
    body->addModelOfKind(ModelKinds::box);
    pointAt(640, 400);
    follower->update();
    ASSERT_EQ(body->models.size(), 1u);
    ASSERT_NE(pickingLine(), nullptr);
    EXPECT_EQ(pickingLine()->point2, follower->rayVector);
    EXPECT_LT(follower->rayVector.z, 0.0f);
}

} // namespace
