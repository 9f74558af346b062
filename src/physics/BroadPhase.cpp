#include "physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

#include "physics/BoundingBox.h"
#include "physics/PhysicsC.h"

namespace {

// The box-box test accepts centres up to this far beyond the half sizes (world units).
constexpr float pairTolerance = 0.0001f;
// Margin for the single-precision rounding of centres and half sizes, relative to their magnitude.
constexpr float roundingMargin = 1e-5f;

bool finite(const Point& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool overlapOnYZ(const BroadPhase::Extent& a, const BroadPhase::Extent& b) {
    return a.lo.y <= b.hi.y && b.lo.y <= a.hi.y && a.lo.z <= b.hi.z && b.lo.z <= a.hi.z;
}

// One axis of a box around centre c with size w; a negative size bounds like its magnitude, which the
// pair test's sum of half sizes never exceeds.
void widen(float c, float w, float& lo, float& hi) {
    const float half = std::fabs(w) / 2.0f;
    const float pad = pairTolerance + roundingMargin * (std::fabs(c) + half);
    lo = std::min(lo, c - half - pad);
    hi = std::max(hi, c + half + pad);
}

} // namespace

BroadPhase::Extent BroadPhase::extentOf(const PhysicsC& body, const Point& position) {
    Extent extent;
    extent.present = body.collidable && !body.models.empty();
    extent.lo = {INFINITY, INFINITY, INFINITY, 1.0f};
    extent.hi = {-INFINITY, -INFINITY, -INFINITY, 1.0f};
    for (const auto& model : body.models) {
        const auto* box = dynamic_cast<const BoundingBox*>(model.get());
        if (!box || box->kind() != ModelKinds::box) {
            extent.bounded = false;
            return extent;
        }
        const Point c = position + box->position;
        widen(c.x, box->width, extent.lo.x, extent.hi.x);
        widen(c.y, box->height, extent.lo.y, extent.hi.y);
        widen(c.z, box->depth, extent.lo.z, extent.hi.z);
    }
    // A NaN anywhere makes the pair test's comparisons false, which it reads as touching.
    if (!finite(extent.lo) || !finite(extent.hi)) extent.bounded = false;
    return extent;
}

// 1. forget the candidates from `from` on; 2. sweep the bounded bodies; 3. pair the unbounded ones with
// every present body; 4. put each body's list in the order the step tests them.
void BroadPhase::build(const std::vector<Extent>& extents, std::size_t from) {
    candidates.resize(extents.size());
    for (std::size_t i = from; i < extents.size(); ++i)
        candidates[i].clear();
    byLowerX.clear();
    unbounded.clear();
    for (std::size_t i = from; i < extents.size(); ++i) {
        if (!extents[i].present) continue;
        (extents[i].bounded ? byLowerX : unbounded).push_back(i);
    }
    sweepBounded(extents);
    pairUnbounded(extents, from);
    for (std::size_t i = from; i < extents.size(); ++i) {
        auto& list = candidates[i];
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
}

// A box enters the active list at its lower x and leaves once a later box starts beyond its upper x, so
// every active box overlaps the entering one on x.
void BroadPhase::sweepBounded(const std::vector<Extent>& extents) {
    std::sort(byLowerX.begin(), byLowerX.end(),
              [&](std::size_t a, std::size_t b) { return extents[a].lo.x < extents[b].lo.x; });
    active.clear();
    for (std::size_t entering : byLowerX) {
        const Extent& e = extents[entering];
        std::erase_if(active, [&](std::size_t a) { return extents[a].hi.x < e.lo.x; });
        for (std::size_t a : active)
            if (overlapOnYZ(extents[a], e)) addPair(a, entering);
        active.push_back(entering);
    }
}

// Two unbounded bodies are paired once, by the earlier of the two.
void BroadPhase::pairUnbounded(const std::vector<Extent>& extents, std::size_t from) {
    for (std::size_t u : unbounded) {
        for (std::size_t j = from; j < extents.size(); ++j) {
            if (j == u || !extents[j].present) continue;
            if (!extents[j].bounded && j < u) continue;
            addPair(u, j);
        }
    }
}

void BroadPhase::addPair(std::size_t a, std::size_t b) {
    if (a < b)
        candidates[a].push_back(b);
    else
        candidates[b].push_back(a);
}
