#include "AudioTestSupport.h"

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Effects are numbered in the order they were played: first `playing` (set to their volumes right after
// the play, as the game does), then `added`. `stopped` are the numbers that must have been stolen.
struct StealCase {
    std::string name;
    std::vector<float> playing;
    std::set<int> pausedFirst; // paused before any of `added` plays
    int streams = 0;           // streams playing besides, before the effects
    bool muted = false;
    std::vector<float> added;
    std::set<int> stopped;
};

std::ostream& operator<<(std::ostream& out, const StealCase& c) {
    return out << c.name;
}

const std::vector<float> tenMixed = {0.9f, 0.8f, 0.3f, 0.7f, 0.6f, 0.5f, 0.95f, 0.85f, 0.75f, 0.65f};

const StealCase stealCases[] = {
    {"QuietestGivesWay", tenMixed, {}, 0, false, {0.5f}, {2}},
    {"TiesGoToTheOldest",
     {0.4f, 0.2f, 0.4f, 0.2f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f},
     {},
     0,
     false,
     {1.0f, 1.0f},
     {1, 3}},
    {"AllEqualTheOldestGoes", std::vector<float>(10, 0.5f), {}, 0, false, {0.5f, 0.5f, 0.5f}, {0, 1, 2}},
    // The new effect plays even when it is the quietest; then it is the next to give way.
    {"NewQuietEffectStillPlays",
     {0.8f, 0.8f, 0.8f, 0.8f, 0.6f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f},
     {},
     0,
     false,
     {0.1f, 0.1f},
     {4, 10}},
    {"BelowTheCapNothingGoes", std::vector<float>(9, 0.5f), {}, 0, false, {0.1f}, {}},
    {"PausedEffectsAreNotAudible",
     {0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
     {0},
     0,
     false,
     {0.9f, 0.9f},
     {1}},
    {"StreamsAreOutsideTheGroup", std::vector<float>(10, 0.5f), {}, 3, false, {0.7f}, {0}},
    {"MuteKeepsTheOrder", tenMixed, {}, 0, true, {0.5f}, {2}},
};

class AudioEffectsGroupTest : public AudioFixture, public testing::WithParamInterface<StealCase> {};

TEST_P(AudioEffectsGroupTest, AtMostTenEffectsAreAudible) {
    const StealCase& c = GetParam();
    AudioSound effect = loadEffect();
    AudioSound stream = loadStream();
    audio.setMasterMuted(c.muted);

    std::vector<AudioChannel> streams;
    for (int i = 0; i < c.streams; ++i)
        streams.push_back(audio.play(stream));
    std::vector<AudioChannel> effects;
    for (float volume : c.playing)
        effects.push_back(playAt(effect, volume));
    for (int i : c.pausedFirst)
        effects[i].setPaused(true);
    for (float volume : c.added) {
        effects.push_back(playAt(effect, volume));
        EXPECT_LE(audio.audibleEffectCount(), 10);
    }

    for (int i = 0; i < int(effects.size()); ++i)
        EXPECT_EQ(effects[i].isPlaying(), !c.stopped.contains(i)) << "effect " << i;
    for (const AudioChannel& s : streams)
        EXPECT_TRUE(s.isPlaying());
    int audible = 0;
    for (int i = 0; i < int(effects.size()); ++i)
        if (effects[i].isPlaying() && !c.pausedFirst.contains(i)) ++audible;
    EXPECT_EQ(audio.audibleEffectCount(), audible);
    EXPECT_EQ(audible, std::min<int>(10, int(effects.size() - c.pausedFirst.size())));
}

INSTANTIATE_TEST_SUITE_P(Steal, AudioEffectsGroupTest, testing::ValuesIn(stealCases),
                         [](const testing::TestParamInfo<StealCase>& info) { return info.param.name; });

using AudioEffectsResumeTest = AudioFixture;

// Resuming an effect makes it audible again, so it takes a place in the group as a new play would.
TEST_F(AudioEffectsResumeTest, ResumingIntoAFullGroupStealsTheQuietestOther) {
    AudioSound effect = loadEffect();
    AudioChannel held = playAt(effect, 0.05f);
    held.setPaused(true);
    std::vector<AudioChannel> effects;
    for (float volume : tenMixed)
        effects.push_back(playAt(effect, volume));
    ASSERT_EQ(audio.audibleEffectCount(), 10);

    held.setPaused(false);
    EXPECT_TRUE(held.isPlaying());
    EXPECT_FALSE(held.isPaused());
    EXPECT_FALSE(effects[2].isPlaying()) << "the quietest audible one (0.3) gave way";
    EXPECT_EQ(audio.audibleEffectCount(), 10);
}

TEST_F(AudioEffectsResumeTest, ResumingAStreamStealsNothing) {
    AudioSound effect = loadEffect();
    AudioChannel stream = audio.play(loadStream());
    stream.setPaused(true);
    std::vector<AudioChannel> effects;
    for (float volume : tenMixed)
        effects.push_back(playAt(effect, volume));
    stream.setPaused(false);
    for (const AudioChannel& e : effects)
        EXPECT_TRUE(e.isPlaying());
}

} // namespace
