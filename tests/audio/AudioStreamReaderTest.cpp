#include "AudioTestSupport.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/AudioStreamReader.h"

namespace {

// A sawtooth that never repeats within the file, so every sample says where in the file it came from.
std::vector<std::int16_t> ramp(int frames) {
    std::vector<std::int16_t> samples(std::size_t(frames), 0);
    for (int i = 0; i < frames; ++i)
        samples[std::size_t(i)] = std::int16_t(i % 30000 - 15000);
    return samples;
}

std::vector<std::int16_t> readFrames(AudioStreamReader& reader, int frames, int channels, int pieceFrames) {
    std::vector<std::int16_t> out(std::size_t(frames) * std::size_t(channels));
    for (int done = 0; done < frames;) {
        const int n = std::min(pieceFrames, frames - done);
        reader.fill(reinterpret_cast<std::uint8_t*>(out.data() + std::size_t(done) * std::size_t(channels)),
                    n * channels * 2);
        done += n;
    }
    return out;
}

// The bytes the process has taken from the allocator, small blocks and separately mapped ones alike.
std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

class AudioStreamReaderTest : public testing::Test {
protected:
    TempFolder folder;
};

// At the file's own rate the samples come out as they are, in any size of piece, mono or spread over
// both channels of a stereo output; past the last frame the file starts over from its first.
TEST_F(AudioStreamReaderTest, HandsOutTheFileInTheOutputFormatAndGoesRoundAtItsEnd) {
    const int fileFrames = 5000; // several of the reader's pieces, and not a whole number of them
    const std::vector<std::int16_t> file = ramp(fileFrames);
    writePcmWav(folder.file("ramp.wav"), file, 22050);
    struct Case {
        int channels;
        int pieceFrames;
    };
    for (const Case c : {Case{1, 333}, Case{2, 1024}, Case{1, 7000}}) {
        SCOPED_TRACE("channels " + std::to_string(c.channels) + ", pieces of " +
                     std::to_string(c.pieceFrames));
        auto reader = AudioStreamReader::open(folder.file("ramp.wav"), {AUDIO_S16SYS, 22050, c.channels});
        ASSERT_TRUE(reader);
        const int frames = 2 * fileFrames + 100;
        const std::vector<std::int16_t> out = readFrames(*reader, frames, c.channels, c.pieceFrames);
        int wrong = 0;
        for (int f = 0; f < frames; ++f)
            for (int ch = 0; ch < c.channels; ++ch)
                wrong += out[std::size_t(f * c.channels + ch)] != file[std::size_t(f % fileFrames)];
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(reader->rounds(), 2);
    }
}

// A stream of ten seconds played for twenty-five holds a few kilobytes at any time, never the samples
// of the whole file (1.7 MB at the device's rate and channels).
TEST_F(AudioStreamReaderTest, APlayingStreamHoldsOnlyAPieceOfItsSamples) {
    writeWav(folder.file("long.wav"), 10.0, 44100);
    auto reader = AudioStreamReader::open(folder.file("long.wav"), {AUDIO_S16SYS, 48000, 2});
    ASSERT_TRUE(reader);
    const std::size_t before = heapInUse();
    std::vector<std::uint8_t> buffer(1024 * 4);
    std::size_t mostHeld = 0, mostHeap = 0;
    for (int i = 0; i < 25 * 48000 / 1024; ++i) {
        reader->fill(buffer.data(), int(buffer.size()));
        mostHeld = std::max(mostHeld, reader->heldBytes());
        mostHeap = std::max(mostHeap, heapInUse());
    }
    EXPECT_EQ(reader->rounds(), 2);
    EXPECT_GT(mostHeld, 0u);
    EXPECT_LT(mostHeld, 64u * 1024);
    EXPECT_LT(mostHeap - std::min(mostHeap, before), 256u * 1024);
    // Something was heard: the tone, not silence.
    EXPECT_TRUE(std::any_of(buffer.begin(), buffer.end(), [](std::uint8_t b) { return b != 0; }));
}

// What cannot be streamed is refused at once; a file cut short while it plays goes quiet.
TEST_F(AudioStreamReaderTest, UnusableFilesAreRefusedAndACutFileGoesSilent) {
    std::ofstream(folder.file("garbage.ogg"), std::ios::binary) << "this is no sound file at all";
    writePcmWav(folder.file("no-frames.wav"), {}, 44100);
    for (const std::string& path : {std::string(), folder.file("missing.wav"), folder.file("garbage.ogg"),
                                    folder.file("no-frames.wav"), folder.file("")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(AudioStreamReader::readable(path));
        EXPECT_FALSE(AudioStreamReader::open(path, {AUDIO_S16SYS, 44100, 2}));
    }

    writeWav(folder.file("cut.wav"), 1.0, 44100);
    ASSERT_TRUE(AudioStreamReader::readable(folder.file("cut.wav")));
    auto reader = AudioStreamReader::open(folder.file("cut.wav"), {AUDIO_S16SYS, 44100, 1});
    ASSERT_TRUE(reader);
    std::filesystem::resize_file(folder.file("cut.wav"), 44); // the header alone is left
    const std::vector<std::int16_t> out = readFrames(*reader, 3 * 44100, 1, 1024);
    EXPECT_TRUE(std::all_of(out.end() - 44100, out.end(), [](std::int16_t s) { return s == 0; }));
}

} // namespace
