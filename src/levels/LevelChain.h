#pragma once
#include <string>
#include <vector>

#include "levels/LevelFiles.h"

// One link of the story's chain: a scripted level's file, the music it starts on entering, the swinging
// door that leaves it and the level file that door leads to.
struct ChainLink {
    const char* file;
    const char* music;    // "" plays nothing
    const char* exitDoor; // entity name
    const char* next;
    const char* footsteps = ""; // the footstep set chosen on entering; "" keeps the one in use
};

namespace Chain {
inline constexpr ChainLink intro{LevelFiles::intro, "outdoors.ogg", "door", LevelFiles::fadingIntro};
inline constexpr ChainLink fadingIntro{LevelFiles::fadingIntro, "lantern.ogg", "door2",
                                       LevelFiles::halfFadedDoor, "Concrete"};
inline constexpr ChainLink halfFadedDoor{LevelFiles::halfFadedDoor, "clouds.ogg", "exit",
                                         LevelFiles::fadingKey};
inline constexpr ChainLink fadingKey{LevelFiles::fadingKey, "juniper.ogg", "exit", LevelFiles::pit};
inline constexpr ChainLink pit{LevelFiles::pit, "lament.ogg", "exit", LevelFiles::twoKeyPuzzle};
inline constexpr ChainLink twoKeyPuzzle{LevelFiles::twoKeyPuzzle, "hours.ogg", "exit2",
                                        LevelFiles::clockOtherRoom};
inline constexpr ChainLink clockOtherRoom{LevelFiles::clockOtherRoom, "radio.ogg", "exit",
                                          LevelFiles::credits};
inline constexpr ChainLink attic{LevelFiles::attic, "", "exit", LevelFiles::office};
// The office plays a stream of its own rather than a level's music; its exit ends the game.
inline constexpr ChainLink office{LevelFiles::office, "", "exit", LevelFiles::ending};

// Every scripted link, in the order of the story.
const std::vector<ChainLink>& links();
// The link of a level file, or null for a file outside the chain.
const ChainLink* linkOf(const std::string& file);
} // namespace Chain
