#pragma once
#include <string>

#include "core/Point.h"

class BoundingBox;
class Plane;
class PhysLine;
struct Contact;

// The pair tests of the physics step, one per pair of model kinds, the lower kind first (box before
// plane before line). Each is a pure function of its arguments: the two models, their bodies' positions
// and entity names, and the contact record to fill. On contact a test sets hit, ghost (either model's
// owner is a ghost), selfName (first), otherName (second) and its own fields; without contact it leaves
// the record untouched. Dot products and lengths use x, y and z only.
//
// Box-box and box-plane produce the normals that stop bodies; the line tests serve picking with the
// pointer's ray and report where the ray meets the model.
namespace CollisionTests {

// Contact within this distance still counts, so boxes placed edge to edge by hand touch.
inline constexpr float tolerance = 0.0001f;

// Overlap of two boxes (touching within the tolerance). The normal is the unit axis of least overlap,
// pointing from the second box toward the first; ties go to x, then y, then z.
void boxBox(const BoundingBox& first, const Point& firstPosition, const BoundingBox& second,
            const Point& secondPosition, const std::string& firstName, const std::string& secondName,
            Contact& contact);

// The box overlaps the plane's slab now, or its body, moving with boxMotion (world units per second),
// reaches the plane within the frame (frameSeconds, with the tolerance either side). The normal is the
// plane's normal as entered.
void boxPlane(const BoundingBox& box, const Point& boxPosition, const Plane& plane,
              const Point& planePosition, const std::string& boxName, const std::string& planeName,
              const Point& boxMotion, double frameSeconds, Contact& contact);

// The segment meets the plane (ends included). The plane's record gets the point and -normal; the
// line's body gets +normal through the mirror. A segment parallel to the plane never meets it.
void planeLine(const Plane& plane, const Point& planePosition, const PhysLine& line,
               const Point& linePosition, const std::string& planeName, const std::string& lineName,
               Contact& contact);

// The segment enters the box. The point is the start of the segment when that lies strictly inside,
// otherwise the face crossing nearest the viewer (greatest z). The normal is zero: picking never blocks.
void boxLine(const BoundingBox& box, const Point& boxPosition, const PhysLine& line,
             const Point& linePosition, const std::string& boxName, const std::string& lineName,
             Contact& contact);

} // namespace CollisionTests
