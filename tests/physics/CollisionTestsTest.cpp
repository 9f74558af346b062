// The four pair tests as pure functions over tables of placements: contact or not, and the fields each
// test fills. The models here have no owner (never ghosts); the ghost flag is checked with real bodies.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "PhysicsWorld.h"
#include "physics/CollisionTests.h"
#include "physics/Contact.h"

namespace {

// Absolute tolerance for coordinates that a test has to compute, such as a crossing point. Names,
// flags and normals are compared exactly instead.
constexpr float eps = 1e-5f;
// Positions carry w 1 and directions w 0. Several checks compare all four components, so the
// difference matters in the tables too.
const Point origin{0, 0, 0, 1};

// Leaves w out, so a caller that cares about it checks it separately and exactly. The text in what
// is printed on failure and identifies the row.
void expectNear(const Point& actual, const Point& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
    EXPECT_NEAR(actual.z, expected.z, eps) << what;
}

// A record filled with values no test writes, to see that a miss leaves it untouched.
Contact sentinel() {
    // The hit flag keeps its default here, and expectUntouched relies on that default being false.
    Contact c;
    c.selfName = "untouched";
    c.point = {9, 9, 9, 9};
    c.normal = {7, 7, 7, 7};
    c.timeOfImpact = 42;
    return c;
}

// Makes sense only for a record that came from sentinel(), whose values it repeats: change one and
// the other must follow. Exact comparison works because 9, 7 and 42 have exact float and double
// forms.
void expectUntouched(const Contact& c) {
    EXPECT_FALSE(c.hit);
    EXPECT_EQ(c.selfName, "untouched");
    EXPECT_EQ(c.point, (Point{9, 9, 9, 9}));
    EXPECT_EQ(c.normal, (Point{7, 7, 7, 7}));
    EXPECT_EQ(c.timeOfImpact, 42);
}

// Sizes are full extents, not half extents, and come as width, height, depth. The offset is the
// model's own position, which the pair tests add to the body position passed beside it. The
// returned pointer owns the box, so it must outlive the call that takes the box by reference.
std::unique_ptr<BoundingBox> makeBox(float width, float height, float depth, Point offset = {0, 0, 0, 1}) {
    auto box = std::make_unique<BoundingBox>(nullptr);
    box->width = width;
    box->height = height;
    box->depth = depth;
    box->position = offset;
    return box;
}

// Rows print and are named by their description.
template <typename Row> std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    // Googletest accepts only letters, digits and underscores in a case name and needs each name
    // in a suite to be unique. "exactly edge to edge" becomes exactly_edge_to_edge, so two
    // descriptions in one table must not differ in punctuation alone.
    std::string name;
    // The cast in the body matters because isalnum is undefined for a negative char, which a
    // non-ASCII description could contain where char is signed.
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// ---- box-box ----

struct BoxBoxRow {
    // Serves as the case name and as the printed value, so it must be unique within its table.
    const char* name;
    float size[3];  // first box width, height, depth
    float other[3]; // second box
    // With the second body at the origin, the sign of a coordinate here is also the sign expected
    // in the normal along that axis.
    Point firstAt;  // first body position (second body at the origin)
    bool hit;
    Point normal; // expected when hit
};

const BoxBoxRow boxBoxRows[] = {
    {"within tolerance on x", {1, 1, 1}, {1, 1, 1}, {1.00005f, 0, 0, 1}, true, {1, 0, 0, 0}},
    {"just beyond tolerance on x", {1, 1, 1}, {1, 1, 1}, {1.0002f, 0, 0, 1}, false, {}},
    {"exactly edge to edge", {1, 1, 1}, {1, 1, 1}, {0, -1, 0, 1}, true, {0, -1, 0, 0}},
    {"x and y tie: x wins", {1, 1, 1}, {1, 1, 1}, {0.9f, 0.9f, 0, 1}, true, {1, 0, 0, 0}},
    {"y and z tie: y wins", {1, 1, 1}, {1, 1, 1}, {0, 0.9f, 0.9f, 1}, true, {0, 1, 0, 0}},
    {"identical centres: +x", {1, 1, 1}, {1, 1, 1}, {0, 0, 0, 1}, true, {1, 0, 0, 0}},
    {"negative side gives negative normal", {1, 1, 1}, {1, 1, 1}, {-0.9f, 0.5f, 0, 1}, true, {-1, 0, 0, 0}},
    {"least overlap on y", {1, 1, 1}, {1, 1, 1}, {0.2f, -0.95f, 0, 1}, true, {0, -1, 0, 0}},
    {"least overlap on z", {1, 1, 1}, {1, 1, 1}, {0, 0, 0.99f, 1}, true, {0, 0, 1, 0}},
    {"wide box reaches further", {2, 1, 1}, {1, 1, 1}, {1.5f, 0, 0, 1}, true, {1, 0, 0, 0}},
    {"wide box out of reach", {2, 1, 1}, {1, 1, 1}, {1.6f, 0, 0, 1}, false, {}},
    {"separated on y only", {1, 1, 1}, {1, 1, 1}, {0, 1.5f, 0, 1}, false, {}},
    {"separated on z only", {1, 1, 1}, {1, 1, 1}, {0, 0, 1.5f, 1}, false, {}},
    {"flat boxes within 0.0001 in z", {1, 1, 0}, {1, 1, 0}, {0.3f, 0, 0.00005f, 1}, true, {0, 0, 1, 0}},
    {"flat boxes 0.0002 apart in z", {1, 1, 0}, {1, 1, 0}, {0.3f, 0, 0.0002f, 1}, false, {}},
    {"flat boxes at the same z", {1, 1, 0}, {1, 1, 0}, {0.3f, 0.1f, 0, 1}, true, {0, 0, 1, 0}},
};

class BoxBoxTest : public ::testing::TestWithParam<BoxBoxRow> {};

TEST_P(BoxBoxTest, ContactAndNormal) {
    const BoxBoxRow& row = GetParam();
    const auto first = makeBox(row.size[0], row.size[1], row.size[2]);
    const auto second = makeBox(row.other[0], row.other[1], row.other[2]);
    // Starting from the sentinel serves both outcomes: a miss must leave its values alone, and a
    // hit must replace those that are checked below.
    Contact c = sentinel();
    CollisionTests::boxBox(*first, row.firstAt, *second, origin, "a", "b", c);
    if (!row.hit) {
        expectUntouched(c);
        return;
    }
    ASSERT_TRUE(c.hit);
    EXPECT_FALSE(c.ghost);
    EXPECT_EQ(c.selfName, "a");
    EXPECT_EQ(c.otherName, "b");
    EXPECT_EQ(c.normal, row.normal);
    // The second body's normal is the exact negation, again a direction with w 0.
    EXPECT_EQ(c.otherNormal, (Point{-row.normal.x, -row.normal.y, -row.normal.z, 0}));
    // This test receives neither motion nor frame time and judges the boxes where they stand, so a
    // hit is at time 0 and the sentinel's 42 has to be overwritten.
    EXPECT_EQ(c.timeOfImpact, 0.0);
}

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of the row
// type. Without it a failing case would print the bytes of the struct.
void PrintTo(const BoxBoxRow& row, std::ostream* os) {
    *os << row.name;
}

// Without this line the rows would never run. A case is then called, for example,
// Rows/BoxBoxTest.ContactAndNormal/exactly_edge_to_edge, which is what a test filter has to match.
INSTANTIATE_TEST_SUITE_P(Rows, BoxBoxTest, ::testing::ValuesIn(boxBoxRows), rowName<BoxBoxRow>);

// The first centre is 0 + 2 from its model, the second 3 + 0 from its body: a distance of 1, just
// the reach of two unit boxes. Dropping either offset would leave the centres 3 or 2 apart and
// lose the contact. The normal points from the second box toward the first, hence -x.
TEST(BoxBox, OffsetsOfModelsAndBodiesBothCount) {
    const auto first = makeBox(1, 1, 1, {2, 0, 0, 1});
    const auto second = makeBox(1, 1, 1, {0, 0, 0, 1});
    Contact c;
    CollisionTests::boxBox(*first, origin, *second, {3.0f, 0, 0, 1}, "a", "b", c); // centres 2 and 3
    ASSERT_TRUE(c.hit);
    EXPECT_EQ(c.normal, (Point{-1, 0, 0, 0}));
}

// ---- box-plane ----

struct BoxPlaneRow {
    const char* name;
    float size[3]; // box width, height, depth
    Point boxAt;
    // Need not have length 1. With {0, 2, 0} the centre's distance and the box's reach along the
    // normal grow by the same factor, so the verdict stays the same.
    Point normal;
    // Position of the plane's body. The plane model's own position keeps its default in every row.
    Point planeAt;
    Point motion; // box body's motion, units per second
    // Upper limit for a swept contact: a box that would arrive later than this is a miss.
    double frameSeconds;
    bool hit;
    // Seconds from the start of the frame, read only when a hit is expected. It can be slightly
    // negative for a box that is just leaving the plane.
    double timeOfImpact;
};

const Point up{0, 1, 0, 0};
const Point still{0, 0, 0, 0};

// Most moving rows start at height 0.6 with half height 0.5, so the gap is 0.1. At speed -10 it
// closes after 0.01 s, inside the 0.016 s frame; at -1 it would need 0.1 s and misses. At -5 it
// needs 0.02 s, which a frame of 0.02 includes and one of 0.019 does not. Moving away at 10 gives
// -0.01 s, a miss, but at 2000 it gives -0.00005 s, which is close enough to 0 to count. Overlap
// at the start is a hit at time 0 whatever side the centre is on.
const BoxPlaneRow boxPlaneRows[] = {
    {"resting exactly on the plane", {1, 1, 1}, {0, 0.5f, 0, 1}, up, origin, still, 0.016, true, 0},
    {"overlapping the plane", {1, 1, 1}, {0, 0.2f, 0, 1}, up, origin, still, 0.016, true, 0},
    {"behind the plane but overlapping", {1, 1, 1}, {0, -0.3f, 0, 1}, up, origin, still, 0.016, true, 0},
    {"above and at rest", {1, 1, 1}, {0, 0.6f, 0, 1}, up, origin, still, 0.016, false, 0},
    {"moving along the plane, outside",
     {1, 1, 1},
     {0, 0.6f, 0, 1},
     up,
     origin,
     {3, 0, 0, 0},
     0.016,
     false,
     0},
    {"reaches the plane within the frame",
     {1, 1, 1},
     {0, 0.6f, 0, 1},
     up,
     origin,
     {0, -10, 0, 0},
     0.016,
     true,
     0.01},
    {"too slow to reach it this frame",
     {1, 1, 1},
     {0, 0.6f, 0, 1},
     up,
     origin,
     {0, -1, 0, 0},
     0.016,
     false,
     0},
    {"moving away", {1, 1, 1}, {0, 0.6f, 0, 1}, up, origin, {0, 10, 0, 0}, 0.016, false, 0},
    {"moving away, within the tolerance",
     {1, 1, 1},
     {0, 0.6f, 0, 1},
     up,
     origin,
     {0, 2000, 0, 0},
     0.016,
     true,
     -0.00005},
    {"reaching at the very end of the frame",
     {1, 1, 1},
     {0, 0.6f, 0, 1},
     up,
     origin,
     {0, -5, 0, 0},
     0.02,
     true,
     0.02},
    {"reaching just after the frame", {1, 1, 1}, {0, 0.6f, 0, 1}, up, origin, {0, -5, 0, 0}, 0.019, false, 0},
    // A motion whose components sum to 0 counts as standing still: no swept contact.
    {"diagonal motion summing to zero",
     {1, 1, 1},
     {0, 0.6f, 0, 1},
     up,
     origin,
     {10, -10, 0, 0},
     0.016,
     false,
     0},
    {"plane offset by its body", {1, 1, 1}, {0, 3.5f, 0, 1}, up, {0, 3, 0, 1}, still, 0.016, true, 0},
    {"depth counts along a z normal",
     {1, 1, 2},
     {0, 0, 0.9f, 1},
     {0, 0, 1, 0},
     origin,
     still,
     0.016,
     true,
     0},
    {"width counts along an x normal",
     {3, 1, 1},
     {1.4f, 0, 0, 1},
     {1, 0, 0, 0},
     origin,
     still,
     0.016,
     true,
     0},
    {"normal longer than 1 is scale-free",
     {1, 1, 1},
     {0, 0.5f, 0, 1},
     {0, 2, 0, 0},
     origin,
     still,
     0.016,
     true,
     0},
    // Every point lies on a plane of normal 0 (0 . X = 0 . p), so every box touches it.
    {"a zero normal touches every box", {1, 1, 1}, {4, 5, 6, 1}, {0, 0, 0, 0}, origin, still, 0.016, true, 0},
};

class BoxPlaneTest : public ::testing::TestWithParam<BoxPlaneRow> {};

TEST_P(BoxPlaneTest, ContactAndTimeOfImpact) {
    const BoxPlaneRow& row = GetParam();
    const auto box = makeBox(row.size[0], row.size[1], row.size[2]);
    Plane plane(nullptr);
    // Set directly and not normalised, so the rows with a long or a zero normal reach the test as
    // written.
    plane.normal = row.normal;
    Contact c = sentinel();
    CollisionTests::boxPlane(*box, row.boxAt, plane, row.planeAt, "box", "plane", row.motion,
                             row.frameSeconds, c);
    if (!row.hit) {
        expectUntouched(c);
        return;
    }
    ASSERT_TRUE(c.hit);
    EXPECT_EQ(c.selfName, "box");
    EXPECT_EQ(c.otherName, "plane");
    // The reported normal is the stored one, length included: the row with {0, 2, 0, 0} expects
    // that same vector back.
    EXPECT_EQ(c.normal, (Point{row.normal.x, row.normal.y, row.normal.z, 0}));
    EXPECT_EQ(c.otherNormal, (Point{-row.normal.x, -row.normal.y, -row.normal.z, 0}));
    // Sizes and positions are floats, so 0.6f - 0.5f is not exactly 0.1 and the time needs some
    // slack. The slack is still small enough to tell -0.00005 from 0.
    EXPECT_NEAR(c.timeOfImpact, row.timeOfImpact, 1e-6);
}

void PrintTo(const BoxPlaneRow& row, std::ostream* os) {
    *os << row.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, BoxPlaneTest, ::testing::ValuesIn(boxPlaneRows), rowName<BoxPlaneRow>);

// ---- plane-line ----

struct PlaneLineRow {
    const char* name;
    Point lineAt; // line body position
    Point offset; // line model position
    // Relative to the line's body and model, with w 0. The end in the world is the point plus
    // lineAt plus offset.
    Point point1, point2;
    bool hit;
    // The expected crossing in world coordinates, with w 1.
    Point point;
};

// Both ends belong to the line, so touching the plane with just one of them is a hit. A line
// parallel to the plane misses even when it lies in it, because there is no single crossing to
// report, and a line of no length has no direction and misses as well. In the last row the ends
// land at (1, 1, 0) and (1, -1, 0), which puts the crossing at (1, 0, 0).
const PlaneLineRow planeLineRows[] = {
    {"crossing the floor", origin, origin, {0.5f, 1, 0, 0}, {0.5f, -1, 0, 0}, true, {0.5f, 0, 0, 1}},
    {"ending exactly on the plane", origin, origin, {0, 1, 0, 0}, {0, 0, 0, 0}, true, {0, 0, 0, 1}},
    {"starting exactly on the plane", origin, origin, {2, 0, 0, 0}, {2, 3, 0, 0}, true, {2, 0, 0, 1}},
    {"falling short of it", origin, origin, {0, 2, 0, 0}, {0, 1, 0, 0}, false, {}},
    {"parallel above it", origin, origin, {1, 1, 0, 0}, {-1, 1, 0, 0}, false, {}},
    {"lying in the plane", origin, origin, {1, 0, 0, 0}, {-1, 0, 0, 0}, false, {}},
    {"a single point on the plane", origin, origin, {1, 0, 0, 0}, {1, 0, 0, 0}, false, {}},
    {"placed by body and model offsets",
     {0, 5, 0, 1},
     {1, -3, 0, 1},
     {0, -1, 0, 0},
     {0, -3, 0, 0},
     true,
     {1, 0, 0, 1}},
};

class PlaneLineTest : public ::testing::TestWithParam<PlaneLineRow> {};

TEST_P(PlaneLineTest, ContactAndPoint) {
    const PlaneLineRow& row = GetParam();
    Plane plane(nullptr);
    // The plane is the same in every row: through the origin, facing up. Only the world heights of
    // the two ends decide the outcome.
    plane.normal = up;
    PhysLine line(nullptr);
    line.position = row.offset;
    line.point1 = row.point1;
    line.point2 = row.point2;
    Contact c = sentinel();
    CollisionTests::planeLine(plane, origin, line, row.lineAt, "plane", "line", c);
    if (!row.hit) {
        expectUntouched(c);
        return;
    }
    ASSERT_TRUE(c.hit);
    EXPECT_EQ(c.selfName, "plane");
    EXPECT_EQ(c.otherName, "line");
    expectNear(c.point, row.point, row.name);
    // The ends carry w 0 in the table, yet the crossing must come out as a position.
    EXPECT_EQ(c.point.w, 1.0f);
    EXPECT_EQ(c.normal, (Point{0, -1, 0, 0})); // the plane's own record: -n
    // The line's side gets the plane's normal unchanged, the opposite of the sign in the plane's
    // own record.
    EXPECT_EQ(c.otherNormal, up);
}

void PrintTo(const PlaneLineRow& row, std::ostream* os) {
    *os << row.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, PlaneLineTest, ::testing::ValuesIn(planeLineRows), rowName<PlaneLineRow>);

// ---- box-line ----

struct BoxLineRow {
    const char* name;
    float size[3];
    Point boxAt;
    Point point1, point2; // line body at the origin, model at its origin
    bool hit;
    // The start of the line if that lies inside the box, otherwise the face crossing with the
    // greatest z.
    Point point;
};

// The slanted line meets x = -0.5 after 1.5 of its 4 units in x, at z = 1 - 2 * 0.375 = 0.25, and
// leaves at z = -0.25, so the first crossing is nearer the viewer. The greatest z wins in either
// direction of travel, which is why a line going up z reports the face it leaves by. Running along
// a face, passing through a corner or being a single point on a face is no contact. A flat box can
// be hit through its face but not along its own plane.
const BoxLineRow boxLineRows[] = {
    {"starting inside and leaving", {1, 1, 1}, origin, {0.1f, 0, 0, 0}, {5, 0, 0, 0}, true, {0.1f, 0, 0, 1}},
    {"straight down z: the near face", {1, 1, 1}, origin, {0, 0, 5, 0}, {0, 0, -5, 0}, true, {0, 0, 0.5f, 1}},
    {"straight up z: still the near face",
     {1, 1, 1},
     origin,
     {0, 0, -5, 0},
     {0, 0, 5, 0},
     true,
     {0, 0, 0.5f, 1}},
    // Below z = 0 the nearest face is still the one reported, so the pointer tells boxes apart there too.
    {"box entirely below z = 0",
     {1, 1, 1},
     {0, 0, -5, 1},
     {0, 0, 5, 0},
     {0, 0, -10, 0},
     true,
     {0, 0, -4.5f, 1}},
    {"along x: equal z keeps the first face",
     {1, 1, 1},
     origin,
     {-2, 0, 0, 0},
     {2, 0, 0, 0},
     true,
     {-0.5f, 0, 0, 1}},
    {"slanted: the crossing nearest the viewer",
     {1, 1, 1},
     origin,
     {-2, 0, 1, 0},
     {2, 0, -1, 0},
     true,
     {-0.5f, 0, 0.25f, 1}},
    {"both ends left of the box", {1, 1, 1}, origin, {-3, 0, 0, 0}, {-1, 0, 0, 0}, false, {}},
    {"both ends above the box", {1, 1, 1}, origin, {-2, 0.7f, 0, 0}, {2, 0.7f, 0, 0}, false, {}},
    {"grazing a face exactly", {1, 1, 1}, origin, {-2, 0.5f, 0, 0}, {2, 0.5f, 0, 0}, false, {}},
    {"touching a corner only", {1, 1, 1}, origin, {-2, 1, 0, 0}, {1, -2, 0, 0}, false, {}},
    {"a single point inside",
     {1, 1, 1},
     origin,
     {0.1f, 0.2f, 0.3f, 0},
     {0.1f, 0.2f, 0.3f, 0},
     true,
     {0.1f, 0.2f, 0.3f, 1}},
    {"a single point outside", {1, 1, 1}, origin, {0.1f, 2, 0, 0}, {0.1f, 2, 0, 0}, false, {}},
    {"a single point on a face", {1, 1, 1}, origin, {0.5f, 0, 0, 0}, {0.5f, 0, 0, 0}, false, {}},
    {"a flat box crossed along z",
     {1, 1, 0},
     {0, 0, -2, 1},
     {0.2f, 0.1f, 5, 0},
     {0.2f, 0.1f, -5, 0},
     true,
     {0.2f, 0.1f, -2, 1}},
    {"a flat box above z = 0 crossed along z",
     {1, 1, 0},
     {0, 0, 2, 1},
     {0.2f, 0.1f, 5, 0},
     {0.2f, 0.1f, -5, 0},
     true,
     {0.2f, 0.1f, 2, 1}},
    {"a flat box missed beside it",
     {1, 1, 0},
     {0, 0, -2, 1},
     {0.7f, 0.1f, 5, 0},
     {0.7f, 0.1f, -5, 0},
     false,
     {}},
    {"a flat box crossed along x", {1, 1, 0}, {0, 0, -2, 1}, {-2, 0, -2, 0}, {2, 0, -2, 0}, false, {}},
};

class BoxLineTest : public ::testing::TestWithParam<BoxLineRow> {};

TEST_P(BoxLineTest, ContactAndPoint) {
    const BoxLineRow& row = GetParam();
    const auto box = makeBox(row.size[0], row.size[1], row.size[2]);
    // The line model keeps its default position, so the row's points are already world coordinates
    // here.
    PhysLine line(nullptr);
    line.point1 = row.point1;
    line.point2 = row.point2;
    Contact c = sentinel();
    CollisionTests::boxLine(*box, row.boxAt, line, origin, "box", "line", c);
    if (!row.hit) {
        expectUntouched(c);
        return;
    }
    ASSERT_TRUE(c.hit);
    EXPECT_EQ(c.selfName, "box");
    EXPECT_EQ(c.otherName, "line");
    expectNear(c.point, row.point, row.name);
    EXPECT_EQ(c.point.w, 1.0f);
    EXPECT_EQ(c.timeOfImpact, 0.0);
    // Picking contacts carry no direction, so they never block movement.
    EXPECT_EQ(c.normal, (Point{0, 0, 0, 1}));
    // Zero in x, y and z on both sides. The sentinel put sevens into the first normal, so the test
    // has to write this value and cannot just leave the field alone.
    EXPECT_EQ(c.otherNormal, (Point{0, 0, 0, 1}));
}

void PrintTo(const BoxLineRow& row, std::ostream* os) {
    *os << row.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, BoxLineTest, ::testing::ValuesIn(boxLineRows), rowName<BoxLineRow>);

// The two normals are deliberately not opposites: if mirror() negated them instead of swapping
// them, the result would differ. The flags, the point and the time get values other than the
// defaults, so one that was not copied would show up.
TEST(Contact, MirrorSwapsNamesAndNormalsOnly) {
    Contact c;
    c.hit = true;
    c.ghost = true;
    c.selfName = "a";
    c.otherName = "b";
    c.point = {1, 2, 3, 1};
    c.timeOfImpact = 0.25;
    c.normal = {1, 0, 0, 0};
    c.otherNormal = {0, 1, 0, 0};
    const Contact m = c.mirror();
    EXPECT_EQ(m.selfName, "b");
    EXPECT_EQ(m.otherName, "a");
    EXPECT_EQ(m.normal, c.otherNormal);
    EXPECT_EQ(m.otherNormal, c.normal);
    EXPECT_TRUE(m.hit);
    EXPECT_TRUE(m.ghost);
    EXPECT_EQ(m.point, c.point);
    EXPECT_EQ(m.timeOfImpact, 0.25);
}

// The ghost flag comes from the models' owners: either one being a ghost marks the contact.
class PairGhostTest : public PhysicsWorld {};

TEST_F(PairGhostTest, EitherOwnerMakesTheContactAGhost) {
    const struct {
        bool firstGhost, secondGhost, expected;
    } rows[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const auto& row : rows) {
        // Fresh bodies for each row. They own the models added below, so the references are good
        // only until the end of this pass.
        PhysicsC first, second;
        first.ghost = row.firstGhost;
        second.ghost = row.secondGhost;
        BoundingBox& a = addBox(first, 1, 1, 1);
        BoundingBox& b = addBox(second, 1, 1, 1);
        Plane& plane = addPlane(second, up);
        // One line serves two tests: at x 0.1 and z 0.2 it runs through the unit box at the origin
        // and also crosses the plane y = 0.
        PhysLine& line = addLine(second, {0.1f, 2, 0.2f, 0}, {0.1f, -2, 0.2f, 0});
        Contact boxes, boxPlane, boxLine, planeLine;
        CollisionTests::boxBox(a, origin, b, origin, "a", "b", boxes);
        CollisionTests::boxPlane(a, origin, plane, origin, "a", "b", still, 0.016, boxPlane);
        CollisionTests::boxLine(a, origin, line, origin, "a", "b", boxLine);
        // The plane added earlier belongs to the second body, as the line does. This test needs a
        // plane of the first body, or the first owner's flag would play no part in it.
        Plane& ownPlane = addPlane(first, up);
        CollisionTests::planeLine(ownPlane, origin, line, origin, "a", "b", planeLine);
        for (const Contact* c : {&boxes, &boxPlane, &boxLine, &planeLine}) {
            // A miss leaves the ghost flag unwritten, so the comparison after this means something
            // only for a hit.
            ASSERT_TRUE(c->hit);
            EXPECT_EQ(c->ghost, row.expected) << row.firstGhost << row.secondGhost;
        }
    }
}

} // namespace
