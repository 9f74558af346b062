#include "input/Focus.h"

#include <string>

namespace {
int live = 0;
}

// The count is raised only once the check passed, so a refused construction leaves it unchanged.
Focus::Focus() {
    if (live > 0) throw std::string("Allowed one focus!");
    ++live;
}

Focus::~Focus() {
    --live;
}

int Focus::liveCount() {
    return live;
}
