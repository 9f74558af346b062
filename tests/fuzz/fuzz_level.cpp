// Level files from arbitrary bytes: loading never crashes, never allocates or loops by a count the file
// only claims, and what it loaded saves into a file that loads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzWorld.h"
#include "io/TextReader.h"
#include "io/TextWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld fuzz;
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        TextReader in = TextReader::fromText(text);
        fuzz.world.readLevel(in, "fuzz.lvl");
    }
    fuzz.world.step(); // the loaded components run once

    TextWriter first;
    fuzz.world.writeLevel(first);
    fuzz.world.unloadLevel("fuzz.lvl");

    FuzzWorld again;
    TextReader in = TextReader::fromText(first.text());
    if (!again.world.readLevel(in, "fuzz.lvl")) std::abort(); // a saved level always loads
    TextWriter second;
    again.world.writeLevel(second);
    if (second.text() != first.text()) std::abort();
    return 0;
}
