#pragma once
#include <string>

// One texture a quad can show, by name in the renderer's table, with its own animation clock. The
// clock lives only in memory: it starts at frame 0 after loading and is not stored.
struct TextureData {
    double elapsed = 0.0; // seconds spent on the current frame
    int frame = 0;
    std::string name;
};
