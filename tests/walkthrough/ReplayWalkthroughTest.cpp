// A recorded session played back: the intro's opening played by hand with the game recording its input,
// the recording written to a file and read again, then played twice in fresh games. Every run ends in the
// same world, value for value.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"

#include "app/InputRecord.h"
#include "core/SystemManager.h"
#include "core/TickData.h"
#include "io/VirtualFile.h"
#include "levels/LevelChain.h"
#include "levels/LevelFiles.h"

namespace {

class ReplayedWalkthrough : public LevelPlay {
protected:
    // West to the telescope and E, east to the door's frame, the telescope raised on it and a click, and
    // a second of play after it.
    void playByHand() {
        ASSERT_TRUE(walkTo(centreOf("telescope").x));
        press(Keys::interact);
        ASSERT_TRUE(until([this] { return hasTelescope(); }, 1.0));
        ASSERT_TRUE(walkTo(centreOf(Chain::intro.exitDoor).x - 1.5f));
        ASSERT_TRUE(raiseTelescope());
        ASSERT_TRUE(aimAt(Chain::intro.exitDoor));
        clickThroughTelescope();
        frames(60);
    }

    VirtualFile snapshot() {
        VirtualFile file;
        world().writeSnapshot(file);
        return file;
    }

    // A fresh game, the intro opened as before, every recorded tick played.
    VirtualFile replayed(const InputRecording& recording) {
        LevelPlay::TearDown();
        LevelPlay::SetUp();
        InputReplayer replayer(recording);
        game->replayer = &replayer;
        playLevel(LevelFiles::intro);
        game->onKeyDown(Keys::interact); // the devices say nothing while a recording plays
        while (replayer.played() < replayer.length())
            frames(1);
        VirtualFile world = snapshot();
        game->replayer = nullptr;
        return world;
    }
};

TEST_F(ReplayedWalkthrough, ARecordingPlaysBackToTheSameWorldEveryTime) {
    InputRecorder recorder;
    game->recorder = &recorder;
    playLevel(LevelFiles::intro);
    ASSERT_NO_FATAL_FAILURE(playByHand());
    const VirtualFile played = snapshot();
    game->recorder = nullptr;
    ASSERT_GT(recorder.recording.ticks.size(), 100u);

    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("ombrisle-replay-" + std::to_string(::getpid()) + ".input");
    std::string problem;
    ASSERT_TRUE(InputRecords::write(file, recorder.recording, problem)) << problem;
    const std::optional<InputRecording> read = InputRecords::read(file, problem);
    std::filesystem::remove(file);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(*read, recorder.recording) << "the file does not hold the recording as it was";

    const VirtualFile first = replayed(*read);
    const VirtualFile second = replayed(*read);
    EXPECT_TRUE(first == second) << "two replays of one recording ended in different worlds";
    EXPECT_TRUE(first == played) << "the replay did not end where the recorded play did";
    EXPECT_FALSE(first == VirtualFile{});
}

} // namespace
