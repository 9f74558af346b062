/*
 * Pops values off the queue that matches the requested type. The first read to find its queue
 * empty sets hasFailed, and from then on every read leaves both its target and the queues
 * untouched.
 */
#include "io/VirtualReader.h"

template <typename Q, typename T> void VirtualReader::take(Q& queue, T& value) {
    if (hasFailed || queue.empty()) {
        hasFailed = true;
        return;
    }
    value = static_cast<T>(queue.front());
    queue.pop_front();
}

// With only two floats left, x and y are replaced and z keeps its old value.
void VirtualReader::read(Point& value) {
    read(value.x);
    read(value.y);
    read(value.z);
}

void VirtualReader::read(std::string& value) {
    if (hasFailed || file->strings.empty()) {
        hasFailed = true;
        return;
    }
    value = std::move(file->strings.front());
    file->strings.pop_front();
}

void VirtualReader::read(bool& value) {
    unsigned char stored = 0;
    take(file->bools, stored);
    if (!hasFailed) value = stored != 0;
}

void VirtualReader::read(unsigned& value) {
    take(file->unsigneds, value);
}
void VirtualReader::read(int& value) {
    take(file->ints, value);
}
void VirtualReader::read(double& value) {
    take(file->doubles, value);
}
void VirtualReader::read(float& value) {
    take(file->floats, value);
}
