#pragma once
#include <cstdint>
#include <vector>

#include "core/Point.h"
#include "graphics/EditOverlay.h"
#include "graphics/GlyphDraw.h"
#include "graphics/Matrix4.h"
#include "graphics/QuadDraw.h"
#include "scene/ShapePainter.h"

class DebugQueue;

// Everything one frame hands to GL, as exact values in draw order: the view, each quad (program,
// matrix, textures, frame, opacity, telescope values), each line of text, the debug shapes and the edit
// overlay. Two frames with equal records make the same picture from the same textures, so the renderer
// draws a frame only when its record differs from the one on screen. Floats are kept by their bits:
// nothing is rounded, so any change to what is drawn, however small, makes the records differ.
class FrameRecord : private ShapePainter {
public:
    void clear() { words.clear(); }
    bool empty() const { return words.empty(); }

    void view(int width, int height, const Matrix4& cameraView);
    void quad(const QuadDraw& draw);
    void glyphs(const GlyphDraw& draw);
    // The shapes queued now, if debug drawing is on (nothing is drawn of them otherwise).
    void shapes(const DebugQueue& queue);
    void overlay(const EditOverlay& overlay);

    bool operator==(const FrameRecord& other) const { return words == other.words; }

private:
    // Each entry opens with its tag, so that entries of different kinds never read alike.
    enum class Tag : std::uint32_t { view = 1, quad, glyphs, lineStrip, lines, point, overlay };

    void lineStrip(const std::vector<Point>& vertices, const Point& colour) override;
    void lines(const std::vector<Point>& endpoints, const Point& colour) override;
    void point(const Point& position, const Point& colour) override;

    void put(Tag tag) { words.push_back(static_cast<std::uint64_t>(tag)); }
    void put(std::uint64_t word) { words.push_back(word); }
    void put(float value);
    void put(const Point& p);
    void put(const Matrix4& m);
    void put(const Texture* texture);

    std::vector<std::uint64_t> words;
};
