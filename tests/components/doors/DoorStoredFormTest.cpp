// The doors' stored form, shared by both kinds: what each version's record holds, read into a fresh
// door (fields a version does not hold keep their defaults), and a record of the current version
// written and read back.
#include <gtest/gtest.h>

#include <functional>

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
};

const Stored defaults{"doorOpen.wav", "doorLocked.wav", "doorUnlock.wav", Point(0, 0, 0, 0), "door",
                      true,           "doorB"};
const Stored inRecord{"creak.wav", "rattle.wav", "click.wav", Point(1, 2, 3, 0), "gate", false, "doorC"};

Stored storedOf(const DoorBase& door) {
    return {door.openingSound, door.lockedSound, door.unlockingSound, door.enterOffset,
            door.type,         door.locked,      door.target};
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
}

// The record of `inRecord` as a version holds it: the fields from `first` (an index in stored order)
// to the end.
std::string recordFrom(int first) {
    TextWriter out;
    const std::function<void()> fields[] = {
        [&] { out.write(inRecord.openingSound); },   [&] { out.write(inRecord.lockedSound); },
        [&] { out.write(inRecord.unlockingSound); }, [&] { out.write(inRecord.enterOffset); },
        [&] { out.write(inRecord.type); },           [&] { out.write(inRecord.locked); },
        [&] { out.write(inRecord.target); }};
    for (int i = first; i < 7; ++i)
        fields[i]();
    return out.text();
}

struct VersionCase {
    unsigned version;
    int firstField; // of the record written
    Stored expected;
};

// Each older version starts further down the stored order; a version from the future is not read.
const VersionCase versionCases[] = {
    {4, 0, inRecord},
    {3,
     3,
     {defaults.openingSound, defaults.lockedSound, defaults.unlockingSound, inRecord.enterOffset, "gate",
      false, "doorC"}},
    {2,
     4,
     {defaults.openingSound, defaults.lockedSound, defaults.unlockingSound, defaults.enterOffset, "gate",
      false, "doorC"}},
    {1,
     5,
     {defaults.openingSound, defaults.lockedSound, defaults.unlockingSound, defaults.enterOffset, "door",
      false, "doorC"}},
    {0, 7, defaults},
    {5, 0, defaults},
};

template <typename Door> void readEveryVersion() {
    for (const VersionCase& row : versionCases) {
        SCOPED_TRACE("version " + std::to_string(row.version));
        Door door;
        TextReader in = TextReader::fromText(recordFrom(row.firstField));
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
    written.open = true; // not stored
    TextWriter out;
    written.write(out);
    EXPECT_EQ(out.text(), recordFrom(0)) << "the stored order";
    Door read;
    TextReader in = TextReader::fromText(out.text());
    read.read(in, written.version());
    expectStored(read, inRecord);
    EXPECT_FALSE(read.open);
}

TEST(DoorStoredForm, TheCurrentVersionIsFourAndReadsBackWhatItWrote) {
    EXPECT_EQ(DoorLogicC().version(), 4u);
    EXPECT_EQ(SwingingDoorLogicC().version(), 4u);
    roundTrip<DoorLogicC>();
    roundTrip<SwingingDoorLogicC>();
}

} // namespace
