#pragma once
#include <array>
#include <cstddef>
#include <string>

// The texts of the renderer's four shader files, read in this order: the vertex shader shared by all
// programs, then the fragment shaders of the sprite, geometry and telescope programs.
//
// A file that cannot be opened prints "file not found" on standard output and the files after it are
// not read; their sources stay empty. A source of maxLength characters or more is refused with a
// message on standard error naming the file, and left empty. Either way the programs are still built
// (from empty sources they draw nothing).
struct ShaderSources {
    static constexpr std::size_t maxLength = 5000;
    static constexpr std::array<const char*, 4> files = {"Shaders/transform.vert", "Shaders/fragment.frag",
                                                         "Shaders/geometry.frag", "Shaders/telescope.frag"};
    enum Index { transformVert = 0, fragmentFrag = 1, geometryFrag = 2, telescopeFrag = 3 };

    std::array<std::string, 4> sources;

    static ShaderSources read();
};
