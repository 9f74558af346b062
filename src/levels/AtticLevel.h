#pragma once
#include "levels/ScriptedLevel.h"

// The attic above the credits: silent, its exit leads to the office.
class AtticLevel : public ScriptedLevel {
public:
    AtticLevel() : ScriptedLevel(Chain::attic) {}
};
