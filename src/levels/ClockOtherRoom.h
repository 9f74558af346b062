#pragma once
#include "levels/ScriptedLevel.h"

// The seventh level, two rooms of wall clocks; its exit opens the credits.
class ClockOtherRoom : public ScriptedLevel {
public:
    ClockOtherRoom() : ScriptedLevel(Chain::clockOtherRoom) {}
};
