#pragma once
#include "levels/ScriptedLevel.h"

// The fifth level, a shaft ridden down by the elevator.
class PitLevel : public ScriptedLevel {
public:
    PitLevel() : ScriptedLevel(Chain::pit) {}
};
