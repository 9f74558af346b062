// The whole game played headless on the installed game's data, as a player plays it: the start-up's
// splashes, New game clicked on the main menu, every level solved in the order the game leads through
// them (the story's chain, the credits, the attic, the office), the ending, and its Main menu back to the
// main menu. Where a level does not lead on the test stops, naming it. The session is recorded as it is
// played, written to a file and read back, and the file played in a fresh game passes through the same
// levels to the same world, byte for byte. With OMBRISLE_KEEP_RECORDING set, the file is kept there, and
// the levels it passes through beside it in "<file>.levels".
//
// Played again with pauses (or F2 into the editor and back) put in before every step of every solution,
// or every 97 ticks, the game passes through the same levels and ends in the same world: a pause or a
// look in the editor changes nothing but the time.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Playthrough.h"

#include "app/InputRecord.h"
#include "app/StartUp.h"
#include "core/SystemManager.h"
#include "io/VirtualFile.h"
#include "levels/LevelChain.h"
#include "levels/LevelFiles.h"

namespace {
constexpr double openingSeconds = 10.0; // the two splashes and the wait before them take 4.5
// More levels than the game has: a way round that never comes back to the main menu ends here.
constexpr std::size_t mostLevels = 32;

class WholeGame : public Playthrough {
protected:
    // The installed game's data folder, which the test's environment names.
    std::filesystem::path dataFolder() const override {
        const char* installed = std::getenv("OMBRISLE_DATA");
        return installed != nullptr ? installed : "OMBRISLE_DATA is not set";
    }
    void startGame() override {
        startUp(*game, systems());
        afterTick = [this] {
            if (const std::string top = topLevelFile(); !top.empty() && (seen.empty() || seen.back() != top))
                seen.push_back(top);
        };
    }

    // The levels the game passes through from the main menu back to it, by where each leads.
    static std::vector<std::string> theGamesWay() {
        std::vector<std::string> way{LevelFiles::mainMenu};
        do
            way.push_back(leadsTo(way.back()));
        while (way.back() != LevelFiles::mainMenu && !way.back().empty() && way.size() < mostLevels);
        return way;
    }

    VirtualFile snapshot() {
        VirtualFile file;
        world().writeSnapshot(file);
        return file;
    }

    // From the opening to the main menu again, every level solved; the levels played, in order, or a
    // failure naming the level (and the last interruption) where the play got stuck.
    ::testing::AssertionResult playTheGame(std::vector<std::string>& played) {
        if (!until([this] { return topLevelFile() == LevelFiles::mainMenu; }, openingSeconds))
            return ::testing::AssertionFailure() << "the opening ended on " << topLevelFile();
        played = {topLevelFile()};
        do {
            const std::string level = topLevelFile();
            const ::testing::AssertionResult solved = solve(level);
            if (!solved || !interruptionProblem.empty()) {
                auto failure = ::testing::AssertionFailure() << "stuck in " << level << ": " << solved.message();
                if (!interruptionProblem.empty()) failure << " (" << interruptionProblem << ")";
                if (!lastInterruption.empty()) failure << " (the last interruption: " << lastInterruption << ")";
                return failure;
            }
            played.push_back(topLevelFile());
        } while (topLevelFile() != LevelFiles::mainMenu && played.size() < mostLevels);
        frames(30); // the main menu as it stands
        return ::testing::AssertionSuccess();
    }

    std::vector<std::string> seen; // the top level files, as they changed from tick to tick
};

TEST_F(WholeGame, EveryLevelFromNewGameToTheEndingAndItsRecordingReplaysToTheSameWorld) {
    const std::vector<std::string> way = theGamesWay();
    ASSERT_EQ(way.back(), LevelFiles::mainMenu) << "the game's levels do not lead back to the main menu";
    for (const ChainLink& link : Chain::links())
        EXPECT_NE(std::find(way.begin(), way.end(), link.file), way.end())
            << link.file << " is never reached";

    InputRecorder recorder;
    game->recorder = &recorder;
    std::vector<std::string> played;
    ASSERT_TRUE(playTheGame(played));
    EXPECT_EQ(played, way);
    game->recorder = nullptr;
    const VirtualFile end = snapshot();
    const std::vector<std::string> recordedWay = seen;
    EXPECT_EQ(std::vector<std::string>(std::find(seen.begin(), seen.end(), LevelFiles::mainMenu), seen.end()),
              played)
        << "the game showed other levels between those played";
    std::cout << "the whole game: " << recorder.recording.ticks.size() << " ticks, " << played.size() - 1
              << " levels\n";

    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("ombrisle-whole-game-" + std::to_string(::getpid()) + ".input");
    std::string problem;
    ASSERT_TRUE(InputRecords::write(file, recorder.recording, problem)) << problem;
    // Kept on request with the levels it passed through, one a line, for a replay in the game's window.
    if (const char* keep = std::getenv("OMBRISLE_KEEP_RECORDING")) {
        std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
        std::ofstream levels(std::string(keep) + ".levels");
        for (const std::string& level : recordedWay)
            levels << level << '\n';
    }
    const std::optional<InputRecording> read = InputRecords::read(file, problem);
    std::filesystem::remove(file);
    ASSERT_TRUE(read) << problem;

    // A fresh game, started as before, with only the file's input.
    Playthrough::TearDown();
    seen.clear();
    Playthrough::SetUp();
    InputReplayer replayer(*read);
    game->replayer = &replayer;
    std::vector<std::string> told; // what the game tells of the levels it replays
    game->onReplayLevel = [&](const std::string& level, std::size_t) {
        if (!level.empty()) told.push_back(level);
    };
    while (replayer.played() < replayer.length())
        frames(1);
    EXPECT_EQ(seen, recordedWay) << "the replay went another way";
    EXPECT_EQ(told, recordedWay) << "the replay told of other levels than it played";
    EXPECT_TRUE(snapshot() == end) << "the replay did not end in the world the play ended in";
    game->replayer = nullptr;
}

struct InterruptedRun {
    const char* name;
    Interruptions interruptions;
};

void PrintTo(const InterruptedRun& run, std::ostream* os) {
    *os << run.name;
}

class WholeGameInterrupted : public WholeGame, public ::testing::WithParamInterface<InterruptedRun> {};

TEST_P(WholeGameInterrupted, PassesThroughTheSameLevelsToTheSameWorld) {
    std::vector<std::string> unpaused;
    ASSERT_TRUE(playTheGame(unpaused));
    const VirtualFile end = snapshot();

    Playthrough::TearDown();
    seen.clear();
    Playthrough::SetUp();
    interruptions = GetParam().interruptions;
    std::vector<std::string> played;
    ASSERT_TRUE(playTheGame(played));
    std::cout << GetParam().name << ": " << interruptionsMade << " interruptions\n";
    EXPECT_GT(interruptionsMade, 100);
    EXPECT_EQ(played, unpaused);
    EXPECT_TRUE(snapshot() == end) << "the game did not end in the world the unpaused play ended in";
}

using Kind = Interruption;
const InterruptedRun interruptedRuns[] = {
    {"pausedBeforeEveryStep", {Kind::pause, true, 0}},
    {"pausedEvery97Ticks", {Kind::pause, false, 97}},
    {"editedBeforeEveryStep", {Kind::edit, true, 0}},
    {"editedEvery97Ticks", {Kind::edit, false, 97}},
};

INSTANTIATE_TEST_SUITE_P(Interruptions, WholeGameInterrupted, ::testing::ValuesIn(interruptedRuns),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
