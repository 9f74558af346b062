#include "physics/PhysLine.h"

#include "io/ISO.h"
#include "io/OSO.h"

// stored order: position, point1, point2, each x, y, z, w; the same in every version
void PhysLine::write(OSO& out) const {
    writePoint4(out, position);
    writePoint4(out, point1);
    writePoint4(out, point2);
}

void PhysLine::read(ISO& in, unsigned) {
    readPoint4(in, position);
    readPoint4(in, point1);
    readPoint4(in, point2);
}
