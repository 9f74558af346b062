/*
 * Drives the world through level files, snapshots and template exports, then compares the
 * resulting entities, bytes and reports with literal expectations. Most tests follow one path:
 * build entities or write a record by hand, save or load it, then read components back through
 * probe and findEntity. The hand-written records share one grammar: names end in a zero byte,
 * numbers in a blank, and a component's header values come before its fields. Many loops reuse the
 * world and file names, so a pass usually unloads its level or resets its entities and files
 * before the next one starts.
 */
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "io/TextReader.h"
#include "io/TextWriter.h"
#include "io/VirtualFile.h"
#include "support/TestWorld.h"

using namespace std::string_literals;

namespace {
// One entity "door" of template probeE: counterC (count 4) then probeC ("oak", 2, (1, 2, 3)), awake.
const std::string doorLevel = "1 probeE\0 door\0 2 "
                              "counterC\0 0 2 \0 0 4 "
                              "probeC\0 2 2 \0 0 oak\0 2 1 2 3 "s;

// Everything a record stores about an entity's components, as text: type, sleep state and fields.
std::string stateOf(const Entity& entity) {
    // Two results can be compared as plain strings, because the component's own write supplies the
    // fields and the sleep values are put in front of them. A component attached or lost also
    // changes the text, since the loop follows the entity's current component list.
    TextWriter out;
    for (const auto& [typeName, component] : entity.components) {
        out.write(typeName);
        out.write(component->getSleepReason());
        out.write(component->isSleeping());
        component->write(out);
    }
    return out.text();
}
} // namespace

// The gizmo belongs to the debug level, so the expected text still starts with an entity count of
// 1. In that text "probeC, 2, 2, empty, 0" reads as version 2, header kind 2, no sleep reason,
// awake; label, speed and position follow.
TEST_F(TestWorld, SavedLevelHasTheExactRecordLayout) {
    auto door = world.createEntity("probeE", "door", "room.lvl");
    probe("door")->label = "oak";
    probe("door")->speed = 2;
    probe("door")->position = Point(1, 2, 3);
    door->getComponent<CounterC>("counterC")->count = 4;
    world.createEntity("probeE", "gizmo", debugLevelName);
    ASSERT_TRUE(world.saveLevel("room.lvl"));
    EXPECT_EQ(readFile("room.lvl"), doorLevel);
    EXPECT_FALSE(std::filesystem::exists("room.lvl.part"));
}

// The record holds no level name, so the entity takes the path it was loaded from. No step runs
// between the load and the checks, so the single initialize call comes from loading itself.
TEST_F(TestWorld, LoadingGivesTheFileAsLevelNameAndInitializesOnce) {
    writeFile("room.lvl", doorLevel);
    ASSERT_TRUE(world.loadLevel("room.lvl"));
    auto door = world.findEntity("door");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->levelName, "room.lvl");
    EXPECT_EQ(door->templateName, "probeE");
    EXPECT_EQ(probe("door")->label, "oak");
    EXPECT_EQ(probe("door")->position, Point(1, 2, 3));
    EXPECT_EQ(probe("door")->initializeCalls, 1);
    EXPECT_EQ(door->getComponent<CounterC>("counterC")->count, 4);
}

// The two entities come from different levels but go into one file, because a save takes entities
// whatever level they belong to, debug ones aside. Unloading both levels first makes the load
// build new entities, so equal bytes mean the text carried the fractions, the large value and the
// sleep state.
TEST_F(TestWorld, SaveAfterLoadGivesTheSameBytes) {
    world.createEntity("probeE", "b", "x.lvl")->getComponent<ProbeC>("probeC")->label = "second";
    world.createEntity("probeE", "a", "y.lvl")->getComponent("probeC")->sleep("paused");
    probe("b")->position = Point(-0.125f, 1e-3f, 123456.0f);
    ASSERT_TRUE(world.saveLevel("whole.lvl"));
    const std::string saved = readFile("whole.lvl");
    world.unloadLevel("x.lvl");
    world.unloadLevel("y.lvl");
    ASSERT_TRUE(world.loadLevel("whole.lvl"));
    ASSERT_TRUE(world.saveLevel("again.lvl"));
    EXPECT_EQ(readFile("again.lvl"), saved);
    EXPECT_TRUE(probe("a")->isSleeping());
}

// The second load must reuse the entity and its components. Two components, counterC and probeC,
// stay registered with the manager; a count of four would mean the re-read had added a second
// pair.
TEST_F(TestWorld, LoadingTwiceRereadsTheSameEntities) {
    writeFile("room.lvl", doorLevel);
    world.loadLevel("room.lvl");
    probe("door")->label = "changed";
    world.loadLevel("room.lvl");
    EXPECT_EQ(world.entityCount(), 1u);
    EXPECT_EQ(probe("door")->label, "oak");
    EXPECT_EQ(components.componentCount(), 2u);
}

// Ownership decides what unloading removes: door was created under config.lvl, so reading its
// record from room.lvl does not move it, and unloading room.lvl leaves it in the world.
TEST_F(TestWorld, AnExistingEntityKeepsItsLevelWhenAnotherFileNamesIt) {
    world.createEntity("probeE", "door", "config.lvl");
    writeFile("room.lvl", doorLevel);
    world.loadLevel("room.lvl");
    EXPECT_EQ(world.findEntity("door")->levelName, "config.lvl");
    world.unloadLevel("room.lvl");
    EXPECT_TRUE(world.findEntity("door"));
}

TEST_F(TestWorld, HeaderKindsSayWhichSleepValuesPrecedeTheFields) {
    struct Row {
        std::string header;
        bool asleepBefore;
        bool asleepAfter;
        std::string reasonAfter;
    };
    // With header "1 1 " the reader takes kind 1, then sleeping 1, and leaves 9 for the count. The
    // count check therefore also shows that exactly the header's own values were consumed; one too
    // many or too few would shift the field.
    const Row rows[] = {
        {"0 ", false, false, ""},                  // no header values: state kept
        {"0 ", true, true, "time"},                // kept while asleep too
        {"1 1 ", false, true, ""},                 // sleeping only
        {"2 paused\0 1 "s, false, true, "paused"}, // reason and sleeping
        {"2 \0 0 "s, true, false, ""},
        {"7 ", true, true, "time"}, // an unknown kind carries no header values
    };
    // The empty template gives door no components, so counterC is attached by hand and exists
    // before the load. The load is then a re-read, the only case in which a previous sleep state
    // can be kept.
    for (const auto& row : rows) {
        auto door = world.createEntity("", "door", "room.lvl");
        world.attachComponent("counterC", *door);
        if (row.asleepBefore) door->getComponent("counterC")->sleep("time");
        writeFile("room.lvl", "1 \0 door\0 1 counterC\0 0 "s + row.header + "9 ");
        ASSERT_TRUE(world.loadLevel("room.lvl")) << row.header;
        auto counter = door->getComponent<CounterC>("counterC");
        EXPECT_EQ(counter->count, 9) << row.header;
        EXPECT_EQ(counter->isSleeping(), row.asleepAfter) << row.header;
        EXPECT_EQ(counter->getSleepReason(), row.reasonAfter) << row.header;
        // Removes door, so the next row starts with a fresh counter rather than the sleep state
        // this row left.
        world.unloadLevel("room.lvl");
    }
}

// The record is version 0 of probeC, which ends after the label. Speed is absent from the text and
// so keeps the component's default of 1.5; reading it anyway would run into the end of the file
// and fail the load.
TEST_F(TestWorld, OlderVersionsReadFewerFieldsAndKeepDefaults) {
    writeFile("old.lvl", "1 \0 relic\0 1 probeC\0 0 2 \0 0 ancient\0 "s);
    ASSERT_TRUE(world.loadLevel("old.lvl"));
    auto relic = world.findEntity("relic");
    ASSERT_TRUE(relic);
    EXPECT_EQ(relic->components.size(), 1u); // attached: no template components
    EXPECT_EQ(probe("relic")->label, "ancient");
    EXPECT_EQ(probe("relic")->speed, 1.5f);
}

// Every case stops at the failure; entities read completely before it stay, a half-read new one does not.
TEST_F(TestWorld, BadLevelFilesStopLoadingAndKeepWhatWasComplete) {
    const std::string good = "1 probeE\0 first\0 1 counterC\0 0 2 \0 0 5 "s;
    struct Row {
        const char* what;
        std::string text;
        bool complete;
    };
    // Apart from the first row, the texts hold a complete "first" with count 5 and then a "second"
    // that breaks at a different point: component count, type name, version, string or number. The
    // first row instead promises 4000000000 entities with a single record behind the count, so the
    // count must not be trusted as an amount to read or reserve.
    const Row rows[] = {
        {"huge entity count", "4000000000 probeE\0 first\0 1 counterC\0 0 2 \0 0 5 "s, false},
        {"huge component count", "2 probeE\0 first\0 1 counterC\0 0 2 \0 0 5 probeE\0 second\0 4000000000 "s,
         false},
        {"garbage count", "2 probeE\0 first\0 1 counterC\0 0 2 \0 0 5 probeE\0 second\0 zz "s, false},
        {"unknown type", "2 probeE\0 first\0 1 counterC\0 0 2 \0 0 5 probeE\0 second\0 1 mysteryC\0 0 0 1 "s,
         false},
        {"newer version", "2 probeE\0 first\0 1 counterC\0 0 2 \0 0 5 probeE\0 second\0 1 probeC\0 3 0 x\0 "s,
         false},
        {"truncated field", "2 probeE\0 first\0 1 counterC\0 0 2 \0 0 5 probeE\0 second\0 1 probeC\0 2 0 oa"s,
         false},
        {"garbage field",
         "2 probeE\0 first\0 1 counterC\0 0 2 \0 0 5 probeE\0 second\0 1 counterC\0 0 0 five "s, false},
    };
    for (const auto& row : rows) {
        writeFile("bad.lvl", row.text);
        EXPECT_FALSE(world.loadLevel("bad.lvl")) << row.what;
        ASSERT_TRUE(world.findEntity("first")) << row.what;
        EXPECT_EQ(world.findEntity("first")->getComponent<CounterC>("counterC")->count, 5) << row.what;
        EXPECT_FALSE(world.findEntity("second")) << row.what;
        // Without this, "first" would survive into the next row and the check that it was loaded
        // would pass on the old entity.
        world.unloadLevel("bad.lvl");
    }
    writeFile("good.lvl", good);
    EXPECT_TRUE(world.loadLevel("good.lvl"));
}

// A level that stops short says once, on standard error, which file, entity and component reading
// stopped at; what was read before stays and nothing else of the world changes. A whole level says
// nothing.
TEST_F(TestWorld, ALevelThatStopsShortNamesTheFileTheEntityAndTheComponent) {
    // A record without the leading entity count, so that rows can put "2 ", "two " or "1 " in
    // front of the same text.
    const std::string first = "probeE\0 first\0 1 counterC\0 0 2 \0 0 5 "s;
    struct Row {
        const char* what;
        std::string text;
        const char* where; // the report after "<file>: reading stopped "
    };
    // The place named depends on how far reading got. Once the entity and component names are
    // known, both are quoted; in the "garbage" row no zero byte ends the second record's first
    // name, so only its position, counted from 1, can be given; a bad count comes before any
    // entity. In the truncated row counterC of "second" reads completely, yet "second" must still
    // not remain.
    const Row rows[] = {
        {"truncated",
         "2 "s + first + "probeE\0 second\0 2 counterC\0 0 2 \0 0 7 probeC\0 2 2 \0 0 oak\0 2 1 2"s,
         "at entity \"second\", component \"probeC\": a value is missing or malformed"},
        {"unknown type", "2 "s + first + "probeE\0 second\0 1 mysteryC\0 0 0 1 "s,
         "at entity \"second\", component \"mysteryC\": no component type of that name is known"},
        {"newer version", "2 "s + first + "probeE\0 second\0 1 probeC\0 3 0 x\0 "s,
         "at entity \"second\", component \"probeC\": its version 3 is newer than the 2 this game reads"},
        {"garbage", "2 "s + first + "\x01\xff~~ zz"s, "at entity 2: a value is missing or malformed"},
        {"garbage count", "two "s + first,
         "before the first entity: the entity count is missing or malformed"},
    };
    // Lives in another level and appears in none of the files, so a change to its count or its
    // disappearance would show that a failed load reached beyond its own entities.
    world.createEntity("probeE", "bystander", "other.lvl")->getComponent<CounterC>("counterC")->count = 3;
    for (const auto& row : rows) {
        writeFile("bad.lvl", row.text);
        // Only one capture of standard error can be active at a time, so it is ended right after
        // the load, before the checks print anything.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(world.loadLevel("bad.lvl")) << row.what;
        const std::string printed = testing::internal::GetCapturedStderr();
        const std::string report = "bad.lvl: reading stopped "s + row.where;
        EXPECT_EQ(world.loadProblem(), report) << row.what;
        EXPECT_EQ(printed, report + "\n") << row.what;
        // Tells the rows with a readable count, which begin with "2 ", from the one that begins
        // with "two". With a readable count the world ends with first and bystander, 2 entities;
        // otherwise with bystander alone.
        const bool firstRead = row.text.front() == '2';
        EXPECT_EQ(world.findEntity("first") != nullptr, firstRead) << row.what;
        if (firstRead) EXPECT_EQ(world.findEntity("first")->getComponent<CounterC>("counterC")->count, 5);
        EXPECT_FALSE(world.findEntity("second")) << row.what;
        EXPECT_EQ(world.entityCount(), firstRead ? 2u : 1u) << row.what;
        EXPECT_EQ(world.findEntity("bystander")->getComponent<CounterC>("counterC")->count, 3) << row.what;
        world.unloadLevel("bad.lvl");
    }
    writeFile("good.lvl", "1 "s + first);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(world.loadLevel("good.lvl"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The last bad row left a report behind, so an empty string here shows that a successful load
    // clears it.
    EXPECT_EQ(world.loadProblem(), "");
}

// A level reads at most maxLevelEntities records whatever its count says, and its declared count can be
// read on its own, so that the game refuses the file before reading any of it.
TEST_F(TestWorld, ALevelPastTheLargestLevelIsReadNoFurtherThanTheBound) {
    // The file really contains one record more than the bound, named e0 to e<bound>. Reading must
    // therefore stop because of the limit and not because the text runs out; the first record left
    // unread is e<bound>, which the report counts as entity bound + 1.
    const unsigned bound = SystemManager::maxLevelEntities;
    std::string text = std::to_string(bound + 1) + " ";
    for (unsigned i = 0; i <= bound; ++i)
        text += "probeE\0 e"s + std::to_string(i) + "\0 0 "s;
    writeFile("huge.lvl", text);
    EXPECT_EQ(SystemManager::declaredEntities("huge.lvl"), bound + 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(world.loadLevel("huge.lvl"));
    // Ends the capture and drops the text, since the same report is checked below through
    // loadProblem.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(world.entityCount(), bound);
    EXPECT_FALSE(world.findEntity("e" + std::to_string(bound)));
    EXPECT_EQ(world.loadProblem(), "huge.lvl: reading stopped at entity " + std::to_string(bound + 1) +
                                       ": the file holds " + std::to_string(bound + 1) +
                                       " entities, more than the " + std::to_string(bound) +
                                       " a level may have");
    world.unloadLevel("huge.lvl");
    // Only the number at the start changes; the surplus record stays in the text. A count equal to
    // the bound is accepted, and what follows the counted records does not make the load fail.
    writeFile("whole.lvl", text.replace(0, text.find(' '), std::to_string(bound)));
    EXPECT_TRUE(world.loadLevel("whole.lvl"));
    EXPECT_EQ(world.entityCount(), bound);
    // A missing file gives no value at all, which a caller can tell from a declared count of 0.
    EXPECT_EQ(SystemManager::declaredEntities("absent.lvl"), std::nullopt);
}

TEST_F(TestWorld, EveryTruncationOfALevelLoadsWithoutHarm) {
    world.createEntity("probeE", "a", "x.lvl");
    world.createEntity("probeE", "b", "x.lvl");
    world.createEntity("probeE", "c", "x.lvl");
    ASSERT_TRUE(world.saveLevel("full.lvl"));
    const std::string full = readFile("full.lvl");
    world.unloadLevel("x.lvl");
    // Runs from the empty file up to the file short of its last byte. The load result is ignored
    // because the rule under test is about what remains in the world, not about which cuts are
    // reported as failures.
    for (std::size_t length = 0; length < full.size(); ++length) {
        writeFile("cut.lvl", full.substr(0, length));
        world.loadLevel("cut.lvl");
        for (const auto& [name, entity] : world.allEntities()) {
            // A complete record has both components; a partial entity is never left behind.
            EXPECT_EQ(entity->components.size(), 2u) << "cut at " << length;
        }
        // Empties the world again, so that each cut creates its entities anew; re-reading over
        // existing ones has its own test further down.
        world.unloadLevel("cut.lvl");
    }
}

// A re-read either completes or leaves the entity as it was: no field, sleep state or attached component
// of a record that failed half-way stays behind.
TEST_F(TestWorld, AFailedRereadLeavesAnExistingEntityAsItWas) {
    // A second type name backed by the same component class. The probeE template does not include
    // it, so a record that names it makes the load attach a component, which a failure must then
    // detach.
    world.registerPrototype("extraC", std::make_unique<CounterC>());
    world.mapComponentType("extraC", SystemNames::componentManager);
    // counterC re-read completely and put to sleep, extraC attached and read, then probeC fails.
    const std::string before = "1 probeE\0 door\0 3 counterC\0 0 2 moved\0 1 7 extraC\0 0 2 \0 0 9 "s;
    struct Row {
        const char* what;
        std::string text;
    };
    // The rows fail at ever later points. In the last one the three component records are all
    // readable and only the promised fourth is missing, so even a completely read probeC, with
    // "pine", 3 and (4, 5, 6), has to be rolled back.
    const Row rows[] = {
        {"garbage second field", before + "probeC\0 2 2 \0 0 pine\0 zz 1 2 3 "s},
        {"truncated string", before + "probeC\0 2 2 \0 0 pi"s},
        {"count larger than the records", "1 probeE\0 door\0 4 counterC\0 0 2 moved\0 1 7 "
                                          "extraC\0 0 2 \0 0 9 probeC\0 2 2 \0 0 pine\0 3 4 5 6 "s},
    };
    for (const auto& row : rows) {
        auto door = world.createEntity("probeE", "door", "room.lvl");
        probe("door")->label = "oak";
        probe("door")->speed = 2;
        probe("door")->position = Point(1, 2, 3);
        probe("door")->sleep("paused");
        door->getComponent<CounterC>("counterC")->count = 4;
        const std::string original = stateOf(*door);

        writeFile("bad.lvl", row.text);
        EXPECT_FALSE(world.loadLevel("bad.lvl")) << row.what;
        EXPECT_EQ(stateOf(*door), original) << row.what;
        EXPECT_EQ(door->getComponent<CounterC>("counterC")->count, 4) << row.what;
        EXPECT_FALSE(door->getComponent<CounterC>("counterC")->isSleeping()) << row.what;
        EXPECT_EQ(probe("door")->label, "oak") << row.what;
        EXPECT_EQ(probe("door")->speed, 2.0f) << row.what;
        EXPECT_EQ(probe("door")->getSleepReason(), "paused") << row.what;
        EXPECT_FALSE(door->getComponent("extraC")) << row.what;
        // Attaching a component also gives it a place in the entity's mailbox, so undoing the
        // attachment must remove that too, or messages could still be routed to a component that
        // is gone.
        EXPECT_EQ(door->mailbox.child("extraC"), nullptr) << row.what;
        // createEntity does not initialize the probe, and a failed re-read must not do so either;
        // a successful load would have made this 1.
        EXPECT_EQ(probe("door")->initializeCalls, 0) << row.what;
        world.unloadLevel("room.lvl");
    }
}

TEST_F(TestWorld, AFailedSnapshotRereadLeavesAnExistingEntityAsItWas) {
    auto door = world.createEntity("probeE", "door", "room.lvl");
    VirtualFile snapshot;
    world.writeSnapshot(snapshot);
    // Values of one kind sit together in the snapshot, so dropping the last float shortens the
    // final position and leaves the counter's values whole.
    snapshot.floats.pop_back(); // probeC's position ends early; counterC, before it, reads completely
    // The edits come after the snapshot, so the stored and current states differ. If the counter's
    // completely read values were kept despite the later failure, its count of 8 and its sleep
    // would be lost and the texts would differ.
    probe("door")->label = "edited";
    probe("door")->position = Point(4, 5, 6);
    door->getComponent<CounterC>("counterC")->count = 8;
    door->getComponent("counterC")->sleep("paused");
    const std::string edited = stateOf(*door);
    EXPECT_FALSE(world.readSnapshot(snapshot));
    EXPECT_EQ(stateOf(*door), edited);
}

// Cut anywhere, a level loaded over the entities it names leaves each either as the file has it or as
// it was, and only a prefix of them (in record order) as the file has it.
TEST_F(TestWorld, EveryTruncationOverExistingEntitiesRereadsWholeRecordsOnly) {
    // The names are in record order, which the prefix check below relies on.
    const char* names[] = {"a", "b", "c"};
    for (const char* name : names)
        world.createEntity("probeE", name, "x.lvl");
    // The last value of a record is one digit: a number cut short still reads, as a smaller number.
    auto setAll = [&](const std::string& label, float speed, int count, bool asleep) {
        for (const char* name : names) {
            probe(name)->label = label + name;
            probe(name)->speed = speed;
            // The last coordinate is 1 or 2. With a value such as 12, a cut after the 1 would
            // still read as a whole record, and the entity would match neither the file nor its
            // old state.
            probe(name)->position = Point(speed, -speed, asleep ? 1.0f : 2.0f);
            world.findEntity(name)->getComponent<CounterC>("counterC")->count = count;
            world.findEntity(name)->getComponent("counterC")->restoreSleepState("paused", asleep);
        }
    };
    auto states = [&] {
        std::vector<std::string> all;
        for (const char* name : names)
            all.push_back(stateOf(*world.findEntity(name)));
        return all;
    };
    setAll("file", 0.75f, 3, true);
    ASSERT_TRUE(world.saveLevel("full.lvl"));
    const auto inFile = states();
    setAll("old", -4.5f, 11, false);
    ASSERT_TRUE(world.saveLevel("old.lvl"));
    const auto old = states();
    const std::string full = readFile("full.lvl");
    for (std::size_t length = 0; length < full.size(); ++length) {
        // Puts the three entities back to their old values before each cut, in place, so that the
        // cut file always meets existing entities.
        ASSERT_TRUE(world.loadLevel("old.lvl"));
        writeFile("cut.lvl", full.substr(0, length));
        world.loadLevel("cut.lvl");
        const auto now = states();
        // Counts the leading entities that match the file; the rest must match their old state
        // exactly. If a and c matched the file but b did not, the count would stop at 1 and c
        // would fail the comparison.
        std::size_t reread = 0;
        while (reread < now.size() && now[reread] == inFile[reread])
            ++reread;
        for (std::size_t i = reread; i < now.size(); ++i)
            EXPECT_EQ(now[i], old[i]) << names[i] << " cut at " << length;
    }
    // The uncut file must replace all three, which rules out a loader that passes the loop simply
    // by never changing anything.
    ASSERT_TRUE(world.loadLevel("full.lvl"));
    EXPECT_EQ(states(), inFile);
}

// Values the text writer puts out come back, non-finite ones included, and the entities after them load.
TEST_F(TestWorld, NonFiniteFieldsSaveAndLoadWithTheWholeLevel) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    for (const char* name : {"a", "b", "c"})
        world.createEntity("probeE", name, "x.lvl");
    probe("a")->speed = -inf;
    probe("b")->speed = nan;
    probe("b")->position = Point(inf, -nan, 0.5f);
    // This entity follows the non-finite values, so its fields come back right only if the reader
    // consumed "a" and "b" to exactly the right place.
    probe("c")->label = "after";
    probe("c")->speed = 0.25f;
    ASSERT_TRUE(world.saveLevel("whole.lvl"));
    const std::string saved = readFile("whole.lvl");
    world.unloadLevel("x.lvl");

    ASSERT_TRUE(world.loadLevel("whole.lvl"));
    ASSERT_EQ(world.entityCount(), 3u);
    EXPECT_EQ(probe("a")->speed, -inf);
    // A NaN compares unequal to itself, so equality cannot be used here; the sign is checked
    // separately because isnan ignores it.
    EXPECT_TRUE(std::isnan(probe("b")->speed));
    EXPECT_EQ(probe("b")->position.x, inf);
    EXPECT_TRUE(std::isnan(probe("b")->position.y));
    EXPECT_TRUE(std::signbit(probe("b")->position.y));
    EXPECT_EQ(probe("b")->position.z, 0.5f);
    EXPECT_EQ(probe("c")->label, "after");
    EXPECT_EQ(probe("c")->speed, 0.25f);
    ASSERT_TRUE(world.saveLevel("again.lvl"));
    EXPECT_EQ(readFile("again.lvl"), saved);
}

TEST_F(TestWorld, NonFiniteFieldsComeBackFromASnapshotBitForBit) {
    const float payloadNan = std::bit_cast<float>(std::uint32_t{0xffc01234}); // negative, with a payload
    world.createEntity("probeE", "a", "x.lvl");
    world.createEntity("probeE", "b", "x.lvl");
    probe("a")->speed = payloadNan;
    probe("a")->position =
        Point(std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
              std::numeric_limits<float>::signaling_NaN());
    probe("b")->label = "after";
    // Comparing bit patterns is the only way to see a NaN's sign and payload, which float
    // comparison cannot tell apart.
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    // The expected bits are taken from the component and not from the constants, because copying a
    // signaling NaN may turn it into a quiet one on some platforms before the snapshot is
    // involved.
    const Point stored = probe("a")->position;
    const std::array<std::uint32_t, 4> expected{bits(payloadNan), bits(stored.x), bits(stored.y),
                                                bits(stored.z)};
    VirtualFile snapshot;
    world.writeSnapshot(snapshot);
    world.unloadLevel("x.lvl");

    ASSERT_TRUE(world.readSnapshot(snapshot));
    ASSERT_TRUE(probe("a"));
    const Point& back = probe("a")->position;
    EXPECT_EQ(
        (std::array<std::uint32_t, 4>{bits(probe("a")->speed), bits(back.x), bits(back.y), bits(back.z)}),
        expected);
    ASSERT_TRUE(probe("b"));
    EXPECT_EQ(probe("b")->label, "after");
}

TEST_F(TestWorld, MissingOrEmptyPathsLoadAndSaveNothing) {
    EXPECT_FALSE(world.loadLevel("absent.lvl"));
    EXPECT_FALSE(world.loadLevel(""));
    EXPECT_FALSE(world.saveLevel(""));
    EXPECT_EQ(world.entityCount(), 0u);
}

// The first save fails while the partial file is being made, before the existing level is touched.
// The second names a folder that does not exist, which a save reports as a failure.
TEST_F(TestWorld, AFailedSaveLeavesTheOldFile) {
    writeFile("room.lvl", doorLevel);
    std::filesystem::create_directory("room.lvl.part"); // the partial file cannot be created
    world.createEntity("probeE", "other", "x.lvl");
    EXPECT_FALSE(world.saveLevel("room.lvl"));
    EXPECT_EQ(readFile("room.lvl"), doorLevel);
    EXPECT_FALSE(world.saveLevel("no/such/dir/room.lvl"));
}

// The three saves hold one, two and three entities, so their bytes differ and the backup can be
// matched to a particular save: none after the first, the first after the second, the second after
// the third.
TEST_F(TestWorld, OverwritingKeepsTheReplacedFileAsTheOnlyBackup) {
    world.createEntity("probeE", "door", "room.lvl");
    ASSERT_TRUE(world.saveLevel("room.lvl"));
    EXPECT_FALSE(std::filesystem::exists("room.lvl.bak")) << "a new file replaces nothing";
    const std::string first = readFile("room.lvl");

    world.createEntity("probeE", "window", "room.lvl");
    ASSERT_TRUE(world.saveLevel("room.lvl"));
    EXPECT_EQ(readFile("room.lvl.bak"), first);
    const std::string second = readFile("room.lvl");
    EXPECT_NE(second, first);

    world.createEntity("probeE", "chair", "room.lvl");
    ASSERT_TRUE(world.saveLevel("room.lvl"));
    EXPECT_EQ(readFile("room.lvl.bak"), second) << "one generation: the older backup is gone";
    EXPECT_FALSE(std::filesystem::exists("room.lvl.part"));
    EXPECT_FALSE(std::filesystem::exists("room.lvl.bak.part"));
}

// Each step of a save that can fail, made to fail by a folder standing where a file must go.
TEST_F(TestWorld, AFailedSaveLeavesTheFileAndItsBackupAsTheyWere) {
    const std::string oldBackup = "older\n";
    const std::vector<std::string> obstacles = {"room.lvl.part", "room.lvl.bak.part", "room.lvl.bak"};
    for (const std::string& obstacle : obstacles) {
        SCOPED_TRACE(obstacle);
        // Clears what the previous pass left, including its obstacle, which is a folder with
        // content and needs a recursive removal.
        for (const char* left : {"room.lvl", "room.lvl.bak", "room.lvl.part", "room.lvl.bak.part"})
            std::filesystem::remove_all(left);
        writeFile("room.lvl", doorLevel);
        // When the backup path is itself the obstacle, the folder has to stand there, so no old
        // backup can be written or checked.
        if (obstacle != "room.lvl.bak") writeFile("room.lvl.bak", oldBackup);
        // The inner folder keeps the obstacle from being empty, so a plain remove cannot clear it
        // out of the way, and its survival is checked after the save.
        std::filesystem::create_directories(obstacle + "/inside");
        world.createEntity("probeE", "other", "x.lvl");

        EXPECT_FALSE(world.saveLevel("room.lvl"));
        EXPECT_EQ(readFile("room.lvl"), doorLevel);
        if (obstacle != "room.lvl.bak") {
            EXPECT_EQ(readFile("room.lvl.bak"), oldBackup);
        }
        EXPECT_TRUE(std::filesystem::is_directory(obstacle + "/inside")) << "what was in the way stays";
        // A failed save must clean up the partial files it made itself; the obstacle is left out
        // because the test put it there.
        for (const char* partial : {"room.lvl.part", "room.lvl.bak.part"})
            if (partial != obstacle) {
                EXPECT_FALSE(std::filesystem::exists(partial)) << partial;
            }
    }
}

// The level path itself is blocked here. The save must fail without leaving a partial file and
// without treating the folder as an old version to back up.
TEST_F(TestWorld, AFolderInPlaceOfTheFileIsNotSavedOver) {
    std::filesystem::create_directories("room.lvl/inside");
    world.createEntity("probeE", "door", "room.lvl");
    EXPECT_FALSE(world.saveLevel("room.lvl"));
    EXPECT_TRUE(std::filesystem::is_directory("room.lvl/inside"));
    EXPECT_FALSE(std::filesystem::exists("room.lvl.part"));
    EXPECT_FALSE(std::filesystem::exists("room.lvl.bak"));
}

TEST_F(TestWorld, ReloadRebuildsALevelFromItsFile) {
    writeFile("room.lvl", doorLevel);
    world.loadLevel("room.lvl");
    probe("door")->label = "edited";
    // Belongs to the level but is not in its file. Loading again would only re-read door and leave
    // this entity, so its absence afterwards shows that the reload removed the level's entities
    // first.
    world.createEntity("probeE", "extra", "room.lvl");
    Dispatch reload("reload", "test");
    reload.addString("room.lvl");
    reload.addString("room.lvl");
    reload.addTarget(SystemNames::system);
    reload.send();
    world.step();
    EXPECT_EQ(probe("door")->label, "oak");
    EXPECT_FALSE(world.findEntity("extra"));
}

// Unlike a level file, a snapshot keeps each entity's level name and includes debug entities, so
// both levels are unloaded and must come back under their own names.
TEST_F(TestWorld, SnapshotsRestoreEverythingIncludingSleepAndDebugEntities) {
    world.createEntity("probeE", "thePlayer", "intro.lvl");
    world.createEntity("probeE", "marker", debugLevelName);
    probe("thePlayer")->label = "with blanks inside";
    probe("thePlayer")->speed = 0.1f;
    world.sleepType("paused", "probeC");
    VirtualFile snapshot;
    world.writeSnapshot(snapshot);
    world.unloadLevel("intro.lvl");
    world.unloadLevel(debugLevelName);
    // Lifts the type-wide sleep after the snapshot was written, so the sleeping state and its
    // reason found below can only have come from the snapshot.
    world.wakeType("paused", "probeC");

    ASSERT_TRUE(world.readSnapshot(snapshot));
    // Reading uses the values up; anything left over would mean that writing and reading disagree
    // on what a record contains.
    EXPECT_TRUE(snapshot.empty());
    ASSERT_TRUE(probe("thePlayer"));
    EXPECT_EQ(world.findEntity("thePlayer")->levelName, "intro.lvl");
    EXPECT_EQ(probe("thePlayer")->label, "with blanks inside");
    EXPECT_EQ(probe("thePlayer")->speed, 0.1f);
    EXPECT_TRUE(probe("thePlayer")->isSleeping());
    EXPECT_EQ(probe("thePlayer")->getSleepReason(), "paused");
    EXPECT_EQ(world.findEntity("marker")->levelName, debugLevelName);
}

TEST_F(TestWorld, AnEmptiedSnapshotReadsNothingAndFailsQuietly) {
    VirtualFile snapshot;
    EXPECT_FALSE(world.readSnapshot(snapshot));
    snapshot.unsigneds.push_back(3); // a count with no records behind it
    EXPECT_FALSE(world.readSnapshot(snapshot));
    EXPECT_EQ(world.entityCount(), 0u);
}

// An export has no entity or template name and no header values. Its text starts with the
// component count, and then "counterC, 0, 4" is type, version and count. With an empty export name
// the file is called after the entity's template.
TEST_F(TestWorld, ExportsWriteComponentsWithoutSleepState) {
    auto door = world.createEntity("probeE", "door", "room.lvl");
    probe("door")->label = "oak";
    probe("door")->speed = 2;
    probe("door")->position = Point(1, 2, 3);
    door->getComponent<CounterC>("counterC")->count = 4;
    ASSERT_TRUE(world.writeTemplateFile("", *door));
    EXPECT_EQ(readFile("Config/probeE.ntt"), "2 counterC\0 0 4 probeC\0 2 oak\0 2 1 2 3 "s);
    ASSERT_TRUE(world.writeTemplateFile("oakDoor", *door));
    EXPECT_TRUE(std::filesystem::exists("Config/oakDoor.ntt"));
    // Export names name a file in Config/, never a path elsewhere.
    for (const char* unsafe : {"../escape", "sub/dir", "..", "a\\b"})
        EXPECT_FALSE(world.writeTemplateFile(unsafe, *door)) << unsafe;
    // "../escape" taken from inside Config/ would have ended up here, so this confirms that the
    // refusal also wrote nothing.
    EXPECT_FALSE(std::filesystem::exists("escape.ntt"));
}
