// The elevator car in the running world: E at the car through its own listener, the door animations
// waited for by the actions queued on the player, the ride from the car's own place and back, the
// player hidden and held while it rides and standing at the destination afterwards, a write and read
// back at any moment of the way; the stored form, and the shipped templates and start-up registration of the car and panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "LiftWorld.h"
#include "app/StartUp.h"
#include "io/TextReader.h"
#include "io/TextWriter.h"
#include "io/VirtualFile.h"

namespace {

const Point carAAt(0, 0, 0);
const Point carBAt(30, 3, -1);       // another floor, further along the walk
const Point arrivalAtB(30, 0, 0, 1); // the destination's x, the player's own height and depth
constexpr int doorLimit = 60;        // ticks; a door animation reaches its last frame in 0.15 s
constexpr int rideLimit = 1300;      // ticks; the ride takes ten seconds

class Elevator : public LiftWorld {
protected:
    // Cars A and B lead to each other; the player is added by each test.
    void SetUp() override {
        LiftWorld::SetUp();
        addCar("carA", carAAt, "carB");
        addCar("carB", carBAt, "carA");
    }
    void standAt(Point at) {
        addPlayer(at);
        tick(2);
    }
    bool carShowsOpen(const char* car) { return carShows(car) == ElevatorTextures::open; }
    // E, the door opens, E, the door closes with the player inside and the ride starts.
    void board(const char* car) {
        pressE();
        ASSERT_TRUE(tickUntil([&] { return carShowsOpen(car); }, doorLimit));
        pressE();
        ASSERT_TRUE(tickUntil([&] { return player()->riding; }, doorLimit));
    }
    void sendMoveElevator(const char* car) {
        Dispatch move(ElevatorMessages::moveElevator, "test");
        move.addTarget(car);
        move.appendTarget(ComponentTypes::elevator);
        move.send();
    }
};

TEST_F(Elevator, EAwayFromTheCarChangesNothing) {
    standAt(Point(3, 0, 0));
    ASSERT_FALSE(touches("carA"));
    pressE();
    tick(doorLimit);
    EXPECT_FALSE(carOf("carA")->doorOpen);
    EXPECT_EQ(carShows("carA"), ElevatorTextures::closed);
    EXPECT_EQ(queuedOnPlayer<ElevatorDoorOpen>() + queuedOnPlayer<GetOnElevator>(), 0);
    EXPECT_TRUE(sound.plays.empty());
}

TEST_F(Elevator, ETwiceOpensTheCarThenClosesItWithOneActionOfEachKindOnThePlayer) {
    standAt(carAAt);
    ASSERT_TRUE(touches("carA"));
    pressE();
    EXPECT_TRUE(carOf("carA")->doorOpen);
    EXPECT_EQ(carShows("carA"), ElevatorTextures::opening);
    EXPECT_EQ(queuedOnPlayer<ElevatorDoorOpen>(), 1);
    pressE(); // while the door moves: ignored, or the opening would never end
    EXPECT_EQ(carShows("carA"), ElevatorTextures::opening);
    EXPECT_EQ(queuedOnPlayer<GetOnElevator>(), 0);

    ASSERT_TRUE(tickUntil([&] { return carShowsOpen("carA"); }, doorLimit));
    pressE();
    EXPECT_EQ(carShows("carA"), ElevatorTextures::closing);
    EXPECT_EQ(queuedOnPlayer<GetOnElevator>(), 1);
    EXPECT_EQ(queuedOnPlayer<ElevatorDoorOpen>(), 0);
    tick();
    EXPECT_EQ(sound.plays, (std::vector<std::string>{"elevatorDoorOpen.wav from elevatorC",
                                                     "elevatorDoorClose.wav from elevatorC"}));
}

TEST_F(Elevator, ACarWithoutADestinationRidesAndComesBackWithoutThePlayer) {
    addCar("carC", Point(-5, 1, 0));
    standAt(carAAt);
    sendMoveElevator("carC");
    tick(625); // five seconds of the ride, which starts two ticks after the message is sent
    EXPECT_NEAR(carAt("carC").y, 1.0f - 1.25f, 0.02f) << "half way down from where it stood";
    EXPECT_EQ(carAt("carC").x, -5.0f);
    EXPECT_FALSE(player()->riding);
    EXPECT_EQ(animation(), PlayerAnimations::idleRight);
    ASSERT_TRUE(tickUntil([&] { return !carOf("carC")->isRiding(); }, rideLimit));
    EXPECT_EQ(carAt("carC"), Point(-5, 1, 0, 1));
    EXPECT_EQ(carShows("carC"), ElevatorTextures::closed);
    EXPECT_EQ(position(), Point(0, 0, 0, 1));
}

TEST_F(Elevator, TheRideTakesThePlayerHiddenToTheDestinationWhereItWalksOutOfTheOpenCar) {
    standAt(carAAt);
    board("carA");
    EXPECT_EQ(carShows("carA"), ElevatorTextures::closed);
    EXPECT_EQ(animation(), PlayerAnimations::riding);

    // Held D, E and a right click while riding: the player stays hidden in the car, which rides once.
    player()->hasTelescope = true;
    press(PlayerKeys::right);
    tick(120);
    rightClick();
    pressE();
    release(PlayerKeys::right);
    tick(5);
    EXPECT_EQ(position(), Point(0, 0, 0, 1));
    EXPECT_EQ(animation(), PlayerAnimations::riding);
    EXPECT_EQ(queuedOnPlayer<GetOnElevator>(), 0);
    EXPECT_LT(carAt("carA").y, -0.2f) << "the car sinks into its shaft";

    ASSERT_TRUE(tickUntil([&] { return !player()->riding; }, rideLimit));
    EXPECT_EQ(position(), arrivalAtB);
    EXPECT_EQ(animation(), PlayerAnimations::idleRight);
    EXPECT_TRUE(player()->facingRight);
    EXPECT_EQ(cameraPosition(), Point(30, 0.5f, 3, 1));
    EXPECT_EQ(carAt("carA"), Point(carAAt.x, carAAt.y, carAAt.z, 1));
    EXPECT_EQ(carShows("carA"), ElevatorTextures::closed);
    EXPECT_FALSE(carOf("carA")->doorOpen);
    EXPECT_EQ(carShows("carB"), ElevatorTextures::open);
    EXPECT_TRUE(carOf("carB")->doorOpen);

    press(PlayerKeys::right);
    tick(30);
    release(PlayerKeys::right);
    EXPECT_GT(position().x, arrivalAtB.x + 0.2f);
}

// A pause or the editor writes the world out and reads it back, and no action survives that. At each
// moment of the way the car goes on as it was: the door ends as it was heading, a second E at the open
// car closes it with the player inside, and the ride arrives at B in its ten seconds all told.
TEST_F(Elevator, WrittenOutAndReadBackAtAnyMomentTheCarGoesOnAsItWas) {
    struct Case {
        const char* moment;
        std::function<void()> playTo;
    };
    const Case cases[] = {
        {"while the door opens", [this] { pressE(); }},
        {"with the car open",
         [this] {
             pressE();
             ASSERT_TRUE(tickUntil([&] { return carShowsOpen("carA"); }, doorLimit));
         }},
        {"while the door closes",
         [this] {
             pressE();
             ASSERT_TRUE(tickUntil([&] { return carShowsOpen("carA"); }, doorLimit));
             pressE();
         }},
        {"in the middle of the ride",
         [this] {
             board("carA");
             tick(600);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        world().unloadLevel(levelName);
        addCar("carA", carAAt, "carB");
        addCar("carB", carBAt, "carA");
        standAt(carAAt);
        c.playTo();
        // During the ride, twice: the second read-back counts the seconds of the first one's ride too.
        const int trips = player()->riding ? 2 : 1;
        int ticksRidden = 0;
        for (int trip = 0; trip < trips; ++trip) {
            const bool wasRiding = player()->riding;
            const Point carWasAt = carAt("carA");
            VirtualFile snapshot;
            world().writeSnapshot(snapshot);
            world().unloadLevel(levelName);
            ASSERT_TRUE(world().readSnapshot(snapshot));
            EXPECT_EQ(player()->riding, wasRiding);
            EXPECT_EQ(carAt("carA"), carWasAt);
            tick(2);
            if (trip + 1 < trips) {
                tick(300);
                ticksRidden += 302;
            }
        }
        if (!player()->riding) {
            ASSERT_TRUE(tickUntil([&] { return carShowsOpen("carA") || player()->riding; }, doorLimit))
                << "the door never settled";
            if (!player()->riding) {
                EXPECT_TRUE(carOf("carA")->doorOpen);
                pressE();
                ASSERT_TRUE(tickUntil([&] { return player()->riding; }, doorLimit)) << "the car did not close";
            }
        }
        const int rideLeft = trips == 2 ? rideLimit - 600 - ticksRidden : rideLimit;
        ASSERT_TRUE(tickUntil([&] { return !player()->riding; }, rideLeft))
            << "the ride never ended, or took longer than its ten seconds";
        EXPECT_EQ(position(), arrivalAtB);
        EXPECT_EQ(carAt("carA"), Point(carAAt.x, carAAt.y, carAAt.z, 1));
        EXPECT_TRUE(carOf("carB")->doorOpen);
        EXPECT_FALSE(carOf("carA")->doorOpen);
        EXPECT_TRUE(carOf("carA")->actions.empty());
    }
}

// Version 2 holds the door and a ride under way; 1 the destination only; 0 and future versions nothing.
TEST(ElevatorStoredForm, EachVersionReadsItsOwnFields) {
    TextWriter out;
    out.write(std::string("roof"));
    const std::string versionOne = out.text();
    out.write(true);  // doorOpen
    out.write(true);  // a ride under way
    out.write(Point(2, 3, 0));
    out.write(4.5);   // seconds of it
    out.write(true);  // with an arrival
    out.write(Point(30, 0, 0));
    const std::string versionTwo = out.text();
    struct Row {
        unsigned version;
        std::string record;
        std::string destination;
        bool doorOpen, riding;
    };
    for (const Row& row : {Row{2, versionTwo, "roof", true, true}, Row{1, versionOne, "roof", false, false},
                           Row{0, versionOne, "", false, false}, Row{3, versionTwo, "", false, false}}) {
        SCOPED_TRACE(row.version);
        ElevatorC car;
        TextReader in = TextReader::fromText(row.record);
        car.read(in, row.version);
        EXPECT_EQ(car.destination, row.destination);
        EXPECT_EQ(car.doorOpen, row.doorOpen);
        ASSERT_EQ(car.storedRide.has_value(), row.riding);
        if (!row.riding) continue;
        EXPECT_EQ(car.storedRide->home, Point(2, 3, 0));
        EXPECT_EQ(car.storedRide->seconds, 4.5);
        EXPECT_EQ(car.storedRide->arrival, Point(30, 0, 0));
    }
    ElevatorC written;
    written.destination = "cellar";
    written.doorOpen = true;
    TextWriter again;
    written.write(again);
    EXPECT_EQ(written.version(), 2u);
    TextWriter name;
    name.write(std::string("cellar"));
    EXPECT_EQ(again.text(), name.text() + "1 0 0 0 0 0 0 0 0 0 ") << "a car at rest";
}

TEST(LiftTypes, TheShippedTemplatesCarryWhatTheTypesUseAndStartUpRegistersThem) {
    struct Row {
        const char* type;
        const char* templateFile;
        std::vector<std::string> needs;
        std::function<bool(const Component*)> isItsClass;
    };
    const Row rows[] = {
        {ComponentTypes::elevator,
         "Config/elevatorE.txt",
         {"transformC", "spriteC", "physicsC", "inputC"},
         [](const Component* c) { return dynamic_cast<const ElevatorC*>(c) != nullptr; }},
        {ComponentTypes::controlPanel,
         "Config/controlPanelE.txt",
         {"spriteC"},
         [](const Component* c) { return dynamic_cast<const ControlPanelC*>(c) != nullptr; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        std::ifstream file(std::filesystem::path(OMBRISLE_DATA_SOURCE) / row.templateFile);
        std::vector<std::string> listed;
        for (std::string word; file >> word;)
            listed.push_back(word);
        for (const std::string& needed : row.needs)
            EXPECT_NE(std::find(listed.begin(), listed.end(), needed), listed.end()) << needed;
        EXPECT_NE(std::find(listed.begin(), listed.end(), row.type), listed.end());
        const auto& types = componentTypes();
        auto it = std::find_if(types.begin(), types.end(),
                               [&](const ComponentType& t) { return std::string(t.typeName) == row.type; });
        ASSERT_NE(it, types.end());
        EXPECT_STREQ(it->systemName, SystemNames::componentManager);
        EXPECT_TRUE(row.isItsClass(it->makePrototype().get()));
    }
}

} // namespace
