/*
 * Checks sounds as shared handles: what loading gives for good and bad files, how a sound's
 * default volume reaches its playbacks, and what a release does to copies and channels. The
 * fixture opens the audio system and writes the tone files before each test body runs. A test then
 * loads a sound, plays it, and reads the outcome back from the sound, its channels or the mixer.
 */
#include "AudioTestSupport.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using AudioSoundTest = AudioFixture;

TEST_F(AudioSoundTest, EffectsJoinTheEffectsGroupAndStreamsDoNot) {
    AudioSound effect = loadEffect();
    AudioSound stream = loadStream();
    ASSERT_TRUE(effect.isLoaded());
    ASSERT_TRUE(stream.isLoaded());
    EXPECT_TRUE(effect.inEffectsGroup());
    EXPECT_FALSE(effect.isStream());
    EXPECT_FALSE(stream.inEffectsGroup());
    EXPECT_TRUE(stream.isStream());
    EXPECT_FLOAT_EQ(effect.defaultVolume(), 1.0f);
}

// A stream is read from its file at every play, never decoded whole: a file that goes away after it was
// listed plays nothing, quietly, and the stream stays listed; put back, it plays again. A playback that
// has its file open plays on when the file is removed.
TEST_F(AudioSoundTest, AStreamIsReadFromItsFileAtEveryPlay) {
    // The test works on its own copy, so the fixture's file is still there to put back later.
    // copy_file fails when the target exists, so the removal has to come before the second copy.
    std::filesystem::copy_file(sounds.longStream, folder.file("music.wav"));
    AudioSound music = audio.loadStream(folder.file("music.wav"));
    ASSERT_TRUE(music.isLoaded());
    AudioChannel first = audio.play(music);
    EXPECT_TRUE(first.isPlaying());
    std::filesystem::remove(folder.file("music.wav"));
    EXPECT_TRUE(audio.play(music).isEmpty());
    EXPECT_TRUE(music.isLoaded());
    EXPECT_TRUE(first.isPlaying());
    first.stop();
    std::filesystem::copy_file(sounds.longStream, folder.file("music.wav"));
    AudioChannel again = audio.play(music);
    EXPECT_TRUE(again.isPlaying());
    music.release();
    EXPECT_FALSE(again.isPlaying());
}

TEST_F(AudioSoundTest, MissingOrUnreadableFilesGiveEmptySounds) {
    // Each stream is a temporary, closed at the end of its statement, so the files are complete
    // before the first load.
    std::ofstream(folder.file("garbage.wav"), std::ios::binary) << "this is no sound file at all";
    std::ofstream(folder.file("empty.ogg"), std::ios::binary);
    const char headerOnly[] = "RIFF\x24\0\0\0WAVEfmt ";
    // The header contains zero bytes, so its length comes from the array: sizeof less the closing
    // null is 16, where writing it as a C string would stop after 5.
    std::ofstream(folder.file("header-only.wav"), std::ios::binary).write(headerOnly, sizeof headerOnly - 1);
    const std::string paths[] = {"",
                                 folder.file("missing.wav"),
                                 folder.file(""), // the folder itself
                                 folder.file("garbage.wav"),
                                 folder.file("empty.ogg"),
                                 folder.file("header-only.wav")};
    for (const std::string& path : paths) {
        for (bool stream : {false, true}) {
            AudioSound sound = stream ? audio.loadStream(path) : audio.loadSound(path);
            EXPECT_FALSE(sound.isLoaded()) << path << (stream ? " as a stream" : " as an effect");
            AudioChannel channel = audio.play(sound);
            EXPECT_TRUE(channel.isEmpty()) << path;
            EXPECT_FALSE(channel.isPlaying()) << path;
        }
    }
    // Six paths through both loaders make twelve refused plays, and none may leave a channel in
    // use.
    EXPECT_EQ(audio.playingChannelCount(), 0);
}

TEST_F(AudioSoundTest, DefaultVolumeAppliesToLaterPlaysOnly) {
    AudioSound effect = loadEffect();
    effect.setDefaultVolume(0.3f);
    AudioChannel first = audio.play(effect);
    EXPECT_FLOAT_EQ(first.volume(), 0.3f);
    EXPECT_EQ(mixerVolumeOf(first), 38); // round(0.3 * 128)

    effect.setDefaultVolume(0.7f);
    // The first channel is still playing here, so a default that reached running playbacks would
    // show on it as 0.7.
    AudioChannel second = audio.play(effect);
    EXPECT_FLOAT_EQ(second.volume(), 0.7f);
    EXPECT_FLOAT_EQ(first.volume(), 0.3f);
}

TEST_F(AudioSoundTest, DefaultVolumeStaysWithinZeroToOne) {
    AudioSound effect = loadEffect();
    struct Row {
        float set;
        float expected;
    };
    // NaN compares false with both bounds, so a clamp made of plain comparisons could let it
    // through; this row expects 0.
    for (Row row : {Row{0.5f, 0.5f}, Row{-0.1f, 0.0f}, Row{10.0f, 1.0f}, Row{NAN, 0.0f}}) {
        effect.setDefaultVolume(row.set);
        EXPECT_FLOAT_EQ(effect.defaultVolume(), row.expected) << "set " << row.set;
    }
}

TEST_F(AudioSoundTest, ReleaseStopsItsPlaybacksAndEmptiesEveryCopy) {
    AudioSound effect = loadEffect();
    AudioSound copy = effect;
    AudioSound stream = loadStream();
    AudioChannel a = audio.play(effect);
    // Played through the copy, so releasing the original has to stop playbacks started from either
    // handle.
    AudioChannel b = audio.play(copy);
    AudioChannel other = audio.play(stream);

    effect.release();
    EXPECT_FALSE(effect.isLoaded());
    EXPECT_FALSE(copy.isLoaded());
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FALSE(b.isPlaying());
    EXPECT_TRUE(other.isPlaying()) << "other sounds play on";
    EXPECT_TRUE(audio.play(copy).isEmpty());
    copy.release(); // a second release does nothing

    AudioSound reloaded = loadEffect();
    EXPECT_TRUE(reloaded.isLoaded());
    EXPECT_FALSE(copy.isLoaded()) << "a new load does not revive the released handle";
}

} // namespace
