#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/PerformanceCounter.h"

class Game;

// One input the game took from the devices, as the view reported it (Game's on... calls).
struct DeviceInput {
    enum Kind : char {
        keyDown = 'K',
        keyUp = 'k',
        leftDown = 'L',
        leftUp = 'l',
        rightDown = 'R',
        rightUp = 'r',
        middleDown = 'M',
        middleUp = 'm',
        motion = 'V',
        wheel = 'W',
        pointerAt = 'P',
    };
    Kind kind = keyDown;
    int key = 0;        // keyDown, keyUp
    float x = 0, y = 0; // view pixels; wheel: the notches in x

    bool operator==(const DeviceInput&) const = default;
};

// One tick: the input taken since the tick before, the performance counter when it began (counted from
// the session's start, see InputRecorder), and the fixed step it stood for (none: the measured frame
// time) and whether its frame was drawn.
struct RecordedTick {
    std::int64_t counter = 0;
    std::optional<double> step;
    bool drawn = true;
    std::vector<DeviceInput> events;

    bool operator==(const RecordedTick&) const = default;
};

// A whole session's input, tick for tick, with the size of the view it was taken in.
struct InputRecording {
    int viewWidth = 1280, viewHeight = 800;
    std::vector<RecordedTick> ticks;

    bool operator==(const InputRecording&) const = default;
};

// The file: a text of lines, "ombrisle-input <version>", "view <w> <h>", "ticks <n>", then per tick
// "T <counter> <step or -> <drawn> <events>" and its events ("K 65", "V 12.5 300", ...), then "end".
// Numbers are written in their shortest exact form, so a recording reads back as it was.
namespace InputRecords {
inline constexpr int version = 1;

bool write(const std::filesystem::path& file, const InputRecording& recording, std::string& problem);
// Nothing, with the reason in problem, for a file that cannot be read, is not a recording, is cut short
// or garbled, or comes from a newer version of the game.
std::optional<InputRecording> read(const std::filesystem::path& file, std::string& problem);
} // namespace InputRecords

// Takes down what the game is given while it plays: attach it to the game (Game::recorder); every input
// goes into the tick that follows it. The counter is kept as counts since the session's start: the
// recorder's making, or startsNow (the game calls it once it has started up, before its first tick), so
// that the timers the start-up sets going see the same times when the file is played in another run.
class InputRecorder {
public:
    void event(const DeviceInput& event) { pending.push_back(event); }
    void tickBegins(std::int64_t counter, std::optional<double> step, bool drawn);
    void startsNow() { origin = PerformanceCounter::count(); }
    InputRecording recording;

private:
    std::vector<DeviceInput> pending;
    std::int64_t origin = PerformanceCounter::count();
};

// Plays a recording into the game in place of the devices (Game::replayer): before each tick the
// performance counter is set as it was, counted from this session's start (the replayer's making, or
// startsNow), and the tick's input is given; the tick stands for the recorded step. The tick after the
// last one hands the game back to the devices and to the real counter.
class InputReplayer {
public:
    explicit InputReplayer(InputRecording recording) : recording(std::move(recording)) {}
    void startsNow() { origin = PerformanceCounter::count(); }
    // The tick about to run: its input given to game; the step it stands for. Nothing once every tick is
    // played (the first such call hands back).
    std::optional<RecordedTick> nextTick(Game& game);
    // Until handed back, the devices' input is dropped.
    bool playing() const { return !handedBack; }
    std::size_t played() const { return next; }
    std::size_t length() const { return recording.ticks.size(); }

private:
    InputRecording recording;
    std::size_t next = 0;
    bool handedBack = false;
    std::int64_t origin = PerformanceCounter::count();
};
