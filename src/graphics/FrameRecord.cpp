/*
 * Flattens what a frame draws into one run of 64-bit words that can be compared for equality. Each
 * entry appends its tag and then its values in a fixed order, with a count or presence word ahead
 * of any part whose length varies. Debug shapes take the same route: shapes() passes this object
 * to them as their painter, and their calls come back through lineStrip, lines and point. Words
 * only accumulate, so a new frame needs clear() first and its entries in draw order.
 */
#include "graphics/FrameRecord.h"

#include <bit>

#include "graphics/Texture.h"
#include "scene/DebugQueue.h"

void FrameRecord::put(float value) {
    // Compared as bits, 0.0f and -0.0f differ, while a NaN matches an identical NaN, which a float
    // comparison would never do.
    put(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value)));
}

void FrameRecord::put(const Point& p) {
    for (float value : {p.x, p.y, p.z, p.w})
        put(value);
}

void FrameRecord::put(const Matrix4& m) {
    for (int i = 0; i < 16; ++i)
        put(m.data()[i]);
}

// A texture by its record and its GL name: a texture loaded anew under the same name is another picture.
void FrameRecord::put(const Texture* texture) {
    put(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(texture)));
    // A null texture still takes two words, both zero, so the entry keeps its length.
    put(static_cast<std::uint64_t>(texture != nullptr ? texture->glTexture : 0));
}

void FrameRecord::view(int width, int height, const Matrix4& cameraView) {
    put(Tag::view);
    put(static_cast<std::uint64_t>(static_cast<std::uint32_t>(width)));
    put(static_cast<std::uint64_t>(static_cast<std::uint32_t>(height)));
    put(cameraView);
}

// The telescope values are uniforms of every quad while the player exists, whichever program draws it.
void FrameRecord::quad(const QuadDraw& draw) {
    put(Tag::quad);
    put(static_cast<std::uint64_t>(draw.program));
    put(draw.model);
    put(draw.primary);
    put(draw.secondary);
    // Through 32 bits a negative frame is not sign-extended: -1 is stored as 0x00000000FFFFFFFF.
    put(static_cast<std::uint64_t>(static_cast<std::uint32_t>(draw.frame)));
    put(draw.opacity);
    put(draw.highlight);
    put(draw.flash);
    put(static_cast<std::uint64_t>(draw.telescope != nullptr));
    if (draw.telescope == nullptr) return;
    const TelescopeValues& t = *draw.telescope;
    for (float value : {t.playerPos[0], t.playerPos[1], t.PtoM[0], t.PtoM[1], t.angle, t.horizAngle})
        put(value);
}

void FrameRecord::glyphs(const GlyphDraw& draw) {
    put(Tag::glyphs);
    put(draw.atlas);
    put(static_cast<std::uint64_t>(draw.quads.size()));
    for (const GlyphQuad& q : draw.quads) {
        for (float value : {q.left, q.top, q.right, q.bottom, q.z})
            put(value);
        put(static_cast<std::uint64_t>(static_cast<std::uint32_t>(q.frame)));
    }
}

void FrameRecord::shapes(const DebugQueue& queue) {
    if (!queue.debugDraw) return;
    // ShapePainter is a private base, so only code inside this class can pass the record as a
    // painter.
    for (const auto& shape : queue.debugShapes)
        if (shape) shape->draw(*this);
}

void FrameRecord::overlay(const EditOverlay& overlay) {
    put(Tag::overlay);
    put(static_cast<std::uint64_t>(overlay.outline.has_value()));
    if (overlay.outline)
        for (int value :
             {overlay.outline->left, overlay.outline->bottom, overlay.outline->right, overlay.outline->top})
            put(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)));
    // Both texts are recorded even without quads (tag, atlas, count 0), so their order alone tells
    // label from notice.
    glyphs(overlay.labelDraw);
    glyphs(overlay.noticeDraw);
}

void FrameRecord::lineStrip(const std::vector<Point>& vertices, const Point& colour) {
    put(Tag::lineStrip);
    put(colour);
    put(static_cast<std::uint64_t>(vertices.size()));
    for (const Point& p : vertices)
        put(p);
}

void FrameRecord::lines(const std::vector<Point>& endpoints, const Point& colour) {
    // Laid out like a line strip; the tag alone separates the two for equal points.
    put(Tag::lines);
    put(colour);
    put(static_cast<std::uint64_t>(endpoints.size()));
    for (const Point& p : endpoints)
        put(p);
}

void FrameRecord::point(const Point& position, const Point& colour) {
    put(Tag::point);
    put(colour);
    put(position);
}
