#pragma once
#include <string>

// One texture a quad can show, by name in the renderer's table, with its own animation clock. The
// sprite stores the clock of the texture each quad shows; the others start at frame 0 after loading.
struct TextureData {
    double elapsed = 0.0; // seconds spent on the current frame
    int frame = 0;
    std::string name;
};
