/*
 * Defines the virtual destructor through which the debug queue deletes its shapes.
 */
#include "scene/Shape.h"

Shape::~Shape() = default;
