/*
 * Turns stored records into collision models and back: readTagged reads the kind, make picks the
 * class and the model's own read takes the fields, while writeTagged emits the same order.
 */
#include "physics/CollisionModel.h"

#include "io/ISO.h"
#include "io/OSO.h"
#include "physics/BoundingBox.h"
#include "physics/PhysLine.h"
#include "physics/Plane.h"

CollisionModel::~CollisionModel() = default;

std::unique_ptr<CollisionModel> CollisionModel::make(int kind, PhysicsC* owner) {
    switch (kind) {
    case ModelKinds::box:
        return std::make_unique<BoundingBox>(owner);
    case ModelKinds::plane:
        return std::make_unique<Plane>(owner);
    case ModelKinds::line:
        return std::make_unique<PhysLine>(owner);
    default:
        return nullptr;
    }
}

std::unique_ptr<CollisionModel> CollisionModel::readTagged(ISO& in, unsigned physicsVersion,
                                                           PhysicsC* owner) {
    int kind = -1;
    in.read(kind);
    // Without a readable tag no model is made. A failure later, inside the fields, still returns
    // the model.
    if (in.failed()) return nullptr;
    std::unique_ptr<CollisionModel> model = make(kind, owner);
    if (model) model->read(in, physicsVersion);
    return model;
}

void CollisionModel::writeTagged(OSO& out) const {
    out.write(kind());
    write(out);
}

// Must read the components in the order writePoint4 writes them, or stored points come back
// scrambled.
void CollisionModel::readPoint4(ISO& in, Point& p) {
    in.read(p.x);
    in.read(p.y);
    in.read(p.z);
    in.read(p.w);
}

void CollisionModel::writePoint4(OSO& out, const Point& p) {
    out.write(p.x);
    out.write(p.y);
    out.write(p.z);
    out.write(p.w);
}
