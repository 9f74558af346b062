/*
 * Sets up a world in which a test can make physics bodies by name and look at the result. Set-up
 * registers the physics manager and the two component types, then loads two templates, one with a
 * transform and one without. A test makes a body from one of them, gives it boxes, planes or lines
 * through the add helpers, and later reads the position back by entity name or the queued shapes
 * from the manager.
 */
#pragma once
// A world for physics tests: the test registry of TestWorld plus the transform and physics types, a
// physics manager that records the debug shapes it queues, and helpers that make bodies.
#include <string>
#include <vector>

#include "core/Names.h"
#include "physics/BoundingBox.h"
#include "physics/PhysLine.h"
#include "physics/PhysicsC.h"
#include "physics/PhysicsManager.h"
#include "physics/Plane.h"
#include "scene/TransformC.h"
#include "support/TestWorld.h"

// One flat record serves both kinds; a line leaves width, height and depth at 0.
struct QueuedShape {
    enum Kind { line, box } kind;
    Point from, to; // line ends; for a box, from is the centre
    float width = 0, height = 0, depth = 0;
    Point colour;
};

class RecordingPhysicsManager : public PhysicsManager {
public:
    // Shapes stay in the order they were queued and pile up over calls, as nothing here clears
    // them.
    std::vector<QueuedShape> shapes;

protected:
    void debugLine(const Point& from, const Point& to, const Point& colour) override {
        shapes.push_back({QueuedShape::line, from, to, 0, 0, 0, colour});
    }
    void debugBox(float width, float height, float depth, const Point& centre, const Point& colour) override {
        shapes.push_back({QueuedShape::box, centre, centre, width, height, depth, colour});
    }
};

class PhysicsWorld : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        physics.registerSystem(SystemNames::physicsManager);
        physics.initialize();
        world.registerPrototype(ComponentTypes::transform, std::make_unique<TransformC>());
        world.registerPrototype(ComponentTypes::physics, std::make_unique<PhysicsC>());
        world.mapComponentType(ComponentTypes::transform, SystemNames::componentManager);
        world.mapComponentType(ComponentTypes::physics, SystemNames::physicsManager);
        // The files have to be written before loadTemplate asks for the templates of the same
        // names.
        writeFile("Config/bodyE.txt", "transformC physicsC");
        writeFile("Config/bareE.txt", "physicsC");
        world.loadTemplate("bodyE");
        world.loadTemplate("bareE");
    }

    // A movable body with a transform at position and no models yet.
    PhysicsC& body(const std::string& name, Point position, bool isStatic = false) {
        auto entity = world.createEntity("bodyE", name, "test");
        // Set before initializeComponents, so that a component reading the transform during
        // initialization finds the body in place; isStatic is set only afterwards.
        entity->getComponent<TransformC>(ComponentTypes::transform)->position = position;
        entity->initializeComponents();
        PhysicsC& made = *entity->getComponent<PhysicsC>(ComponentTypes::physics);
        made.isStatic = isStatic;
        return made;
    }

    // A body without a transform.
    PhysicsC& bareBody(const std::string& name, bool isStatic = false) {
        auto entity = world.createEntity("bareE", name, "test");
        entity->initializeComponents();
        PhysicsC& made = *entity->getComponent<PhysicsC>(ComponentTypes::physics);
        made.isStatic = isStatic;
        return made;
    }

    static BoundingBox& addBox(PhysicsC& body, float width, float height, float depth,
                               Point offset = {0, 0, 0, 1}) {
        // The unchecked cast holds only while the kind asked for matches the class, so change the
        // two together.
        auto& box = static_cast<BoundingBox&>(*body.addModelOfKind(ModelKinds::box));
        box.width = width;
        box.height = height;
        box.depth = depth;
        box.position = offset;
        return box;
    }

    static Plane& addPlane(PhysicsC& body, Point normal, Point offset = {0, 0, 0, 1}) {
        auto& plane = static_cast<Plane&>(*body.addModelOfKind(ModelKinds::plane));
        plane.normal = normal;
        plane.position = offset;
        return plane;
    }

    static PhysLine& addLine(PhysicsC& body, Point point1, Point point2) {
        auto& line = static_cast<PhysLine&>(*body.addModelOfKind(ModelKinds::line));
        line.point1 = point1;
        line.point2 = point2;
        return line;
    }

    // The entity must exist and have a transform, so this cannot be used for one made by bareBody.
    Point positionOf(const std::string& name) {
        return world.findEntity(name)->getComponent<TransformC>(ComponentTypes::transform)->position;
    }

    RecordingPhysicsManager physics;
};
