// artgen <dataDir>: draws every picture of the game into <dataDir>/Assets and lists them in Assets.txt.

#include "AssetWriter.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <dataDir>\n");
        return 2;
    }
    std::string problem = artgen::writeAssets(argv[1], artgen::allImages());
    if (!problem.empty()) {
        std::fprintf(stderr, "artgen: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}
