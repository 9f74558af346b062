/*
 * Tests the weak target without locking or keeping it.
 */
#include "actions/ObjectAction.h"

int ObjectAction::start() {
    return target.expired() ? 0 : 1;
}
