// E at a door of each kind, in each state, through the real input system (the door's own listener),
// the physics contacts that tell when the player stands at the door, and the actions the door queues
// on the player. Every row's door leads nowhere, so an open door cannot pass the player away.
#include <gtest/gtest.h>

#include "DoorWorld.h"

namespace {

constexpr const char* customOpening = "custom-opening.wav";
constexpr const char* customLocked = "custom-locked.wav";
constexpr const char* customUnlocking = "custom-unlocking.wav";

struct InteractCase {
    const char* label;
    bool touching;
    bool locked;
    bool open;
    int keys;
    const char* shown; // set before the first frame; nullptr: the door's type
    // after E
    bool lockedAfter;
    bool movingAfter; // DoorLogicC: open and showing its opening animation; swinging: opening
    int keysAfter;
    std::vector<std::string> plays;
};

void PrintTo(const InteractCase& row, std::ostream* out) {
    *out << row.label;
}

std::string rowName(const ::testing::TestParamInfo<InteractCase>& info) {
    return info.param.label;
}

class DoorInteract : public DoorWorld {
protected:
    // The door with the row's state and a player with its keys, one tick for the listeners to become
    // active and for the physics step to find the contact; then E, and ticks for the queued actions to
    // run and their sounds to arrive.
    std::shared_ptr<DoorBase> pressEAt(const char* templateName, const InteractCase& row) {
        auto door = addDoor(templateName, "doorA", Point(0, 0, 0), row.locked, "nowhere");
        door->openingSound = customOpening;
        door->lockedSound = customLocked;
        door->unlockingSound = customUnlocking;
        door->open = row.open;
        if (row.shown) door->showTexture(row.shown);
        auto player = addPlayer(row.touching ? Point(0, 0, 0) : Point(4, 0, 0));
        player->keys = row.keys;
        tick(2);
        EXPECT_EQ(touches("doorA"), row.touching);
        sound.clear();
        pressE();
        tick(3);
        EXPECT_EQ(door->locked, row.lockedAfter);
        EXPECT_EQ(player->keys, row.keysAfter);
        EXPECT_EQ(sound.plays, row.plays);
        return door;
    }
};

// DoorLogicC: a key unlocks (its own unlocking sound), a shut door opens (the elevator door's sound, its
// opening sound only carried), an open door or a locked one without a key plays its locked sound; a
// hidden door, one showing the telescope's blank and a closing one ignore E, as does a door the player
// does not touch.
const InteractCase textureDoorCases[] = {
    {"NotTouchingLocked", false, true, false, 2, nullptr, true, false, 2, {}},
    {"LockedWithoutAKey",
     true,
     true,
     false,
     0,
     nullptr,
     true,
     false,
     0,
     {"custom-locked.wav from doorLogicC"}},
    {"LockedWithTwoKeys",
     true,
     true,
     false,
     2,
     nullptr,
     false,
     false,
     1,
     {"custom-unlocking.wav from doorLogicC"}},
    {"Shut", true, false, false, 0, nullptr, false, true, 0, {"elevatorDoor.wav from doorLogicC"}},
    {"Open", true, false, true, 1, "opening-door", false, true, 1, {"custom-locked.wav from doorLogicC"}},
    {"Hidden", true, true, false, 2, DoorTextures::hidden, true, false, 2, {}},
    {"ShowingTheBlank", true, false, false, 0, DoorTextures::wideBlank, false, false, 0, {}},
    {"Closing", true, false, false, 0, "closing-door", false, false, 0, {}},
};

class TextureDoorInteract : public DoorInteract, public ::testing::WithParamInterface<InteractCase> {};

TEST_P(TextureDoorInteract, EActsByTheDoorsState) {
    const InteractCase& row = GetParam();
    auto door = pressEAt(ShippedTemplates::door, row);
    const bool moving = door->open && door->currentTexture() == "opening-door";
    EXPECT_EQ(moving, row.movingAfter) << door->currentTexture();
    if (!row.shown && !row.movingAfter) {
        EXPECT_EQ(door->currentTexture(), row.lockedAfter ? "locked-door" : "door");
    }
}

INSTANTIATE_TEST_SUITE_P(States, TextureDoorInteract, ::testing::ValuesIn(textureDoorCases), rowName);

// SwingingDoorLogicC: the same, with fixed sounds instead of the door's fields; E at an open door does
// nothing, and a door that swings shut ignores E.
const InteractCase swingingDoorCases[] = {
    {"NotTouchingLocked", false, true, false, 2, nullptr, true, false, 2, {}},
    {"LockedWithoutAKey",
     true,
     true,
     false,
     0,
     nullptr,
     true,
     false,
     0,
     {"doorLocked.wav from swingingDoorLogicC"}},
    {"LockedWithTwoKeys",
     true,
     true,
     false,
     2,
     nullptr,
     false,
     false,
     1,
     {"doorUnlock.wav from swingingDoorLogicC"}},
    {"Shut", true, false, false, 0, nullptr, false, true, 0, {"doorOpen.wav from swingingDoorLogicC"}},
    {"Open", true, false, true, 1, nullptr, false, false, 1, {}},
    {"Hidden", true, true, false, 2, DoorTextures::hidden, true, false, 2, {}},
};

class SwingingDoorInteract : public DoorInteract, public ::testing::WithParamInterface<InteractCase> {};

TEST_P(SwingingDoorInteract, EActsByTheDoorsState) {
    const InteractCase& row = GetParam();
    auto door = pressEAt(ShippedTemplates::swingingDoor, row);
    auto swinging = std::static_pointer_cast<SwingingDoorLogicC>(door);
    EXPECT_EQ(swinging->opening, row.movingAfter);
    EXPECT_EQ(door->open, row.open) << "E never opens a swinging door at once";
}

INSTANTIATE_TEST_SUITE_P(States, SwingingDoorInteract, ::testing::ValuesIn(swingingDoorCases), rowName);

TEST_F(DoorInteract, ASwingingDoorSwingingShutIgnoresE) {
    auto door = addDoor(ShippedTemplates::swingingDoor, "doorA", Point(0, 0, 0), false, "nowhere");
    auto swinging = std::static_pointer_cast<SwingingDoorLogicC>(door);
    swinging->closing = true;
    swinging->closeSwing.restart();
    addPlayer();
    tick(2);
    sound.clear();
    pressE();
    tick(3);
    EXPECT_FALSE(swinging->opening);
    EXPECT_TRUE(sound.plays.empty());
}

class DoorKind : public DoorInteract, public ::testing::WithParamInterface<const char*> {};

// The door's listener is installed once however often the door is initialised (a level read again
// over its entities): one press unlocks and does not go on to open.
TEST_P(DoorKind, ASecondInitializeKeepsOnePressOneStep) {
    auto door = addDoor(GetParam(), "doorA", Point(0, 0, 0), true, "nowhere");
    world().findEntity("doorA")->initializeComponents();
    auto player = addPlayer();
    player->keys = 2;
    tick(2);
    pressE();
    tick(3);
    EXPECT_FALSE(door->locked);
    EXPECT_FALSE(door->open);
    EXPECT_EQ(player->keys, 1);
    EXPECT_EQ(sound.plays.size(), 1u) << "only the unlocking sound";
}

INSTANTIATE_TEST_SUITE_P(Both, DoorKind,
                         ::testing::Values(ShippedTemplates::door, ShippedTemplates::swingingDoor));

// Without a "thePlayer" the press is refused as at a locked door: a DoorLogicC plays its locked sound,
// a swinging door the fixed one while locked and nothing while unlocked. The contact is set by hand:
// with no player entity no physics step can find one.
struct NoPlayerCase {
    const char* templateName;
    bool locked;
    std::vector<std::string> plays;
};

TEST_F(DoorInteract, WithoutAPlayerEIsRefused) {
    const NoPlayerCase cases[] = {
        {ShippedTemplates::door, true, {"custom-locked.wav from doorLogicC"}},
        {ShippedTemplates::door, false, {"custom-locked.wav from doorLogicC"}},
        {ShippedTemplates::swingingDoor, true, {"doorLocked.wav from swingingDoorLogicC"}},
        {ShippedTemplates::swingingDoor, false, {}},
    };
    for (const NoPlayerCase& row : cases) {
        SCOPED_TRACE(std::string(row.templateName) + (row.locked ? " locked" : " unlocked"));
        auto door = addDoor(row.templateName, "doorA", Point(0, 0, 0), row.locked, "nowhere");
        door->lockedSound = customLocked;
        Contact contact;
        contact.selfName = "doorA";
        contact.otherName = WellKnown::player;
        bodyOf(world().findEntity("doorA"))->contacts.push_back(contact);
        door->interact();
        tick(2);
        EXPECT_EQ(sound.plays, row.plays);
        EXPECT_EQ(door->locked, row.locked);
        EXPECT_FALSE(door->open);
        world().unloadLevel(levelName);
        sound.clear();
    }
}

} // namespace
