#pragma once
#include <deque>
#include <string>

// An in-memory world snapshot: one first-in-first-out queue per kind of value. Values of one kind come
// back in the order they were written; kinds do not interleave, so a reader must ask for the kinds in
// the writer's order per kind. Floats and doubles come back bit for bit and strings keep white space.
struct VirtualFile {
    std::deque<float> floats;
    std::deque<double> doubles;
    std::deque<int> ints;
    std::deque<unsigned> unsigneds;
    std::deque<unsigned char> bools;
    std::deque<std::string> strings;

    void clear();
    bool empty() const;
    bool operator==(const VirtualFile&) const = default;
};
