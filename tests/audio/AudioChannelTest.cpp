/*
 * Plays effects and looping streams and compares what the returned handles report with SDL_mixer's
 * own state for the same channel number. A handle stands for one playback, not for a channel: once
 * that playback stops or ends the handle is stale, and calls on it must not reach whatever plays
 * there next. There are 24 channels, handed out lowest free number first; when none is free, a new
 * effect can displace an earlier effect but not a stream. The later tests depend on the mixing
 * thread, so they poll with a time limit, and the last one reads the mixed samples through atomics
 * filled by a callback.
 */
#include "AudioTestSupport.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using AudioChannelTest = AudioFixture;

TEST_F(AudioChannelTest, PlayGivesAPlayingHandleAtTheSoundsDefaultVolume) {
    AudioSound effect = loadEffect();
    effect.setDefaultVolume(0.6f);
    AudioChannel channel = audio.play(effect);
    ASSERT_FALSE(channel.isEmpty());
    EXPECT_TRUE(channel.isPlaying());
    EXPECT_FALSE(channel.isPaused());
    EXPECT_FLOAT_EQ(channel.volume(), 0.6f);
    EXPECT_EQ(channel.mixerChannel(), 0) << "the lowest free channel";
    EXPECT_EQ(Mix_Playing(channel.mixerChannel()), 1);
    // The first playback still holds channel 0, so the second gets the next one.
    EXPECT_EQ(audio.play(effect).mixerChannel(), 1);
}

TEST_F(AudioChannelTest, AnEmptyHandleIsNotPlayingAndIgnoresCalls) {
    AudioChannel empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isPlaying());
    EXPECT_EQ(empty.mixerChannel(), -1);
    // None of these calls may leave a trace: the handle still says it is not paused after being
    // told to pause.
    empty.setVolume(1.0f);
    empty.setPaused(true);
    empty.stop();
    EXPECT_FALSE(empty.isPaused());
    EXPECT_EQ(audio.play(AudioSound()).mixerChannel(), -1);
}

TEST_F(AudioChannelTest, StoppedHandleStaysStaleWhenItsChannelIsReused) {
    AudioSound effect = loadEffect();
    AudioChannel old = audio.play(effect);
    const int number = old.mixerChannel();
    old.stop();
    EXPECT_FALSE(old.isPlaying());
    EXPECT_EQ(old.mixerChannel(), -1);
    EXPECT_FALSE(old.isEmpty()) << "stale, not empty: it did name a playback";

    // The volume of 0.9 is far from the 0.1 set through the old handle below, so a call that
    // leaked through to the reused channel would show.
    AudioChannel reuse = playAt(effect, 0.9f);
    ASSERT_EQ(reuse.mixerChannel(), number);
    EXPECT_FALSE(old.isPlaying());
    old.setVolume(0.1f);
    old.setPaused(true);
    old.stop();
    EXPECT_EQ(old.volume(), 0.0f);
    EXPECT_TRUE(reuse.isPlaying());
    EXPECT_FALSE(reuse.isPaused());
    EXPECT_FLOAT_EQ(reuse.volume(), 0.9f);
    // A volume of -1 asks SDL_mixer for the current value without changing it. Here 0.9 * 128 =
    // 115.2, which gives 115.
    EXPECT_EQ(Mix_Volume(number, -1), 115); // round(0.9 * 128)
}

TEST_F(AudioChannelTest, PauseHoldsAndResumesThePlayback) {
    AudioSound effect = loadEffect();
    AudioChannel channel = audio.play(effect);
    channel.setPaused(true);
    EXPECT_TRUE(channel.isPaused());
    EXPECT_TRUE(channel.isPlaying()) << "a paused playback keeps its channel";
    EXPECT_EQ(Mix_Paused(channel.mixerChannel()), 1);
    EXPECT_EQ(audio.audibleEffectCount(), 0);
    EXPECT_EQ(audio.play(effect).mixerChannel(), 1) << "the paused channel is not free";

    channel.setPaused(false);
    EXPECT_FALSE(channel.isPaused());
    EXPECT_EQ(Mix_Paused(channel.mixerChannel()), 0);
    // Two are audible now: the resumed effect on channel 0 and the one started on channel 1 during
    // the pause.
    EXPECT_EQ(audio.audibleEffectCount(), 2);

    channel.setPaused(true);
    channel.stop();
    EXPECT_FALSE(channel.isPaused()) << "a stopped playback is neither paused nor playing";
    // The stop freed channel 0, so this play lands there; the pause set on it before must not
    // carry over.
    EXPECT_FALSE(audio.play(effect).isPaused()) << "a new play on that channel starts unpaused";
}

TEST_F(AudioChannelTest, VolumeIsClampedAndReachesTheMixer) {
    AudioChannel channel = audio.play(loadStream());
    struct Row {
        float set;
        float expected;
        int mixer; // of 128
    };
    // The mixer value is the clamped volume times 128, so 0.25 gives 32. NAN has a row of its own
    // because every ordered comparison with it is false, so it can slip through a simple range
    // check; it must end as silence.
    const Row rows[] = {{0.25f, 0.25f, 32}, {0.0f, 0.0f, 0},   {1.0f, 1.0f, 128},
                        {-0.5f, 0.0f, 0},   {1.5f, 1.0f, 128}, {NAN, 0.0f, 0}};
    for (const Row& row : rows) {
        channel.setVolume(row.set);
        EXPECT_FLOAT_EQ(channel.volume(), row.expected) << "set " << row.set;
        EXPECT_EQ(mixerVolumeOf(channel), row.mixer) << "set " << row.set;
    }
}

// The fade-in of background music adds 0.1 per frame and compares with 0.7; the handle must give back
// exactly what it was given, not the mixer's 1/128 steps.
TEST_F(AudioChannelTest, VolumeReadsBackUnrounded) {
    // The comparison is exact on purpose. Read back from the mixer, 0.6 would be 77/128 =
    // 0.6015625, and the error would feed into the next step.
    AudioChannel channel = playAt(loadStream(), 0.5f);
    channel.setVolume(channel.volume() + 0.1f);
    channel.setVolume(channel.volume() + 0.1f);
    EXPECT_EQ(channel.volume(), 0.5f + 0.1f + 0.1f);
}

TEST_F(AudioChannelTest, AllChannelsBusyMakesANewPlayFailQuietly) {
    AudioSound stream = loadStream();
    AudioSound effect = loadEffect();
    std::vector<AudioChannel> busy;
    // Streams loop, so none of them ends and frees a channel while the test runs.
    for (int i = 0; i < 24; ++i)
        busy.push_back(audio.play(stream));
    for (const AudioChannel& channel : busy)
        ASSERT_TRUE(channel.isPlaying());

    EXPECT_TRUE(audio.play(stream).isEmpty());
    EXPECT_TRUE(audio.play(effect).isEmpty());
    // An argument of -1 only asks for the number of channels; it allocates nothing.
    EXPECT_EQ(Mix_AllocateChannels(-1), 24) << "no channels were added";
    EXPECT_EQ(audio.playingChannelCount(), 24);

    busy[5].stop();
    // Channels were handed out in order, so busy[5] held channel 5, now the one free channel.
    EXPECT_EQ(audio.play(effect).mixerChannel(), 5);
}

TEST_F(AudioChannelTest, AFullEffectsGroupStillPlaysWhenEveryChannelIsBusy) {
    AudioSound stream = loadStream();
    AudioSound effect = loadEffect();
    // Fourteen streams and ten effects fill all 24 channels. The eleventh effect then takes the
    // place of effects[0], the first one started, so the total stays at 24.
    for (int i = 0; i < 14; ++i)
        audio.play(stream);
    std::vector<AudioChannel> effects;
    for (int i = 0; i < 10; ++i)
        effects.push_back(audio.play(effect));
    AudioChannel extra = audio.play(effect);
    EXPECT_TRUE(extra.isPlaying()) << "stealing frees the channel it needs";
    EXPECT_FALSE(effects[0].isPlaying());
    EXPECT_EQ(audio.playingChannelCount(), 24);
}

// Waits for the mixing thread, which the dummy driver runs in real time. Bounded: fails after a second.
bool waitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    // The condition is tested before the clock, so one that already holds returns at once without
    // sleeping.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        SDL_Delay(2);
    }
    return true;
}

// The only test that waits for real mixing, about 0.3 s: effects reach their end, streams do not, and a
// paused effect does not run out while paused.
TEST_F(AudioChannelTest, EffectsEndWhileStreamsLoopAndPausedEffectsWait) {
    AudioSound shortStream = audio.loadStream(sounds.shortStream); // 0.03 s
    AudioSound shortEffect = audio.loadSound(sounds.shortEffect);  // 0.15 s
    AudioChannel stream = audio.play(shortStream);
    AudioChannel held = audio.play(shortEffect);
    held.setPaused(true);
    AudioChannel effect = audio.play(shortEffect);
    // Kept while the effect plays, because a stale handle gives -1 instead of its old number.
    const int effectNumber = effect.mixerChannel();

    ASSERT_TRUE(waitUntil([&] { return !effect.isPlaying(); })) << "the effect never ended";
    EXPECT_TRUE(stream.isPlaying()) << "the stream has gone round about five times by now";
    EXPECT_TRUE(held.isPlaying()) << "started first, it would have ended already had it not been paused";
    EXPECT_TRUE(held.isPaused());

    audio.update();
    // The stream and the paused effect remain; the ended effect no longer counts.
    EXPECT_EQ(audio.playingChannelCount(), 2);
    AudioChannel next = playAt(loadEffect(), 0.4f);
    ASSERT_EQ(next.mixerChannel(), effectNumber) << "the ended playback's channel is reused";
    // These calls go to the ended handle. Had they reached the reused channel, the new playback
    // would be at full volume, paused or stopped.
    effect.setVolume(1.0f);
    effect.setPaused(true);
    effect.stop();
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_TRUE(next.isPlaying());
    EXPECT_FALSE(next.isPaused());
    EXPECT_FLOAT_EQ(next.volume(), 0.4f);

    held.setPaused(false);
    EXPECT_TRUE(waitUntil([&] { return !held.isPlaying(); })) << "the resumed effect never ended";
    EXPECT_TRUE(stream.isPlaying());
}

// The loudest sample of the latest buffer the device was given, and how many buffers there were.
std::atomic<int> mixedPeak{0};
std::atomic<long> mixedBuffers{0};

// Runs on the mixing thread after each mix, so it hands its results over only through the two
// atomics. The buffer is read as signed 16-bit samples, two bytes each, with the channels
// interleaved.
void measureMix(void*, Uint8* stream, int bytes) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    int peak = 0;
    for (int i = 0; i < bytes / 2; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    // The peak is stored before the count goes up, so a reader that sees the new count sees this
    // buffer's peak or a later one, not an older one.
    mixedPeak = peak;
    ++mixedBuffers;
}

// Whether, a few buffers after now, what the device is given is loud or silent as wanted. Bounded: a
// loaded machine's mixing thread gets ten seconds.
bool mixedBecomes(bool loud) {
    const long from = mixedBuffers;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waiting for three more buffers keeps sound mixed before the change from deciding the answer.
    // After that it goes on polling until the peak is on the wanted side of 500, well below the
    // tone's 3000.
    while (mixedBuffers < from + 3 || (mixedPeak > 500) != loud) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        SDL_Delay(2);
    }
    return true;
}

// Streams are read from their files as the mixer plays them: two at once are heard, at their channels'
// volume, and fall silent with the master mute, a pause and a stop.
TEST_F(AudioChannelTest, PlayingStreamsAreHeardAndFollowMuteVolumePauseAndStop) {
    Mix_SetPostMix(measureMix, nullptr);
    AudioSound stream = loadStream(); // a tone of amplitude 3000
    AudioChannel first = audio.play(stream), second = audio.play(stream);
    ASSERT_TRUE(first.isPlaying() && second.isPlaying());
    EXPECT_TRUE(mixedBecomes(true)) << "the streams are not heard";
    // One tone alone peaks at 3000 at most, so a peak above 4000 needs both streams in the mix.
    EXPECT_GT(mixedPeak, 4000) << "two streams together are louder than one";

    audio.setMasterMuted(true);
    EXPECT_TRUE(mixedBecomes(false)) << "the mute did not silence the streams";
    audio.setMasterMuted(false);
    EXPECT_TRUE(mixedBecomes(true)) << "the streams did not come back after the mute";

    // Each stream is silenced in a different way, so the mix goes quiet only if both ways work.
    // The first stays at volume zero from here on, so any sound heard later comes from the second.
    first.setVolume(0.0f);
    second.setPaused(true);
    EXPECT_TRUE(mixedBecomes(false)) << "a silent and a paused stream are heard";
    second.setPaused(false);
    EXPECT_TRUE(mixedBecomes(true)) << "the resumed stream is not heard";
    second.stop();
    EXPECT_TRUE(mixedBecomes(false)) << "the stopped stream is still heard";
    // A volume of zero does not end a playback: the first stream still holds its channel.
    EXPECT_TRUE(first.isPlaying());
    // The callback is registered with the mixer, so it is taken out again and does not go on
    // measuring after this test.
    Mix_SetPostMix(nullptr, nullptr);
}

} // namespace
