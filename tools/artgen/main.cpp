// artgen <dataDir>: draws every picture of the game into <dataDir>/Assets and lists them in Assets.txt,
// and the game's icon into <dataDir>/Icons.

#include "AssetWriter.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <dataDir>\n");
        return 2;
    }
    std::string problem = artgen::writeAssets(argv[1], artgen::allImages());
    if (problem.empty()) problem = artgen::writeIcons(argv[1]);
    // Releases cairo's and fontconfig's caches, so leak checkers (the sanitizer build runs this tool
    // as part of the build) stay quiet.
    cairo_debug_reset_static_data();
    FcFini();
    if (!problem.empty()) {
        std::fprintf(stderr, "artgen: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}
