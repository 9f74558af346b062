#include "physics/PhysicsManager.h"

#include <algorithm>

#include "core/Entity.h"
#include "core/Names.h"
#include "core/OwnedEntries.h"
#include "core/TickData.h"
#include "physics/BoundingBox.h"
#include "physics/CollisionTests.h"
#include "physics/PhysLine.h"
#include "physics/PhysicsC.h"
#include "physics/Plane.h"
#include "scene/DebugQueue.h"
#include "scene/TransformC.h"

namespace {

// Debug colours (r, g, b, a).
constexpr Point velocityColour{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Point boxTouching{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Point boxFree{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Point planeTouching{0.0f, 1.0f, 25.0f / 255.0f, 1.0f};
constexpr Point planeFree{0.0f, 1.0f, 1.0f, 1.0f};
constexpr Point lineColour{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float ghostAlpha = 0.5f;

// The table's entries: the step guarantees the kinds, so the casts are exact.
void boxBoxEntry(const CollisionModel& first, const Point& firstPosition, const CollisionModel& second,
                 const Point& secondPosition, const std::string& firstName, const std::string& secondName,
                 double, Contact& contact) {
    CollisionTests::boxBox(static_cast<const BoundingBox&>(first), firstPosition,
                           static_cast<const BoundingBox&>(second), secondPosition, firstName, secondName,
                           contact);
}

void boxPlaneEntry(const CollisionModel& first, const Point& firstPosition, const CollisionModel& second,
                   const Point& secondPosition, const std::string& firstName, const std::string& secondName,
                   double frameSeconds, Contact& contact) {
    const Point boxMotion = first.owner ? first.owner->motion() : Point{0.0f, 0.0f, 0.0f, 0.0f};
    CollisionTests::boxPlane(static_cast<const BoundingBox&>(first), firstPosition,
                             static_cast<const Plane&>(second), secondPosition, firstName, secondName,
                             boxMotion, frameSeconds, contact);
}

void boxLineEntry(const CollisionModel& first, const Point& firstPosition, const CollisionModel& second,
                  const Point& secondPosition, const std::string& firstName, const std::string& secondName,
                  double, Contact& contact) {
    CollisionTests::boxLine(static_cast<const BoundingBox&>(first), firstPosition,
                            static_cast<const PhysLine&>(second), secondPosition, firstName, secondName,
                            contact);
}

void planeLineEntry(const CollisionModel& first, const Point& firstPosition, const CollisionModel& second,
                    const Point& secondPosition, const std::string& firstName, const std::string& secondName,
                    double, Contact& contact) {
    CollisionTests::planeLine(static_cast<const Plane&>(first), firstPosition,
                              static_cast<const PhysLine&>(second), secondPosition, firstName, secondName,
                              contact);
}

// The entries below the diagonal take the higher kind first: the test runs with the sides exchanged and
// the record is turned to the caller's first side. (The step itself always passes the lower kind first.)
template <PhysicsManager::PairTest test>
void exchanged(const CollisionModel& first, const Point& firstPosition, const CollisionModel& second,
               const Point& secondPosition, const std::string& firstName, const std::string& secondName,
               double frameSeconds, Contact& contact) {
    Contact found;
    test(second, secondPosition, first, firstPosition, secondName, firstName, frameSeconds, found);
    if (found.hit) contact = found.mirror();
}

// Plane-plane, line-line and every pair with the modelless kind 1: never a contact.
void noTest(const CollisionModel&, const Point&, const CollisionModel&, const Point&, const std::string&,
            const std::string&, double, Contact&) {}

Point asPosition(Point p) {
    p.w = 1.0f;
    return p;
}

// Removes from v the part that runs against the contact normal n (v . n < 0), so a body keeps sliding
// along what it touches. The normal is used as stored: box contacts carry unit axes and a plane's
// normal is entered as a unit vector in the editor.
void removeRunningInto(Point& v, const Point& n) {
    const float speed = v.length();
    if (speed == 0.0f) return;
    const Point p = n * n.dot(v);
    if ((p - n).length() > (p + n).length()) v = v - n * (n.dot(v / speed) * speed);
}

} // namespace

PhysicsManager::PhysicsManager() {
    fillPairTests();
}

PhysicsManager::~PhysicsManager() = default;

void PhysicsManager::initialize() {
    fillPairTests();
}

void PhysicsManager::fillPairTests() {
    for (auto& row : pairTests)
        std::fill(std::begin(row), std::end(row), &noTest);
    using namespace ModelKinds;
    pairTests[box][box] = &boxBoxEntry;
    pairTests[box][plane] = &boxPlaneEntry;
    pairTests[plane][box] = &exchanged<&boxPlaneEntry>;
    pairTests[box][line] = &boxLineEntry;
    pairTests[line][box] = &exchanged<&boxLineEntry>;
    pairTests[plane][line] = &planeLineEntry;
    pairTests[line][plane] = &exchanged<&planeLineEntry>;
}

void PhysicsManager::update() {
    step(tickData().frameSeconds);
}

void PhysicsManager::addComponent(const std::shared_ptr<Component>& component) {
    if (auto body = std::dynamic_pointer_cast<PhysicsC>(component)) bodies.push_back(body);
}

void PhysicsManager::removeComponents(const std::string& entityName) {
    forgetFirstOwnedBy(bodies, entityName);
}

// 1. empty every body's contacts; 2. run and test each body against the bodies after it; 3. push back
// and move every awake body. Each unordered pair of bodies is tested once, in list order. Bodies
// registered during the step join at the next one.
void PhysicsManager::step(double frameSeconds) {
    takeLiveBodies();
    if (!allPairs) findCandidates(0);
    for (std::size_t i = 0; i < stepBodies.size(); ++i)
        testBody(i, frameSeconds);
    for (const StepBody& side : stepBodies) {
        if (side.body->isSleeping() || !side.transform) continue;
        respond(*side.body);
        integrate(*side.body, *side.transform, frameSeconds);
    }
    stepBodies.clear();
}

// Expired entries (bodies whose entities are gone) are erased here, and every live body's contacts are
// emptied before any pair is tested.
void PhysicsManager::takeLiveBodies() {
    std::erase_if(bodies, [](const auto& entry) { return entry.expired(); });
    stepBodies.clear();
    for (const auto& entry : bodies) {
        auto body = entry.lock();
        if (!body) continue;
        body->contacts.clear();
        auto owner = body->getOwner();
        stepBodies.push_back({body, body->liveTransform(), owner ? owner->name : std::string()});
    }
}

// The candidates hold for the bodies' positions and models as they are now; findCandidates runs again
// whenever running a body may have changed them.
void PhysicsManager::findCandidates(std::size_t from) {
    extents.resize(stepBodies.size());
    for (std::size_t i = from; i < stepBodies.size(); ++i)
        extents[i] = BroadPhase::extentOf(*stepBodies[i].body, stepBodies[i].position());
    broadPhase.build(extents, from);
}

Point PhysicsManager::StepBody::position() const {
    return transform ? transform->position : Point{0.0f, 0.0f, 0.0f, 1.0f};
}

// The body runs as a component whether or not it sleeps: a sleeping body is still tested. A body's own
// update and message handling do nothing, so only a queued action or message can move or reshape a body
// (this one or another) before the pairs of this body and the later ones are tested.
void PhysicsManager::testBody(std::size_t index, double frameSeconds) {
    const StepBody& side = stepBodies[index];
    PhysicsC& body = *side.body;
    const bool mayChangeBodies = !body.actions.empty() || !body.mailbox.empty();
    body.runActions();
    body.update();
    body.processMessages();
    body.mailbox.clear();
    if (mayChangeBodies && !allPairs) findCandidates(index);

    if (side.transform)
        debugLine(side.position(), asPosition(side.position() + body.velocity), velocityColour);
    // By index: a body's own actions may have changed its models.
    for (std::size_t m = 0; m < body.models.size(); ++m) {
        const CollisionModel& model = *body.models[m];
        testModelAgainstLaterBodies(index, model, frameSeconds);
        if (side.transform) drawModel(side, model);
    }
}

void PhysicsManager::testModelAgainstLaterBodies(std::size_t index, const CollisionModel& model,
                                                 double frameSeconds) {
    const StepBody& sideA = stepBodies[index];
    const PhysicsC& a = *sideA.body;
    if (!a.collidable) return;
    auto testAgainst = [&](std::size_t j) {
        const StepBody& sideB = stepBodies[j];
        if (!testedTogether(a, *sideB.body)) return;
        for (const auto& otherModel : sideB.body->models)
            testPair(sideA, model, sideB, *otherModel, frameSeconds);
    };
    if (allPairs) {
        for (std::size_t j = index + 1; j < stepBodies.size(); ++j)
            testAgainst(j);
        return;
    }
    for (std::size_t j : broadPhase.later(index))
        testAgainst(j);
}

// Registered twice, a body never touches itself; two static bodies are never tested.
bool PhysicsManager::testedTogether(const PhysicsC& a, const PhysicsC& b) {
    return &a != &b && a.collidable && b.collidable && !(a.isStatic && b.isStatic);
}

void PhysicsManager::refreshContacts(const PhysicsC& body) {
    std::shared_ptr<PhysicsC> self;
    for (const auto& entry : bodies) {
        auto live = entry.lock();
        if (live.get() == &body) self = live;
    }
    if (!self) return;
    auto owner = self->getOwner();
    const StepBody sideA{self, self->liveTransform(), owner ? owner->name : std::string()};
    self->contacts.clear();
    for (const auto& entry : bodies) {
        auto other = entry.lock();
        if (!other || other == self) continue;
        std::erase_if(other->contacts, [&](const Contact& c) { return c.otherName == sideA.name; });
        if (!testedTogether(*self, *other)) continue;
        auto otherOwner = other->getOwner();
        const StepBody sideB{other, other->liveTransform(), otherOwner ? otherOwner->name : std::string()};
        for (const auto& model : self->models)
            for (const auto& otherModel : other->models)
                testPair(sideA, *model, sideB, *otherModel, tickData().frameSeconds);
    }
}

// The lower kind goes first; the first side's body gets the record, the second side's the mirror.
void PhysicsManager::testPair(const StepBody& sideA, const CollisionModel& modelA, const StepBody& sideB,
                              const CollisionModel& modelB, double frameSeconds) {
    const StepBody* firstSide = &sideA;
    const StepBody* secondSide = &sideB;
    const CollisionModel* first = &modelA;
    const CollisionModel* second = &modelB;
    if (second->kind() < first->kind()) {
        std::swap(firstSide, secondSide);
        std::swap(first, second);
    }
    const int firstKind = first->kind(), secondKind = second->kind();
    if (firstKind < 0 || secondKind >= ModelKinds::count) return;

    // Every field is reset, so a record never carries values of an earlier pair.
    scratch.hit = scratch.ghost = false;
    scratch.point = scratch.normal = scratch.otherNormal = {0.0f, 0.0f, 0.0f, 0.0f};
    scratch.timeOfImpact = 0.0;
    scratch.selfName.clear();
    scratch.otherName.clear();
    pairTests[firstKind][secondKind](*first, firstSide->position(), *second, secondSide->position(),
                                     firstSide->name, secondSide->name, frameSeconds, scratch);
    if (!scratch.hit) return;
    firstSide->body->contacts.push_back(scratch);
    secondSide->body->contacts.push_back(scratch.mirror());
}

// A model shows as touching while its body has any contact so far in this step.
void PhysicsManager::drawModel(const StepBody& side, const CollisionModel& model) {
    const PhysicsC& body = *side.body;
    const bool touching = !body.contacts.empty();
    const float alpha = body.ghost ? ghostAlpha : 1.0f;
    const Point origin = side.position();
    if (const auto* box = dynamic_cast<const BoundingBox*>(&model)) {
        Point colour = touching ? boxTouching : boxFree;
        colour.w = alpha;
        debugBox(box->width, box->height, box->depth, asPosition(origin + box->position), colour);
    } else if (const auto* plane = dynamic_cast<const Plane*>(&model)) {
        Point colour = touching ? planeTouching : planeFree;
        colour.w = alpha;
        const Point from = asPosition(origin + plane->position);
        debugLine(from, asPosition(from + plane->normal), colour);
    } else if (const auto* line = dynamic_cast<const PhysLine*>(&model)) {
        // From the body's position, without the model's own offset: the pointer's ray, the one line
        // in use, has none.
        debugLine(asPosition(origin + line->point1), asPosition(origin + line->point2), lineColour);
    }
}

// Contacts with ghosts and with the pointer are seen by queries but never stop motion. A body without a
// transform is neither pushed back nor moved.
void PhysicsManager::respond(PhysicsC& body) {
    for (const Contact& contact : body.contacts) {
        if (contact.ghost || contact.selfName == WellKnown::mouse || contact.otherName == WellKnown::mouse)
            continue;
        removeRunningInto(body.velocity, contact.normal);
        removeRunningInto(body.move, contact.normal);
    }
}

// The position moves with the velocity from before this step's damping plus the frame's move. Damping
// removes at most the whole velocity: over a long frame (after a modal dialog, say) a factor above one
// would otherwise reverse the velocity and amplify it.
void PhysicsManager::integrate(PhysicsC& body, TransformC& transform, double frameSeconds) {
    const float dt = static_cast<float>(frameSeconds);
    const Point displacement = (body.velocity + body.move) * dt;
    transform.position.x += displacement.x;
    transform.position.y += displacement.y;
    transform.position.z += displacement.z;

    float damping = body.damping;
    if (dt > 0.0f && damping * dt > 1.0f) damping = 1.0f / dt;
    body.acceleration += -body.velocity * damping;
    body.velocity = body.velocity + body.acceleration * dt;
    body.velocity.w = 0.0f;
    body.acceleration = {0.0f, 0.0f, 0.0f, 0.0f};
    body.lastMove = body.move;
    body.move.x = body.move.y = body.move.z = 0.0f;
}

void PhysicsManager::debugLine(const Point& from, const Point& to, const Point& colour) {
    debugQueue().line(from, to, colour);
}

void PhysicsManager::debugBox(float width, float height, float depth, const Point& centre,
                              const Point& colour) {
    debugQueue().box(width, height, depth, centre, colour);
}
