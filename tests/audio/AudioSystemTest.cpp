/*
 * Follows an audio system through its life: opening, master volume and mute, shutdown, reopening,
 * destruction and a failed open. SDL's audio device belongs to the whole process, so one system
 * must shut down before another can open, and several tests depend on that order. Master settings
 * belong to the system and survive a failed open, while sounds and channels do not outlive the
 * device they came from. The silent tests choose a driver that does not exist through the
 * environment, which is read when the system initialises.
 */
#include "AudioTestSupport.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using AudioSystemTest = AudioFixture;

TEST_F(AudioSystemTest, OpensTheDummyDeviceWithTwentyFourChannels) {
    EXPECT_TRUE(audio.isAudible());
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    EXPECT_EQ(Mix_AllocateChannels(-1), 24);
    // Opening sound must not bring up SDL's video part along with it.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    int frequency = 0;
    Uint16 format = 0;
    int outputs = 0;
    // Mix_QuerySpec returns how many times the device has been opened. It must still be 1 after
    // the second initialise, or a single close would leave the device open.
    ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &outputs), 1);
    EXPECT_EQ(frequency, 44100);
    EXPECT_TRUE(audio.initialize()) << "a second initialise keeps the open device";
    EXPECT_EQ(Mix_QuerySpec(&frequency, &format, &outputs), 1) << "the device is opened once";
}

// SDL would otherwise catch the signal and the game would go on running.
TEST_F(AudioSystemTest, TerminationSignalStillEndsTheProcess) {
    // This style starts the test program afresh for the child. A plain fork would copy only the
    // calling thread and leave the child without the mixing thread. The child exits with 1 if it
    // has no device and with 0 if it survives the signal, so only death by SIGTERM passes.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The fixture's system is open in the child too: the threadsafe style runs the whole test there.
    EXPECT_EXIT(
        {
            if (!audio.isAudible()) std::exit(1);
            std::raise(SIGTERM);
            std::exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
}

TEST_F(AudioSystemTest, MasterVolumeAndMuteScalePlayingChannelsAtOnce) {
    AudioSound effect = loadEffect();
    AudioChannel loud = playAt(effect, 0.8f);
    AudioChannel soft = playAt(loadStream(), 0.4f);
    EXPECT_FLOAT_EQ(audio.masterVolume(), 1.0f);
    EXPECT_EQ(mixerVolumeOf(loud), 102); // round(0.8 * 128)

    // The mixer gets own volume times master times 128, rounded: 0.8 * 0.5 gives 51.2, so 51, and
    // 0.4 * 0.5 gives 25.6, so 26.
    audio.setMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(loud.effectiveVolume(), 0.4f);
    EXPECT_FLOAT_EQ(soft.effectiveVolume(), 0.2f);
    EXPECT_EQ(mixerVolumeOf(loud), 51);
    EXPECT_EQ(mixerVolumeOf(soft), 26);
    EXPECT_FLOAT_EQ(loud.volume(), 0.8f) << "the channel keeps its own volume";

    audio.setMasterMuted(true);
    EXPECT_TRUE(audio.masterMuted());
    EXPECT_EQ(mixerVolumeOf(loud), 0);
    EXPECT_EQ(mixerVolumeOf(soft), 0);
    AudioChannel startedMuted = audio.play(effect);
    EXPECT_EQ(mixerVolumeOf(startedMuted), 0);
    EXPECT_TRUE(loud.isPlaying()) << "muting silences, it does not stop";

    // Muting leaves the master volume of 0.5 in place, so the old level returns. The effect
    // started while muted comes in at 1.0 * 0.5 * 128 = 64.
    audio.setMasterMuted(false);
    EXPECT_EQ(mixerVolumeOf(loud), 51);
    EXPECT_EQ(mixerVolumeOf(startedMuted), 64);
}

TEST_F(AudioSystemTest, MasterVolumeStaysWithinZeroToOne) {
    struct Row {
        float set;
        float expected;
    };
    // Each value that must be clamped follows one with a different result, so a setter that
    // skipped it would be caught.
    for (Row row : {Row{0.3f, 0.3f}, Row{-1.0f, 0.0f}, Row{4.0f, 1.0f}, Row{NAN, 0.0f}, Row{1.0f, 1.0f}}) {
        audio.setMasterVolume(row.set);
        EXPECT_FLOAT_EQ(audio.masterVolume(), row.expected) << "set " << row.set;
    }
}

TEST_F(AudioSystemTest, ShutdownEmptiesEveryHandle) {
    AudioSound sound = loadEffect();
    AudioChannel channel = audio.play(sound);
    audio.shutdown();
    EXPECT_FALSE(audio.isAudible());
    EXPECT_FALSE(sound.isLoaded());
    EXPECT_FALSE(channel.isPlaying());
    // With the device closed these calls do nothing; the volume read below is 0, not the 0.5 set
    // here.
    channel.setVolume(0.5f);
    channel.setPaused(true);
    channel.stop();
    sound.release();
    EXPECT_EQ(channel.volume(), 0.0f);

    // Reopening does not reload anything: sounds have to be loaded again after a shutdown.
    ASSERT_TRUE(audio.initialize());
    EXPECT_TRUE(audio.play(sound).isEmpty()) << "a sound of the closed device does not come back";
}

TEST_F(AudioSystemTest, HandlesOutlivingTheirSystemAreSafe) {
    // Held by pointer so that the test can destroy the system while its handles are still alive.
    auto own = std::make_unique<AudioSystem>();
    // The fixture's system holds the device and has to let go of it before this one can open.
    audio.shutdown();
    ASSERT_TRUE(own->initialize());
    AudioSound sound = own->loadStream(sounds.longStream);
    AudioChannel channel = own->play(sound);
    ASSERT_TRUE(channel.isPlaying());
    own.reset();
    EXPECT_FALSE(channel.isPlaying());
    EXPECT_FALSE(sound.isLoaded());
    channel.setVolume(1.0f);
    sound.setDefaultVolume(1.0f);
}

TEST_F(AudioSystemTest, ASecondSystemStaysSilentWhileTheFirstHoldsTheDevice) {
    AudioSystem second;
    EXPECT_FALSE(second.initialize());
    EXPECT_FALSE(second.loadSound(sounds.longEffect).isLoaded());
    // The second system's failed open must not have closed the device under the first.
    AudioChannel first = audio.play(loadEffect());
    EXPECT_TRUE(first.isPlaying());

    audio.shutdown();
    // A failed initialise is not final; the same object opens once the device is free.
    EXPECT_TRUE(second.initialize());
    EXPECT_TRUE(second.play(second.loadSound(sounds.longEffect)).isPlaying());
}

TEST_F(AudioSystemTest, UpdateNoticesNothingEndedWhileAllIsLong) {
    AudioSound effect = loadEffect();
    audio.play(effect);
    audio.play(loadStream());
    audio.update();
    EXPECT_EQ(audio.playingChannelCount(), 2);
    // The stream takes a channel but is no effect, so the two counts differ.
    EXPECT_EQ(audio.audibleEffectCount(), 1);
}

// A machine without a usable audio device: the system must stay silent and every call harmless.
class SilentAudioSystemTest : public testing::Test {
protected:
    void SetUp() override { useAudioDriver("nonexistent"); }
    // The environment is shared by the whole process, so the driver is put back for the tests that
    // run after this one.
    void TearDown() override { useAudioDriver("dummy"); }

    TempFolder folder;
    // Must stay below the folder: members are built in order of declaration, and the sound files
    // are written into it.
    TestSounds sounds{folder};
};

TEST_F(SilentAudioSystemTest, FailedOpenLeavesASilentSafeSystem) {
    AudioSystem audio;
    EXPECT_FALSE(audio.initialize());
    EXPECT_FALSE(audio.isAudible());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nothing left half open";

    // The files exist and are valid, so these loads fail only because there is no device.
    AudioSound effect = audio.loadSound(sounds.longEffect);
    AudioSound stream = audio.loadStream(sounds.longStream);
    EXPECT_FALSE(effect.isLoaded());
    EXPECT_FALSE(stream.isLoaded());
    AudioChannel channel = audio.play(effect);
    EXPECT_TRUE(channel.isEmpty());
    EXPECT_FALSE(channel.isPlaying());
    EXPECT_FALSE(channel.isPaused());
    EXPECT_EQ(channel.volume(), 0.0f);
    channel.setVolume(0.5f);
    channel.setPaused(true);
    channel.stop();
    effect.setDefaultVolume(0.5f);
    // The default volume has no loaded sound to belong to, so the 0.5 is dropped and 0 is read.
    EXPECT_EQ(effect.defaultVolume(), 0.0f);
    effect.release();
    audio.update();
    EXPECT_EQ(audio.playingChannelCount(), 0);
    EXPECT_EQ(audio.audibleEffectCount(), 0);

    // The master settings are remembered, so the game's volume keys behave the same without sound.
    audio.setMasterVolume(0.3f);
    audio.setMasterMuted(true);
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0.3f);
    EXPECT_TRUE(audio.masterMuted());
    audio.shutdown();
}

TEST_F(SilentAudioSystemTest, ALaterInitialiseOnAWorkingDriverOpens) {
    AudioSystem audio;
    ASSERT_FALSE(audio.initialize());
    audio.setMasterVolume(0.5f);
    useAudioDriver("dummy");
    ASSERT_TRUE(audio.initialize());
    AudioChannel channel = audio.play(audio.loadSound(sounds.longEffect));
    EXPECT_TRUE(channel.isPlaying());
    EXPECT_FLOAT_EQ(channel.effectiveVolume(), 0.5f) << "the remembered master volume applies";
}

} // namespace
