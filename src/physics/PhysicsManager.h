#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/ComponentManager.h"
#include "core/Point.h"
#include "physics/BroadPhase.h"
#include "physics/CollisionModel.h"
#include "physics/Contact.h"

class PhysicsC;
class TransformC;

// The system "physicsManager": the whole physics of one world step. It empties every body's contacts,
// runs the bodies as components, tests every pair of models of different bodies with the pair test for
// their kinds, records each contact in both bodies, removes from each body's motion what runs into what
// it touches, and moves the bodies' transforms over the frame time. A broad phase picks the pairs worth
// testing; the contacts, and their order in every list, are those of testing every pair. No gravity:
// bodies move only by velocity, per-frame move requests, forces and damping. Takes no messages.
class PhysicsManager : public ComponentManager {
public:
    // A pair test as the table holds it: first model (the lower kind), its body's position, second model,
    // its body's position, the two entity names, the frame time in seconds, the record to fill.
    using PairTest = void (*)(const CollisionModel& first, const Point& firstPosition,
                              const CollisionModel& second, const Point& secondPosition,
                              const std::string& firstName, const std::string& secondName,
                              double frameSeconds, Contact& contact);

    // The pair table is filled here already, so a step before initialize is sound.
    PhysicsManager();
    ~PhysicsManager() override;

    void initialize() override;
    // One step over this tick's frameSeconds (0 without a game).
    void update() override;
    // Bodies are kept in registration order; anything that is not a PhysicsC is ignored.
    void addComponent(const std::shared_ptr<Component>& component) override;
    // Drops the first live body of that entity (the entry is emptied, and erased by the next step).
    void removeComponents(const std::string& entityName) override;

    // The step over dt seconds.
    void step(double frameSeconds);
    // Between steps: the body's contacts as a step would find them now. Its old contacts and their
    // mirrors in the other bodies go, then its models are tested against every other live body; nothing
    // moves or runs. Does nothing for a body that is not registered here.
    void refreshContacts(const PhysicsC& body);

    // Indexed [kind of first model][kind of second model]; the step uses only first kind <= second kind.
    PairTest pairTests[ModelKinds::count][ModelKinds::count];
    std::vector<std::weak_ptr<PhysicsC>> bodies;
    // True: every pair of bodies goes to the pair tests, without the broad phase. The reference the
    // broad phase is checked and measured against.
    bool allPairs = false;

protected:
    // Where the step's debug shapes go: the debug queue the renderer draws. Tests listen here.
    virtual void debugLine(const Point& from, const Point& to, const Point& colour);
    virtual void debugBox(float width, float height, float depth, const Point& centre, const Point& colour);

private:
    // A body as one step sees it. Holding the body and its transform for the step keeps both alive even if
    // their entity is removed meanwhile, and lets the pair loop read positions and names without locking
    // weak references for every pair.
    struct StepBody {
        std::shared_ptr<PhysicsC> body;
        std::shared_ptr<TransformC> transform; // empty: the body sits at the origin and is never moved
        std::string name;
        Point position() const;
    };

    void fillPairTests();
    void takeLiveBodies();
    void findCandidates(std::size_t from);
    void testBody(std::size_t index, double frameSeconds);
    void testModelAgainstLaterBodies(std::size_t index, const CollisionModel& model, double frameSeconds);
    static bool testedTogether(const PhysicsC& a, const PhysicsC& b);
    void testPair(const StepBody& sideA, const CollisionModel& modelA, const StepBody& sideB,
                  const CollisionModel& modelB, double frameSeconds);
    void drawModel(const StepBody& side, const CollisionModel& model);
    static void respond(PhysicsC& body);
    static void integrate(PhysicsC& body, TransformC& transform, double frameSeconds);

    std::vector<StepBody> stepBodies;        // the live bodies of the running step, in list order
    std::vector<BroadPhase::Extent> extents; // per step body, for the broad phase
    BroadPhase broadPhase;
    Contact scratch; // the one record every pair test of a step fills
};
