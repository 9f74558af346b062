/*
 * Reads the shader files into strings whose positions match the file list.
 */
#include "graphics/ShaderSources.h"

#include <fstream>
#include <iostream>
#include <sstream>

ShaderSources ShaderSources::read() {
    ShaderSources result;
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::ifstream file(files[i]);
        if (!file.is_open()) {
            std::cout << "file not found" << std::endl;
            break;
        }
        std::ostringstream text;
        text << file.rdbuf();
        std::string source = text.str();
        // The limit itself is refused: 4999 characters pass, 5000 do not. Skipping leaves this
        // entry empty, so later sources keep their indexes.
        if (source.size() >= maxLength) {
            std::cerr << files[i] << ": shader source of " << source.size() << " characters refused (at most "
                      << maxLength - 1 << " are supported)" << std::endl;
            continue;
        }
        result.sources[i] = std::move(source);
    }
    return result;
}
