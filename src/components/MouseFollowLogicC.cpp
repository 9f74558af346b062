#include "components/MouseFollowLogicC.h"

#include <cmath>

#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "core/TickData.h"
#include "graphics/VisualManager.h"
#include "input/InputC.h"
#include "input/InputEvents.h"
#include "input/InputListener.h"
#include "physics/PhysLine.h"
#include "physics/PhysicsC.h"
#include "physics/PhysicsManager.h"
#include "scene/TransformC.h"

namespace {

SystemManager* registryOf(const Component& component) {
    auto entity = component.getOwner();
    return entity && entity->system != nullptr ? entity->system : globals().system;
}

Point positionOf(const Entity& entity) {
    auto transform = entity.getComponent<TransformC>(ComponentTypes::transform);
    return transform ? transform->position : Point(0.0f, 0.0f, 0.0f, 1.0f);
}

bool isFinite(const Point& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

} // namespace

std::shared_ptr<Component> MouseFollowLogicC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<MouseFollowLogicC>(owner);
}

void MouseFollowLogicC::initialize() {
    auto entity = getOwner();
    if (!entity) return;
    transform = entity->getComponent<TransformC>(ComponentTypes::transform);
    physics = entity->getComponent<PhysicsC>(ComponentTypes::physics);
    listenForMouseMoves(*entity);
    if (auto body = physics.lock()) pickingLine(*body);
}

// The callback holds this component weakly: the listener lives in the sibling InputC and must not keep
// the follower alive, nor call it once it is gone. A component that is not its entity's registered
// follower (a stray copy) installs nothing.
void MouseFollowLogicC::listenForMouseMoves(Entity& entity) {
    auto input = entity.getComponent<InputC>(ComponentTypes::input);
    if (!input || input == listeningOn.lock()) return;
    auto self = entity.getComponent<MouseFollowLogicC>(ComponentTypes::mouseFollowLogic);
    if (self.get() != this) return;
    std::weak_ptr<MouseFollowLogicC> follower = self;
    input->addListener("", InputListener::make(
                               [follower] {
                                   if (auto live = follower.lock()) live->follow();
                               },
                               std::make_unique<MouseMovedEvent>()));
    listeningOn = input;
}

// The first model is the picking line. One that is not a line (the editor replaced or deleted it) is
// put right again, so the editor never loses its means of selecting.
PhysLine& MouseFollowLogicC::pickingLine(PhysicsC& body) {
    if (!body.models.empty()) {
        if (auto* line = dynamic_cast<PhysLine*>(body.models.front().get())) return *line;
    }
    body.clearModels();
    return static_cast<PhysLine&>(*body.addModelOfKind(ModelKinds::line));
}

void MouseFollowLogicC::update() {
    follow();
    auto body = physics.lock();
    if (!body || !findView()) return;
    rayVector = rayDir * rayLength;
    rayVector.w = 0.0f;
    PhysLine& line = pickingLine(*body);
    line.point1 = Point(0.0f, 0.0f, 0.0f, 0.0f);
    line.point2 = rayVector;
    // follow above still used the previous frame's ray; a drag later in this input step reads depthPoint,
    // so it must belong to the ray of this frame, or a dragged entity trails the pointer by a frame.
    depthPoint = pointAtDepth(depth);
    // The same for what the pointer is over: the editor's selection in this input step and the buttons
    // after it ask before the physics step would find the contacts of this ray.
    SystemManager* world = registryOf(*this);
    if (auto* step =
            world ? dynamic_cast<PhysicsManager*>(world->findSystem(SystemNames::physicsManager)) : nullptr)
        step->refreshContacts(*body);
}

void MouseFollowLogicC::follow() {
    screenPos = tickData().mousePos;
    const std::optional<View> view = findView();
    if (!view) return;
    const Point nearPoint = view->renderer->screenToWorld(screenPos.x, screenPos.y);
    rayDir = nearPoint - view->camera;
    rayDir.w = 0.0f;
    if (auto own = transform.lock()) own->setPosition(Point(nearPoint.x, nearPoint.y, nearPoint.z, 1.0f));
    depthPoint = pointAtDepth(depth);
}

Point MouseFollowLogicC::pointAtDepth(float d) {
    if (!findView()) return {0.0f, 0.0f, 0.0f, 1.0f};
    auto own = transform.lock();
    if (!own) return depthPoint;
    const Point p0 = own->position;
    const Point p1 = p0 + rayVector;
    const float run = p1.z - p0.z;
    if (run == 0.0f) return depthPoint; // the ray runs parallel to the plane (or is not set yet)
    const float t = (d - p0.z) / run;
    Point met = p0 + (p1 - p0) * t;
    met.w = 1.0f;
    if (!isFinite(met)) return depthPoint;
    depthPoint = met;
    return depthPoint;
}

std::weak_ptr<Entity> MouseFollowLogicC::hoveredEntity() const {
    auto body = physics.lock();
    if (!body || body->contacts.empty()) return {};
    const Contact* nearest = &body->contacts.front();
    for (const Contact& contact : body->contacts) {
        if (contact.point.z > nearest->point.z) nearest = &contact;
    }
    SystemManager* world = registryOf(*this);
    if (world == nullptr) return {};
    return world->findEntity(nearest->otherName);
}

// The depth point moves to the new depth at once: a drag that starts in the frame of the selecting press
// takes its grip from it.
void MouseFollowLogicC::takeWorkingDepthFrom(const Entity& selected) {
    if (auto selectedTransform = selected.getComponent<TransformC>(ComponentTypes::transform)) {
        depth = selectedTransform->position.z;
        pointAtDepth(depth);
    }
}

std::optional<MouseFollowLogicC::View> MouseFollowLogicC::findView() const {
    SystemManager* world = registryOf(*this);
    if (world == nullptr) return std::nullopt;
    auto camera = world->findEntity(WellKnown::camera);
    auto* renderer = dynamic_cast<VisualManager*>(world->findSystem(SystemNames::graphicsManager));
    if (!camera || renderer == nullptr || !renderer->liveCamera()) return std::nullopt;
    return View{renderer, positionOf(*camera)};
}
