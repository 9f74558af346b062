// The settings and progress files: where they live, what survives a round trip, what a damaged file or
// an unwritable folder gives.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/UserSettings.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a scratch folder of its own and deletes it afterwards. The process id and the
// test's name are both in the path, so test processes running side by side do not share files.
class UserSettingsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("ombrisle-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a run that died before TearDown may have left this very
        // folder. Removing a path that does not exist is not an error.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Binary mode puts carriage returns and zero bytes on disk exactly as given. The unnamed
    // stream closes at the end of the statement, so the text is complete before anything reads it.
    static void write(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string, so a search for expected text in it
    // simply fails.
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path dir;
};

TEST(UserSettingsFolder, FollowsXdgConfigHomeThenHome) {
    struct Case {
        const char* xdgConfigHome;
        const char* home;
        const char* expected;
    };
    // An empty or relative first value is passed over in favour of the home folder, to which
    // ".config" is added. With no absolute path in either, the result is the empty path.
    const Case cases[] = {
        {"/conf/alice", "/home/alice", "/conf/alice/ombrisle"},
        {nullptr, "/home/alice", "/home/alice/.config/ombrisle"},
        {"", "/home/alice", "/home/alice/.config/ombrisle"},
        {"relative", "/home/alice", "/home/alice/.config/ombrisle"},
        {nullptr, nullptr, ""},
        {nullptr, "relative/home", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdgConfigHome ? c.xdgConfigHome : "(unset)") + " / " +
                     (c.home ? c.home : "(unset)"));
        EXPECT_EQ(UserSettings::folder(c.xdgConfigHome, c.home), fs::path(c.expected));
    }
}

TEST_F(UserSettingsFiles, WhatIsWrittenReadsBackInAFolderMadeForIt) {
    Settings settings;
    for (int i = 0; i < 3; ++i)
        settings.masterVolume += 0.1f; // as the volume keys step it
    settings.muted = true;
    settings.windowWidth = 1920;
    settings.windowHeight = 1100;
    settings.fullScreen = true;
    // None of these three nested folders exists yet, so the write has to make them all.
    const fs::path file = dir / "not/yet/there" / UserSettings::settingsFile;
    ASSERT_TRUE(UserSettings::writeSettings(file, settings));
    EXPECT_NE(read(file).find("masterVolume 0.8\n"), std::string::npos) << read(file);
    Settings expected = settings;
    // Adding 0.1f repeatedly gathers rounding error, so the sum need not equal 0.8f. The file
    // holds the short "0.8", and that is what comes back.
    expected.masterVolume = 0.8f;
    EXPECT_EQ(UserSettings::readSettings(file), expected);
    EXPECT_FALSE(fs::exists(file.string() + ".part"));

    const fs::path progressFile = dir / UserSettings::progressFile;
    ASSERT_TRUE(UserSettings::writeProgress(progressFile, Progress{"Pit.lvl"}));
    EXPECT_EQ(UserSettings::readProgress(progressFile).lastLevel, "Pit.lvl");
    // Saving an empty level must replace "Pit.lvl", not leave it standing.
    ASSERT_TRUE(UserSettings::writeProgress(progressFile, Progress{}));
    EXPECT_EQ(UserSettings::readProgress(progressFile).lastLevel, "");
}

TEST_F(UserSettingsFiles, ADamagedFileGivesTheDefaultsForWhatItDoesNotSayPlainly) {
    struct Case {
        const char* name;
        std::string text;
        Settings expected;
    };
    Settings quieter;
    quieter.masterVolume = 0.2f;
    Settings wide;
    wide.windowWidth = 1600;
    Settings fullScreen;
    fullScreen.fullScreen = true;
    // The first byte is zero, so a string built from the pointer alone would be empty. The length
    // is given instead, less one for the terminator.
    const char garbage[] = "\x00\xff\x13\x7f garbage\n\x01";
    // Whole Settings objects are compared, so a bad line must also leave the other fields at their
    // defaults. A number followed by other characters is refused entirely: "12e3" does not count
    // as 12, nor "0.3x" as 0.3.
    const Case cases[] = {
        {"empty", "", {}},
        {"binary garbage", std::string(garbage, sizeof garbage - 1), {}},
        {"no values", "masterVolume\nmuted\n", {}},
        {"out of range", "masterVolume 1.5\nwindowWidth 10\nwindowHeight 999999\n", {}},
        {"not numbers", "masterVolume 0.3x\nmuted yes\nwindowWidth 12e3\n", {}},
        {"not a number", "masterVolume nan\n", {}},
        {"not finite", "masterVolume inf\n", {}},
        {"good lines among bad ones", "junk\nmasterVolume   0.2  \r\nfullScreen maybe\n", quieter},
        {"a key said twice keeps the last", "windowWidth 800\nwindowWidth 1600\n", wide},
        {"unknown keys are left out", "colour blue\nfullScreen 1\n", fullScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / UserSettings::settingsFile;
        write(file, c.text);
        EXPECT_EQ(UserSettings::readSettings(file), c.expected);
    }
    EXPECT_EQ(UserSettings::readSettings(dir / "missing.txt"), Settings{});
    EXPECT_EQ(UserSettings::readSettings(dir), Settings{}) << "a folder where the file should be";
    EXPECT_EQ(UserSettings::readSettings(""), Settings{});
}

TEST_F(UserSettingsFiles, AFolderThatCannotBeWrittenOnlyCostsTheChange) {
    // A file where the folder should be: nothing can be made below it, whoever runs the test.
    const fs::path blocked = dir / "blocked";
    write(blocked, "not a folder");
    EXPECT_FALSE(UserSettings::writeSettings(blocked / UserSettings::settingsFile, Settings{}));
    EXPECT_EQ(read(blocked), "not a folder");

    // A folder standing under the file's name: the write fails and leaves no partial file behind.
    const fs::path taken = dir / UserSettings::progressFile;
    // The inner folder keeps the outer one from being empty, so a plain remove could not clear it
    // away, and it shows afterwards that nothing was touched.
    fs::create_directories(taken / "inside");
    EXPECT_FALSE(UserSettings::writeProgress(taken, Progress{"Pit.lvl"}));
    EXPECT_TRUE(fs::is_directory(taken / "inside"));
    EXPECT_FALSE(fs::exists(taken.string() + ".part"));

    EXPECT_FALSE(UserSettings::writeSettings("", Settings{}));
}

} // namespace
