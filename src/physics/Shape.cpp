/*
 * Defines Shape's defaulted destructor out of line, in this one translation unit.
 */
#include "physics/Shape.h"

Shape::~Shape() = default;
