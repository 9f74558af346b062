#include "graphics/TelescopeHolder.h"

#include <cmath>

#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/SystemManager.h"

namespace {
Point direction(float x, float y) {
    return {x, y, 0.0f, 0.0f};
}
} // namespace

// With c and s the cosine and sine of each angle. The two left-hand angles are stored mirrored in y
// (91 for -91, -136 for 136), so their limits and normals negate the sine.
TelescopeHolder::TelescopeHolder() {
    const float c44 = std::cos(rightTopAngle), s44 = std::sin(rightTopAngle);
    rightTop = direction(c44, s44);
    rightTopNormal = direction(s44, -c44);
    const float c89 = std::cos(rightBottomAngle), s89 = std::sin(rightBottomAngle);
    rightBottom = direction(c89, s89);
    rightBottomNormal = direction(-s89, c89);
    const float c91 = std::cos(leftBottomAngle), s91 = std::sin(leftBottomAngle);
    leftBottom = direction(c91, -s91);
    leftBottomNormal = direction(-s91, -c91);
    const float c136 = std::cos(leftTopAngle), s136 = std::sin(leftTopAngle);
    leftTop = direction(c136, -s136);
    leftTopNormal = direction(s136, c136);
}

TelescopeHolder::~TelescopeHolder() = default;

std::shared_ptr<Entity> findPlayer(const SystemManager* registry) {
    if (registry == nullptr) registry = globals().system;
    return registry ? registry->findEntity(WellKnown::player) : nullptr;
}

std::shared_ptr<TelescopeHolder> telescopeOf(const Entity& player) {
    return player.getComponent<TelescopeHolder>(ComponentTypes::player);
}
