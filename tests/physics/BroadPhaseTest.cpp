// The broad phase against every pair: random scenes of boxes (touching, within the pair tolerance,
// just beyond it, huge, of infinite size), planes, the pointer's ray, static, ghost, non-collidable and
// transformless bodies, moving, with actions that move other bodies in the middle of the step. Each step
// is taken once testing every pair and once with the broad phase from the same state; every body's
// contacts (all fields, in order), its motion afterwards and the queued debug shapes must be equal.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "PhysicsWorld.h"
#include "actions/ObjectAction.h"
#include "core/Names.h"

namespace {

constexpr double dt = 1.0 / 60.0;
constexpr int bodiesPerScene = 70;
constexpr int stepsPerScene = 4;

// Puts a body's transform at the spot of the step's number, so both runs of a step move it alike.
class TeleportAction : public ObjectAction {
public:
    TeleportAction(std::shared_ptr<TransformC> moved, std::vector<Point> spots, const int& stepNumber)
        : moved(std::move(moved)), spots(std::move(spots)), stepNumber(stepNumber) {}
    void update() override { moved->position = spots[static_cast<std::size_t>(stepNumber) % spots.size()]; }
    std::shared_ptr<TransformC> moved;
    std::vector<Point> spots;
    const int& stepNumber;
};

struct BodyState {
    Point position, velocity, move, acceleration, lastMove;
};

bool sameContact(const Contact& a, const Contact& b) {
    return a.ghost == b.ghost && a.hit == b.hit && a.selfName == b.selfName && a.otherName == b.otherName &&
           a.point == b.point && a.timeOfImpact == b.timeOfImpact && a.normal == b.normal &&
           a.otherNormal == b.otherNormal;
}

bool sameShape(const QueuedShape& a, const QueuedShape& b) {
    return a.kind == b.kind && a.from == b.from && a.to == b.to && a.width == b.width &&
           a.height == b.height && a.depth == b.depth && a.colour == b.colour;
}

class BroadPhaseTest : public PhysicsWorld {
protected:
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }

    void makeScene(unsigned sceneNumber) {
        random = std::mt19937(sceneNumber);
        Point last{0, 0, 0, 1};
        float lastWidth = 1.0f;
        for (int i = 0; i < bodiesPerScene; ++i) {
            const std::string name = i == 7 ? WellKnown::mouse : "body" + std::to_string(i);
            Point at{uniform(0, 12), uniform(0, 8), uniform(-1, 1), 1};
            const float width = uniform(0.2f, 2.5f);
            // Every fourth body sits right beside the one before: touching, within the tolerance, beyond.
            if (i % 4 == 3) {
                const float gaps[] = {0.0f, 0.00005f, 0.0001f, 0.0002f};
                at = last;
                at.x += lastWidth / 2 + width / 2 + gaps[(i / 4) % 4];
            }
            PhysicsC& made = chance(0.05) ? bareBody(name) : body(name, at, chance(0.4));
            made.ghost = chance(0.1);
            made.collidable = !chance(0.08);
            made.velocity = {uniform(-3, 3), uniform(-3, 3), uniform(-0.5f, 0.5f), 0};
            made.move = {uniform(-2, 2), uniform(-2, 2), 0, 0};
            if (i == 7) {
                addLine(made, {0, 0, 100, 0}, {0, 0, -100, 0});
            } else if (i % 11 == 5) {
                addPlane(made, {0, 1, 0, 0}, {0, uniform(-1, 1), 0, 1});
                if (chance(0.5)) addBox(made, 1, 1, 1);
            } else if (i == 13) {
                addBox(made, 1e6f, 0.5f, 0.5f);
            } else if (i == 17) {
                addBox(made, INFINITY, 1, 1);
            } else {
                addBox(made, width, uniform(0.2f, 2.5f), chance(0.2) ? 0.0f : uniform(0.2f, 2));
                if (chance(0.25))
                    addBox(made, uniform(0.2f, 1), uniform(0.2f, 1), 1, {uniform(-1, 1), 1, 0, 1});
            }
            bodies.push_back(&made);
            last = at;
            lastWidth = width;
        }
        // Actions on early bodies put later ones onto other bodies during the step.
        for (int i : {0, 10, 30}) {
            auto moved = bodies[static_cast<std::size_t>(i + 20)]->liveTransform();
            std::vector<Point> spots;
            for (int k = 0; k < 3; ++k)
                spots.push_back(
                    bodies[static_cast<std::size_t>((i * 7 + k * 13) % bodiesPerScene)]->getPosition());
            if (moved)
                bodies[static_cast<std::size_t>(i)]->addAction(
                    std::make_unique<TeleportAction>(moved, spots, stepNumber));
        }
    }

    std::vector<BodyState> state() const {
        std::vector<BodyState> states;
        for (const PhysicsC* b : bodies)
            states.push_back({b->getPosition(), b->velocity, b->move, b->acceleration, b->lastMove});
        return states;
    }

    void restore(const std::vector<BodyState>& states) {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            PhysicsC& b = *bodies[i];
            if (auto transform = b.liveTransform()) transform->position = states[i].position;
            b.velocity = states[i].velocity;
            b.move = states[i].move;
            b.acceleration = states[i].acceleration;
            b.lastMove = states[i].lastMove;
        }
    }

    std::vector<std::vector<Contact>> contacts() const {
        std::vector<std::vector<Contact>> lists;
        for (const PhysicsC* b : bodies)
            lists.push_back(b->contacts);
        return lists;
    }

    std::mt19937 random;
    std::vector<PhysicsC*> bodies;
    int stepNumber = 0;
};

// Each scene is made from its number, played, and unloaded before the next.
TEST_F(BroadPhaseTest, GivesTheContactsOfEveryPairInTheSameOrder) {
    const unsigned sceneNumbers[] = {1u, 2u, 3u, 17u, 99u, 2024u, 31337u, 777777u};
    for (unsigned sceneNumber : sceneNumbers) {
        SCOPED_TRACE("scene " + std::to_string(sceneNumber));
        makeScene(sceneNumber);
        std::size_t touching = 0;
        for (stepNumber = 0; stepNumber < stepsPerScene; ++stepNumber) {
            SCOPED_TRACE("step " + std::to_string(stepNumber));
            const std::vector<BodyState> before = state();
            physics.allPairs = true;
            physics.shapes.clear();
            physics.step(dt);
            const auto expected = contacts();
            const auto expectedAfter = state();
            const auto expectedShapes = physics.shapes;

            restore(before);
            physics.allPairs = false;
            physics.shapes.clear();
            physics.step(dt);
            const auto found = contacts();
            const auto after = state();
            for (std::size_t i = 0; i < bodies.size(); ++i) {
                SCOPED_TRACE("body " + std::to_string(i));
                ASSERT_EQ(found[i].size(), expected[i].size());
                for (std::size_t c = 0; c < found[i].size(); ++c)
                    EXPECT_TRUE(sameContact(found[i][c], expected[i][c])) << "contact " << c;
                EXPECT_EQ(after[i].position, expectedAfter[i].position);
                EXPECT_EQ(after[i].velocity, expectedAfter[i].velocity);
                EXPECT_EQ(after[i].lastMove, expectedAfter[i].lastMove);
                touching += expected[i].size();
            }
            ASSERT_EQ(physics.shapes.size(), expectedShapes.size());
            for (std::size_t s = 0; s < expectedShapes.size(); ++s)
                EXPECT_TRUE(sameShape(physics.shapes[s], expectedShapes[s])) << "shape " << s;
        }
        // The scenes are crowded enough to matter.
        EXPECT_GT(touching, static_cast<std::size_t>(bodiesPerScene));
        world.unloadLevel("test");
        bodies.clear();
    }
}

} // namespace
