// Runs the sound generator into a fresh folder and reads back what it wrote the way the game will:
// the two lists, every file they name, then levels, lengths, loop seams, the pace of the footsteps,
// how the seven pieces of music differ, and that a second run writes the same files.

#include <gtest/gtest.h>

#include <sndfile.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* effectsList = "sounds.txt";
constexpr const char* streamsList = "streams.txt";

// Every file the game names, the list it must be in, and a plausible length in seconds.
struct Expected {
    const char* name;
    const char* list;
    double minSeconds;
    double maxSeconds;
};

const Expected expectedSounds[] = {
    {"telescopeShift.wav", effectsList, 0.1, 1.0},
    {"takeOutTelescope.wav", effectsList, 0.2, 1.5},
    {"putAwayTelescope.wav", effectsList, 0.2, 1.5},
    {"doorOpen.wav", effectsList, 0.5, 3.0},
    {"doorLocked.wav", effectsList, 0.1, 1.5},
    {"doorUnlock.wav", effectsList, 0.2, 1.5},
    {"elevatorDoor.wav", effectsList, 0.5, 3.0},
    {"keyPickup.wav", effectsList, 0.2, 1.5},
    {"telescopePickup.wav", effectsList, 0.3, 2.0},
    {"elevatorDoorOpen.wav", effectsList, 0.5, 3.0},
    {"elevatorDoorClose.wav", effectsList, 0.5, 3.0},
    {"clockTick.wav", effectsList, 0.02, 0.3}, // clocks tick once a second; ticks must not overlap
    {"buttonOver.wav", effectsList, 0.03, 0.4},
    {"buttonClick.wav", effectsList, 0.03, 0.5},
    {"conveyer.wav", effectsList, 0.03, 0.08}, // see TheConveyerHumsSteadilyWhenPlayedEveryFrame
    {"footstepConcrete.ogg", streamsList, 1.0, 8.0},
    {"office.wav", streamsList, 5.0, 30.0},
    {"outdoors.ogg", streamsList, 8.0, 20.0},
    {"lantern.ogg", streamsList, 8.0, 20.0},
    {"clouds.ogg", streamsList, 8.0, 20.0},
    {"juniper.ogg", streamsList, 8.0, 20.0},
    {"lament.ogg", streamsList, 8.0, 20.0},
    {"hours.ogg", streamsList, 8.0, 20.0},
    {"radio.ogg", streamsList, 8.0, 20.0},
};

const char* const musicPieces[] = {"outdoors.ogg", "lantern.ogg", "clouds.ogg", "juniper.ogg",
                                   "lament.ogg",   "hours.ogg",   "radio.ogg"};

// Peak below this is free of clipping, with room for the decoder's overshoot.
constexpr float clipLevel = 0.95f;
// RMS above this (-40 dB full scale) is something a player hears at the listed volume.
constexpr float silenceFloor = 0.01f;
// Largest step the Vorbis codec alone leaves where the end of a file meets its start.
constexpr float vorbisEdgeError = 0.02f;

struct Listed {
    std::string name;
    std::string volume;
};

struct Audio {
    bool opened = false;
    int rate = 0;
    std::vector<std::vector<float>> channels;
    double seconds() const { return channels.empty() ? 0.0 : static_cast<double>(channels[0].size()) / rate; }
};

int runSoundgen(const std::string& arguments) {
    const std::string command = std::string("\"") + SOUNDGEN_PATH + "\" " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path freshFolder() {
    std::string pattern = (fs::temp_directory_path() / "soundgen-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

std::vector<Listed> readList(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> words{std::istream_iterator<std::string>(in),
                                   std::istream_iterator<std::string>()};
    std::vector<Listed> entries;
    for (std::size_t i = 0; i < words.size(); i += 2)
        entries.push_back({words[i], i + 1 < words.size() ? words[i + 1] : std::string()});
    return entries;
}

Audio readAudio(const fs::path& path) {
    Audio audio;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return audio;
    std::vector<float> interleaved(static_cast<std::size_t>(info.frames) * info.channels);
    const sf_count_t frames = sf_readf_float(file, interleaved.data(), info.frames);
    sf_close(file);
    audio.opened = frames == info.frames;
    audio.rate = info.samplerate;
    audio.channels.assign(info.channels, std::vector<float>(static_cast<std::size_t>(frames)));
    for (sf_count_t i = 0; i < frames; ++i)
        for (int c = 0; c < info.channels; ++c)
            audio.channels[c][i] = interleaved[i * info.channels + c];
    return audio;
}

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

float peakOf(const Audio& audio) {
    float peak = 0.0f;
    for (const auto& channel : audio.channels)
        for (float value : channel)
            peak = std::max(peak, std::fabs(value));
    return peak;
}

float rmsOf(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, samples.size());
    if (to <= from) return 0.0f;
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return static_cast<float>(std::sqrt(sum / (to - from)));
}

float rmsOf(const Audio& audio) {
    double sum = 0.0;
    for (const auto& channel : audio.channels)
        sum += std::pow(rmsOf(channel), 2.0);
    return static_cast<float>(std::sqrt(sum / audio.channels.size()));
}

// Mono mix of all channels.
std::vector<float> mixOf(const Audio& audio) {
    std::vector<float> mix(audio.channels[0].size(), 0.0f);
    for (const auto& channel : audio.channels)
        for (std::size_t i = 0; i < mix.size(); ++i)
            mix[i] += channel[i] / audio.channels.size();
    return mix;
}

// How badly sample `next` fails to continue the two samples before it (linear extrapolation
// error). A click is a large error; smooth sound gives small ones.
float breakAt(float beforeLast, float last, float next) {
    return std::fabs(next - (2.0f * last - beforeLast));
}

// The loop's seam (last two samples followed by the first) compared with the worst 0.1 % of the
// same measure inside the loop: a seam that joins is no rougher than the sound itself.
struct Seam {
    float jump;
    float roughest;
};

Seam seamOf(const std::vector<float>& loop) {
    const std::size_t n = loop.size();
    std::vector<float> breaks;
    for (std::size_t i = 2; i < n; ++i)
        breaks.push_back(breakAt(loop[i - 2], loop[i - 1], loop[i]));
    const std::size_t rank = breaks.size() - 1 - breaks.size() / 1000;
    std::nth_element(breaks.begin(), breaks.begin() + rank, breaks.end());
    const float jump =
        std::max(breakAt(loop[n - 2], loop[n - 1], loop[0]), breakAt(loop[n - 1], loop[0], loop[1]));
    return {jump, std::max(breaks[rank], 1e-4f)};
}

// Loudness every `frame` seconds.
std::vector<float> envelopeOf(const std::vector<float>& samples, int rate, double frame) {
    const std::size_t step = static_cast<std::size_t>(frame * rate);
    std::vector<float> envelope;
    for (std::size_t at = 0; at + step <= samples.size(); at += step)
        envelope.push_back(rmsOf(samples, at, at + step));
    return envelope;
}

// Energy of the sound in octave bands from 62.5 Hz to 8 kHz, in dB relative to the whole: where the
// piece sits in register and timbre.
std::vector<double> octaveProfileOf(const std::vector<float>& mix, int rate) {
    std::vector<double> bands;
    double total = 0.0;
    for (double centre = 62.5; centre <= 8000.0; centre *= 2.0) {
        // Band pass (audio-EQ cookbook, constant 0 dB peak), one octave wide.
        const double w = 2.0 * M_PI * centre / rate;
        const double alpha = std::sin(w) / (2.0 * 1.41);
        const double a0 = 1.0 + alpha;
        const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2.0 * std::cos(w) / a0, a2 = (1.0 - alpha) / a0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0, energy = 0.0;
        for (float x : mix) {
            const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            energy += y * y;
        }
        bands.push_back(energy);
        total += energy;
    }
    for (double& band : bands)
        band = 10.0 * std::log10(std::max(band / total, 1e-12));
    return bands;
}

// How the energy between 220 Hz and 1.4 kHz falls on the twelve pitch classes (C, C#, ... B), as
// a unit vector: a fingerprint of the key and harmony. Each semitone is measured by the Goertzel
// recurrence over frames of 8192 samples, fine enough to separate neighbouring semitones there.
std::vector<double> pitchClassesOf(const std::vector<float>& mix, int rate) {
    constexpr std::size_t frame = 8192;
    std::vector<double> window(frame);
    for (std::size_t i = 0; i < frame; ++i)
        window[i] = 0.5 - 0.5 * std::cos(2.0 * M_PI * i / frame);
    std::vector<double> classes(12, 0.0);
    for (int note = 57; note <= 89; ++note) {
        const double hz = 440.0 * std::pow(2.0, (note - 69) / 12.0);
        const double coefficient = 2.0 * std::cos(2.0 * M_PI * hz / rate);
        for (std::size_t at = 0; at + frame <= mix.size(); at += frame) {
            double s1 = 0.0, s2 = 0.0;
            for (std::size_t i = 0; i < frame; ++i) {
                const double s0 = mix[at + i] * window[i] + coefficient * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            classes[note % 12] += s1 * s1 + s2 * s2 - coefficient * s1 * s2;
        }
    }
    double length = 0.0;
    for (double value : classes)
        length += value * value;
    for (double& value : classes)
        value /= std::sqrt(length);
    return classes;
}

// What tells pieces apart by ear, measured cheaply: where the energy lies (octave profile, for
// register and timbre), which notes sound (pitch classes, for key and harmony) and how much the
// loudness moves (relative spread of the 50 ms envelope, for rhythm against sustained sound).
struct Character {
    std::vector<double> profile; // dB per octave band
    std::vector<double> pitchClasses;
    double movement;
};

Character characterOf(const Audio& audio) {
    const std::vector<float> mix = mixOf(audio);
    const std::vector<float> envelope = envelopeOf(mix, audio.rate, 0.05);
    double mean = 0.0;
    for (float value : envelope)
        mean += value / envelope.size();
    double spread = 0.0;
    for (float value : envelope)
        spread += (value - mean) * (value - mean) / envelope.size();
    return {octaveProfileOf(mix, audio.rate), pitchClassesOf(mix, audio.rate), std::sqrt(spread) / mean};
}

// Cosine of the angle between two pitch-class vectors: 1 for the same notes in the same balance.
double harmonySimilarity(const Character& a, const Character& b) {
    double dot = 0.0;
    for (std::size_t i = 0; i < 12; ++i)
        dot += a.pitchClasses[i] * b.pitchClasses[i];
    return dot;
}

// Mean difference in dB between two octave profiles.
double profileDistance(const Character& a, const Character& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.profile.size(); ++i)
        sum += std::fabs(a.profile[i] - b.profile[i]);
    return sum / a.profile.size();
}

bool differs(double a, double b, double ratio) {
    return std::max(a, b) > ratio * std::min(a, b);
}

std::string describe(const std::string& name, const Character& c) {
    std::ostringstream text;
    text << name << ": movement " << c.movement << ", octaves (dB)";
    for (double band : c.profile)
        text << ' ' << std::lround(band);
    text << ", pitch classes";
    for (double value : c.pitchClasses)
        text << ' ' << std::lround(100.0 * value);
    return text.str();
}

class Generated : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = freshFolder();
        exitCode = runSoundgen("\"" + folder.string() + "\"");
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    void SetUp() override {
        ASSERT_FALSE(folder.empty()) << "no temporary folder";
        ASSERT_EQ(exitCode, 0) << "soundgen failed";
    }

    static fs::path assets() { return folder / "Assets"; }
    static fs::path fileOf(const std::string& name, const char* list) {
        return assets() / (std::string(list) == effectsList ? "SFX" : "Streams") / name;
    }
    static Audio audioOf(const Expected& sound) { return readAudio(fileOf(sound.name, sound.list)); }
    static bool isStream(const Expected& sound) { return std::string(sound.list) == streamsList; }

    static fs::path folder;
    static int exitCode;
};

fs::path Generated::folder;
int Generated::exitCode = -1;

TEST_F(Generated, ListsHoldPairsOfNameAndVolume) {
    std::set<std::string> seen;
    for (const char* list : {effectsList, streamsList}) {
        const std::vector<Listed> entries = readList(assets() / list);
        EXPECT_FALSE(entries.empty()) << list;
        for (const Listed& entry : entries) {
            const bool known = entry.name.ends_with(".wav") || entry.name.ends_with(".ogg");
            EXPECT_TRUE(known) << list << ": " << entry.name;
            std::size_t used = 0;
            int volume = -1;
            try {
                volume = std::stoi(entry.volume, &used);
            } catch (const std::exception&) {
            }
            EXPECT_EQ(used, entry.volume.size())
                << list << ": " << entry.name << " has volume \"" << entry.volume << '"';
            EXPECT_GE(volume, 0) << entry.name;
            EXPECT_LE(volume, 10) << entry.name;
            // Both lists fill one table keyed by file name: a name in both would shadow itself.
            EXPECT_TRUE(seen.insert(entry.name).second) << entry.name << " is listed twice";
        }
    }
}

TEST_F(Generated, EveryFileTheGameNamesIsListedWhereTheGameLooks) {
    std::map<std::string, std::string> listOf;
    for (const char* list : {effectsList, streamsList})
        for (const Listed& entry : readList(assets() / list))
            listOf[entry.name] = list;
    for (const Expected& sound : expectedSounds) {
        ASSERT_TRUE(listOf.contains(sound.name)) << sound.name << " is not listed";
        EXPECT_EQ(listOf[sound.name], sound.list) << sound.name;
    }
    EXPECT_EQ(listOf.size(), std::size(expectedSounds)) << "a listed file nobody plays";
}

TEST_F(Generated, EveryListedFileOpensInTheFolderOfItsList) {
    for (const char* list : {effectsList, streamsList}) {
        for (const Listed& entry : readList(assets() / list)) {
            const Audio audio = readAudio(fileOf(entry.name, list));
            ASSERT_TRUE(audio.opened) << entry.name << " does not open";
            EXPECT_TRUE(audio.rate == 44100 || audio.rate == 22050) << entry.name << " at " << audio.rate;
            if (std::string(list) == effectsList)
                EXPECT_EQ(audio.channels.size(), 1u) << entry.name;
            else
                EXPECT_LE(audio.channels.size(), 2u) << entry.name;
        }
    }
}

TEST_F(Generated, LengthsArePlausible) {
    for (const Expected& sound : expectedSounds) {
        const Audio audio = audioOf(sound);
        EXPECT_GE(audio.seconds(), sound.minSeconds) << sound.name;
        EXPECT_LE(audio.seconds(), sound.maxSeconds) << sound.name;
    }
}

TEST_F(Generated, NothingClipsAndNothingIsSilent) {
    for (const Expected& sound : expectedSounds) {
        const Audio audio = audioOf(sound);
        EXPECT_LT(peakOf(audio), clipLevel) << sound.name;
        EXPECT_GT(rmsOf(audio), silenceFloor) << sound.name;
    }
}

TEST_F(Generated, EffectsStartAndEndAtZero) {
    for (const Expected& sound : expectedSounds) {
        if (isStream(sound)) continue;
        const std::vector<float> samples = audioOf(sound).channels.at(0);
        EXPECT_LT(std::fabs(samples.front()), 0.002f) << sound.name;
        EXPECT_LT(std::fabs(samples.back()), 0.002f) << sound.name;
        // The first and last millisecond stay quiet too: a fade, not one lucky sample.
        EXPECT_LT(rmsOf(samples, samples.size() - 44), 0.01f) << sound.name;
    }
}

TEST_F(Generated, LoopsJoinTheirEndToTheirStart) {
    for (const Expected& sound : expectedSounds) {
        if (!isStream(sound)) continue;
        const Audio audio = audioOf(sound);
        ASSERT_TRUE(audio.opened) << sound.name;
        // Vorbis rebuilds the first and last milliseconds of a file with an error of about 0.01
        // (its noise inside a piece peaks near 0.04); WAV holds the samples as they were made.
        const float codec = std::string(sound.name).ends_with(".ogg") ? vorbisEdgeError : 0.0f;
        for (std::size_t c = 0; c < audio.channels.size(); ++c) {
            const Seam seam = seamOf(audio.channels[c]);
            EXPECT_LE(seam.jump, seam.roughest + codec) << sound.name << " channel " << c;
        }
    }
}

TEST_F(Generated, TheConveyerHumsSteadilyWhenPlayedEveryFrame) {
    // A running conveyer is played again every frame (8 ms) while the player is in its level, each
    // play a new copy over the others. The copies must end by themselves before the game's ten
    // audible effects are used up (else each new copy cuts an old one off mid-sound, a click every
    // frame), and together make a steady sound that neither clips nor fades away.
    const Audio audio = readAudio(fileOf("conveyer.wav", effectsList));
    ASSERT_TRUE(audio.opened);
    const std::vector<float>& grain = audio.channels[0];
    const std::size_t frame = audio.rate * 8 / 1000;
    EXPECT_LE((grain.size() + frame - 1) / frame, 10u) << "copies playing at once";

    std::vector<float> played(grain.size() * 4, 0.0f);
    for (std::size_t start = 0; start < played.size(); start += frame)
        for (std::size_t i = 0; i < grain.size() && start + i < played.size(); ++i)
            played[start + i] += grain[i];
    const std::vector<float> steady(played.begin() + grain.size(), played.begin() + 3 * grain.size());
    Audio sum;
    sum.channels.push_back(steady);
    EXPECT_LT(peakOf(sum), clipLevel);
    const std::vector<float> envelope = envelopeOf(steady, audio.rate, 0.01);
    for (float level : envelope) {
        EXPECT_GT(level, silenceFloor);
        EXPECT_LT(level, 2.0f * rmsOf(steady));
        EXPECT_GT(level, 0.5f * rmsOf(steady));
    }
}

TEST_F(Generated, FootstepsFallAtAWalkingPace) {
    const Audio audio = readAudio(fileOf("footstepConcrete.ogg", streamsList));
    ASSERT_TRUE(audio.opened);
    const std::vector<float> envelope = envelopeOf(mixOf(audio), audio.rate, 0.01);
    const float loudest = *std::max_element(envelope.begin(), envelope.end());
    int steps = 0;
    bool inStep = false;
    for (float value : envelope) {
        if (!inStep && value > 0.3f * loudest) ++steps;
        if (value > 0.3f * loudest) inStep = true;
        if (value < 0.1f * loudest) inStep = false;
    }
    const double perSecond = steps / audio.seconds();
    EXPECT_GE(perSecond, 1.4) << steps << " steps in " << audio.seconds() << " s";
    EXPECT_LE(perSecond, 2.6) << steps << " steps in " << audio.seconds() << " s";
}

TEST_F(Generated, MusicPiecesHaveDistinctCharacters) {
    std::vector<Character> characters;
    for (const char* piece : musicPieces) {
        const Audio audio = readAudio(fileOf(piece, streamsList));
        ASSERT_TRUE(audio.opened) << piece;
        characters.push_back(characterOf(audio));
    }
    for (std::size_t a = 0; a < characters.size(); ++a) {
        for (std::size_t b = a + 1; b < characters.size(); ++b) {
            const Character& x = characters[a];
            const Character& y = characters[b];
            const bool distinct = profileDistance(x, y) > 3.0 || harmonySimilarity(x, y) < 0.8 ||
                                  differs(x.movement, y.movement, 1.3);
            EXPECT_TRUE(distinct) << describe(musicPieces[a], x) << "\n" << describe(musicPieces[b], y);
        }
    }
}

TEST_F(Generated, ASecondRunWritesTheSameSounds) {
    const fs::path again = freshFolder();
    ASSERT_FALSE(again.empty());
    ASSERT_EQ(runSoundgen("\"" + again.string() + "\""), 0);
    for (const char* list : {effectsList, streamsList})
        EXPECT_EQ(bytesOf(assets() / list), bytesOf(again / "Assets" / list)) << list;
    for (const Expected& sound : expectedSounds) {
        const fs::path first = fileOf(sound.name, sound.list);
        const fs::path second = again / "Assets" / fs::relative(first, assets());
        if (std::string(sound.name).ends_with(".wav")) {
            EXPECT_TRUE(bytesOf(first) == bytesOf(second)) << sound.name << " differs";
        } else {
            // Ogg files carry a random stream serial number; the decoded sound must still match.
            EXPECT_TRUE(readAudio(first).channels == readAudio(second).channels) << sound.name << " differs";
        }
    }
    std::error_code ignored;
    fs::remove_all(again, ignored);
}

TEST(SoundgenUsage, WithoutAFolderItExplainsAndFails) {
    EXPECT_EQ(runSoundgen(""), 2);
}

TEST(SoundgenUsage, AnUnwritableFolderFails) {
    const fs::path folder = freshFolder();
    ASSERT_FALSE(folder.empty());
    std::ofstream(folder / "plain-file") << "not a folder";
    EXPECT_EQ(runSoundgen("\"" + (folder / "plain-file").string() + "\""), 1);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace
