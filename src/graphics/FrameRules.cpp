/*
 * Decides how quads are drawn without touching GL: the program, the animation frame and the model
 * matrix. The animation state lives in the caller's TextureData, and advanceAnimation first passes
 * it through keepFrameInRange so that the frame can index the texture's durations.
 */
#include "graphics/FrameRules.h"

#include <algorithm>

#include "graphics/Quad.h"
#include "graphics/SpriteC.h"
#include "graphics/Texture.h"
#include "graphics/TextureData.h"

namespace {
constexpr int pauseKind = 3;
constexpr int menuKind = 4;
constexpr float pixelsPerHalfQuad = 512.0f;
} // namespace

SpriteProgram chooseProgram(int topStateKind, bool spriteIsPlayer, bool telescopeRaised) {
    if (topStateKind == pauseKind || topStateKind == menuKind) return SpriteProgram::sprite;
    if (spriteIsPlayer) return SpriteProgram::sprite;
    return telescopeRaised ? SpriteProgram::telescope : SpriteProgram::sprite;
}

void keepFrameInRange(TextureData& data, const Texture& texture) {
    // The smaller count is the limit because advanceAnimation indexes frameDurations with the
    // frame.
    const int frames = std::min(texture.frameCount, static_cast<int>(texture.frameDurations.size()));
    if (data.frame >= 0 && data.frame < frames) return;
    data.frame = 0;
    data.elapsed = 0.0;
}

void advanceAnimation(TextureData& data, const Texture& texture, double frameSeconds) {
    if (texture.frameCount <= 1) return;
    keepFrameInRange(data, texture);
    data.elapsed += frameSeconds;
    // With a duration of 0.1, an elapsed time of 0.1 stays and 0.14 moves on, by one frame per
    // call however long the tick was.
    if (!(texture.frameDurations[static_cast<std::size_t>(data.frame)] < data.elapsed)) return;
    data.elapsed = 0.0;
    if (data.frame < texture.frameCount - 1)
        ++data.frame;
    else if (texture.loops)
        data.frame = 0;
}

Matrix4 quadMatrix(const Point& position, const Point& size, const SpriteC& sprite, const Quad& quad,
                   const Texture& primary) {
    Matrix4 m = Matrix4::translation(position.x, position.y, position.z);
    m = m * Matrix4::rotation(sprite.rotationX, 1, 0, 0);
    m = m * Matrix4::rotation(sprite.rotationY, 0, 1, 0);
    m = m * Matrix4::rotation(sprite.rotationZ, 0, 0, -1);
    m = m * Matrix4::rotation(quad.spriteRotationZ, 0, 0, -1);
    m = m * Matrix4::rotation(quad.spriteRotationY, 0, 1, 0);
    m = m * Matrix4::rotation(quad.spriteRotationX, 1, 0, 0);
    // The offset counts in sizes, and the size scaling comes later in the product, so the sizes
    // are multiplied in here.
    m = m * Matrix4::translation(quad.offset.x * size.x, quad.offset.y * size.y, quad.offset.z * size.z);
    m = m * Matrix4::rotation(quad.localRotationX, 1, 0, 0);
    m = m * Matrix4::rotation(quad.localRotationY, 0, 1, 0);
    m = m * Matrix4::rotation(quad.localRotationZ, 0, 0, -1);
    m = m * Matrix4::scaling(size.x, size.y, size.z);
    // A frame 256 pixels wide scales by 256 / 512 = 0.5, so the quad spans -0.5 to 0.5 at size 1.
    return m * Matrix4::scaling(primary.frameWidth / pixelsPerHalfQuad,
                                primary.frameHeight() / pixelsPerHalfQuad, 1.0f);
}
