/*
 * Gives the abstract drag interface its one out-of-line definition, the virtual destructor.
 */
#include "input/Draggable.h"

Draggable::~Draggable() = default;
