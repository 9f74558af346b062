#pragma once
#include "levels/ScriptedLevel.h"

// The second level, a stone hall of lanterns, walked on concrete.
class FadingIntroLevel : public ScriptedLevel {
public:
    FadingIntroLevel() : ScriptedLevel(Chain::fadingIntro) {}
};
