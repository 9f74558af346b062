// The body component on its own: defaults and the defaults file, its stored form across versions, the
// queries and commands other components use (also while asleep), and the editor's model commands.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "PhysicsWorld.h"
#include "io/TextReader.h"
#include "io/TextWriter.h"
#include "io/VirtualFile.h"
#include "io/VirtualReader.h"
#include "io/VirtualWriter.h"

namespace {

// Adds nothing to PhysicsWorld; it gives these tests a suite name of their own, apart from the
// versioned reads below.
class PhysicsCTest : public PhysicsWorld {};

// Fixes the built-in values that apply when no Config/PhysicsC.ini has been written. Other tests
// lean on them, above all on the mass of 50 when they work out accelerations.
TEST_F(PhysicsCTest, DefaultsWithoutTheDefaultsFile) {
    const PhysicsC body;
    EXPECT_TRUE(body.collidable);
    EXPECT_FALSE(body.ghost);
    EXPECT_TRUE(body.isStatic);
    EXPECT_EQ(body.mass, 50);
    EXPECT_EQ(body.damping, 2.5f);
    EXPECT_EQ(body.velocity, (Point{0, 0, 0, 0}));
    EXPECT_EQ(body.move, (Point{0, 0, 0, 0}));
    EXPECT_EQ(body.acceleration, (Point{0, 0, 0, 0}));
    EXPECT_EQ(body.reserved1, 0);
    EXPECT_EQ(body.reserved2, 0);
    EXPECT_TRUE(body.models.empty());
    EXPECT_FALSE(body.isSleeping());
    EXPECT_EQ(body.version(), 7u);
}

// The file has to exist before the body is constructed, because construction is what reads it. A
// box stores its height before its width, so "0 3 2 0.5 4 5 6 1" is kind 0, height 3, width 2,
// depth 0.5 and a centre of four values; the next 1 is ghost.
TEST_F(PhysicsCTest, DefaultsFileSuppliesEveryNewBodyAndEveryClone) {
    // collidable, isStatic, one box (2 x 3 x 0.5 at 4 5 6), ghost, reserved 7 and 8.
    writeFile("Config/PhysicsC.ini", "0 0 1 0 3 2 0.5 4 5 6 1 1 7 8");
    const PhysicsC body;
    EXPECT_FALSE(body.collidable);
    EXPECT_FALSE(body.isStatic);
    ASSERT_EQ(body.models.size(), 1u);
    const auto& box = static_cast<const BoundingBox&>(*body.models[0]);
    EXPECT_EQ(box.height, 3);
    EXPECT_EQ(box.width, 2);
    EXPECT_EQ(box.depth, 0.5f);
    EXPECT_EQ(box.owner, &body);
    EXPECT_TRUE(body.ghost);
    EXPECT_EQ(body.reserved1, 7);
    EXPECT_EQ(body.reserved2, 8);

    // A null owner is accepted here. The clone needs a box of its own whose owner points at the
    // clone, since a pointer to the first body would dangle once that body is gone.
    auto clone = std::static_pointer_cast<PhysicsC>(body.clone(nullptr));
    EXPECT_FALSE(clone->collidable);
    ASSERT_EQ(clone->models.size(), 1u);
    EXPECT_EQ(clone->models[0]->owner, clone.get());
}

// The text ends after collidable and isStatic. Running out of values is no error here: what the
// file does not reach keeps its built-in default.
TEST_F(PhysicsCTest, ShortDefaultsFileKeepsTheRemainingDefaults) {
    writeFile("Config/PhysicsC.ini", "0 0");
    const PhysicsC body;
    EXPECT_FALSE(body.collidable);
    EXPECT_FALSE(body.isStatic);
    EXPECT_TRUE(body.models.empty());
    EXPECT_FALSE(body.ghost);
    EXPECT_EQ(body.reserved1, 0);
}

// A clone is a fresh body with defaults, not a copy: the prototype's mass of 3 does not carry over
// and the clone has 50.
TEST_F(PhysicsCTest, CloneIsBoundToItsOwnerWithDefaults) {
    auto entity = world.createEntity("bareE", "crate", "test");
    auto& prototype = *entity->getComponent<PhysicsC>(ComponentTypes::physics);
    prototype.mass = 3;
    auto clone = std::static_pointer_cast<PhysicsC>(prototype.clone(entity));
    EXPECT_EQ(clone->getOwner(), entity);
    EXPECT_EQ(clone->mass, 50);
}

// What each stored version holds, read over a body whose fields are all set to something else first.
struct VersionRow {
    unsigned version;
    const char* text;
    bool collidable, isStatic, ghost;
    float reserved1, reserved2;
    // An empty list differs from {-1}: it means the stored count was 0 and the read cleared the
    // models that were there.
    std::vector<int> kinds; // the models after reading; {-1} means "the one model from before stays"
    // Both stay zero for the rows below version 7, whose texts hold no motion.
    Point velocity{0, 0, 0, 0}, lastMove{0, 0, 0, 0};
};

// The layout grows with the version. Version 0 holds just the two reserved values, 1 puts ghost
// before them, 2 adds the model list in front, 5 adds isStatic and 6 collidable ahead of that
// list, and 7 appends velocity and lastMove as three values each. Models change too: a box gains
// its depth in version 3, and a plane stores four corners in version 3 but not in 4. Thus "1 0 1 7
// 8" as version 5 is static, no models, ghost, 7 and 8, while collidable keeps its earlier false.
const VersionRow versionRows[] = {
    {0, "7 8", false, false, true, 7, 8, {-1}},
    {1, "0 7 8", false, false, false, 7, 8, {-1}},
    {2, "1 0 2 3 4 5 6 1 0 7 8", false, false, false, 7, 8, {ModelKinds::box}},
    {3,
     "2 0 2 3 0.5 4 5 6 1 2 0 0 0 1 1 1 1 1 2 2 2 2 3 3 3 3 4 4 4 4 0 1 0 0 1 7 8",
     false,
     false,
     true,
     7,
     8,
     {ModelKinds::box, ModelKinds::plane}},
    {4, "1 2 0 0 0 1 0 1 0 0 1 7 8", false, false, true, 7, 8, {ModelKinds::plane}},
    {5, "1 0 1 7 8", false, true, true, 7, 8, {}},
    {6, "1 1 1 3 0 0 0 1 0 0 0 0 1 1 1 0 1 7 8", true, true, true, 7, 8, {ModelKinds::line}},
    {7,
     "1 1 0 1 7 8 0.5 -9.5 0 1.5 0 -2",
     true,
     true,
     true,
     7,
     8,
     {},
     {0.5f, -9.5f, 0, 0},
     {1.5f, 0, -2, 0}},
    {8, "1 1 0 1 7 8", false, false, true, 1, 2, {-1}},
};

class PhysicsCVersionTest : public PhysicsWorld, public ::testing::WithParamInterface<VersionRow> {};

// Every preset differs from the constructor's default, so a field the version does not store can
// be told from one that was reset. Version 8, for example, must leave the reserved values at 1 and
// 2.
TEST_P(PhysicsCVersionTest, ReadsWhatThatVersionStored) {
    const VersionRow& row = GetParam();
    PhysicsC body;
    body.collidable = false;
    body.isStatic = false;
    body.ghost = true;
    body.reserved1 = 1;
    body.reserved2 = 2;
    const CollisionModel* before = body.addModelOfKind(ModelKinds::plane);

    // The 99 marks the end of the stored body. Reading it next shows that the read took exactly
    // its own values; one too many or too few would shift whatever follows in a level file.
    TextReader in = TextReader::fromText(std::string(row.text) + " 99");
    body.read(in, row.version);
    int next = 0;
    in.read(next);

    EXPECT_EQ(body.collidable, row.collidable);
    EXPECT_EQ(body.isStatic, row.isStatic);
    EXPECT_EQ(body.ghost, row.ghost);
    EXPECT_EQ(body.reserved1, row.reserved1);
    EXPECT_EQ(body.reserved2, row.reserved2);
    // Comparing the address proves that the old plane itself was kept, not replaced by another
    // model of the same kind.
    if (row.kinds == std::vector<int>{-1}) {
        ASSERT_EQ(body.models.size(), 1u);
        EXPECT_EQ(body.models[0].get(), before);
    } else {
        ASSERT_EQ(body.models.size(), row.kinds.size());
        for (std::size_t i = 0; i < row.kinds.size(); ++i) {
            EXPECT_EQ(body.models[i]->kind(), row.kinds[i]);
            EXPECT_EQ(body.models[i]->owner, &body);
        }
    }
    EXPECT_EQ(body.velocity, row.velocity);
    EXPECT_EQ(body.lastMove, row.lastMove);
    // A version above 7 reads nothing, so its first value is still there.
    EXPECT_EQ(next, row.version > 7 ? 1 : 99);
}

// GoogleTest finds this overload through the argument's namespace; without it a failing row would
// be printed as raw bytes.
void PrintTo(const VersionRow& row, std::ostream* os) {
    *os << "version " << row.version;
}

// The suffix must be unique within the suite, which holds as long as no two rows share a version.
INSTANTIATE_TEST_SUITE_P(Versions, PhysicsCVersionTest, ::testing::ValuesIn(versionRows),
                         [](const auto& info) { return "version" + std::to_string(info.param.version); });

// A version 2 box has two sizes and then its centre, so the missing depth becomes 1. In the
// version 3 plane, four values follow the kind, then the corners (all 1s, 2s, 3s, 4s), then the
// normal 0 1 0 0; corners[1] is therefore the group of 2s.
TEST_F(PhysicsCTest, Version2BoxesGetDepth1AndVersion3PlanesKeepTheirCorners) {
    PhysicsC v2;
    TextReader in2 = TextReader::fromText("1 0 2 3 4 5 6 1 0 0 0");
    v2.read(in2, 2);
    ASSERT_EQ(v2.models.size(), 1u);
    EXPECT_EQ(static_cast<const BoundingBox&>(*v2.models[0]).depth, 1);

    PhysicsC v3;
    TextReader in3 = TextReader::fromText("1 2 0 0 0 1 1 1 1 1 2 2 2 2 3 3 3 3 4 4 4 4 0 1 0 0 0 0 0");
    v3.read(in3, 3);
    ASSERT_EQ(v3.models.size(), 1u);
    const auto& plane = static_cast<const Plane&>(*v3.models[0]);
    EXPECT_EQ(plane.corners[1], (Point{2, 2, 2, 2}));
    EXPECT_EQ(plane.normal, (Point{0, 1, 0, 0}));
}

// The count of 3 covers entries, not resulting models: kind 1, a box, kind 1. A kind 1 entry has
// no data after its number, so the reader must go straight on to the next kind; taking more would
// misread the box and ghost.
TEST_F(PhysicsCTest, KindOneEntriesAreSkipped) {
    PhysicsC body;
    TextReader in = TextReader::fromText("1 1 3  1  0 1 1 1 0 0 0 1  1  0 0 0");
    body.read(in, 6);
    ASSERT_EQ(body.models.size(), 1u);
    EXPECT_EQ(body.models[0]->kind(), ModelKinds::box);
    EXPECT_FALSE(body.ghost);
    EXPECT_FALSE(in.failed());
}

// The count cannot be relied on as a size or as a promise of data. The second box has 2 and 3 but
// no depth, so it is dropped whole, the loop ends there, and ghost keeps its default false.
TEST_F(PhysicsCTest, DamagedModelListStopsAtTheFirstMissingValue) {
    PhysicsC body;
    // A count far larger than the file: one whole box, one box cut short, then the end.
    TextReader in = TextReader::fromText("1 1 4000000000 0 1 1 1 0 0 0 1 0 2 3");
    body.read(in, 6);
    ASSERT_EQ(body.models.size(), 1u);
    EXPECT_TRUE(in.failed());
    EXPECT_FALSE(body.ghost);
}

// Read in order: collidable 1, isStatic 0, two models, the box (height 3 before width 2), the
// plane as kind 2 with its point 0 0 0 1 and normal 1 0 0 0, ghost 1, reserved 7 and 0, then x, y,
// z of velocity and of lastMove. The fourth component of both motions is not stored. A changed
// order here needs a new version number, or existing files would be misread.
TEST_F(PhysicsCTest, WritesTheCurrentLayout) {
    PhysicsC body;
    body.isStatic = false;
    addBox(body, 2, 3, 0.5f, {4, 5, 6, 1});
    body.addModelOfKind(ModelKinds::plane);
    body.ghost = true;
    body.reserved1 = 7;
    body.velocity = {0, -4.5f, 0, 0};
    body.lastMove = {2, 0, 0.25f, 0};
    TextWriter out;
    body.write(out);
    EXPECT_EQ(out.text(), "1 0 2 0 3 2 0.5 4 5 6 1 2 0 0 0 1 1 0 0 0 1 7 0 0 -4.5 0 2 0 0.25 ");
}

// Both bodies are written as text and the texts compared, which covers all stored fields and
// models at once. The owner needs its own check because it is not part of the stored form.
TEST_F(PhysicsCTest, SnapshotRoundTripKeepsEveryStoredField) {
    PhysicsC body;
    body.collidable = false;
    body.isStatic = false;
    addBox(body, 0.125f, 3.75f, 0, {1, -2, 3, 1});
    addPlane(body, {0, 0.6f, 0.8f, 0}, {1, 2, 3, 1});
    addLine(body, {1, 2, 3, 0}, {4, 5, 6, 0});
    body.ghost = true;
    body.reserved1 = 0.1f;
    body.reserved2 = -0.2f;
    body.velocity = {0.25f, -3, 0.5f, 0};
    body.lastMove = {-1, 0, 0.75f, 0};
    VirtualFile file;
    VirtualWriter out(&file);
    body.write(out);
    PhysicsC back;
    VirtualReader in(&file);
    back.read(in, back.version());
    TextWriter first, second;
    body.write(first);
    back.write(second);
    EXPECT_EQ(first.text(), second.text());
    EXPECT_EQ(back.models[2]->owner, &back);
}

TEST_F(PhysicsCTest, QueriesAndCommands) {
    PhysicsC& body = bareBody("crate");
    EXPECT_EQ(body.getPosition(), (Point{0, 0, 0, 1})); // no transform
    body.setVelocity(1, 2, 3, 0);
    EXPECT_EQ(body.velocity, (Point{1, 2, 3, 0}));
    body.addMove(0.5f, 0, 0);
    body.addMove(0.5f, 1, 0);
    EXPECT_EQ(body.move, (Point{1, 1, 0, 0}));
    body.lastMove = {0.5f, 0, 0, 0};
    // Motion is velocity plus lastMove: 1 + 0.5 = 1.5 in x. The pending move of (1, 1, 0) is left
    // out.
    EXPECT_EQ(body.motion(), (Point{1.5f, 2, 3, 0}));
    body.applyForce({100, 50, 0, 0});
    body.applyForce({0, 50, 0, 0});
    // Forces add up, each divided by the mass of 50: x is 100/50 + 0 = 2 and y is 50/50 + 50/50 =
    // 2.
    EXPECT_EQ(body.acceleration, (Point{2, 2, 0, 0}));

    Contact c;
    c.otherName = "thePlayer";
    body.contacts.push_back(c);
    // The match is on the other body's exact name, case included; the body's own name does not
    // count.
    EXPECT_TRUE(body.isTouching("thePlayer"));
    EXPECT_FALSE(body.isTouching("theplayer"));
    EXPECT_FALSE(body.isTouching("crate"));
}

// With the transform taken off the entity, the body reports the origin, not the last place it had.
TEST_F(PhysicsCTest, PositionComesFromTheLiveTransform) {
    PhysicsC& body = this->body("crate", {1, 2, 3, 1});
    EXPECT_EQ(body.getPosition(), (Point{1, 2, 3, 1}));
    world.findEntity("crate")->components.erase(ComponentTypes::transform);
    EXPECT_EQ(body.getPosition(), (Point{0, 0, 0, 1}));
}

// Sleep blocks the two setters, so the velocity from before it survives, while a force still
// accumulates: 50/50 = 1.
TEST_F(PhysicsCTest, ASleepingBodyIgnoresVelocityAndMoveButTakesForces) {
    PhysicsC& body = bareBody("crate");
    body.setVelocity(1, 0, 0, 0);
    body.sleep("paused");
    body.setVelocity(5, 5, 5, 0);
    body.addMove(1, 1, 1);
    body.applyForce({50, 0, 0, 0});
    EXPECT_EQ(body.velocity, (Point{1, 0, 0, 0}));
    EXPECT_EQ(body.move, (Point{0, 0, 0, 0}));
    EXPECT_EQ(body.acceleration, (Point{1, 0, 0, 0}));
}

// Dividing by a mass of 0 would give an infinite acceleration, and a negative mass would push the
// body against the force.
TEST_F(PhysicsCTest, ABodyWithoutPositiveMassTakesNoForce) {
    for (float mass : {0.0f, -1.0f}) {
        PhysicsC body;
        body.mass = mass;
        body.applyForce({10, 0, 0, 0});
        EXPECT_EQ(body.acceleration, (Point{0, 0, 0, 0})) << mass;
    }
}

TEST_F(PhysicsCTest, EditorAddModelByChoiceText) {
    PhysicsC& body = bareBody("crate");
    std::vector<std::string> rebuilt;
    PhysicsC::rebuildSidePanelHook = [&](const std::shared_ptr<Entity>& e) { rebuilt.push_back(e->name); };
    // The rows build on one body, so their order matters. "Circle" is accepted and selects kind 1
    // but adds no model, leaving the count at 1. A rejected text leaves newModelKind at the 3
    // chosen by "Line".
    const struct {
        const char* text;
        bool accepted;
        int kind;         // newModelKind afterwards
        std::size_t size; // model count afterwards
    } rows[] = {{"Plane", true, 2, 1},   {"Circle", true, 1, 1}, {"Line", true, 3, 2},
                {"Sphere", false, 3, 2}, {"", false, 3, 2},      {"Bounding Box", true, 0, 3}};
    std::size_t rebuilds = 0;
    for (const auto& row : rows) {
        EXPECT_EQ(body.editorAddModel(row.text), row.accepted) << row.text;
        // An accepted choice rebuilds the panel once, even when no model was added; a rejected one
        // must not.
        if (row.accepted) ++rebuilds;
        EXPECT_EQ(body.newModelKind, row.kind) << row.text;
        EXPECT_EQ(body.models.size(), row.size) << row.text;
        EXPECT_EQ(rebuilt.size(), rebuilds) << row.text;
    }
    EXPECT_EQ(body.models[0]->kind(), ModelKinds::plane);
    EXPECT_EQ(body.models[1]->kind(), ModelKinds::line);
    EXPECT_EQ(body.models[2]->kind(), ModelKinds::box);
    EXPECT_EQ(rebuilt.back(), "crate");
    // The hook is static and its lambda refers to this test's local variables, so it must not
    // outlive them.
    PhysicsC::rebuildSidePanelHook = nullptr;
}

TEST_F(PhysicsCTest, EditorDeleteModelRemovesOnlyItsOwnModels) {
    PhysicsC& body = bareBody("crate");
    int rebuilds = 0;
    PhysicsC::rebuildSidePanelHook = [&](const std::shared_ptr<Entity>&) { ++rebuilds; };
    const CollisionModel* first = body.addModelOfKind(ModelKinds::box);
    const CollisionModel* second = body.addModelOfKind(ModelKinds::line);
    PhysicsC stranger;
    // This is a box like the first model, so matching by kind would delete the wrong one; the
    // model's address has to decide.
    const CollisionModel* foreign = stranger.addModelOfKind(ModelKinds::box);
    EXPECT_FALSE(body.editorDeleteModel(foreign));
    EXPECT_TRUE(body.editorDeleteModel(first));
    EXPECT_FALSE(body.editorDeleteModel(first)); // a second click on a stale button
    ASSERT_EQ(body.models.size(), 1u);
    EXPECT_EQ(body.models[0].get(), second);
    // Of the three delete calls one succeeded, and that one alone rebuilt the panel.
    EXPECT_EQ(rebuilds, 1);
    PhysicsC::rebuildSidePanelHook = nullptr;
}

// A body may lack a transform; callers then get null from liveTransform and have to check for it.
TEST_F(PhysicsCTest, InitializeLinksTheSiblingTransform) {
    PhysicsC& linked = body("crate", {0, 0, 0, 1});
    EXPECT_NE(linked.liveTransform(), nullptr);
    PhysicsC& bare = bareBody("ghost");
    EXPECT_EQ(bare.liveTransform(), nullptr);
}

} // namespace
