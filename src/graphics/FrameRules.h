#pragma once
#include "core/Point.h"
#include "graphics/Matrix4.h"

struct Quad;
struct Texture;
struct TextureData;
class SpriteC;

// The rules of the frame pass that need no GL: which program draws a quad, how an animation advances,
// and where a quad goes in the world.

enum class SpriteProgram { sprite, telescope };

// Pause and menu screens (kinds 3 and 4) and the player's own sprite always use the sprite program;
// otherwise the telescope program while the telescope is raised.
SpriteProgram chooseProgram(int topStateKind, bool spriteIsPlayer, bool telescopeRaised);

// Advances one frame when the time on the current frame is strictly greater than its duration; the
// clock then restarts at 0 (the surplus is dropped). The last frame stays unless the texture loops. A
// texture of one frame never animates. A frame that the texture does not have (the entry was renamed to
// a texture with fewer frames) starts the animation again from frame 0.
void advanceAnimation(TextureData& data, const Texture& texture, double frameSeconds);
// Brings a frame index the texture does not have back to frame 0.
void keepFrameInRange(TextureData& data, const Texture& texture);

// The model matrix of one quad, in the order the frame pass applies it: entity position; the sprite's
// rotations x, y, z; the quad's sprite rotations z, y, x; the offset scaled by the sizes; the quad's
// local rotations x, y, z; the sizes; and the primary frame's pixels / 512 (the unit quad spans -1..1,
// so 256 pixels make one world unit). z rotations are about (0, 0, -1). size holds sizeX, sizeY, sizeZ.
Matrix4 quadMatrix(const Point& position, const Point& size, const SpriteC& sprite, const Quad& quad,
                   const Texture& primary);
