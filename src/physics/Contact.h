#pragma once
#include <string>

#include "core/Point.h"

// One touching pair of collision models, as seen from one body. The physics step keeps a copy in both
// bodies' contact lists: the other body holds the mirror image.
struct Contact {
    bool ghost = false;                  // either body is a ghost: reported, never blocks movement
    bool hit = false;                    // the pair test found contact (true for every stored contact)
    std::string selfName;                // the entity that owns the list holding this record
    std::string otherName;               // the entity touched
    Point point{0.0f, 0.0f, 0.0f, 0.0f}; // where the line tests met the other model
    double timeOfImpact = 0.0;           // seconds into the frame; 0 for overlaps found at rest
    // From the other body toward this one; movement against it is removed by the step.
    Point normal{0.0f, 0.0f, 0.0f, 0.0f};
    Point otherNormal{0.0f, 0.0f, 0.0f, 0.0f}; // the other body's normal for the same contact

    // The record for the other body: names and normals swapped, everything else equal.
    Contact mirror() const;
};
