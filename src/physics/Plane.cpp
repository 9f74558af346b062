#include "physics/Plane.h"

#include "io/ISO.h"
#include "io/OSO.h"

namespace {
constexpr unsigned firstVersionWithoutCorners = 4;
}

// stored order: position x, y, z, w; the four corners (before version 4, 16 floats); normal x, y, z, w
void Plane::write(OSO& out) const {
    writePoint4(out, position);
    writePoint4(out, normal);
}

void Plane::read(ISO& in, unsigned physicsVersion) {
    readPoint4(in, position);
    if (physicsVersion < firstVersionWithoutCorners)
        for (Point& corner : corners)
            readPoint4(in, corner);
    readPoint4(in, normal);
}
