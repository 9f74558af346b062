#pragma once
#include "levels/ScriptedLevel.h"

// The third level, a house of two rooms joined by a locked door.
class HalfFadedDoorLevel : public ScriptedLevel {
public:
    HalfFadedDoorLevel() : ScriptedLevel(Chain::halfFadedDoor) {}
};
