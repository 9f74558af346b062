// The doors' stored form, shared by both kinds: what each version's record holds, read into a fresh
// door (fields a version does not hold keep their defaults), and a record of the current version
// written and read back.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "DoorWorld.h"
#include "io/TextReader.h"
#include "io/TextWriter.h"

namespace {

// A door's stored fields, in stored order.
struct Stored {
    std::string openingSound, lockedSound, unlockingSound;
    Point enterOffset;
    std::string type;
    bool locked;
    std::string target;
    bool open;
};

const Stored defaults{"doorOpen.wav", "doorLocked.wav", "doorUnlock.wav", Point(0, 0, 0, 0), "door",
                      true,           "doorB",          false};
const Stored inRecord{"creak.wav", "rattle.wav", "click.wav", Point(1, 2, 3, 0), "gate", false, "doorC", true};

Stored storedOf(const DoorBase& door) {
    return {door.openingSound, door.lockedSound, door.unlockingSound, door.enterOffset,
            door.type,         door.locked,      door.target,         door.open};
}

void expectStored(const DoorBase& door, const Stored& expected) {
    const Stored got = storedOf(door);
    EXPECT_EQ(got.openingSound, expected.openingSound);
    EXPECT_EQ(got.lockedSound, expected.lockedSound);
    EXPECT_EQ(got.unlockingSound, expected.unlockingSound);
    EXPECT_EQ(got.enterOffset, expected.enterOffset);
    EXPECT_EQ(got.type, expected.type);
    EXPECT_EQ(got.locked, expected.locked);
    EXPECT_EQ(got.target, expected.target);
    EXPECT_EQ(got.open, expected.open);
}

// The record of `inRecord` as a version holds it: the fields from `first` (an index in stored order)
// to `last`, the first one it does not hold (8 holds open; 7 stops before it).
std::string recordFrom(int first, int last) {
    TextWriter out;
    const std::function<void()> fields[] = {
        [&] { out.write(inRecord.openingSound); },   [&] { out.write(inRecord.lockedSound); },
        [&] { out.write(inRecord.unlockingSound); }, [&] { out.write(inRecord.enterOffset); },
        [&] { out.write(inRecord.type); },           [&] { out.write(inRecord.locked); },
        [&] { out.write(inRecord.target); },         [&] { out.write(inRecord.open); }};
    for (int i = first; i < last; ++i)
        fields[i]();
    return out.text();
}

struct VersionCase {
    unsigned version;
    int firstField, lastField; // of the record written
    Stored expected;
};

// Each older version starts further down the stored order, and only version 5 holds open; a version
// from the future is not read.
const VersionCase versionCases[] = {
    {5, 0, 8, inRecord},
    {4,
     0,
     7,
     {inRecord.openingSound, inRecord.lockedSound, inRecord.unlockingSound, inRecord.enterOffset, "gate",
      false, "doorC", false}},
    {3,
     3,
     7,
     {defaults.openingSound, defaults.lockedSound, defaults.unlockingSound, inRecord.enterOffset, "gate",
      false, "doorC", false}},
    {2,
     4,
     7,
     {defaults.openingSound, defaults.lockedSound, defaults.unlockingSound, defaults.enterOffset, "gate",
      false, "doorC", false}},
    {1,
     5,
     7,
     {defaults.openingSound, defaults.lockedSound, defaults.unlockingSound, defaults.enterOffset, "door",
      false, "doorC", false}},
    {0, 8, 8, defaults},
    {6, 0, 8, defaults},
};

// What a swinging door stores after the door's fields in version 5: at rest, no swing and no seconds.
const std::string swingAtRest = "0 0 0 0 ";

template <typename Door> void readEveryVersion() {
    for (const VersionCase& row : versionCases) {
        SCOPED_TRACE("version " + std::to_string(row.version));
        Door door;
        std::string record = recordFrom(row.firstField, row.lastField);
        if (std::is_same_v<Door, SwingingDoorLogicC> && row.version == 5) record += swingAtRest;
        TextReader in = TextReader::fromText(record);
        door.read(in, row.version);
        expectStored(door, row.expected);
        EXPECT_FALSE(in.failed());
    }
}

TEST(DoorStoredForm, EachVersionReadsItsOwnFields) {
    {
        SCOPED_TRACE("doorLogicC");
        readEveryVersion<DoorLogicC>();
    }
    {
        SCOPED_TRACE("swingingDoorLogicC");
        readEveryVersion<SwingingDoorLogicC>();
    }
}

template <typename Door> void roundTrip() {
    Door written;
    written.openingSound = inRecord.openingSound;
    written.lockedSound = inRecord.lockedSound;
    written.unlockingSound = inRecord.unlockingSound;
    written.enterOffset = inRecord.enterOffset;
    written.type = inRecord.type;
    written.locked = inRecord.locked;
    written.target = inRecord.target;
    written.open = inRecord.open;
    TextWriter out;
    written.write(out);
    std::string expected = recordFrom(0, 8);
    if (std::is_same_v<Door, SwingingDoorLogicC>) expected += swingAtRest;
    EXPECT_EQ(out.text(), expected) << "the stored order";
    Door read;
    TextReader in = TextReader::fromText(out.text());
    read.read(in, written.version());
    expectStored(read, inRecord);
}

TEST(DoorStoredForm, TheCurrentVersionIsFiveAndReadsBackWhatItWrote) {
    EXPECT_EQ(DoorLogicC().version(), 5u);
    EXPECT_EQ(SwingingDoorLogicC().version(), 5u);
    roundTrip<DoorLogicC>();
    roundTrip<SwingingDoorLogicC>();
}

} // namespace
