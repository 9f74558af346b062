#include "physics/PhysicsC.h"

#include <cmath>
#include <wx/arrstr.h>
#include <wx/choice.h>
#include <wx/treebook.h>

#include "core/Entity.h"
#include "core/Names.h"
#include "editor/BoolEditor.h"
#include "editor/ButtonCaller.h"
#include "editor/EditPanel.h"
#include "editor/FloatEditor.h"
#include "io/ISO.h"
#include "io/OSO.h"
#include "io/TextReader.h"
#include "physics/BoundingBox.h"
#include "physics/PhysLine.h"
#include "physics/Plane.h"
#include "scene/TransformC.h"

std::function<void(const std::shared_ptr<Entity>&)> PhysicsC::rebuildSidePanelHook;

namespace {
constexpr unsigned firstVersionWithGhost = 1;
constexpr unsigned firstVersionWithModels = 2;
constexpr unsigned firstVersionWithStatic = 5;
constexpr unsigned firstVersionWithCollidable = 6;
constexpr unsigned firstVersionWithMotion = 7;
} // namespace

PhysicsC::PhysicsC() {
    TextReader defaults(defaultsFile);
    if (defaults.isOpen()) read(defaults, defaultsVersion);
}

PhysicsC::~PhysicsC() = default;

void PhysicsC::initialize() {
    auto entity = getOwner();
    transform = entity ? entity->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
}

std::shared_ptr<Component> PhysicsC::clone(const std::shared_ptr<Entity>& newOwner) const {
    return makeFor<PhysicsC>(newOwner);
}

// stored order (version 7): collidable, isStatic, model count and the tagged models, ghost, reserved1,
// reserved2, then the motion play leaves in the body: velocity x, y, z and lastMove x, y, z. Older
// versions lack a prefix of the list up to reserved2 and the motion (see read).
void PhysicsC::write(OSO& out) const {
    out.write(collidable);
    out.write(isStatic);
    out.write(static_cast<unsigned>(models.size()));
    for (const auto& model : models)
        model->writeTagged(out);
    out.write(ghost);
    out.write(reserved1);
    out.write(reserved2);
    out.write(velocity); // x, y, z
    out.write(lastMove);
}

// Version 0 stored only the reserved floats; ghost came in 1, the models in 2, isStatic in 5 and
// collidable in 6, the motion in 7. Fields an old record lacks keep their current values (the defaults
// file's, or at rest).
void PhysicsC::read(ISO& in, unsigned storedVersion) {
    if (storedVersion > currentVersion) return;
    if (storedVersion >= firstVersionWithCollidable) in.read(collidable);
    if (storedVersion >= firstVersionWithStatic) in.read(isStatic);
    if (storedVersion >= firstVersionWithModels) readModels(in, storedVersion);
    if (storedVersion >= firstVersionWithGhost) in.read(ghost);
    in.read(reserved1);
    in.read(reserved2);
    if (storedVersion >= firstVersionWithMotion) {
        in.read(velocity); // x, y, z; w stays 0
        in.read(lastMove);
    }
}

// The stored models replace the current ones. Reading stops at the first value that is missing, so a
// damaged count cannot make up models the file does not hold; a model read only in part is dropped.
void PhysicsC::readModels(ISO& in, unsigned storedVersion) {
    clearModels();
    unsigned count = 0;
    in.read(count);
    for (unsigned i = 0; i < count && !in.failed(); ++i) {
        std::unique_ptr<CollisionModel> model = CollisionModel::readTagged(in, storedVersion, this);
        if (model && !in.failed()) models.push_back(std::move(model));
    }
}

Point PhysicsC::getPosition() const {
    auto live = transform.lock();
    return live ? live->position : Point{0.0f, 0.0f, 0.0f, 1.0f};
}

Point PhysicsC::motion() const {
    Point m = lastMove + velocity;
    m.w = 0.0f;
    return m;
}

bool PhysicsC::isTouching(const std::string& entityName) const {
    for (const Contact& contact : contacts)
        if (contact.otherName == entityName) return true;
    return false;
}

bool PhysicsC::boxesOverlap(const PhysicsC& other) const {
    const Point here = getPosition(), there = other.getPosition();
    auto apart = [](float a, float halfA, float b, float halfB) { return std::abs(a - b) >= halfA + halfB; };
    for (const auto& model : models) {
        const auto* a = dynamic_cast<const BoundingBox*>(model.get());
        if (a == nullptr) continue;
        const Point ca = here + a->position;
        for (const auto& otherModel : other.models) {
            const auto* b = dynamic_cast<const BoundingBox*>(otherModel.get());
            if (b == nullptr) continue;
            const Point cb = there + b->position;
            if (!apart(ca.x, a->width / 2, cb.x, b->width / 2) &&
                !apart(ca.y, a->height / 2, cb.y, b->height / 2) &&
                !apart(ca.z, a->depth / 2, cb.z, b->depth / 2))
                return true;
        }
    }
    return false;
}

// A zero (or negative, or unset) mass would turn any push into an infinite or reversed acceleration.
void PhysicsC::applyForce(const Point& f) {
    if (!(mass > 0.0f) || !std::isfinite(mass)) return;
    acceleration.x += f.x / mass;
    acceleration.y += f.y / mass;
    acceleration.z += f.z / mass;
}

void PhysicsC::setVelocity(float x, float y, float z, float w) {
    if (isSleeping()) return;
    velocity = {x, y, z, w};
}

void PhysicsC::addMove(float x, float y, float z) {
    if (isSleeping()) return;
    move.x += x;
    move.y += y;
    move.z += z;
}

CollisionModel* PhysicsC::addModel(std::unique_ptr<CollisionModel> model) {
    if (!model) return nullptr;
    models.push_back(std::move(model));
    return models.back().get();
}

CollisionModel* PhysicsC::addModelOfKind(int kind) {
    return addModel(CollisionModel::make(kind, this));
}

bool PhysicsC::removeModel(const CollisionModel* model) {
    return std::erase_if(models, [model](const auto& owned) { return owned.get() == model; }) > 0;
}

void PhysicsC::clearModels() {
    models.clear();
}

bool PhysicsC::editorAddModel(const std::string& choiceText) {
    for (int kind = 0; kind < ModelKinds::count; ++kind) {
        if (choiceText != modelKindNames[kind]) continue;
        newModelKind = kind;
        addModelOfKind(kind);
        rebuildSidePanel();
        return true;
    }
    return false;
}

bool PhysicsC::editorDeleteModel(const CollisionModel* model) {
    if (!removeModel(model)) return false;
    rebuildSidePanel();
    return true;
}

std::weak_ptr<PhysicsC> PhysicsC::selfReference() const {
    auto entity = getOwner();
    auto self = entity ? entity->getComponent<PhysicsC>(ComponentTypes::physics) : nullptr;
    return self.get() == this ? self : nullptr;
}

void PhysicsC::rebuildSidePanel() const {
    auto entity = getOwner();
    if (entity && rebuildSidePanelHook) rebuildSidePanelHook(entity);
}

// The page lists the flags, the editable motion fields, the "Add Model" controls, then each model with
// its fields; points go on sub-pages of this page. The buttons reach the body through its entity, so a
// click after the body was replaced does nothing.
void PhysicsC::buildEditor(EditPanel* page, wxTreebook* book) {
    const std::size_t ownPage = book && book->GetPageCount() > 0 ? book->GetPageCount() - 1 : 0;
    page->addProperty("Ghost Collison", new BoolEditor(page, "", &ghost));
    page->addProperty("Static Object", new BoolEditor(page, "", &isStatic));
    page->addProperty("Collidable", new BoolEditor(page, "", &collidable));
    page->addProperty("X Velocity", new FloatEditor(page, "", &velocity.x));
    page->addProperty("Y Velocity", new FloatEditor(page, "", &velocity.y));
    page->addProperty("Z Velocity", new FloatEditor(page, "", &velocity.z));
    page->addProperty("Mass", new FloatEditor(page, "", &mass));

    wxArrayString kinds;
    for (const char* name : modelKindNames)
        kinds.Add(name);
    auto* choice = new wxChoice(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, kinds);
    if (newModelKind >= 0 && newModelKind < ModelKinds::count) choice->SetSelection(newModelKind);
    page->addProperty("Collision Object:", choice);
    std::weak_ptr<PhysicsC> self = selfReference();
    // The choice lives on the same page as the button, so it exists whenever the button is clicked.
    page->addProperty("", new ButtonCaller(page, "Add Model", [self, choice](const std::string&) {
                          const std::string text = choice->GetStringSelection().ToStdString();
                          auto body = self.lock();
                          if (body) body->editorAddModel(text);
                      }));

    for (const auto& model : models)
        addModelRows(page, book, ownPage, *model);
}

void PhysicsC::addModelRows(EditPanel* page, wxTreebook* book, std::size_t ownPage, CollisionModel& model) {
    Point* localPosition = nullptr;
    if (auto* box = dynamic_cast<BoundingBox*>(&model)) {
        page->addProperty("Bounding Box", nullptr);
        page->addProperty("Height", new FloatEditor(page, "", &box->height));
        page->addProperty("Width", new FloatEditor(page, "", &box->width));
        page->addProperty("Depth", new FloatEditor(page, "", &box->depth));
        localPosition = &box->position;
    } else if (auto* plane = dynamic_cast<Plane*>(&model)) {
        page->addProperty("Plane", nullptr);
        addPointPage("Normal", plane->normal, book, ownPage);
        localPosition = &plane->position;
    } else if (auto* line = dynamic_cast<PhysLine*>(&model)) {
        page->addProperty("Line", nullptr);
        addPointPage("Point 1", line->point1, book, ownPage);
        addPointPage("Point 2", line->point2, book, ownPage);
        localPosition = &line->position;
    }
    if (localPosition) addPointPage("Local Position", *localPosition, book, ownPage);
    if (model.kind() == ModelKinds::plane)
        page->addProperty("", new ButtonCaller(page, "Update Plane", [](const std::string&) {}));

    std::weak_ptr<PhysicsC> self = selfReference();
    const CollisionModel* target = &model; // compared, never dereferenced: it may be gone by the click
    page->addProperty("", new ButtonCaller(page, "Delete Model", [self, target](const std::string&) {
                          auto body = self.lock();
                          if (body) body->editorDeleteModel(target);
                      }));
}
