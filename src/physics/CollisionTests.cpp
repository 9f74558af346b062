#include "physics/CollisionTests.h"

#include <array>
#include <cmath>

#include "physics/BoundingBox.h"
#include "physics/Contact.h"
#include "physics/PhysLine.h"
#include "physics/PhysicsC.h"
#include "physics/Plane.h"

namespace {

constexpr Point zeroDirection{0.0f, 0.0f, 0.0f, 0.0f};
// Line contacts carry no normal to push against; w 1 as the original records had it.
constexpr Point noNormal{0.0f, 0.0f, 0.0f, 1.0f};

float axis(const Point& p, int a) {
    return a == 0 ? p.x : (a == 1 ? p.y : p.z);
}

Point unitAxis(int a, float sign) {
    Point n = zeroDirection;
    (a == 0 ? n.x : (a == 1 ? n.y : n.z)) = sign;
    return n;
}

Point asPosition(Point p) {
    p.w = 1.0f;
    return p;
}

Point asDirection(Point p) {
    p.w = 0.0f;
    return p;
}

bool ownerIsGhost(const CollisionModel& model) {
    return model.owner != nullptr && model.owner->ghost;
}

void report(const CollisionModel& first, const CollisionModel& second, const std::string& firstName,
            const std::string& secondName, Contact& contact) {
    contact.hit = true;
    contact.ghost = ownerIsGhost(first) || ownerIsGhost(second);
    contact.selfName = firstName;
    contact.otherName = secondName;
}

struct Segment {
    Point p1, p2;
};

Segment worldEnds(const PhysLine& line, const Point& linePosition) {
    const Point base = linePosition + line.position;
    return {asPosition(base + line.point1), asPosition(base + line.point2)};
}

struct Extent {
    Point lo, hi;
};

Extent worldExtent(const BoundingBox& box, const Point& boxPosition) {
    const Point centre = boxPosition + box.position;
    const Point half{box.width / 2, box.height / 2, box.depth / 2, 0.0f};
    return {asPosition(centre - half), asPosition(centre + half)};
}

bool strictlyInside(const Point& p, const Extent& e, int a) {
    return axis(e.lo, a) < axis(p, a) && axis(p, a) < axis(e.hi, a);
}

bool bothOutsideOnSomeAxis(const Segment& s, const Extent& e) {
    for (int a = 0; a < 3; ++a) {
        if (axis(s.p1, a) < axis(e.lo, a) && axis(s.p2, a) < axis(e.lo, a)) return true;
        if (axis(s.p1, a) > axis(e.hi, a) && axis(s.p2, a) > axis(e.hi, a)) return true;
    }
    return false;
}

// Where the segment crosses the face plane at coordinate f on axis a, if it crosses it within the
// face (strictly inside the box on the two other axes).
bool faceCrossing(const Segment& s, const Extent& e, int a, float f, Point& crossing) {
    const float d1 = axis(s.p1, a) - f;
    const float d2 = axis(s.p2, a) - f;
    if (!(d1 * d2 < 0.0f) || d1 == d2) return false;
    crossing = asPosition(s.p1 + (s.p2 - s.p1) * (-d1 / (d2 - d1)));
    for (int other = 0; other < 3; ++other)
        if (other != a && !strictlyInside(crossing, e, other)) return false;
    return true;
}

} // namespace

namespace CollisionTests {

void boxBox(const BoundingBox& first, const Point& firstPosition, const BoundingBox& second,
            const Point& secondPosition, const std::string& firstName, const std::string& secondName,
            Contact& contact) {
    const Point d = (firstPosition + first.position) - (secondPosition + second.position);
    const std::array<float, 3> half = {first.width / 2 + second.width / 2,
                                       first.height / 2 + second.height / 2,
                                       first.depth / 2 + second.depth / 2};
    for (int a = 0; a < 3; ++a)
        if (std::fabs(axis(d, a)) > half[a] + tolerance) return;

    // The axis of least overlap: the largest of |d| - h; a later axis must be strictly larger to win.
    int best = 0;
    for (int a = 1; a < 3; ++a)
        if (std::fabs(axis(d, a)) - half[a] > std::fabs(axis(d, best)) - half[best]) best = a;

    report(first, second, firstName, secondName, contact);
    contact.normal = unitAxis(best, axis(d, best) >= 0.0f ? 1.0f : -1.0f);
    contact.otherNormal = asDirection(-contact.normal);
    contact.timeOfImpact = 0.0;
}

void boxPlane(const BoundingBox& box, const Point& boxPosition, const Plane& plane,
              const Point& planePosition, const std::string& boxName, const std::string& planeName,
              const Point& boxMotion, double frameSeconds, Contact& contact) {
    const Point c = boxPosition + box.position;
    const Point p = planePosition + plane.position;
    const Point& n = plane.normal;
    const float r =
        0.5f * (box.width * std::fabs(n.x) + box.height * std::fabs(n.y) + box.depth * std::fabs(n.z));
    const float s = n.dot(c);
    const float k = n.dot(p);

    double timeOfImpact = 0.0;
    if (!(std::fabs(s - k) <= r)) {
        // Swept: a motion whose components sum to 0 counts as no motion; one along the plane never
        // reaches it (the division would give no finite time).
        const float approach = n.dot(boxMotion);
        if (boxMotion.x + boxMotion.y + boxMotion.z == 0.0f || approach == 0.0f) return;
        const float t = (r + k - s) / approach;
        if (!(t >= -tolerance && t <= frameSeconds + tolerance)) return;
        timeOfImpact = t;
    }
    report(box, plane, boxName, planeName, contact);
    contact.normal = asDirection(n);
    contact.otherNormal = asDirection(-n);
    contact.timeOfImpact = timeOfImpact;
}

void planeLine(const Plane& plane, const Point& planePosition, const PhysLine& line,
               const Point& linePosition, const std::string& planeName, const std::string& lineName,
               Contact& contact) {
    const Point& n = plane.normal;
    const float k = n.dot(planePosition + plane.position);
    const Segment s = worldEnds(line, linePosition);
    const float along = n.dot(s.p2 - s.p1);
    if (along == 0.0f) return; // parallel (or a single point): no crossing to compute
    const float t = (k - n.dot(s.p1)) / along;
    if (!(t >= 0.0f && t <= 1.0f)) return; // also rejects a t that is not a number

    report(plane, line, planeName, lineName, contact);
    contact.point = asPosition(s.p1 + (s.p2 - s.p1) * t);
    contact.normal = asDirection(-n);
    contact.otherNormal = asDirection(n);
}

void boxLine(const BoundingBox& box, const Point& boxPosition, const PhysLine& line,
             const Point& linePosition, const std::string& boxName, const std::string& lineName,
             Contact& contact) {
    const Extent e = worldExtent(box, boxPosition);
    const Segment s = worldEnds(line, linePosition);
    if (bothOutsideOnSomeAxis(s, e)) return;

    Point chosen;
    if (strictlyInside(s.p1, e, 0) && strictlyInside(s.p1, e, 1) && strictlyInside(s.p1, e, 2)) {
        chosen = s.p1;
    } else {
        // Faces in the order lo x, lo y, lo z, hi x, hi y, hi z; of the crossings the first with the
        // greatest z wins, the surface nearest the viewer. (Starting from the origin instead would report
        // the origin for every box behind z = 0, and the pointer could no longer tell such boxes apart.)
        bool found = false;
        for (int face = 0; face < 6; ++face) {
            const int a = face % 3;
            const float f = axis(face < 3 ? e.lo : e.hi, a);
            Point crossing;
            if (!faceCrossing(s, e, a, f, crossing)) continue;
            if (!found || crossing.z > chosen.z) chosen = crossing;
            found = true;
        }
        if (!found) return;
    }
    report(box, line, boxName, lineName, contact);
    contact.point = chosen;
    contact.timeOfImpact = 0.0;
    contact.normal = noNormal;
    contact.otherNormal = noNormal;
}

} // namespace CollisionTests
