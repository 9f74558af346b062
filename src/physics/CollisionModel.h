#pragma once
#include <memory>

#include "core/Point.h"

class ISO;
class OSO;
class PhysicsC;

// The kind numbers of collision models: the tag of each model in stored files and the index into the
// physics manager's table of pair tests. Kind 1 ("Circle") is reserved: the editor offers it, but no
// model of that kind exists, and a stored kind 1 entry is a bare tag.
namespace ModelKinds {
inline constexpr int box = 0;
inline constexpr int circle = 1;
inline constexpr int plane = 2;
inline constexpr int line = 3;
inline constexpr int count = 4;
} // namespace ModelKinds

// A shape placed relative to its owner body's position, tested in pairs by the physics step. Models are
// plain records: the step and the pair tests read their fields directly. The owning PhysicsC creates and
// deletes them, so a model never outlives its owner.
class CollisionModel {
public:
    explicit CollisionModel(PhysicsC* owner) : owner(owner) {}
    CollisionModel(const CollisionModel&) = delete;
    CollisionModel& operator=(const CollisionModel&) = delete;
    virtual ~CollisionModel();

    virtual int kind() const = 0;
    // The offset of the model from the owner entity's position.
    virtual Point localPosition() const = 0;
    PhysicsC* ownerComponent() const { return owner; }

    // The fields after the kind tag. read is given the stored version of the owning PhysicsC, whose
    // older layouts differ (boxes without depth, planes with corners).
    virtual void write(OSO& out) const = 0;
    virtual void read(ISO& in, unsigned physicsVersion) = 0;

    // A model of the given kind with default fields; nullptr for kind 1 and unknown kinds.
    static std::unique_ptr<CollisionModel> make(int kind, PhysicsC* owner);
    // One stored model: the int kind, then its fields. A kind without a model class reads nothing more
    // and gives nullptr, so such an entry costs exactly one int.
    static std::unique_ptr<CollisionModel> readTagged(ISO& in, unsigned physicsVersion, PhysicsC* owner);
    void writeTagged(OSO& out) const;

    PhysicsC* const owner; // may be null for free-standing models (the pair tests take them too)

protected:
    // Models store all four components of their points, w included, as floats.
    static void readPoint4(ISO& in, Point& p);
    static void writePoint4(OSO& out, const Point& p);
};
