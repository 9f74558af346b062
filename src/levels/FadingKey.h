#pragma once
#include "levels/ScriptedLevel.h"

// The fourth level, a juniper garden at night with a key that fades as the player nears it.
class FadingKey : public ScriptedLevel {
public:
    FadingKey() : ScriptedLevel(Chain::fadingKey) {}
};
