// World snapshots from arbitrary bytes, read into the game's own registry: the bytes fill the six value
// queues, then the world is rebuilt from them. Reading never crashes; whatever was rebuilt plays a few
// frames, and its snapshot rebuilds the emptied world whose own snapshot holds the same values, bit for
// bit (from the second rebuild on for the worlds that a load changes, FuzzWorld::loadChangesIt).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "app/StartUp.h"
#include "io/VirtualFile.h"

namespace {
// Names from the game's own types and templates make records that match often.
const std::vector<std::string>& words() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> names = {"e1", "e2", "fuzz.lvl", "debug", "", "x y"};
        for (const auto& type : componentTypes())
            names.push_back(type.typeName);
        for (const auto& name : templateNames())
            names.push_back(name);
        return names;
    }();
    return list;
}

void fill(FuzzedDataProvider& in, VirtualFile& file) {
    while (in.remaining_bytes() > 0) {
        switch (in.ConsumeIntegralInRange<int>(0, 6)) {
        case 0:
            file.floats.push_back(in.ConsumeFloatingPoint<float>());
            break;
        case 1:
            file.doubles.push_back(in.ConsumeFloatingPoint<double>());
            break;
        case 2:
            file.ints.push_back(in.ConsumeIntegral<int>());
            break;
        case 3:
            file.unsigneds.push_back(in.ConsumeIntegralInRange<unsigned>(0, 4));
            break;
        case 4:
            file.unsigneds.push_back(in.ConsumeIntegral<unsigned>());
            break;
        case 5:
            file.bools.push_back(in.ConsumeBool() ? 1 : 0);
            break;
        default:
            if (in.ConsumeBool())
                file.strings.push_back(words()[in.ConsumeIntegralInRange<std::size_t>(0, words().size() - 1)]);
            else
                file.strings.push_back(in.ConsumeRandomLengthString(16));
        }
    }
}

// Equal queues, floating values compared by their bits (a stored NaN stays the same NaN).
template <typename T> bool sameBits(const std::deque<T>& a, const std::deque<T>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(&a[i], &b[i], sizeof(T)) != 0) return false;
    return true;
}

// The first value of the queue at which the two snapshots part, on standard error.
template <typename T> void tellDifference(const char* kind, const std::deque<T>& a, const std::deque<T>& b) {
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i < a.size() && i < b.size() && std::memcmp(&a[i], &b[i], sizeof(T)) == 0) continue;
        std::cerr << kind << " " << i << " of " << a.size() << " and " << b.size() << ": ";
        if (i < a.size()) std::cerr << a[i];
        std::cerr << " against ";
        if (i < b.size()) std::cerr << b[i];
        std::cerr << std::endl;
        return;
    }
}

bool sameSnapshot(const VirtualFile& a, const VirtualFile& b) {
    if (sameBits(a.floats, b.floats) && sameBits(a.doubles, b.doubles) && a.ints == b.ints &&
        a.unsigneds == b.unsigneds && a.bools == b.bools && a.strings == b.strings)
        return true;
    tellDifference("float", a.floats, b.floats);
    tellDifference("double", a.doubles, b.doubles);
    tellDifference("int", a.ints, b.ints);
    tellDifference("unsigned", a.unsigneds, b.unsigneds);
    tellDifference("bool", a.bools, b.bools);
    for (std::size_t i = 0; i < std::max(a.strings.size(), b.strings.size()); ++i)
        if (i >= a.strings.size() || i >= b.strings.size() || a.strings[i] != b.strings[i]) {
            std::cerr << "string " << i << ": \"" << (i < a.strings.size() ? a.strings[i] : "") << "\" against \""
                      << (i < b.strings.size() ? b.strings[i] : "") << "\"" << std::endl;
            break;
        }
    for (const auto& text : a.strings)
        std::cerr << "[" << text << "] ";
    std::cerr << std::endl;
    return false;
}
} // namespace

namespace {
// The world emptied and rebuilt from the snapshot, which it consumes whole, then snapshot again.
VirtualFile rebuild(FuzzWorld& fuzz, const VirtualFile& snapshot, std::size_t entities) {
    fuzz.empty();
    VirtualFile reread = snapshot;
    if (!fuzz.world.readSnapshot(reread)) std::abort(); // a written snapshot always reads back
    if (!reread.empty()) std::abort();                   // and is consumed whole
    if (fuzz.world.entityCount() != entities) std::abort();
    VirtualFile again;
    fuzz.world.writeSnapshot(again);
    return again;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    VirtualFile file;
    fill(in, file);
    FuzzWorld& fuzz = FuzzWorld::shared();
    fuzz.empty();
    fuzz.world.readSnapshot(file);
    fuzz.play(3);
    const bool changes = fuzz.loadChangesIt();
    VirtualFile first;
    fuzz.world.writeSnapshot(first);
    const std::size_t entities = fuzz.world.entityCount();

    const VirtualFile second = rebuild(fuzz, first, entities);
    if (changes) {
        if (!sameSnapshot(second, rebuild(fuzz, second, entities))) std::abort();
    } else if (!sameSnapshot(first, second)) {
        std::abort();
    }
    return 0;
}
