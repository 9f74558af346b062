/*
 * Runs ShaderSources::read against real files in a temporary directory that each test gets for
 * itself. The fixture makes that directory the current one, so the relative paths in
 * ShaderSources::files lead into it. Tests write some or all of the four files, then read them
 * through a helper that also captures stdout and stderr, since a missing file is reported on the
 * first and a refused one on the second.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "graphics/ShaderSources.h"

namespace {

class ShaderSourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousDir = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() /
              ("ombrisle-shaders-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left, so a test for a
        // missing file does not find an old one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Shaders");
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        // The old directory is restored first, so the process does not stand in the directory
        // being deleted.
        std::filesystem::current_path(previousDir);
        std::filesystem::remove_all(dir);
    }
    static void write(const char* path, const std::string& text) {
        // Binary mode keeps line ends untranslated, which the exact comparison of contents and
        // lengths needs.
        std::ofstream file(path, std::ios::binary);
        file << text;
    }
    ShaderSources readCapturing() {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        ShaderSources sources = ShaderSources::read();
        // The captured text is kept in the fixture, so a test can look at it after the sources are
        // returned.
        out = ::testing::internal::GetCapturedStdout();
        err = ::testing::internal::GetCapturedStderr();
        return sources;
    }

    std::filesystem::path previousDir, dir;
    std::string out, err;
};

TEST_F(ShaderSourcesTest, ReadsTheFourFilesExactly) {
    for (std::size_t i = 0; i < 4; ++i)
        write(ShaderSources::files[i], "source " + std::to_string(i) + "\n\tend");
    const ShaderSources read = readCapturing();
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(read.sources[i], "source " + std::to_string(i) + "\n\tend");
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "");
}

TEST_F(ShaderSourcesTest, AMissingFileStopsTheReading) {
    write(ShaderSources::files[0], "vertex");
    // Index 1 is missing, so the entries at 2 and 3 stay empty although their files exist.
    write(ShaderSources::files[2], "geometry"); // present, but after the missing one
    write(ShaderSources::files[3], "telescope");
    const ShaderSources read = readCapturing();
    EXPECT_EQ(out, "file not found\n");
    EXPECT_EQ(read.sources[0], "vertex");
    EXPECT_EQ(read.sources[1], "");
    EXPECT_EQ(read.sources[2], "");
    EXPECT_EQ(read.sources[3], "");
}

TEST_F(ShaderSourcesTest, ASourceOfTheBufferSizeIsRefusedByName) {
    // The two sizes lie on either side of the limit: maxLength - 1 characters are still accepted,
    // maxLength are not.
    write(ShaderSources::files[0], std::string(ShaderSources::maxLength - 1, 'v'));
    write(ShaderSources::files[1], std::string(ShaderSources::maxLength, 'f'));
    write(ShaderSources::files[2], "geometry");
    write(ShaderSources::files[3], "telescope");
    const ShaderSources read = readCapturing();
    EXPECT_EQ(read.sources[0].size(), ShaderSources::maxLength - 1);
    EXPECT_EQ(read.sources[1], "");
    EXPECT_EQ(read.sources[2], "geometry"); // a refused file does not stop the others
    EXPECT_NE(err.find("Shaders/fragment.frag"), std::string::npos) << err;
    EXPECT_EQ(out, "");
}

} // namespace
