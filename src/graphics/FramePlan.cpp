#include "graphics/FramePlan.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "graphics/Texture.h"

namespace {
// A quad's corners as the unit quad has them, in order round the edge.
constexpr std::array<std::array<float, 2>, 4> unitCorners{{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}};

// Clip coordinates of the four corners of one drawn rectangle.
using Corners = std::array<Point, 4>;

Corners quadCorners(const QuadDraw& draw, const Matrix4& viewProjection) {
    const Matrix4 toClip = viewProjection * draw.model;
    Corners corners;
    for (std::size_t i = 0; i < 4; ++i)
        corners[i] = toClip * Point(unitCorners[i][0], unitCorners[i][1], 0, 1);
    return corners;
}

Corners glyphCorners(const GlyphQuad& q, const Matrix4& viewProjection) {
    return {viewProjection * Point(q.left, q.top, q.z, 1), viewProjection * Point(q.left, q.bottom, q.z, 1),
            viewProjection * Point(q.right, q.bottom, q.z, 1),
            viewProjection * Point(q.right, q.top, q.z, 1)};
}

// Nothing of the rectangle is cut off by any plane of the view volume's depth, nor lies behind the eye.
bool withinDepth(const Corners& corners) {
    return std::all_of(corners.begin(), corners.end(),
                       [](const Point& c) { return c.w > 0.0f && c.z >= -c.w && c.z <= c.w; });
}

// The least and the greatest normalised depth of the corners; a planar rectangle's pixels lie between.
std::pair<float, float> depthRange(const Corners& corners) {
    float nearest = std::numeric_limits<float>::infinity(), farthest = -nearest;
    for (const Point& c : corners) {
        nearest = std::min(nearest, c.z / c.w);
        farthest = std::max(farthest, c.z / c.w);
    }
    return {nearest, farthest};
}

// The projected rectangle holds every pixel centre of a view of width x height pixels. The test is on
// points a quarter of a pixel inside the view's corners, which keeps a quarter pixel of margin for
// rounding: a pixel centre lies half a pixel inside. The rectangle projects to a convex quadrilateral
// (every corner in front of the eye), so it holds the view if it holds the view's corners.
bool coversView(const Corners& corners, int width, int height) {
    const float insideX = 1.0f - 0.5f / static_cast<float>(width);
    const float insideY = 1.0f - 0.5f / static_cast<float>(height);
    std::array<std::array<float, 2>, 4> edge;
    for (std::size_t i = 0; i < 4; ++i)
        edge[i] = {corners[i].x / corners[i].w, corners[i].y / corners[i].w};
    for (const float x : {-insideX, insideX})
        for (const float y : {-insideY, insideY}) {
            int sides = 0; // the side of each edge the point lies on: all the same for a point inside
            for (std::size_t i = 0; i < 4; ++i) {
                const auto& a = edge[i];
                const auto& b = edge[(i + 1) % 4];
                const float cross = (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
                sides += cross > 0.0f ? 1 : cross < 0.0f ? -1 : 0;
            }
            if (sides != 4 && sides != -4) return false;
        }
    return true;
}

// A draw counts as behind a depth only by more than the rounding of the depth buffer (16 bits) and of
// GL's own arithmetic: at equal depth, which of two pictures shows is up to that rounding.
constexpr float depthMargin = 1.0f / 4096.0f;

// The normalised depths a draw's pixels lie between; `flat` when all its corners have one depth (a
// picture facing the camera), which GL then gives every one of its pixels exactly. Nothing when a
// corner lies behind the eye.
struct DepthSpan {
    float nearest, farthest;
    bool flat;
};

std::optional<DepthSpan> depthSpan(const FramePlan::Draw& draw, const Matrix4& viewProjection) {
    std::vector<Corners> rectangles;
    if (const auto* quad = std::get_if<QuadDraw>(&draw))
        rectangles.push_back(quadCorners(*quad, viewProjection));
    else
        for (const GlyphQuad& q : std::get<GlyphDraw>(draw).quads)
            rectangles.push_back(glyphCorners(q, viewProjection));
    DepthSpan span{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), true};
    for (const Corners& corners : rectangles) {
        if (!std::all_of(corners.begin(), corners.end(), [](const Point& c) { return c.w > 0.0f; }))
            return std::nullopt;
        const auto [nearest, farthest] = depthRange(corners);
        span = {std::min(span.nearest, nearest), std::max(span.farthest, farthest), span.flat};
    }
    span.flat = span.nearest == span.farthest;
    return span;
}

// A quad whose frame shows nothing is never drawn.
bool drawsNothing(const FramePlan::Draw& draw) {
    const auto* quad = std::get_if<QuadDraw>(&draw);
    const ShownArea* area = quad != nullptr ? FramePlan::shownArea(*quad) : nullptr;
    return area != nullptr && area->empty();
}

// The draw lies wholly farther than `depth`, with every corner in front of the eye.
bool behind(const FramePlan::Draw& draw, float depth, const Matrix4& viewProjection) {
    if (drawsNothing(draw)) return true;
    const auto span = depthSpan(draw, viewProjection);
    return span && span->nearest > depth + depthMargin;
}

// Whether every drawn pixel from draw `first` on passes the depth test anyway: each draw lies wholly in
// front of everything drawn before it, or at the very depth of flat pictures before it (the test
// passes at equal depth), and nothing cleared is nearer than the far plane.
bool drawnInDepthOrder(const std::vector<FramePlan::Draw>& draws, std::size_t first,
                       const Matrix4& viewProjection) {
    float nearestSoFar = std::numeric_limits<float>::infinity();
    bool nearestFlat = true; // every draw at nearestSoFar is flat
    for (std::size_t i = first; i < draws.size(); ++i) {
        if (drawsNothing(draws[i])) continue;
        const auto span = depthSpan(draws[i], viewProjection);
        if (!span) return false;
        const bool inFront = span->farthest < nearestSoFar - depthMargin;
        const bool level = span->flat && nearestFlat && span->farthest == nearestSoFar;
        if (!inFront && !level) return false;
        if (span->nearest < nearestSoFar) {
            nearestSoFar = span->nearest;
            nearestFlat = span->flat;
        }
    }
    return true;
}
} // namespace

bool FramePlan::opaque(const QuadDraw& draw) {
    if (draw.primary == nullptr || !draw.primary->opaque || !(draw.opacity >= 1.0f)) return false;
    // The telescope program shows the secondary texture inside its cone.
    return draw.program != SpriteProgram::telescope || (draw.secondary != nullptr && draw.secondary->opaque);
}

// The telescope program also shows the secondary texture at the same coordinates, so it draws the whole
// quad.
const ShownArea* FramePlan::shownArea(const QuadDraw& draw) {
    if (draw.primary == nullptr || draw.program != SpriteProgram::sprite || draw.frame < 0) return nullptr;
    const auto& areas = draw.primary->shownAreas;
    if (static_cast<std::size_t>(draw.frame) >= areas.size()) return nullptr;
    const ShownArea& area = areas[static_cast<std::size_t>(draw.frame)];
    return area.whole() ? nullptr : &area;
}

// The cover is the last opaque quad over the whole view that everything before it lies behind: the
// picture under it never shows. A later one hides more, so the draws are searched from the end.
FramePlan FramePlan::make(const std::vector<Draw>& draws, const Matrix4& cameraView,
                          const Matrix4& projection, int width, int height, bool depthReadAfter) {
    const Matrix4 viewProjection = projection * cameraView;
    FramePlan plan;
    for (std::size_t i = draws.size(); i-- > 0;) {
        const auto* quad = std::get_if<QuadDraw>(&draws[i]);
        if (quad == nullptr || !opaque(*quad)) continue;
        const Corners corners = quadCorners(*quad, viewProjection);
        if (!withinDepth(corners) || !coversView(corners, width, height)) continue;
        const float farthest = depthRange(corners).second;
        const bool hidesAll = std::all_of(draws.begin(), draws.begin() + static_cast<std::ptrdiff_t>(i),
                                          [&](const Draw& d) { return behind(d, farthest, viewProjection); });
        if (hidesAll) {
            plan.first = i;
            plan.covered = true;
            break;
        }
    }
    plan.depthFree = !depthReadAfter && drawnInDepthOrder(draws, plan.first, viewProjection);
    return plan;
}
