// The elevator car in the running world: E at the car through its own listener, the door animations
// waited for by the actions queued on the player, the ride from the car's own place and back, the
// player hidden and held while it rides and standing at the destination afterwards, the pause held off
// meanwhile; the stored form, and the shipped templates and start-up registration of the car and panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "LiftWorld.h"
#include "app/StartUp.h"
#include "io/TextReader.h"
#include "io/TextWriter.h"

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

TEST_F(Elevator, APauseOrEditingDuringTheRideIsIgnoredAndAfterItPauses) {
    standAt(carAAt);
    board("carA");
    sendToGame(GameCommands::pause);
    tick();
    game->toggleEditing(); // F2
    tick();
    EXPECT_EQ(game->stateCount(), 0u);
    EXPECT_EQ(game->thisTick.topStateKind, StateKind::level);
    ASSERT_TRUE(tickUntil([&] { return !player()->riding; }, rideLimit)) << "the ride went on";
    sendToGame(GameCommands::pause);
    tick();
    EXPECT_EQ(game->stateCount(), 2u) << "the pause state and its menu";
}

TEST(ElevatorStoredForm, VersionOneHoldsTheDestinationAndVersionZeroNothing) {
    struct Row {
        unsigned version;
        std::string expected;
    };
    for (const Row& row : {Row{1, "roof"}, Row{0, ""}, Row{2, ""}}) {
        SCOPED_TRACE(row.version);
        TextWriter out;
        out.write(std::string("roof"));
        ElevatorC car;
        TextReader in = TextReader::fromText(out.text());
        car.read(in, row.version);
        EXPECT_EQ(car.destination, row.expected);
    }
    ElevatorC written;
    written.destination = "cellar";
    written.doorOpen = true; // not stored
    TextWriter out;
    written.write(out);
    ElevatorC read;
    TextReader in = TextReader::fromText(out.text());
    read.read(in, written.version());
    EXPECT_EQ(written.version(), 1u);
    EXPECT_EQ(read.destination, "cellar");
    EXPECT_FALSE(read.doorOpen);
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
