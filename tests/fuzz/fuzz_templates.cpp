// Template lists from arbitrary bytes, beside the game's own templates and component types: any file
// gives a list of words, and an entity made from it has at most one component per registered type and
// plays a few frames.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "FuzzWorld.h"
#include "app/StartUp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld& fuzz = FuzzWorld::shared();
    fuzz.empty();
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
    if (entity->components.size() > componentTypes().size()) std::abort();
    fuzz.play(3);
    return 0;
}
