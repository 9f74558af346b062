// Template lists from arbitrary bytes: any file gives a list of words, and an entity made from it has at
// most one component per registered type.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld fuzz;
    {
        std::ofstream out("Config/fuzzE.txt", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    fuzz.world.loadTemplate("fuzzE");
    const auto* types = fuzz.world.findTemplate("fuzzE");
    if (types == nullptr) std::abort();
    for (const auto& type : *types) {
        if (type.empty() || type == "debug") std::abort();
    }
    auto entity = fuzz.world.createEntity("fuzzE", "made", "fuzz.lvl");
    if (entity->components.size() > 2) std::abort();
    fuzz.world.step();
    return 0;
}
