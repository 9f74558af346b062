#include "graphics/TelescopeAim.h"

#include <cmath>

#include "graphics/Matrix4.h"
#include "graphics/TelescopeHolder.h"

Point playerWindowPosition(const Point& player, const Point& camera, const ViewGeometry& view) {
    const Matrix4 modelView = Matrix4::translation(-2 * camera.x, -2 * camera.y, -2 * camera.z) *
                              Matrix4::translation(player.x, player.y, player.z);
    return project(Point(player.x, player.y + 1.0f, player.z), modelView, view.projection(), view.viewport());
}

namespace {
// The half-plane test of one limit: s = dot(B - A, B) and t = dot(D - A, B) have the same sign exactly
// when D lies on the arc's side of limit A. With unit limits perpendicular to their normals this is the
// sign of dot(D, B); the general form also holds for limits that are not.
bool onArcSide(const Point& d, const Point& limit, const Point& normal) {
    const float s = (normal - limit).dot(normal);
    const float t = (d - limit).dot(normal);
    return s * t > 0.0f;
}
} // namespace

Point limitToAimArc(const Point& d, const TelescopeHolder& holder) {
    const bool right = d.x > 0.0f;
    const Point* pairs[2][2] = {{right ? &holder.rightTop : &holder.leftBottom,
                                 right ? &holder.rightTopNormal : &holder.leftBottomNormal},
                                {right ? &holder.rightBottom : &holder.leftTop,
                                 right ? &holder.rightBottomNormal : &holder.leftTopNormal}};
    const float reach = std::hypot(d.x, d.y);
    for (const auto& pair : pairs) {
        if (onArcSide(d, *pair[0], *pair[1])) continue;
        const Point& limit = *pair[0];
        return {limit.x * reach, limit.y * reach, 0.0f, 0.0f};
    }
    return d;
}

TelescopeValues telescopeValues(const Point& player, const Point& camera, const Point& mousePos,
                                const ViewGeometry& view, TelescopeHolder& holder) {
    const Point window = playerWindowPosition(player, camera, view);
    const Point pointerUp(mousePos.x, static_cast<float>(view.height) - mousePos.y, 0.0f, 0.0f);
    holder.aim = Point(pointerUp.x - window.x, pointerUp.y - window.y, 0.0f, 0.0f);
    const Point limited = limitToAimArc(holder.aim, holder);

    TelescopeValues values;
    values.playerPos[0] = window.x;
    values.playerPos[1] = window.y;
    values.PtoM[0] = limited.x;
    values.PtoM[1] = limited.y;
    values.angle = telescopeConeAngle;
    values.horizAngle = telescopeConeAngle;
    return values;
}
