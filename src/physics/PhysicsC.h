#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Point.h"
#include "physics/CollisionModel.h"
#include "physics/Contact.h"

class TransformC;

// An entity's body: velocity, a movement request for the current frame, forces, the flags that decide
// what it collides with, and its collision models. It does nothing in its own update: the physics
// manager ("physicsManager") tests, pushes back and moves it during the world step and leaves in it the
// contacts of that step. Other components ask isTouching, set its velocity, request movement with
// addMove, push it with applyForce and read contacts, motion and lastMove.
class PhysicsC : public Component {
public:
    static constexpr const char* defaultsFile = "Config/PhysicsC.ini";
    static constexpr unsigned currentVersion = 7;
    static constexpr unsigned defaultsVersion = 6; // the defaults file's records

    // The texts of the editor's model choice, in kind order (0 box, 1 circle, 2 plane, 3 line).
    static constexpr const char* modelKindNames[ModelKinds::count] = {"Bounding Box", "Circle", "Plane",
                                                                      "Line"};
    // Rebuilds the editor's side panel for an entity whose editable records changed ("Add Model",
    // "Delete Model"). The edit side panel installs its buildEntityEditor here; while it is empty the
    // open panel simply stays as it is.
    static std::function<void(const std::shared_ptr<Entity>&)> rebuildSidePanelHook;

    // The defaults below, then the whole record from the defaults file read as version 6 when the file
    // opens, so the file supplies the defaults of every new body (a clone reads it again).
    PhysicsC();
    ~PhysicsC() override;

    void initialize() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    unsigned version() const override { return currentVersion; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned version) override;
    void buildEditor(EditPanel* page, wxTreebook* book) override;

    // The transform's position; (0, 0, 0, 1) without a live transform.
    Point getPosition() const;
    // velocity + lastMove (w 0): how the body is moving, world units per second.
    Point motion() const;
    // Some contact of the last step names this entity (exact comparison).
    bool isTouching(const std::string& entityName) const;
    // Some box of this body and some box of the other share an inside, whatever either's collidable
    // flag: what a body about to turn solid asks about the bodies around it. Boxes that only touch do
    // not overlap.
    bool boxesOverlap(const PhysicsC& other) const;
    // acceleration += f / mass (x, y, z), also while asleep. A body without a positive mass takes no force.
    void applyForce(const Point& f);
    // Both ignored while the component sleeps.
    void setVelocity(float x, float y, float z, float w);
    void addMove(float x, float y, float z);

    // Models: the body owns them; pointers stay valid until the model is removed.
    CollisionModel* addModel(std::unique_ptr<CollisionModel> model);
    // A default model of the kind; nothing (nullptr) for kind 1 and unknown kinds.
    CollisionModel* addModelOfKind(int kind);
    // Deletes the model if it is one of this body's; false otherwise.
    bool removeModel(const CollisionModel* model);
    void clearModels();

    // The editor's commands without the toolkit; each rebuilds the side panel when it changed something.
    // "Add Model": the choice text selects newModelKind and a default model of that kind is appended
    // (none for "Circle", which only rebuilds); false, with nothing changed, for any other text.
    // "Delete Model": false, with nothing changed, when the model is not (or no longer) this body's.
    bool editorAddModel(const std::string& choiceText);
    bool editorDeleteModel(const CollisionModel* model);

    std::shared_ptr<TransformC> liveTransform() const { return transform.lock(); }

    bool collidable = true;                     // takes part in collision tests at all
    bool ghost = false;                         // its contacts are reported but never block movement
    Point acceleration{0.0f, 0.0f, 0.0f, 0.0f}; // force / mass since the last step; emptied by every step
    Point velocity{0.0f, 0.0f, 0.0f, 0.0f};     // world units per second; decays through damping
    Point move{0.0f, 0.0f, 0.0f, 0.0f};         // movement requested for this frame only, units per second
    Point lastMove{0.0f, 0.0f, 0.0f, 0.0f}; // the move the last step applied, after the collision response
    float mass = 50.0f;
    float damping = 2.5f;   // fraction of the velocity removed per second
    bool isStatic = true;   // two static bodies are never tested against each other
    float reserved1 = 0.0f; // stored and read back; nothing else uses them
    float reserved2 = 0.0f;
    int newModelKind = ModelKinds::box; // the kind the editor's "Add Model" adds next
    std::vector<std::unique_ptr<CollisionModel>> models;
    std::weak_ptr<TransformC> transform;
    std::vector<Contact> contacts; // found by the last step; emptied at the start of every step

private:
    void readModels(ISO& in, unsigned storedVersion);
    void addModelRows(EditPanel* page, wxTreebook* book, std::size_t ownPage, CollisionModel& model);
    std::weak_ptr<PhysicsC> selfReference() const;
    void rebuildSidePanel() const;
};
