#pragma once
#include "levels/ScriptedLevel.h"

// The sixth level, a sorting hall of conveyers that needs two keys.
class TwoKeyPuzzle : public ScriptedLevel {
public:
    TwoKeyPuzzle() : ScriptedLevel(Chain::twoKeyPuzzle) {}
};
