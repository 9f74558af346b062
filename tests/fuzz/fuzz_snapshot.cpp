// World snapshots from arbitrary bytes: the bytes fill the six value queues, then the world is rebuilt
// from them. Reading never crashes; whatever was rebuilt snapshots and rebuilds again.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

#include "FuzzWorld.h"
#include "io/VirtualFile.h"

namespace {
// Names from a small set make records that match the registered types and template often.
const char* const words[] = {"thingE", "allKindsC", "emptyC", "e1", "e2", "paused", "", "debug", "x y"};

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
                file.strings.push_back(
                    words[in.ConsumeIntegralInRange<std::size_t>(0, std::size(words) - 1)]);
            else
                file.strings.push_back(in.ConsumeRandomLengthString(16));
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    VirtualFile file;
    fill(in, file);
    FuzzWorld fuzz;
    fuzz.world.readSnapshot(file);
    fuzz.world.step();

    VirtualFile snapshot;
    fuzz.world.writeSnapshot(snapshot);
    FuzzWorld again;
    if (!again.world.readSnapshot(snapshot)) std::abort(); // a written snapshot always reads back
    if (!snapshot.empty()) std::abort();                   // and is consumed whole
    if (again.world.entityCount() != fuzz.world.entityCount()) std::abort();
    return 0;
}
