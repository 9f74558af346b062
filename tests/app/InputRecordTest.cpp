// The file of a recorded session: what it holds reads back exactly, and a file that is not a whole
// recording of this version is refused with a message that says why.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestGame.h"

#include "app/InputRecord.h"
#include "core/PerformanceCounter.h"

namespace fs = std::filesystem;

namespace {

// Gives a test one file path of its own, made from the process id and the test's name so that runs
// side by side do not share it. The tests fill that file either through InputRecords::write or
// with raw text through write(), then read it back with InputRecords::read.
class InputRecordFile : public ::testing::Test {
protected:
    void SetUp() override {
        file = fs::temp_directory_path() / ("ombrisle-input-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // Removing a file that was never made is no error here, so a test may stop before writing it.
    void TearDown() override { fs::remove(file); }
    // The stream is a temporary: it is closed at the end of the statement, so a read that follows
    // sees the whole text. Opening it also empties the file of the previous case.
    void write(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }

    fs::path file;
};

// Chosen to be hard to carry through text: counters too large for 32 bits, a tick without a step
// beside one with 0.008, and places such as 0.1f and a third, which come back equal only if enough
// digits are written.
InputRecording sample() {
    InputRecording recording;
    recording.viewWidth = 1024;
    recording.viewHeight = 640;
    recording.ticks.push_back({123456789012LL, std::nullopt, true, {}});
    recording.ticks.push_back({123464789012LL,
                               0.008,
                               false,
                               {{DeviceInput::keyDown, 65},
                                {DeviceInput::motion, 0, 0.1f, 799.75f},
                                {DeviceInput::leftDown, 0, 640.5f, 1.0f / 3.0f},
                                {DeviceInput::wheel, 0, -1.5f},
                                {DeviceInput::rightUp},
                                {DeviceInput::keyUp, 65}}});
    return recording;
}

TEST_F(InputRecordFile, ARecordingReadsBackExactly) {
    std::string problem;
    ASSERT_TRUE(InputRecords::write(file, sample(), problem)) << problem;
    const auto read = InputRecords::read(file, problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(*read, sample());
    // No side file with this ending may remain once the write has succeeded.
    EXPECT_FALSE(fs::exists(file.string() + ".part"));
}

TEST_F(InputRecordFile, WhatIsNotAWholeRecordingIsRefusedWithTheReason) {
    // The bytes of a good recording, from which the two cut rows are made, so they follow the
    // format as it is written.
    std::string whole;
    {
        std::string problem;
        ASSERT_TRUE(InputRecords::write(file, sample(), problem));
        std::ifstream in(file, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // One cut stops before the key press of the second tick, which has six inputs; the other drops
    // just the closing "end". A row that promises 3 ticks and holds one must say it ends after 1.
    // The "\x7f" stands apart from "ELF" because the E would otherwise be read as another hex
    // digit.
    const Case cases[] = {
        {"empty", "", "not a recording"},
        {"garbage",
         "\x7f"
         "ELF\x02\x01 binary stuff\n",
         "not a recording"},
        {"another file", "ombrisle-level 1\n", "not a recording"},
        {"newer", "ombrisle-input 2\nview 1280 800\nticks 0\nend\n", "newer version"},
        {"cut in the header", "ombrisle-input 1\nview 1280\n", "view"},
        {"cut short", whole.substr(0, whole.find("K 65")), "ends inside a tick"},
        {"no end", whole.substr(0, whole.rfind("end")), "does not end"},
        {"more ticks than it holds", "ombrisle-input 1\nview 1280 800\nticks 3\nT 1 - 1 0\nend\n",
         "ends after 1"},
        {"an unknown input", "ombrisle-input 1\nview 1280 800\nticks 1\nT 1 - 1 1\nQ 5\nend\n",
         "not an input"},
        {"a key without its code", "ombrisle-input 1\nview 1280 800\nticks 1\nT 1 - 1 1\nK\nend\n", "code"},
        {"a place that is no number", "ombrisle-input 1\nview 1280 800\nticks 1\nT 1 - 1 1\nV 1 nan\nend\n",
         "place"},
        {"a tick that is garbled", "ombrisle-input 1\nview 1280 800\nticks 1\nT 1 -0.5 1 0\nend\n", "step"},
        {"an absurd count", "ombrisle-input 1\nview 1280 800\nticks 99999999999\n", "ticks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.text);
        std::string problem;
        EXPECT_FALSE(InputRecords::read(file, problem));
        // Just a fragment of the message is compared, so its wording may change while the reason
        // stays in it.
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    }
    std::string problem;
    EXPECT_FALSE(InputRecords::read(file.string() + "-missing", problem));
    EXPECT_NE(problem.find("cannot read"), std::string::npos) << problem;
}

} // namespace

namespace {

class RecordedSession : public TestGame {
protected:
    // Seconds as counter counts, so the expectations need not name the counter's frequency.
    static std::int64_t counts(double seconds) {
        return static_cast<std::int64_t>(seconds * static_cast<double>(PerformanceCounter::frequency()));
    }
};

// A session recorded in a run whose counter stood at 40 s when it began, played in a later run whose
// counter stands at 900 s: the file counts from the session's start, and the replay gives the same
// input and the same frame times from its own start; the game is told once that the replay has ended.
TEST_F(RecordedSession, CountsAreKeptFromTheSessionsStartAndTheEndOfAReplayIsToldOnce) {
    PerformanceCounter::drive(counts(40.0));
    // Made while the counter stands at 40 s, which becomes the session's start. The ticks at 40.25
    // s and 40.75 s are then recorded as 0.25 s and 0.75 s.
    InputRecorder recorder;
    game->recorder = &recorder;
    PerformanceCounter::advance(0.25);
    game->onKeyDown(65);
    game->tick();
    PerformanceCounter::advance(0.5);
    game->tick();
    // The game holds a bare pointer to a local object, so it is taken away when the recording is
    // over; the replayed ticks are not added to it either.
    game->recorder = nullptr;
    ASSERT_EQ(recorder.recording.ticks.size(), 2u);
    EXPECT_EQ(recorder.recording.ticks[0].counter, counts(0.25));
    EXPECT_EQ(recorder.recording.ticks[1].counter, counts(0.75));

    PerformanceCounter::drive(counts(900.0));
    InputReplayer replayer(recorder.recording);
    int ended = 0;
    game->onReplayEnd = [&] { ++ended; };
    game->replayer = &replayer;
    // Still down from the recorded half. Cleared, so that finding it down later proves the replay
    // pressed it.
    game->thisTick.keysDown[65] = false;
    std::vector<std::int64_t> counters;
    std::vector<double> frameTimes;
    // The test does not advance the counter here; the replay has to move it, to 900 + 0.25 and
    // then 900 + 0.75 s. The second frame therefore lasts 0.5 s.
    for (int tick = 0; tick < 2; ++tick) {
        game->tick();
        counters.push_back(PerformanceCounter::count());
        frameTimes.push_back(game->thisTick.frameSeconds);
    }
    EXPECT_TRUE(game->thisTick.keysDown[65]) << "the recorded key was not given";
    EXPECT_EQ(counters, (std::vector<std::int64_t>{counts(900.25), counts(900.75)}));
    EXPECT_DOUBLE_EQ(frameTimes[1], 0.5);
    EXPECT_EQ(ended, 0) << "told before the last tick was played";
    // The first tick past the recording tells of the end, and the second must not tell again.
    game->tick();
    game->tick();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(replayer.playing());
    game->replayer = nullptr;
}

} // namespace
