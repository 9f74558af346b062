#pragma once
#include "levels/ScriptedLevel.h"

// The first level of the story, outdoors: pushed by the main menu's new-game button, which is also who
// starts its music.
class IntroLevel : public ScriptedLevel {
public:
    static constexpr const char* file = LevelFiles::intro;
    static constexpr const char* musicSender = "ButtonC";

    IntroLevel() : ScriptedLevel(Chain::intro, musicSender) {}
};
