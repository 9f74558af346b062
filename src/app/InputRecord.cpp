/*
 * Writes a session's input to a text file, reads it back with strict checks, and holds the tick
 * logic of recording and replaying. The recorder gathers events until a tick begins and stores
 * them with that tick; the replayer walks the same ticks, sets the performance counter and feeds
 * the events to the game. Counters are stored relative to an origin, so each run adds its own. The
 * writer and reader must agree on every field, which is why both ask the same helpers what a kind
 * carries.
 */
#include "app/InputRecord.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/Game.h"
#include "core/Globals.h"
#include "core/PerformanceCounter.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* magic = "ombrisle-input";
// More than any session: a file that claims more ticks or events is not believed.
constexpr std::size_t mostTicks = 100'000'000, mostEvents = 100'000;

// Without a precision argument to_chars gives the fewest digits that read back as the same value,
// whatever the locale. The result is not null-terminated, so the string is built from the end
// pointer.
template <typename T> std::string shortest(T value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

bool carriesKey(DeviceInput::Kind kind) {
    return kind == DeviceInput::keyDown || kind == DeviceInput::keyUp;
}
// The wheel is left out here because it has only x; write and read each handle it separately.
bool carriesPoint(DeviceInput::Kind kind) {
    return kind == DeviceInput::leftDown || kind == DeviceInput::leftUp || kind == DeviceInput::motion ||
           kind == DeviceInput::pointerAt;
}
// Guards the cast from a character in the file to a Kind. A new kind has to be added here too, or
// read refuses recordings that contain it.
bool knownKind(char kind) {
    for (char k : {'K', 'k', 'L', 'l', 'R', 'r', 'M', 'm', 'V', 'W', 'P'})
        if (kind == k) return true;
    return false;
}

// Words of one line, each read whole.
class Line {
public:
    explicit Line(const std::string& text) : in(text) {}
    bool word(std::string& out) { return static_cast<bool>(in >> out); }
    template <typename T> bool number(T& out) {
        std::string text;
        if (!(in >> text)) return false;
        // The parse must use up the whole word: "12x" stops at the x and is refused. A minus sign
        // is refused for unsigned types, so a count of "-1" does not wrap to a huge one.
        const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        // from_chars accepts "inf" and "nan", which no step or position may be.
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(out)) return false;
        return error == std::errc() && at == text.data() + text.size();
    }
    // Consumes a word if there is one, so it is asked last, after all fields of the line are
    // taken.
    bool ended() {
        std::string rest;
        return !(in >> rest);
    }

private:
    std::istringstream in;
};
} // namespace

namespace InputRecords {

bool write(const fs::path& file, const InputRecording& recording, std::string& problem) {
    // The text goes to a neighbouring file that is renamed at the end, so a write that fails
    // halfway leaves an earlier recording under the real name as it was. The inner block closes
    // the stream before the rename.
    const fs::path partial = file.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) {
            problem = "cannot write " + partial.string();
            return false;
        }
        out << magic << ' ' << version << '\n'
            << "view " << recording.viewWidth << ' ' << recording.viewHeight << '\n'
            << "ticks " << recording.ticks.size() << '\n';
        for (const RecordedTick& tick : recording.ticks) {
            // A tick at counter 500 with no fixed step, drawn, with two events becomes "T 500 - 1
            // 2". The event count tells the reader how many of the following lines belong to the
            // tick.
            out << "T " << tick.counter << ' ' << (tick.step ? shortest(*tick.step) : "-") << ' '
                << (tick.drawn ? 1 : 0) << ' ' << tick.events.size() << '\n';
            for (const DeviceInput& event : tick.events) {
                out << static_cast<char>(event.kind);
                if (carriesKey(event.kind)) out << ' ' << event.key;
                if (carriesPoint(event.kind)) out << ' ' << shortest(event.x) << ' ' << shortest(event.y);
                if (event.kind == DeviceInput::wheel) out << ' ' << shortest(event.x);
                out << '\n';
            }
        }
        out << "end\n";
        // Pushes out buffered text so that a full disk, for example, shows in the stream's state
        // before it is tested.
        out.flush();
        if (!out) {
            problem = "cannot write " + partial.string();
            std::error_code ignored;
            fs::remove(partial, ignored);
            return false;
        }
    }
    std::error_code error;
    fs::rename(partial, file, error);
    if (error) {
        // The message is built before the removal, which overwrites error.
        problem = "cannot write " + file.string() + ": " + error.message();
        fs::remove(partial, error);
        return false;
    }
    return true;
}

std::optional<InputRecording> read(const fs::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot read " + file.string();
        return std::nullopt;
    }
    std::size_t lineNumber = 0;
    std::string text;
    // Names the last line that was read; at the end of the file the number no longer rises.
    const auto fail = [&](const std::string& why) {
        problem = file.string() + ":" + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    // Leaves the raw line in text as well, which the tick loop looks at to recognise an early
    // "end".
    const auto nextLine = [&]() -> std::optional<Line> {
        if (!std::getline(in, text)) return std::nullopt;
        ++lineNumber;
        return Line(text);
    };

    std::string word;
    int fileVersion = 0;
    auto line = nextLine();
    // The order of the tests matters: the line is checked before it is used, and each call takes
    // the next word.
    if (!line || !line->word(word) || word != magic || !line->number(fileVersion) || !line->ended())
        return fail("not a recording of this game's input");
    if (fileVersion > version)
        return fail("recorded by a newer version of the game (format " + std::to_string(fileVersion) + ")");
    if (fileVersion < 1) return fail("not a recording of this game's input");

    InputRecording recording;
    line = nextLine();
    if (!line || !line->word(word) || word != "view" || !line->number(recording.viewWidth) ||
        !line->number(recording.viewHeight) || !line->ended() || recording.viewWidth <= 0 ||
        recording.viewHeight <= 0)
        return fail("the view's size is missing");
    std::size_t ticks = 0;
    line = nextLine();
    if (!line || !line->word(word) || word != "ticks" || !line->number(ticks) || !line->ended() ||
        ticks > mostTicks)
        return fail("the number of ticks is missing");

    // The claimed count only bounds the loop. Nothing is reserved from it, so memory grows with
    // the lines really present.
    for (std::size_t t = 0; t < ticks; ++t) {
        RecordedTick tick;
        std::string step;
        int drawn = 0;
        std::size_t events = 0;
        line = nextLine();
        if (!line || text == "end")
            return fail("the recording ends after " + std::to_string(t) + " of its " + std::to_string(ticks) +
                        " ticks");
        if (!line->word(word) || word != "T" || !line->number(tick.counter) || !line->word(step) ||
            !line->number(drawn) || (drawn != 0 && drawn != 1) || !line->number(events) || !line->ended() ||
            events > mostEvents)
            return fail("not a tick");
        // The step was taken as a word because "-" is not a number; a second Line then gives it
        // the same whole-word and finite checks as the other numbers.
        if (step != "-") {
            double seconds = 0;
            Line stepLine(step);
            if (!stepLine.number(seconds) || seconds < 0) return fail("not a tick's step");
            tick.step = seconds;
        }
        tick.drawn = drawn == 1;
        for (std::size_t e = 0; e < events; ++e) {
            line = nextLine();
            if (!line) return fail("the recording ends inside a tick");
            DeviceInput event;
            if (!line->word(word) || word.size() != 1 || !knownKind(word[0])) return fail("not an input");
            event.kind = static_cast<DeviceInput::Kind>(word[0]);
            if (carriesKey(event.kind) && !line->number(event.key)) return fail("a key without its code");
            if (carriesPoint(event.kind) && (!line->number(event.x) || !line->number(event.y)))
                return fail("a pointer input without its place");
            if (event.kind == DeviceInput::wheel && !line->number(event.x))
                return fail("a wheel turn without notches");
            // "K 65" passes, while "K 65 1" is refused here.
            if (!line->ended()) return fail("more on the line than its input");
            tick.events.push_back(event);
        }
        recording.ticks.push_back(std::move(tick));
    }
    // Catches a file with more ticks than it declared. Lines after "end" are not looked at.
    line = nextLine();
    if (!line || !line->word(word) || word != "end" || !line->ended())
        return fail("the recording does not end where it says");
    return recording;
}

} // namespace InputRecords

// The view as it is when the first tick begins: the pointer's pixels of the whole recording mean places
// in a view of that size.
void InputRecorder::tickBegins(std::int64_t counter, std::optional<double> step, bool drawn) {
    if (recording.ticks.empty()) {
        recording.viewWidth = globals().viewWidth;
        recording.viewHeight = globals().viewHeight;
    }
    // With an origin of 1000, a tick beginning at 1500 is stored as 500. The events gathered so
    // far move into this tick, and pending is cleared because a moved-from vector has no promised
    // content.
    recording.ticks.push_back({counter - origin, step, drawn, std::move(pending)});
    pending.clear();
}

std::optional<RecordedTick> InputReplayer::nextTick(Game& game) {
    if (handedBack) return std::nullopt;
    // Runs once, on the first call after the last tick; later calls leave at the test above. An
    // empty recording gets here on its first call.
    if (next >= recording.ticks.size()) {
        handedBack = true;
        PerformanceCounter::release();
        // Told on the standard error, as the start of the replay is, for whoever waits for its end.
        std::fprintf(stderr, "ombrisle: replay ended after %zu ticks; the devices have the game back\n",
                     recording.ticks.size());
        return std::nullopt;
    }
    const RecordedTick& tick = recording.ticks[next++];
    // The counter is set before the events are given, so whatever they start sees the recorded
    // time. A stored 500 with an origin of 9000 drives it to 9500. next has already moved on, so
    // played() counts this tick while its events are applied.
    PerformanceCounter::drive(origin + tick.counter);
    for (const DeviceInput& event : tick.events)
        game.applyInput(event);
    return tick;
}
