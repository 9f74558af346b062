/*
 * Defines the virtual destructor of the pointer interface; the rest is left to derived classes.
 */
#include "input/PointerFollower.h"

PointerFollower::~PointerFollower() = default;
