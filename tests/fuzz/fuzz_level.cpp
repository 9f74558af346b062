// Level files from arbitrary bytes, read into the game's own registry: loading never crashes, never
// allocates or loops by a count the file only claims; what it loaded plays a few frames, and what is
// left saves into a file that loads back into the emptied world and saves to the same bytes (from the
// second reload on for the worlds that a load changes, FuzzWorld::loadChangesIt).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzWorld.h"
#include "io/TextReader.h"
#include "io/TextWriter.h"

namespace {
// The world emptied and the level read into it again, saved.
std::string reload(FuzzWorld& fuzz, const std::string& saved) {
    fuzz.empty();
    TextReader in = TextReader::fromText(saved);
    if (!fuzz.world.readLevel(in, "fuzz.lvl")) std::abort(); // a saved level always loads
    TextWriter out;
    fuzz.world.writeLevel(out);
    return out.text();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld& fuzz = FuzzWorld::shared();
    fuzz.empty();
    {
        TextReader in = TextReader::fromText(std::string(reinterpret_cast<const char*>(data), size));
        fuzz.world.readLevel(in, "fuzz.lvl");
    }
    fuzz.play(3);
    const bool changes = fuzz.loadChangesIt();
    TextWriter first;
    fuzz.world.writeLevel(first);

    const std::string second = reload(fuzz, first.text());
    if (changes) {
        if (reload(fuzz, second) != second) std::abort();
    } else if (second != first.text()) {
        std::abort();
    }
    return 0;
}
