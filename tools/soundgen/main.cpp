// soundgen <dataDir>: synthesizes every sound effect, loop and piece of music the game plays into
// <dataDir>/Assets/SFX/ and <dataDir>/Assets/Streams/, and writes the lists sounds.txt and
// streams.txt beside them. Exit status 0 when all was written, 1 on a problem, 2 on bad usage.

#include "Catalogue.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundgen <dataDir>\n";
        return 2;
    }
    const std::vector<std::string> problems = soundgen::writeAll(argv[1]);
    for (const std::string& problem : problems)
        std::cerr << "soundgen: " << problem << '\n';
    if (!problems.empty()) return 1;
    std::cout << "soundgen: " << soundgen::catalogue().size() << " sounds written to " << argv[1] << '\n';
    return 0;
}
