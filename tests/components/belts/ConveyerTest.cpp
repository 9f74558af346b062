// The conveyer headless: waking at load, the hum started once and asked for every frame by the
// player's distance, stopping and starting by message (the oldest of one delivery decides), the push
// on the player alone once per contact, the stored form of every version, a level saved with the belt
// stopped that runs again once started, and the shipped templates and start-up registration.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "BeltWorld.h"
#include "app/StartUp.h"
#include "io/TextReader.h"
#include "io/TextWriter.h"

namespace {

class Conveyer : public BeltWorld {
protected:
    // Back to the world of the fixture's start: no belts, no player, nothing heard.
    void clearRow() {
        world().unloadLevel(levelName);
        if (auto player = playerEntity()) player->kill();
        tick();
        sound.clear();
    }
    int hums() {
        return static_cast<int>(
            std::count(sound.played.begin(), sound.played.end(), ConveyerNames::runningSound));
    }
};

// The belt is made working and soundOff: initialize has put its sprite to sleep; its first update wakes
// it. Only a belt with a sprite is heard, and only with a player to hear it.
TEST_F(Conveyer, AWorkingBeltStartsInItsFirstUpdateAndIsHeardOnlyWithASpriteAndAPlayer) {
    addTemplate("bareBeltE", "transformC physicsC conveyerC");
    struct Case {
        bool sprite, player;
        bool heard;
    };
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "sprite " << c.sprite << " player " << c.player);
        clearRow();
        if (c.player) addPlayer(Point(0, 3, 0));
        std::shared_ptr<ConveyerC> belt;
        if (c.sprite) {
            belt = addBelt("belt");
            EXPECT_TRUE(spriteOf("belt")->isSleeping());
            EXPECT_EQ(spriteOf("belt")->getSleepReason(), ConveyerNames::toggleReason);
        } else {
            world().spawnEntity("bareBeltE", "belt", levelName);
            belt = beltOf("belt");
        }
        EXPECT_FALSE(belt->active);
        tick();
        EXPECT_TRUE(belt->active);
        EXPECT_EQ(belt->soundOff, !c.sprite);
        if (c.sprite) {
            EXPECT_FALSE(spriteOf("belt")->isSleeping());
        }
        tick(3); // the messages of each tick are taken in the next
        EXPECT_EQ(callsOf(SoundMessages::streamPlay), c.heard ? 1 : 0);
        EXPECT_EQ(hums(), c.heard ? 3 : 0);
        if (c.heard) {
            EXPECT_EQ(sound.plays.front(),
                      std::string(ConveyerNames::runningSound) + " from " + ConveyerNames::soundSender);
        }
    }
}

// Depth does not count; right at the belt the listed volume is asked for; requests above 1 are the sound
// system's to clamp.
TEST_F(Conveyer, TheHumAsksForTwoAndAHalfOverTheDistanceInXAndY) {
    struct Case {
        Point player;
        float volume;
    };
    for (const Case& c : {Case{Point(4, 6, 0), 0.5f}, Case{Point(1, 27, 0), 0.1f},
                          Case{Point(1, 2.5f, 3), 5.0f}, Case{Point(1, 2, 0), 0.0f}}) {
        SCOPED_TRACE(testing::Message()
                     << "player at " << c.player.x << " " << c.player.y << " " << c.player.z);
        clearRow();
        addPlayer(c.player);
        addBelt("belt", Point(1, 2, 0));
        tick(2);
        ASSERT_EQ(hums(), 1);
        EXPECT_FLOAT_EQ(sound.volumes.front(), c.volume);
    }
}

TEST_F(Conveyer, TheHumIsAskedForOnlyWhileALevelIsOnTop) {
    addPlayer(Point(0, 3, 0));
    auto belt = addBelt("belt");
    for (int kind : {StateKind::menu, StateKind::pause, StateKind::edit}) {
        game->thisTick.topStateKind = kind;
        PerformanceCounter::advance(tickSeconds);
        game->world().step(); // the tick's kind as set, without the game's state stack deciding it
    }
    game->world().step();
    EXPECT_TRUE(belt->active);
    EXPECT_EQ(callsOf(SoundMessages::streamPlay), 1);
    EXPECT_EQ(hums(), 0);
}

// A belt made stopped never woke its sprite; it still tells the sound system to stop every frame.
TEST_F(Conveyer, AStoppedBeltSendsStopEveryFrameEvenIfItNeverRan) {
    addPlayer(Point(0, 3, 0));
    auto belt = addBelt("belt");
    belt->working = false;
    tick(5);
    EXPECT_EQ(callsOf(SoundMessages::stop), 4);
    EXPECT_EQ(callsOf(SoundMessages::streamPlay), 0);
    EXPECT_EQ(hums(), 0);
    EXPECT_FALSE(belt->active);
    EXPECT_TRUE(spriteOf("belt")->isSleeping());
}

TEST_F(Conveyer, StopSleepsTheSpriteAndSilencesTheHumAndStartRunsItAgain) {
    addPlayer(Point(0, 3, 0));
    auto belt = addBelt("belt");
    tick(3);
    sendToBelt("belt", ConveyerMessages::stop);
    tick(2); // taken after the update of the first tick, acted on in the second
    EXPECT_FALSE(belt->working);
    EXPECT_FALSE(belt->active);
    EXPECT_TRUE(belt->soundOff);
    EXPECT_TRUE(spriteOf("belt")->isSleeping());
    EXPECT_EQ(spriteOf("belt")->getSleepReason(), ConveyerNames::toggleReason);
    const int humsWhenStopped = hums();
    EXPECT_EQ(humsWhenStopped, 4); // one a frame while it worked
    tick(3);
    EXPECT_EQ(hums(), humsWhenStopped);
    EXPECT_EQ(callsOf(SoundMessages::stop), 3);

    sendToBelt("belt", ConveyerMessages::start);
    tick(3);
    EXPECT_TRUE(belt->active);
    EXPECT_FALSE(spriteOf("belt")->isSleeping());
    EXPECT_EQ(callsOf(SoundMessages::streamPlay), 2);
    EXPECT_GT(hums(), humsWhenStopped);
}

// A receiver takes one delivery newest first, so the message sent first is applied last.
TEST_F(Conveyer, OfAStartAndAStopInOneStepTheOneSentFirstDecides) {
    struct Case {
        const char* sentFirst;
        const char* sentSecond;
        bool working;
    };
    for (const Case& c : {Case{ConveyerMessages::stop, ConveyerMessages::start, false},
                          Case{ConveyerMessages::start, ConveyerMessages::stop, true}}) {
        SCOPED_TRACE(std::string(c.sentFirst) + " then " + c.sentSecond);
        clearRow();
        auto belt = addBelt("belt");
        belt->working = !c.working;
        sendToBelt("belt", c.sentFirst);
        sendToBelt("belt", c.sentSecond);
        tick();
        EXPECT_EQ(belt->working, c.working);
    }
}

// After a physics step has found the contacts, one update of the belt pushes what it touches: the
// force direction * speed on the player's body, once per contact, and nothing on anything else.
TEST_F(Conveyer, OnlyTheAwakeSolidPlayerIsPushedOncePerContact) {
    addTemplate("crateE", "transformC physicsC");
    struct Case {
        const char* what;
        const char* toucher;
        std::function<void(PhysicsC& body)> before; // on the toucher's body, before the step
        bool twoModels;
        bool asleep;
        float contacts; // how many pushes arrive
    };
    const auto nothing = [](PhysicsC&) {};
    const Case cases[] = {
        {"the player", WellKnown::player, nothing, false, false, 1.0f},
        {"the player on two models", WellKnown::player, nothing, true, false, 2.0f},
        {"a ghost player", WellKnown::player, [](PhysicsC& body) { body.ghost = true; }, false, false, 0.0f},
        {"a sleeping player", WellKnown::player, nothing, false, true, 0.0f},
        {"a crate", "crate", nothing, false, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearRow();
        if (c.toucher == std::string(WellKnown::player)) {
            addPlayer(Point(0, 0.5f, 0));
        } else {
            auto crate = world().spawnEntity("crateE", c.toucher, levelName);
            transformOf(crate)->position = Point(0, 0.5f, 0);
            bodyOf(crate)->isStatic = false;
            addBox(*bodyOf(crate), 0.5f, 1.1f, 0.3f);
        }
        auto body = bodyOf(world().findEntity(c.toucher));
        c.before(*body);
        auto belt = addBelt("belt");
        belt->direction = Point(-1.0f, 0.0f, 0.5f, 0.0f);
        belt->speed = 100.0f;
        if (c.twoModels) addBox(*bodyOf(world().findEntity("belt")), 2.0f, 0.2f, 1.0f);
        tick();
        ASSERT_EQ(std::count_if(belt->physics.lock()->contacts.begin(), belt->physics.lock()->contacts.end(),
                                [&](const Contact& contact) { return contact.otherName == c.toucher; }),
                  c.twoModels ? 2 : 1);
        if (c.asleep) body->sleep("paused");
        body->acceleration = Point(0, 0, 0, 0);
        belt->update();
        const float perContact = 100.0f / body->mass;
        EXPECT_FLOAT_EQ(body->acceleration.x, -perContact * c.contacts);
        EXPECT_FLOAT_EQ(body->acceleration.y, 0.0f);
        EXPECT_FLOAT_EQ(body->acceleration.z, 0.5f * perContact * c.contacts);
    }
}

// A belt's stored fields, in stored order.
struct Stored {
    bool soundOff, active, working;
    float x, y, z, speed;
};

const Stored defaults{true, false, true, 1.0f, 0.0f, 0.0f, 150.0f};
const Stored inRecord{false, true, false, 0.0f, -1.0f, 0.5f, 75.0f};

// The record of `inRecord` from field `first` (an index in stored order) to the end, each a plain value.
std::string recordFrom(int first) {
    TextWriter out;
    const std::function<void()> fields[] = {
        [&] { out.write(inRecord.soundOff); }, [&] { out.write(inRecord.active); },
        [&] { out.write(inRecord.working); },  [&] { out.write(inRecord.x); },
        [&] { out.write(inRecord.y); },        [&] { out.write(inRecord.z); },
        [&] { out.write(inRecord.speed); }};
    for (int i = first; i < 7; ++i)
        fields[i]();
    return out.text();
}

void expectStored(const ConveyerC& belt, const Stored& expected) {
    EXPECT_EQ(belt.soundOff, expected.soundOff);
    EXPECT_EQ(belt.active, expected.active);
    EXPECT_EQ(belt.working, expected.working);
    EXPECT_EQ(belt.direction, Point(expected.x, expected.y, expected.z, 0.0f));
    EXPECT_EQ(belt.speed, expected.speed);
}

TEST(ConveyerStoredForm, EachVersionReadsItsOwnFields) {
    struct Case {
        unsigned version;
        int firstField;
        Stored expected;
    };
    const Case cases[] = {
        {3, 0, inRecord},
        {2, 1, {defaults.soundOff, true, false, 0.0f, -1.0f, 0.5f, 75.0f}},
        {1, 2, {defaults.soundOff, defaults.active, false, 0.0f, -1.0f, 0.5f, 75.0f}},
        {0, 3, {defaults.soundOff, defaults.active, defaults.working, 0.0f, -1.0f, 0.5f, 75.0f}},
        {4, 0, defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        ConveyerC belt;
        TextReader in = TextReader::fromText(recordFrom(c.firstField));
        belt.read(in, c.version);
        expectStored(belt, c.expected);
        EXPECT_FALSE(in.failed());
    }
}

TEST(ConveyerStoredForm, TheCurrentVersionIsThreeAndReadsBackWhatItWrote) {
    ConveyerC written;
    written.soundOff = inRecord.soundOff;
    written.active = inRecord.active;
    written.working = inRecord.working;
    written.direction = Point(inRecord.x, inRecord.y, inRecord.z, 0.0f);
    written.speed = inRecord.speed;
    EXPECT_EQ(written.version(), 3u);
    TextWriter out;
    written.write(out);
    EXPECT_EQ(out.text(), recordFrom(0)) << "the stored order";
    ConveyerC read;
    TextReader in = TextReader::fromText(out.text());
    read.read(in, written.version());
    expectStored(read, inRecord);
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Through the real level writer and reader: the belt's sprite comes back asleep for the reason it was
// put to sleep with, the file saves again to the same bytes, and "start" wakes the belt. A file that
// spells the reason with blanks reads the same.
TEST_F(Conveyer, ALevelSavedWithTheBeltStoppedRunsAgainOnceStarted) {
    addPlayer(Point(0, 3, 0));
    addBelt("belt");
    tick(2);
    sendToBelt("belt", ConveyerMessages::stop);
    tick(2);
    ASSERT_TRUE(spriteOf("belt")->isSleeping());
    const std::string saved = "stopped-belt.lvl", spaced = "spaced-reason.lvl";
    ASSERT_TRUE(world().saveLevel(saved));
    std::string text = readAll(saved);
    const std::size_t at = text.find(ConveyerNames::toggleReason);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(ConveyerNames::toggleReason).size(), "toggle the conveyer");
    std::ofstream(spaced, std::ios::binary) << text;

    for (const std::string& file : {saved, spaced}) {
        SCOPED_TRACE(file);
        world().unloadLevel(levelName);
        world().unloadLevel("test");
        world().unloadLevel(saved);
        ASSERT_FALSE(world().findEntity("belt"));
        ASSERT_TRUE(world().loadLevel(file));
        auto belt = beltOf("belt");
        EXPECT_FALSE(belt->working);
        EXPECT_TRUE(spriteOf("belt")->isSleeping());
        EXPECT_EQ(spriteOf("belt")->getSleepReason(), ConveyerNames::toggleReason);
        ASSERT_TRUE(world().saveLevel("again.lvl"));
        EXPECT_EQ(readAll("again.lvl"), readAll(saved)) << "loaded and saved again, the level is unchanged";

        tick(3);
        EXPECT_TRUE(spriteOf("belt")->isSleeping());
        sound.clear();
        sendToBelt("belt", ConveyerMessages::start);
        tick(3);
        EXPECT_TRUE(belt->active);
        EXPECT_FALSE(belt->soundOff);
        EXPECT_FALSE(spriteOf("belt")->isSleeping());
        EXPECT_EQ(callsOf(SoundMessages::streamPlay), 1);
        EXPECT_GT(hums(), 0);
        world().unloadLevel(file);
    }
}

// The templates the game ships give both kinds of belt what they work with: a checker sits on a belt
// and reads its own panel from its own sprite.
TEST_F(Conveyer, TheShippedTemplatesHoldTheComponentsTheBeltsNeed) {
    const std::pair<const char*, std::vector<const char*>> needs[] = {
        {BeltTemplates::belt, {"transformC", "spriteC", "physicsC", "conveyerC"}},
        {BeltTemplates::checker, {"transformC", "spriteC", "physicsC", "conveyerC", "conveyerCheckerC"}},
    };
    for (const auto& [name, types] : needs) {
        SCOPED_TRACE(name);
        auto entity = world().spawnEntity(name, std::string("a ") + name, levelName);
        for (const char* type : types)
            EXPECT_TRUE(entity->getComponent(type)) << type;
    }
}

TEST(ConveyerStartUp, BothTypesAreRegisteredWithTheComponentSystem) {
    const std::pair<const char*, std::function<bool(const Component*)>> expected[] = {
        {ComponentTypes::conveyer, [](const Component* c) { return dynamic_cast<const ConveyerC*>(c); }},
        {ComponentTypes::conveyerChecker,
         [](const Component* c) { return dynamic_cast<const ConveyerCheckerC*>(c); }},
    };
    for (const auto& [name, isItsClass] : expected) {
        SCOPED_TRACE(name);
        const auto& types = componentTypes();
        auto it = std::find_if(types.begin(), types.end(),
                               [&](const ComponentType& t) { return std::string(t.typeName) == name; });
        ASSERT_NE(it, types.end());
        EXPECT_STREQ(it->systemName, SystemNames::componentManager);
        EXPECT_TRUE(isItsClass(it->makePrototype().get()));
    }
}

} // namespace
