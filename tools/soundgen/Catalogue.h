#pragma once

// Every sound file the game plays: where it goes, how loud it is listed, how it is made.

#include "SoundFile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace soundgen {

// Effects live in Assets/SFX/ and are listed in Assets/sounds.txt; streams (music and loops) live
// in Assets/Streams/ and are listed in Assets/streams.txt.
enum class Folder { effects, streams };

struct Sound {
    const char* name; // file name as the game names it
    Folder folder;
    int volume; // list volume, 0 to 10; the game divides it by 10
    Encoding encoding;
    std::function<Audio()> make;
};

const std::vector<Sound>& catalogue();

// Makes every sound of the catalogue and writes it, then the two lists, under dataDir. Returns the
// problems met, one message each; empty when everything was written.
std::vector<std::string> writeAll(const std::filesystem::path& dataDir);

} // namespace soundgen
