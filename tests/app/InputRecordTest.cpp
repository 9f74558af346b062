// The file of a recorded session: what it holds reads back exactly, and a file that is not a whole
// recording of this version is refused with a message that says why.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/InputRecord.h"

namespace fs = std::filesystem;

namespace {

class InputRecordFile : public ::testing::Test {
protected:
    void SetUp() override {
        file = fs::temp_directory_path() / ("ombrisle-input-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { fs::remove(file); }
    void write(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }

    fs::path file;
};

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
    EXPECT_FALSE(fs::exists(file.string() + ".part"));
}

TEST_F(InputRecordFile, WhatIsNotAWholeRecordingIsRefusedWithTheReason) {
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
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    }
    std::string problem;
    EXPECT_FALSE(InputRecords::read(file.string() + "-missing", problem));
    EXPECT_NE(problem.find("cannot read"), std::string::npos) << problem;
}

} // namespace
