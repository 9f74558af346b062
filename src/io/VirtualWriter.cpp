/*
 * Appends each value to the back of its type's queue, from whose front VirtualReader takes it.
 */
#include "io/VirtualWriter.h"

// The coordinates share the queue of plain floats, so a Point must be read back at the same place
// among them; w is not stored.
void VirtualWriter::write(const Point& value) {
    file->floats.push_back(value.x);
    file->floats.push_back(value.y);
    file->floats.push_back(value.z);
}

void VirtualWriter::write(const std::string& value) {
    file->strings.push_back(value);
}
void VirtualWriter::write(bool value) {
    file->bools.push_back(value ? 1 : 0);
}
void VirtualWriter::write(unsigned value) {
    file->unsigneds.push_back(value);
}
void VirtualWriter::write(int value) {
    file->ints.push_back(value);
}
void VirtualWriter::write(double value) {
    file->doubles.push_back(value);
}
void VirtualWriter::write(float value) {
    file->floats.push_back(value);
}
