#include "physics/BoundingBox.h"

#include "io/ISO.h"
#include "io/OSO.h"

namespace {
constexpr unsigned firstVersionWithDepth = 3;
}

// stored order: height, width, depth (from version 3), position x, y, z, w
void BoundingBox::write(OSO& out) const {
    out.write(height);
    out.write(width);
    out.write(depth);
    writePoint4(out, position);
}

void BoundingBox::read(ISO& in, unsigned physicsVersion) {
    in.read(height);
    in.read(width);
    if (physicsVersion >= firstVersionWithDepth)
        in.read(depth);
    else
        depth = 1.0f; // boxes were one unit deep before depth was stored
    readPoint4(in, position);
}
