// The physics step over driven frame times: contacts in both bodies, the response that removes motion
// into what a body touches (sliding along it), integration with damping, static pairs, ghosts, the
// pointer, sleeping bodies, bodies without a transform, removed bodies, and the debug shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "PhysicsWorld.h"
#include "app/Game.h"

namespace {

constexpr double dt = 0.1;
constexpr float eps = 1e-5f;

void expectNear(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// damped() repeats the body's default damping of 2.5, so one step of dt keeps 0.75 of a speed. It
// holds only where no force acts and the damping is left alone.
class PhysicsManagerTest : public PhysicsWorld {
protected:
    // Velocity after one step without contact: damped by 1 - damping * dt.
    static float damped(float v) { return v * (1.0f - 2.5f * static_cast<float>(dt)); }
};

TEST_F(PhysicsManagerTest, ContactIsRecordedInBothBodiesAsMirrorImages) {
    PhysicsC& player = body("thePlayer", {0.9f, 0, 0, 1});
    PhysicsC& door = body("door", {0, 0, 0, 1}, true);
    addBox(player, 1, 1, 1);
    addBox(door, 1, 1, 1);
    physics.step(dt);

    // Asserted before the first elements are taken by reference, since indexing an empty list
    // would be undefined.
    ASSERT_EQ(player.contacts.size(), 1u);
    ASSERT_EQ(door.contacts.size(), 1u);
    const Contact& mine = player.contacts[0];
    const Contact& theirs = door.contacts[0];
    EXPECT_EQ(mine.selfName, "thePlayer");
    EXPECT_EQ(mine.otherName, "door");
    EXPECT_EQ(mine.normal, (Point{1, 0, 0, 0})); // from the door toward the player
    EXPECT_EQ(theirs.selfName, "door");
    EXPECT_EQ(theirs.otherName, "thePlayer");
    EXPECT_EQ(theirs.normal, (Point{-1, 0, 0, 0}));
    EXPECT_TRUE(door.isTouching("thePlayer"));
    EXPECT_TRUE(player.isTouching("door"));
    EXPECT_FALSE(door.isTouching("theplayer"));
}

TEST_F(PhysicsManagerTest, ContactsDescribeOnlyTheLastStep) {
    PhysicsC& a = body("a", {0.5f, 0, 0, 1});
    PhysicsC& b = body("b", {0, 0, 0, 1}, true);
    addBox(a, 1, 1, 1);
    addBox(b, 1, 1, 1);
    physics.step(dt);
    EXPECT_TRUE(a.isTouching("b"));
    // Moves the body behind the manager's back. Its contacts are not recomputed until a step reads
    // the new position.
    world.findEntity("a")->getComponent<TransformC>(ComponentTypes::transform)->position = {5, 0, 0, 1};
    EXPECT_TRUE(a.isTouching("b")); // readable until the next step
    physics.step(dt);
    EXPECT_TRUE(a.contacts.empty());
    // The static body's list is emptied too, although nothing ever moves that body.
    EXPECT_TRUE(b.contacts.empty());
}

TEST_F(PhysicsManagerTest, EveryPairOfModelsIsTestedOncePerStep) {
    PhysicsC& a = body("a", {0, 0, 0, 1});
    PhysicsC& b = body("b", {0, 0, 0, 1});
    PhysicsC& c = body("c", {0, 0, 0, 1});
    addBox(a, 1, 1, 1);
    addBox(a, 2, 2, 2);
    addBox(b, 1, 1, 1);
    addBox(c, 1, 1, 1);
    // Body a meets b and c with two models each, which makes four pairs, and b with c is the
    // fifth. Each pair leaves one record on both sides. The two overlapping boxes of a are not
    // tested against each other, or a would have more than four.
    physics.step(dt);
    EXPECT_EQ(a.contacts.size(), 4u); // two models, each against b and c
    EXPECT_EQ(b.contacts.size(), 3u);
    EXPECT_EQ(c.contacts.size(), 3u);
}

TEST_F(PhysicsManagerTest, WhoCollidesWithWhom) {
    const struct {
        const char* name;
        // Contact needs both bodies collidable and at least one of them not static. Neither body's
        // place in the list matters.
        bool aStatic, bStatic, aCollidable, bCollidable, contact;
    } rows[] = {
        {"moving and static", false, true, true, true, true},
        {"static and moving", true, false, true, true, true},
        {"both moving", false, false, true, true, true},
        {"both static", true, true, true, true, false},
        {"first not collidable", false, false, false, true, false},
        {"second not collidable", false, true, true, false, false},
    };
    int index = 0;
    for (const auto& row : rows) {
        // The index goes up only after both names are built, so a row gets a0 and b0 and the next
        // one a1 and b1.
        const std::string aName = "a" + std::to_string(index), bName = "b" + std::to_string(index++);
        PhysicsC& a = body(aName, {0, 0, 0, 1}, row.aStatic);
        PhysicsC& b = body(bName, {0.5f, 0, 0, 1}, row.bStatic);
        a.collidable = row.aCollidable;
        b.collidable = row.bCollidable;
        addBox(a, 1, 1, 1);
        addBox(b, 1, 1, 1);
        physics.step(dt);
        EXPECT_EQ(a.isTouching(bName), row.contact) << row.name;
        EXPECT_EQ(b.isTouching(aName), row.contact) << row.name;
        // Takes this row's bodies out of the world. Left in, they would overlap those of the next
        // row, which are placed at the same spots.
        world.unloadLevel("test");
    }
}

TEST_F(PhysicsManagerTest, AMovingBodyIsStoppedByAStaticOneThatStaysPut) {
    PhysicsC& mover = body("mover", {-0.95f, 0, 0, 1});
    PhysicsC& wall = body("wall", {0, 0, 0, 1}, true);
    addBox(mover, 1, 1, 1);
    addBox(wall, 1, 1, 1);
    // The overlap is 0.05 in x, so the mover's normal is (-1, 0, 0) and its velocity of 2 points
    // straight into the wall. The whole of it is removed before the position is advanced, so the
    // mover does not creep closer.
    mover.setVelocity(2, 0, 0, 0);
    physics.step(dt);
    EXPECT_EQ(mover.velocity, (Point{0, 0, 0, 0}));
    expectNear(positionOf("mover"), {-0.95f, 0, 0});
    EXPECT_EQ(wall.velocity, (Point{0, 0, 0, 0}));
    expectNear(positionOf("wall"), {0, 0, 0});
}

TEST_F(PhysicsManagerTest, ABodyMovingDiagonallyIntoAWallSlidesAlongIt) {
    PhysicsC& mover = body("mover", {0, 0.95f, 0, 1});
    PhysicsC& floor = body("floor", {0, 0, 0, 1}, true);
    addBox(mover, 1, 1, 1);
    // The width of 10 keeps y the axis of least overlap: 0.05 there against 5.5 in x, so the
    // normal points up. Of (1, -1) only the downward part goes. The mover then advances by 1 *
    // 0.1, and damping comes after that.
    addBox(floor, 10, 1, 1);
    mover.setVelocity(1, -1, 0, 0);
    physics.step(dt);
    expectNear(positionOf("mover"), {0.1f, 0.95f, 0});
    expectNear(mover.velocity, {damped(1), 0, 0});
}

TEST_F(PhysicsManagerTest, AMoveIntoAWallLosesOnlyItsPartAlongTheNormalForThatFrame) {
    PhysicsC& mover = body("mover", {0.95f, 0, 0, 1});
    PhysicsC& wall = body("wall", {0, 0, 0, 1}, true);
    addBox(mover, 1, 1, 1);
    addBox(wall, 1, 10, 1);
    // A move is in units per second like a velocity. Against the normal (1, 0, 0) the -2 is
    // removed and the 3 stays, which gives 0.3 in y for this step.
    mover.addMove(-2, 3, 0);
    physics.step(dt);
    expectNear(mover.lastMove, {0, 3, 0});
    expectNear(positionOf("mover"), {0.95f, 0.3f, 0});
    // Used up by the step. What was really applied, after the response, remains readable in
    // lastMove.
    EXPECT_EQ(mover.move, (Point{0, 0, 0, 0}));
    EXPECT_EQ(mover.velocity, (Point{0, 0, 0, 0})); // a move never becomes velocity

    mover.addMove(1, 0, 0); // away from the wall: kept whole
    physics.step(dt);
    expectNear(mover.lastMove, {1, 0, 0});
    // No move was added before this step, so lastMove goes back to zero and does not repeat the
    // previous one.
    physics.step(dt);
    EXPECT_EQ(mover.lastMove, (Point{0, 0, 0, 0}));
}

TEST_F(PhysicsManagerTest, ABodyMovingAwayFromWhatItOverlapsKeepsItsVelocity) {
    PhysicsC& mover = body("mover", {0.5f, 0, 0, 1});
    PhysicsC& block = body("block", {0, 0, 0, 1}, true);
    addBox(mover, 1, 1, 1);
    addBox(block, 1, 1, 1);
    // The normal is (1, 0, 0) and the velocity has a positive part along it, so the response takes
    // nothing. Otherwise overlapping bodies could not separate.
    mover.setVelocity(1, 0.5f, 0, 0);
    physics.step(dt);
    ASSERT_TRUE(mover.isTouching("block"));
    expectNear(mover.velocity, {damped(1), damped(0.5f), 0});
    expectNear(positionOf("mover"), {0.6f, 0.05f, 0});
}

TEST_F(PhysicsManagerTest, GhostContactsAreReportedButBlockNeitherBody) {
    PhysicsC& ghost = body("ghost", {0.5f, 0, 0, 1});
    PhysicsC& other = body("other", {0, 0, 0, 1});
    ghost.ghost = true;
    addBox(ghost, 1, 1, 1);
    addBox(other, 1, 1, 1);
    // The two head straight into each other, so in a blocking contact both would lose their speed.
    // Here they are only damped.
    ghost.setVelocity(-1, 0, 0, 0);
    other.setVelocity(1, 0, 0, 0);
    physics.step(dt);
    ASSERT_EQ(ghost.contacts.size(), 1u);
    ASSERT_EQ(other.contacts.size(), 1u);
    EXPECT_TRUE(ghost.contacts[0].ghost);
    EXPECT_TRUE(other.contacts[0].ghost);
    expectNear(ghost.velocity, {damped(-1), 0, 0});
    expectNear(other.velocity, {damped(1), 0, 0});
}

TEST_F(PhysicsManagerTest, ThePointerNeverBlocksAndIsNeverBlocked) {
    // Its name is all that sets this body apart here: the ghost flag is left at its default, so
    // the exemption has to come from WellKnown::mouse.
    PhysicsC& mouse = body(WellKnown::mouse, {0.5f, 0, 0, 1});
    PhysicsC& crate = body("crate", {0, 0, 0, 1});
    addBox(mouse, 1, 1, 1);
    addBox(crate, 1, 1, 1);
    mouse.setVelocity(-1, 0, 0, 0);
    crate.setVelocity(1, 0, 0, 0);
    physics.step(dt);
    EXPECT_TRUE(crate.isTouching(WellKnown::mouse));
    expectNear(mouse.velocity, {damped(-1), 0, 0});
    expectNear(crate.velocity, {damped(1), 0, 0});
}

TEST_F(PhysicsManagerTest, ThePickingRayReportsWhereItEntersABox) {
    PhysicsC& mouse = body(WellKnown::mouse, {0.25f, 0, 10, 1});
    PhysicsC& crate = body("crate", {0, 0, 3, 1}, true);
    // The ends are relative to the mouse body at z 10, so in the world the ray runs from z 10 to
    // -990. It reaches the crate at its upper face, z = 3 + 1 = 4.
    addLine(mouse, {0, 0, 0, 0}, {0, 0, -1000, 0});
    addBox(crate, 2, 2, 2);
    physics.step(dt);
    ASSERT_EQ(mouse.contacts.size(), 1u);
    EXPECT_EQ(mouse.contacts[0].otherName, "crate");
    expectNear(mouse.contacts[0].point, {0.25f, 0, 4});
    ASSERT_EQ(crate.contacts.size(), 1u); // the box came first in the pair: the crate holds the record
    EXPECT_EQ(crate.contacts[0].otherName, WellKnown::mouse);
}

TEST_F(PhysicsManagerTest, PairsAreOrderedByKindWhicheverBodyComesFirst) {
    PhysicsC& floor = body("floor", {0, 0, 0, 1}, true); // the plane's body is first in the list
    PhysicsC& crate = body("crate", {0, 0.4f, 0, 1});
    addPlane(floor, {0, 1, 0, 0});
    // The box reaches from -0.1 to 0.9 and so overlaps the plane. Though the floor comes first in
    // the list, the pair has to be tested as box against plane, and each body still gets the
    // record written from its own side.
    addBox(crate, 1, 1, 1);
    crate.setVelocity(0.5f, -1, 0, 0);
    physics.step(dt);
    ASSERT_EQ(crate.contacts.size(), 1u);
    ASSERT_EQ(floor.contacts.size(), 1u);
    EXPECT_EQ(crate.contacts[0].selfName, "crate");
    EXPECT_EQ(crate.contacts[0].normal, (Point{0, 1, 0, 0}));
    EXPECT_EQ(floor.contacts[0].normal, (Point{0, -1, 0, 0}));
    expectNear(crate.velocity, {damped(0.5f), 0, 0});
}

// The table's entries below the diagonal take the higher kind first and fill the record for that side.
TEST_F(PhysicsManagerTest, PairTableEntriesAnswerForTheirFirstSide) {
    PhysicsC& floor = bareBody("floor");
    PhysicsC& crate = bareBody("crate");
    PhysicsC& mouse = bareBody(WellKnown::mouse);
    const Plane& plane = addPlane(floor, {0, 1, 0, 0});
    const BoundingBox& box = addBox(crate, 1, 1, 1);
    const PhysLine& ray = addLine(mouse, {0, 5, 0, 0}, {0, -5, 0, 0});
    // These bodies have no transform and no step is run. The table entries take their positions
    // from the arguments, so each model is tested at the origin.
    const Point at{0, 0, 0, 1};
    const struct {
        const CollisionModel *first, *second;
        const char *firstName, *secondName;
        Point normal;
    } rows[] = {
        {&box, &plane, "crate", "floor", {0, 1, 0, 0}},     {&plane, &box, "floor", "crate", {0, -1, 0, 0}},
        {&box, &ray, "crate", "theMouse", {0, 0, 0, 1}},    {&ray, &box, "theMouse", "crate", {0, 0, 0, 1}},
        {&plane, &ray, "floor", "theMouse", {0, -1, 0, 0}}, {&ray, &plane, "theMouse", "floor", {0, 1, 0, 0}},
    };
    for (const auto& row : rows) {
        Contact c;
        // Indexed by the kinds of the first and second model, in the order they are passed. The
        // frame time goes to every entry, so all share one signature. In the rows with a ray and a
        // box both normals are zero, so swapping the sides changes only the names.
        physics.pairTests[row.first->kind()][row.second->kind()](*row.first, at, *row.second, at,
                                                                 row.firstName, row.secondName, dt, c);
        ASSERT_TRUE(c.hit) << row.firstName << " " << row.secondName;
        EXPECT_EQ(c.selfName, row.firstName);
        EXPECT_EQ(c.otherName, row.secondName);
        EXPECT_EQ(c.normal, row.normal) << row.firstName << " " << row.secondName;
    }
    // Two planes or two lines never make contact, but the table must still hold something callable
    // for them.
    for (int kind : {ModelKinds::plane, ModelKinds::line}) {
        Contact c;
        // The cast gives both branches of the conditional a common type. Plane and PhysLine are
        // different classes and would not convert to each other.
        const CollisionModel& same =
            kind == ModelKinds::plane ? static_cast<const CollisionModel&>(plane) : ray;
        physics.pairTests[kind][kind](same, at, same, at, "a", "b", dt, c);
        EXPECT_FALSE(c.hit) << kind;
    }
}

TEST_F(PhysicsManagerTest, AFastBoxIsStoppedBeforeItReachesAPlane) {
    PhysicsC& floor = body("floor", {0, 0, 0, 1}, true);
    PhysicsC& crate = body("crate", {0, 1.0f, 0, 1});
    addPlane(floor, {0, 1, 0, 0});
    addBox(crate, 1, 1, 1);
    // The lower side is 0.5 above the plane and would reach it after 0.05 s of the 0.1 s step. The
    // downward velocity is removed for the whole step, so the crate stays at height 1 and is not
    // carried on to the plane.
    crate.setVelocity(0, -10, 0, 0); // would cross the plane within this frame
    physics.step(dt);
    ASSERT_EQ(crate.contacts.size(), 1u);
    EXPECT_NEAR(crate.contacts[0].timeOfImpact, 0.05, 1e-6);
    EXPECT_EQ(crate.velocity, (Point{0, 0, 0, 0}));
    expectNear(positionOf("crate"), {0, 1.0f, 0});
}

// The normal is used as stored: a longer one removes more than the motion into it.
TEST_F(PhysicsManagerTest, ANormalIsUsedAsStored) {
    PhysicsC& floor = body("floor", {0, 0, 0, 1}, true);
    PhysicsC& crate = body("crate", {0, 0.5f, 0, 1});
    // With a normal of length 1 the result would be a plain slide, (1, 0, 0). The doubled one
    // throws the crate back up.
    addPlane(floor, {0, 2, 0, 0});
    addBox(crate, 1, 1, 1);
    crate.setVelocity(1, -1, 0, 0);
    physics.step(dt);
    // v - n (n . v) = (1, -1, 0) - (0, 2, 0) * -2 = (1, 3, 0), moved with the velocity before the step
    expectNear(positionOf("crate"), {0.1f, 0.8f, 0});
    expectNear(crate.velocity, {damped(1), damped(3), 0});
}

TEST_F(PhysicsManagerTest, IntegrationWithForcesAndDamping) {
    PhysicsC& crate = body("crate", {1, 2, 3, 1});
    // The odd w is there to show that the step resets it to 0. Added to a position, it would spoil
    // the w of 1.
    crate.setVelocity(2, 0, 0, 1);
    crate.applyForce({50, 0, 100, 0}); // mass 50: acceleration (1, 0, 2)
    physics.step(dt);
    expectNear(positionOf("crate"), {1.2f, 2, 3}); // the velocity from before the step
    // v + (a - v * damping) * dt = 2 + (1 - 5) * 0.1
    expectNear(crate.velocity, {1.6f, 0, 0.2f});
    EXPECT_EQ(crate.velocity.w, 0);
    // Forces act for one step only, so a lasting push has to be applied again before each step.
    EXPECT_EQ(crate.acceleration, (Point{0, 0, 0, 0}));
    EXPECT_EQ(positionOf("crate").w, 1);
}

TEST_F(PhysicsManagerTest, DampingOverALongFrameStopsButNeverReversesTheBody) {
    PhysicsC& crate = body("crate", {0, 0, 0, 1});
    crate.setVelocity(2, 0, 0, 0);
    // The plain factor would be 1 - 2.5 * 1 = -1.5 and turn a speed of 2 into -3, so it has to be
    // held at 0. The position has already moved by the full speed.
    physics.step(1.0); // damping 2.5 over one second
    expectNear(positionOf("crate"), {2, 0, 0});
    expectNear(crate.velocity, {0, 0, 0});
}

TEST_F(PhysicsManagerTest, ASleepingBodyGetsContactsButIsNeitherPushedNorMoved) {
    PhysicsC& sleeper = body("sleeper", {0.5f, 0, 0, 1});
    PhysicsC& block = body("block", {0, 0, 0, 1}, true);
    addBox(sleeper, 1, 1, 1);
    addBox(block, 1, 1, 1);
    sleeper.setVelocity(-1, 0, 0, 0);
    sleeper.sleep("paused");
    sleeper.applyForce({50, 0, 0, 0});
    physics.step(dt);
    // Each force adds 50 / 50 = 1, and the steps in between must not clear the sum because the
    // body is asleep.
    sleeper.applyForce({50, 0, 0, 0});
    physics.step(dt);
    EXPECT_TRUE(sleeper.isTouching("block"));
    EXPECT_TRUE(block.isTouching("sleeper"));
    EXPECT_EQ(sleeper.velocity, (Point{-1, 0, 0, 0}));
    EXPECT_EQ(sleeper.acceleration, (Point{2, 0, 0, 0})); // keeps accumulating until it wakes
    expectNear(positionOf("sleeper"), {0.5f, 0, 0});

    // The reason matches the one given to sleep().
    sleeper.wake("paused");
    physics.step(dt);
    // Awake again: the velocity into the block is removed, then the stored acceleration applies.
    EXPECT_EQ(sleeper.acceleration, (Point{0, 0, 0, 0}));
    // The -1 is cut to 0 first, then the stored acceleration gives 2 * 0.1 = 0.2. The position
    // uses the velocity from before that, so the body has not moved yet.
    expectNear(sleeper.velocity, {0.2f, 0, 0});
    expectNear(positionOf("sleeper"), {0.5f, 0, 0});
}

TEST_F(PhysicsManagerTest, ASleepingBodyStillRunsItsActions) {
    // Counts in a variable of the test, since the body takes ownership of the action itself.
    struct CountingAction : ObjectAction {
        explicit CountingAction(int& runs) : runs(runs) {}
        void update() override { ++runs; }
        int& runs;
    };
    // This body also lacks a transform, so neither that nor sleep may keep its actions from
    // running.
    PhysicsC& sleeper = bareBody("sleeper");
    int runs = 0;
    sleeper.addAction(std::make_unique<CountingAction>(runs));
    sleeper.sleep("paused");
    physics.step(dt);
    EXPECT_EQ(runs, 1);
}

TEST_F(PhysicsManagerTest, WithoutATransformABodyIsTestedAtTheOriginButNeverMovedOrDrawn) {
    PhysicsC& bare = bareBody("bare");
    PhysicsC& crate = body("crate", {0.5f, 0, 0, 1}, true);
    addBox(bare, 1, 1, 1);
    addBox(crate, 1, 1, 1);
    bare.setVelocity(1, 0, 0, 0);
    bare.addMove(1, 0, 0);
    physics.step(dt);
    EXPECT_TRUE(bare.isTouching("crate"));
    EXPECT_EQ(bare.velocity, (Point{1, 0, 0, 0})); // neither pushed back nor damped
    EXPECT_EQ(bare.move, (Point{1, 0, 0, 0}));
    // The bare body would be drawn from x 0, whereas the crate's shapes start at 0.5, so the start
    // point is enough to tell them apart.
    for (const QueuedShape& shape : physics.shapes)
        EXPECT_NE(shape.from.x, 0.0f) << "a shape of the bare body";
}

TEST_F(PhysicsManagerTest, ARemovedBodyIsErasedWhenTheStepMeetsIt) {
    PhysicsC& first = body("first", {0, 0, 0, 1});
    addBox(first, 1, 1, 1);
    body("second", {5, 0, 0, 1});
    body("third", {9, 0, 0, 1});
    ASSERT_EQ(physics.bodies.size(), 3u);
    world.findEntity("second")->kill();
    world.step(); // the sweep removes the entity; the physics step of that world step still met it alive
    world.step();
    // The entry erased is in the middle of the list, so the one behind it must survive.
    EXPECT_EQ(physics.bodies.size(), 2u);
    EXPECT_FALSE(first.isTouching("second"));
}

TEST_F(PhysicsManagerTest, RemoveComponentsDropsTheFirstBodyOfThatEntity) {
    PhysicsC& a = body("a", {0, 0, 0, 1});
    PhysicsC& b = body("b", {0.5f, 0, 0, 1});
    addBox(a, 1, 1, 1);
    addBox(b, 1, 1, 1);
    physics.removeComponents("b");
    // An unknown name changes nothing.
    physics.removeComponents("nobody");
    physics.step(dt);
    // The entity of b still exists and overlaps a, but a body that is no longer registered is not
    // tested.
    EXPECT_TRUE(a.contacts.empty());
    EXPECT_EQ(physics.bodies.size(), 1u);
}

TEST_F(PhysicsManagerTest, OnlyBodiesAreRegistered) {
    auto entity = world.createEntity("probeE", "probe", "test");
    // A component of another kind and a null pointer are both turned away without a failure.
    physics.addComponent(entity->getComponent("probeC"));
    physics.addComponent(nullptr);
    EXPECT_TRUE(physics.bodies.empty());
}

TEST_F(PhysicsManagerTest, UpdateStepsOverTheGamesFrameTime) {
    PhysicsC& crate = body("crate", {0, 0, 0, 1});
    crate.setVelocity(4, 0, 0, 0);
    // With a time of 0 the position stays and the damping factor is 1, so the speed is still 4 for
    // the next update.
    physics.update(); // no game: a step of no time
    expectNear(positionOf("crate"), {0, 0, 0});
    {
        Game game;
        // Points the global back at this test's world once the Game exists, and again after it is
        // destroyed.
        globals().system = &world;
        // The frame time that update() picks up: 4 * 0.25 moves the crate by 1.
        game.thisTick.frameSeconds = 0.25;
        physics.update();
    }
    globals().system = &world;
    expectNear(positionOf("crate"), {1, 0, 0});
}

// The debug shapes of one step: a velocity line per drawn body, then one shape per model.
TEST_F(PhysicsManagerTest, DebugShapesShowVelocitiesAndModels) {
    PhysicsC& a = body("a", {1, 2, 3, 1});
    a.setVelocity(1, 0, 0, 0);
    addBox(a, 2, 3, 4, {0.5f, 0, 0, 1});
    addPlane(a, {0, 1, 0, 0}, {0, 1, 0, 1});
    PhysLine& line = addLine(a, {0, 0, 0, 0}, {0, 0, -1, 0});
    line.position = {1, 0, 0, 1};
    PhysicsC& far = body("far", {100, 0, 0, 1});
    far.ghost = true;
    addBox(far, 1, 1, 1);
    physics.step(dt);

    // Body a gives a velocity line, box, plane and line, and far gives a velocity line and box,
    // even though far is at rest.
    ASSERT_EQ(physics.shapes.size(), 6u);
    const QueuedShape& velocity = physics.shapes[0];
    EXPECT_EQ(velocity.kind, QueuedShape::line);
    // The crate-sized move of this step would put a at x 1.1 and damping would shorten the line.
    // Seeing (1, 2, 3) and a length of 1 shows that shapes are queued before the body is advanced.
    expectNear(velocity.from, {1, 2, 3});
    expectNear(velocity.to, {2, 2, 3});
    EXPECT_EQ(velocity.colour, (Point{0, 1, 0, 1}));
    const QueuedShape& box = physics.shapes[1];
    EXPECT_EQ(box.kind, QueuedShape::box);
    expectNear(box.from, {1.5f, 2, 3});
    EXPECT_EQ(box.width, 2);
    EXPECT_EQ(box.height, 3);
    EXPECT_EQ(box.depth, 4);
    EXPECT_EQ(box.colour, (Point{1, 1, 1, 1}));
    const QueuedShape& plane = physics.shapes[2];
    // Starts at body plus model position, 2 + 1 in y, and ends one normal further.
    expectNear(plane.from, {1, 3, 3});
    expectNear(plane.to, {1, 4, 3});
    EXPECT_EQ(plane.colour, (Point{0, 1, 1, 1}));
    const QueuedShape& ray = physics.shapes[3];
    expectNear(ray.from, {1, 2, 3}); // from the body, without the model's own offset
    expectNear(ray.to, {1, 2, 2});
    EXPECT_EQ(ray.colour, (Point{1, 0, 0, 1}));
    EXPECT_EQ(physics.shapes[5].colour, (Point{1, 1, 1, 0.5f})); // a ghost's box is half transparent
}

TEST_F(PhysicsManagerTest, TouchingModelsAreDrawnInTheirTouchingColours) {
    PhysicsC& a = body("a", {0, 0, 0, 1});
    PhysicsC& b = body("b", {0.5f, 0, 0, 1}, true);
    b.ghost = true;
    addBox(a, 1, 1, 1);
    // The plane stands at x 0. The box of b spans 0 to 1 and just touches it, which is enough for
    // the touching colour.
    addPlane(a, {1, 0, 0, 0});
    addBox(b, 1, 1, 1);
    // A line of no length at (0.5, 0, 0) lies on a face of a's box, which is no contact. It is
    // here only for its colour.
    PhysLine& line = addLine(b, {0, 0, 0, 0}, {0, 0, 0, 0});
    (void)line;
    physics.step(dt);
    // a: velocity, box, plane; b: velocity, box, line.
    ASSERT_EQ(physics.shapes.size(), 6u);
    EXPECT_EQ(physics.shapes[1].colour, (Point{1, 0, 0, 1}));
    EXPECT_EQ(physics.shapes[2].colour, (Point{0, 1, 25.0f / 255.0f, 1}));
    // A ghost's contact changes the colour like any other, and the half transparency is kept with
    // it.
    EXPECT_EQ(physics.shapes[4].colour, (Point{1, 0, 0, 0.5f}));
    EXPECT_EQ(physics.shapes[5].colour, (Point{1, 0, 0, 1})); // lines are always opaque red
}

} // namespace
