#pragma once
#include <cstddef>
#include <variant>
#include <vector>

#include "graphics/GlyphDraw.h"
#include "graphics/Matrix4.h"
#include "graphics/QuadDraw.h"

struct ShownArea;

// How a frame's draws reach GL without changing a pixel of the picture, for the software rasteriser,
// whose cost is in the pixels it blends and tests:
// - a quad of an opaque texture at full opacity is drawn without blending and without the alpha test,
//   which would leave every pixel as the quad's own colour anyway;
// - when an opaque quad covers the whole view and everything drawn before it lies behind it, those
//   draws are left out and nothing is cleared: the quad is drawn with the depth test always passing,
//   which leaves the colour and the depth it would have left over a cleared view;
// - a sprite quad is drawn only over the part of its frame that can show anything (ShownArea), and not
//   at all when that is nothing;
// - when every draw lies in front of (or level with) everything drawn before it, the depth test would
//   pass everywhere: it is left off, and the depth buffer is neither cleared nor written, unless
//   something after these draws reads it (the debug shapes).
// Only the draws of the camera's view are planned; the debug shapes and the edit overlay follow them.
struct FramePlan {
    using Draw = std::variant<QuadDraw, GlyphDraw>;

    std::size_t first = 0;  // the first draw that reaches GL; the ones before it are hidden
    bool covered = false;   // draw `first` covers the whole view: no clear, and its depth test passes always
    bool depthFree = false; // no depth test, no depth written or cleared

    // The plan for the draws of a view of width x height pixels; depthReadAfter when something drawn
    // after them tests against their depth.
    static FramePlan make(const std::vector<Draw>& draws, const Matrix4& cameraView,
                          const Matrix4& projection, int width, int height, bool depthReadAfter);
    // Every pixel the quad draws has the colour of its texture, alpha 1.
    static bool opaque(const QuadDraw& draw);
    // The part of the quad's frame that can show anything, when that is less than all of it; null for
    // all of it.
    static const ShownArea* shownArea(const QuadDraw& draw);
};
