/*
 * Empties or tests all six queues together; one value left in a single queue makes the snapshot
 * non-empty.
 */
#include "io/VirtualFile.h"

void VirtualFile::clear() {
    floats.clear();
    doubles.clear();
    ints.clear();
    unsigneds.clear();
    bools.clear();
    strings.clear();
}

bool VirtualFile::empty() const {
    return floats.empty() && doubles.empty() && ints.empty() && unsigneds.empty() && bools.empty() &&
           strings.empty();
}
