/*
 * Defines the virtual destructor through which a listener deletes its conditions as InputEvent
 * pointers.
 */
#include "input/InputEvent.h"

InputEvent::~InputEvent() = default;
