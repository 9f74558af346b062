// Passing through doors in the running world: the opening animation or the one-second swing on the
// driven counter, "passThroughDoor" taken by the player, the camera put at the arrival, the target
// unlocked and shut behind the player; and the cases in which a pass-through has nothing to go to.
#include <gtest/gtest.h>

#include <cmath>

#include "DoorWorld.h"

namespace {

const Point doorAAt(0, 0, 0);
const Point doorBAt(10, 0, -2);
const Point arrivalOffset(0, 0, 1.5f, 0); // in front of the door, clear of its body
const Point arrivalAtB(10, 0, -0.5f, 1);
const Point arrivalAtA(0, 0, 1.5f, 1);
constexpr int passLimit = 60; // ticks: the opening animation takes 0.2 s, the swing one second

class DoorPassThrough : public DoorWorld {
protected:
    // Doors A and B lead to each other; A is unlocked, B locked; the player stands in A.
    void addDoors(const char* kind) {
        addDoor(kind, "doorA", doorAAt, false, "doorB")->enterOffset = arrivalOffset;
        addDoor(kind, "doorB", doorBAt, true, "doorA")->enterOffset = arrivalOffset;
        addPlayer(doorAAt);
        tick(2);
    }
    bool playerAt(const Point& at) { return position() == at; }
    // Walks with W until the player touches the door.
    void walkInto(const std::string& door) {
        press(PlayerKeys::back);
        EXPECT_TRUE(tickUntil([&] { return touches(door); }, 200));
        release(PlayerKeys::back);
    }
};

TEST_F(DoorPassThrough, AnOpenedDoorPutsThePlayerAndTheCameraAtTheTargetAndUnlocksIt) {
    addDoors(ShippedTemplates::door);
    pressE();
    ASSERT_TRUE(tickUntil([&] { return playerAt(arrivalAtB); }, passLimit)) << "at " << position().x;
    EXPECT_EQ(cameraPosition(), Point(10, 0.5f, 2.5f, 1));
    EXPECT_EQ(bodyOf(playerEntity())->velocity, Point(0, 0, 0, 0));
    auto doorA = doorOf("doorA");
    auto doorB = doorOf("doorB");
    EXPECT_TRUE(doorA->open) << "the door stays open behind the player";
    EXPECT_EQ(doorA->currentTexture(), "opening-door");
    EXPECT_FALSE(doorB->locked);
    EXPECT_FALSE(doorB->open);
    tick();
    EXPECT_EQ(doorB->currentTexture(), "door") << "the unlocked target shows it";
}

TEST_F(DoorPassThrough, BeforeItsAnimationEndsAnOpeningDoorKeepsThePlayer) {
    addDoors(ShippedTemplates::door);
    pressE();
    tick(10); // 80 ms of the 150 ms to the animation's last frame
    EXPECT_TRUE(playerAt(Point(0, 0, 0)));
    EXPECT_FALSE(doorOf("doorA")->atLastFrame("opening-door"));
}

TEST_F(DoorPassThrough, WalkingIntoAnOpenDoorAgainPassesThroughAgainWithoutE) {
    addDoors(ShippedTemplates::door);
    pressE();
    ASSERT_TRUE(tickUntil([&] { return playerAt(arrivalAtB); }, passLimit));
    tick(3);
    const Point cameraAtArrival = cameraPosition();
    transformOf(playerEntity())->position = doorAAt;
    transformOf(world().findEntity(WellKnown::camera))->position = cameraAt;
    EXPECT_TRUE(tickUntil([&] { return playerAt(arrivalAtB); }, 5));
    EXPECT_EQ(cameraPosition(), cameraAtArrival);
}

// Going back through B shuts A behind the player: A was open on its opening animation, so it plays
// its closing one and then shows its picture again.
TEST_F(DoorPassThrough, GoingBackShutsTheOpenDoorBehindThePlayer) {
    addDoors(ShippedTemplates::door);
    pressE();
    ASSERT_TRUE(tickUntil([&] { return playerAt(arrivalAtB); }, passLimit));
    walkInto("doorB");
    pressE();
    ASSERT_TRUE(tickUntil([&] { return playerAt(arrivalAtA); }, passLimit));
    auto doorA = doorOf("doorA");
    EXPECT_FALSE(doorA->open);
    EXPECT_EQ(doorA->currentTexture(), "closing-door");
    EXPECT_TRUE(doorOf("doorB")->open);
    EXPECT_TRUE(tickUntil([&] { return doorA->currentTexture() == "door"; }, passLimit));
    EXPECT_TRUE(playerAt(arrivalAtA)) << "the shut door sends the player nowhere";
}

// The swing turns the first quad from 0 to 90 degrees over one second of the counter; the door counts
// as open only after that, so the player touching it meanwhile stays where it is. Then both doors
// swing shut from 90 degrees, and this one's open clears when its swing ends.
TEST_F(DoorPassThrough, ASwingingDoorIsOpenOnlyAfterItsOneSecondSwing) {
    addDoors(ShippedTemplates::swingingDoor);
    pressE();
    const std::int64_t start = PerformanceCounter::count();
    auto seconds = [start] {
        return static_cast<double>(PerformanceCounter::count() - start) /
               static_cast<double>(PerformanceCounter::frequency());
    };
    auto doorA = swingingDoorOf("doorA");
    bool sawHalfway = false;
    while (seconds() <= SwingingDoorLogicC::swingSeconds) {
        ASSERT_FALSE(doorA->open) << "after " << seconds() << " s";
        ASSERT_TRUE(playerAt(Point(0, 0, 0))) << "after " << seconds() << " s";
        EXPECT_NEAR(swingOf("doorA"), 90.0 * seconds(), 1e-3);
        sawHalfway = sawHalfway || std::fabs(seconds() - 0.5) < tickSeconds;
        tick();
    }
    EXPECT_TRUE(sawHalfway);
    EXPECT_FLOAT_EQ(swingOf("doorA"), 90.0f);
    ASSERT_TRUE(tickUntil([&] { return playerAt(arrivalAtB); }, 3));
    EXPECT_EQ(cameraPosition(), Point(10, 0.5f, 2.5f, 1));

    auto doorB = swingingDoorOf("doorB");
    EXPECT_FALSE(doorB->locked);
    for (auto* door : {doorA.get(), doorB.get()}) {
        EXPECT_TRUE(door->closing);
        EXPECT_FALSE(door->opening);
    }
    EXPECT_TRUE(doorA->open) << "until its swing ends";
    tick();
    EXPECT_NEAR(swingOf("doorB"), 90.0f, 2.0f) << "the target swings shut from open";
    EXPECT_TRUE(tickUntil([&] { return !doorA->open; }, 140));
    EXPECT_FLOAT_EQ(swingOf("doorA"), 0.0f);
    EXPECT_FLOAT_EQ(swingOf("doorB"), 0.0f);
    EXPECT_FALSE(doorA->closing);
    EXPECT_TRUE(playerAt(arrivalAtB));
}

// A pass-through needs the target entity, a door of the same kind on it and its "transformC", and a
// "playerC" on "thePlayer". Without one of them the open door passes nobody anywhere: the player and
// the camera stay, the target stays locked, and nothing is sent to the player.
struct LeftOpenCase {
    const char* label;
    const char* kind;
    const char* targetTemplate; // nullptr: no target entity
};

void PrintTo(const LeftOpenCase& row, std::ostream* out) {
    *out << row.label;
}

std::string leftOpenName(const ::testing::TestParamInfo<LeftOpenCase>& info) {
    return info.param.label;
}

const LeftOpenCase leftOpenCases[] = {
    {"TextureDoorToNoEntity", ShippedTemplates::door, nullptr},
    {"TextureDoorToASwingingDoor", ShippedTemplates::door, ShippedTemplates::swingingDoor},
    {"TextureDoorToADoorWithoutTransform", ShippedTemplates::door, "placelessDoorE"},
    {"SwingingDoorToNoEntity", ShippedTemplates::swingingDoor, nullptr},
    {"SwingingDoorToATextureDoor", ShippedTemplates::swingingDoor, ShippedTemplates::door},
    {"SwingingDoorToADoorWithoutTransform", ShippedTemplates::swingingDoor, "placelessDoorE"},
};

class DoorPassesNowhere : public DoorPassThrough, public ::testing::WithParamInterface<LeftOpenCase> {
protected:
    void SetUp() override {
        DoorPassThrough::SetUp();
        addTemplate("placelessDoorE", "spriteC physicsC doorLogicC swingingDoorLogicC inputC");
    }
    // Door A stands open and ready (a DoorLogicC at the end of its opening animation) with the player in
    // it, for a second.
    void holdOpen(const char* kind) {
        auto door = doorOf("doorA");
        door->open = true;
        if (std::string(kind) == ShippedTemplates::door) door->showTexture(door->openingTexture());
        tick(static_cast<int>(1.0 / tickSeconds));
    }
};

TEST_P(DoorPassesNowhere, TheOpenDoorLeavesEverythingAsItWas) {
    const LeftOpenCase& row = GetParam();
    addDoor(row.kind, "doorA", doorAAt, false, "doorB");
    if (row.targetTemplate) {
        auto target = world().spawnEntity(row.targetTemplate, "doorB", levelName);
        if (auto place = transformOf(target)) place->position = doorBAt;
        for (const char* type : {ComponentTypes::doorLogic, ComponentTypes::swingingDoorLogic})
            if (auto door = target->getComponent<DoorBase>(type)) door->locked = true;
    }
    addPlayer(doorAAt);
    tick(2);
    holdOpen(row.kind);
    EXPECT_TRUE(touches("doorA"));
    EXPECT_TRUE(playerAt(Point(0, 0, 0)));
    EXPECT_EQ(cameraPosition(), cameraAt);
    if (row.targetTemplate) {
        auto target = world().findEntity("doorB");
        for (const char* type : {ComponentTypes::doorLogic, ComponentTypes::swingingDoorLogic})
            if (auto door = target->getComponent<DoorBase>(type)) {
                EXPECT_TRUE(door->locked) << type;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DoorPassesNowhere, ::testing::ValuesIn(leftOpenCases), leftOpenName);

// "thePlayer" without a "playerC": E does nothing at all (no key can be taken, no sound), and an open
// door passes it nowhere.
class DoorKindWithoutPlayerC : public DoorPassThrough, public ::testing::WithParamInterface<const char*> {};

TEST_P(DoorKindWithoutPlayerC, NothingHappens) {
    addTemplate("bodyE", "transformC spriteC physicsC inputC");
    auto body = world().spawnEntity("bodyE", WellKnown::player, "test");
    bodyOf(body)->isStatic = false;
    addBox(*bodyOf(body), 0.5f, 1.1f, 0.3f);
    auto door = addDoor(GetParam(), "doorA", doorAAt, true, "doorB");
    addDoor(GetParam(), "doorB", doorBAt, true, "doorA");
    tick(2);
    sound.clear();
    pressE();
    tick(3);
    EXPECT_TRUE(door->locked);
    EXPECT_TRUE(sound.plays.empty());

    door->locked = false;
    door->open = true;
    if (std::string(GetParam()) == ShippedTemplates::door) door->showTexture(door->openingTexture());
    tick(60);
    EXPECT_EQ(transformOf(body)->position, Point(0, 0, 0));
    EXPECT_EQ(cameraPosition(), cameraAt);
    EXPECT_TRUE(doorOf("doorB")->locked);
}

INSTANTIATE_TEST_SUITE_P(Both, DoorKindWithoutPlayerC,
                         ::testing::Values(ShippedTemplates::door, ShippedTemplates::swingingDoor));

} // namespace
