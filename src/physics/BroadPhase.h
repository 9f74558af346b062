#pragma once
#include <cstddef>
#include <vector>

#include "core/Point.h"

class PhysicsC;

// Which pairs of bodies the physics step hands to the pair tests. Each body is reduced to one box around
// all of its models, widened beyond the pair tests' tolerance and their rounding; a sweep along x over
// the boxes' lower edges finds every two boxes that overlap on all three axes. A body with a model that
// cannot be bounded (a plane is infinite, the pointer's ray is long, a box of no finite size) is paired
// with every body. The candidates are therefore a superset of the touching pairs, and the step, testing
// them in ascending order, finds exactly the contacts of testing every pair, in the same order.
class BroadPhase {
public:
    // A body as the broad phase sees it, from its models and its position.
    struct Extent {
        Point lo, hi;         // world units, valid when bounded
        bool bounded = true;  // false: paired with every present body
        bool present = false; // collidable with at least one model; an absent body is paired with none
    };
    static Extent extentOf(const PhysicsC& body, const Point& position);

    // Finds the candidates among the bodies from `from` on; those of earlier bodies are kept as they are.
    void build(const std::vector<Extent>& extents, std::size_t from);
    // The bodies after `index` that may touch it, ascending.
    const std::vector<std::size_t>& later(std::size_t index) const { return candidates[index]; }

private:
    void sweepBounded(const std::vector<Extent>& extents);
    void pairUnbounded(const std::vector<Extent>& extents, std::size_t from);
    void addPair(std::size_t a, std::size_t b);

    std::vector<std::vector<std::size_t>> candidates; // per body, the later bodies it may touch
    std::vector<std::size_t> byLowerX;                // bounded bodies of the build, by lo.x
    std::vector<std::size_t> active;                  // swept boxes that may still overlap on x
    std::vector<std::size_t> unbounded;
};
