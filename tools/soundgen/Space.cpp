/*
 * Adds reverberation and echo to a stereo loop in place, leaving the dry signal at its level and
 * adding the effect scaled by `wet`. The reverb reaches its looping state by running twice over
 * the buffer through processLoop(), while the echo indexes the loop circularly. Both compute the
 * complete wet signal before touching the loop, because the loop is also their input.
 */
#include "Space.h"

namespace soundgen {

namespace {

// Delay lengths in samples at 44100 Hz, mutually prime so the combs' echoes do not pile up.
constexpr std::array<int, 4> combLengths{1557, 1617, 1491, 1422};
constexpr std::array<int, 2> allPassLengths{556, 441};
constexpr float allPassGain = 0.5f;

// Scales a delay to the sample rate, rounding down: 1557 becomes 778 at 22050 Hz. At least one
// sample is kept so that buffer[at] is valid.
std::vector<float> lineOf(int length, int rate, int spread) {
    const int scaled = (length + spread) * rate / 44100;
    return std::vector<float>(static_cast<std::size_t>(scaled > 1 ? scaled : 1), 0.0f);
}

} // namespace

Reverb::Reverb(int rate, float size, float damp, int spread) : feedback(size), damping(damp) {
    for (std::size_t i = 0; i < combs.size(); ++i)
        combs[i].buffer = lineOf(combLengths[i], rate, spread);
    for (std::size_t i = 0; i < allPasses.size(); ++i)
        allPasses[i].buffer = lineOf(allPassLengths[i], rate, spread);
}

float Reverb::process(float x) {
    float sum = 0.0f;
    for (Line& comb : combs) {
        // Reading before writing makes the delay the full buffer length. The low pass sits only in
        // the feedback path, so each trip round loses more treble. With damping 0 and feedback
        // 0.8, an impulse of 1 comes out as 1, 0.8, 0.64, one buffer length apart.
        const float delayed = comb.buffer[comb.at];
        comb.filtered = delayed * (1.0f - damping) + comb.filtered * damping;
        comb.buffer[comb.at] = x + comb.filtered * feedback;
        if (++comb.at == comb.buffer.size()) comb.at = 0;
        sum += delayed;
    }
    float out = sum * 0.25f;
    for (Line& pass : allPasses) {
        const float delayed = pass.buffer[pass.at];
        // The buffer must be written before `out` is replaced, as both lines need the stage's
        // input. An impulse of 1 gives -0.5 at once, 1 after one buffer length and 0.5 after two.
        pass.buffer[pass.at] = out + delayed * allPassGain;
        out = delayed - out * allPassGain;
        if (++pass.at == pass.buffer.size()) pass.at = 0;
    }
    return out;
}

void addRoom(Stereo& loop, int rate, float wet, float size, float damping) {
    Samples sum(loop.left.size());
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] = 0.5f * (loop.left[i] + loop.right[i]);
    Samples left = sum;
    Samples right = sum;
    // Each side needs its own fresh Reverb, since the delay lines carry state from sample to
    // sample. The spread of 23 turns the 1557 line into 1580 on the right at 44100 Hz.
    Reverb leftRoom(rate, size, damping, 0);
    Reverb rightRoom(rate, size, damping, 23);
    processLoop(left, [&](float x) { return leftRoom.process(x); });
    processLoop(right, [&](float x) { return rightRoom.process(x); });
    for (std::size_t i = 0; i < sum.size(); ++i) {
        loop.left[i] += wet * left[i];
        loop.right[i] += wet * right[i];
    }
}

void addEcho(Stereo& loop, int rate, double delay, float feedback, float wet, bool pingPong) {
    const std::size_t n = loop.left.size();
    const std::size_t d = samplesFor(delay, rate);
    // A zero delay would make each sample feed on itself, and one as long as the loop or longer is
    // ignored.
    if (n == 0 || d == 0 || d >= n) return;
    // Circular recursion y[i] = x[i - d] + feedback * y'[i - d], indices modulo the loop, where y'
    // is the other side's repeats for ping-pong. Three passes settle it: what is left is feedback
    // raised to the number of repeats that fit in three loops.
    Samples echoLeft(n, 0.0f);
    Samples echoRight(n, 0.0f);
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            // Adding n first keeps the unsigned subtraction from going below zero. For i < d this
            // reads the loop's end as the previous pass left it; later samples read values from
            // this pass.
            const std::size_t from = (i + n - d) % n;
            const float fedLeft = pingPong ? echoRight[from] : echoLeft[from];
            const float fedRight = pingPong ? echoLeft[from] : echoRight[from];
            const float inLeft = pingPong ? 0.5f * (loop.left[from] + loop.right[from]) : loop.left[from];
            echoLeft[i] = inLeft + feedback * fedLeft;
            // In ping-pong the input enters on the left only, and the right hears just what
            // crosses over. An impulse of 1 on one side, with feedback 0.5, gives 0.5 left, 0.25
            // right, 0.125 left.
            echoRight[i] = (pingPong ? 0.0f : loop.right[from]) + feedback * fedRight;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        loop.left[i] += wet * echoLeft[i];
        loop.right[i] += wet * echoRight[i];
    }
}

} // namespace soundgen
