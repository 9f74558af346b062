#include "components/ElevatorC.h"

#include <algorithm>

#include "actions/InterpolateAction.h"
#include "components/Gameplay.h"
#include "components/PlayerC.h"
#include "components/PromptC.h"
#include "core/Dispatch.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "editor/EditPanel.h"
#include "editor/StringEditor.h"
#include "graphics/SpriteC.h"
#include "io/ISO.h"
#include "io/OSO.h"
#include "physics/PhysicsC.h"
#include "scene/TransformC.h"

namespace {

std::shared_ptr<TransformC> transformOf(const Entity& entity) {
    return entity.getComponent<TransformC>(ComponentTypes::transform);
}

} // namespace

// A ride read back goes on, unless the car still has its actions (its own fields read again over it).
void ElevatorC::initialize() {
    auto entity = getOwner();
    if (!entity) return;
    physics = entity->getComponent<PhysicsC>(ComponentTypes::physics);
    sprite = entity->getComponent<SpriteC>(ComponentTypes::sprite);
    if (!physics.expired())
        listenForInteract(*this, ComponentTypes::elevator, &ElevatorC::interact, listeningOn);
    if (storedRide && actions.empty()) queueRide(*storedRide);
    storedRide.reset();
}

std::shared_ptr<Component> ElevatorC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<ElevatorC>(owner);
}

// stored order (version 2): destination (from version 1), doorOpen, whether a ride is under way, then
// the ride's home, its seconds, whether it has an arrival and the arrival (zeros while the car stands,
// so a car at rest stores the same values whenever it is written); a version-0 record holds nothing
void ElevatorC::write(OSO& out) const {
    out.write(destination);
    out.write(doorOpen);
    const std::optional<StoredRide> ride = rideUnderWay();
    const StoredRide shown = ride.value_or(StoredRide{Point(0.0f, 0.0f, 0.0f, 1.0f), 0.0, std::nullopt});
    out.write(ride.has_value());
    out.write(shown.home);
    out.write(shown.seconds);
    out.write(shown.arrival.has_value());
    out.write(shown.arrival.value_or(Point(0.0f, 0.0f, 0.0f, 1.0f)));
}

void ElevatorC::read(ISO& in, unsigned storedVersion) {
    if (storedVersion == 0 || storedVersion > currentVersion) return;
    in.read(destination);
    if (storedVersion < 2) return;
    bool riding = false, arrives = false;
    StoredRide ride{Point(0.0f, 0.0f, 0.0f, 1.0f), 0.0, std::nullopt};
    Point arrival(0.0f, 0.0f, 0.0f, 1.0f);
    in.read(doorOpen);
    in.read(riding);
    in.read(ride.home);
    in.read(ride.seconds);
    in.read(arrives);
    in.read(arrival);
    if (arrives) ride.arrival = arrival;
    storedRide.reset();
    if (riding && !in.failed()) storedRide = ride;
}

// The arrival is queued behind the move, so it alone is left once the move is over. The seconds are
// counted back from what the move has left, as a ride read back moves on with a shorter move.
std::optional<ElevatorC::StoredRide> ElevatorC::rideUnderWay() const {
    const InterpolateAction* move = nullptr;
    for (const auto& action : actions) {
        if (auto* sinking = dynamic_cast<const InterpolateAction*>(action.get()); sinking && !sinking->done)
            move = sinking;
        auto* arrive = dynamic_cast<const ElevatorArrive*>(action.get());
        if (!arrive || arrive->done) continue;
        const double left = move ? std::max(0.0, move->duration - move->secondsRun()) : 0.0;
        return StoredRide{arrive->home, rideSeconds - left, arrive->destination};
    }
    return std::nullopt;
}

void ElevatorC::queueRide(const StoredRide& ride) {
    const Point bottom = ride.home + rideDrop;
    const double seconds = std::clamp(ride.seconds, 0.0, rideSeconds);
    const Point from = ride.home + rideDrop * static_cast<float>(seconds / rideSeconds);
    addAction(std::make_unique<InterpolateAction>(from, bottom, rideSeconds - seconds));
    addAction(std::make_unique<ElevatorArrive>(ride.home, destination, ride.arrival));
}

void ElevatorC::buildEditor(EditPanel* page, wxTreebook*) {
    page->addProperty("Destination", new StringEditor(page, "", &destination));
}

// A press while the door moves would start the other animation, and the action waiting for the first
// one would then wait for ever, holding up the player; a press during the ride would close the car
// again and start a second ride.
std::shared_ptr<PlayerC> ElevatorC::playerAtCar() const {
    auto body = physics.lock();
    if (!body || !body->isTouching(WellKnown::player) || doorMoving() || isRiding()) return nullptr;
    auto player = lookUpEntity(*this, WellKnown::player);
    return player ? player->getComponent<PlayerC>(ComponentTypes::player) : nullptr;
}

void ElevatorC::interact() {
    auto playing = playerAtCar();
    if (!playing) return;
    if (!doorOpen) {
        playing->addAction(std::make_unique<ElevatorDoorOpen>(getOwner()));
        doorOpen = true;
        showTexture(ElevatorTextures::opening);
        playSound(ComponentTypes::elevator, ElevatorSounds::doorOpen);
    } else {
        playing->addAction(std::make_unique<GetOnElevator>(getOwner()));
        showTexture(ElevatorTextures::closing);
        playSound(ComponentTypes::elevator, ElevatorSounds::doorClose);
    }
}

void ElevatorC::update() {
    endDoorAnimation();
    auto playing = playerAtCar();
    if (!playing || playing->riding) return;
    Dispatch prompt(PromptMessages::doorPrompt, ComponentTypes::elevator);
    prompt.addString(PromptTextures::open);
    prompt.addTarget(WellKnown::prompt);
    prompt.appendTarget(ComponentTypes::prompt);
    prompt.send();
}

void ElevatorC::listTextures(std::vector<std::string>& names) const {
    names.insert(names.end(), {ElevatorTextures::closed, ElevatorTextures::opening, ElevatorTextures::open,
                               ElevatorTextures::closing});
}

void ElevatorC::endDoorAnimation() {
    auto shown = sprite.lock();
    if (!shown) return;
    if (shown->showsTexture(ElevatorTextures::opening) && shown->isAtLastFrame(ElevatorTextures::opening)) {
        shown->setTexture(ElevatorTextures::open);
    } else if (shown->showsTexture(ElevatorTextures::closing) &&
               shown->isAtLastFrame(ElevatorTextures::closing)) {
        shown->setTexture(ElevatorTextures::closed);
        auto entity = getOwner();
        Dispatch move(ElevatorMessages::moveElevator, ComponentTypes::elevator);
        move.addTarget(entity->getName());
        move.appendTarget(ComponentTypes::elevator);
        move.send();
    }
}

void ElevatorC::showTexture(const char* name) {
    if (auto shown = sprite.lock()) shown->setTexture(name);
}

bool ElevatorC::doorMoving() const {
    auto shown = sprite.lock();
    return shown &&
           (shown->showsTexture(ElevatorTextures::opening) || shown->showsTexture(ElevatorTextures::closing));
}

void ElevatorC::processMessages() {
    while (!mailbox.empty()) {
        const Dispatch message = mailbox.take();
        if (message.functionName == ElevatorMessages::moveElevator) ride();
    }
}

// The ride is relative to where the car stands, so a car placed anywhere in a level sinks into its own
// shaft and comes back to its own place. A second "moveElevator" during a ride is ignored: its start
// would be a point of the first ride.
void ElevatorC::ride() {
    auto entity = getOwner();
    if (!entity || isRiding()) return;
    auto transform = transformOf(*entity);
    const Point home = transform ? transform->position : Point();
    std::optional<Point> arrival;
    auto place = lookUpEntity(*this, destination);
    if (auto placeTransform = place ? transformOf(*place) : nullptr) arrival = placeTransform->position;

    queueRide(StoredRide{home, 0.0, arrival});
    if (!arrival) return;
    Dispatch inside(PlayerMessages::moveInElevator, ComponentTypes::elevator);
    inside.addPoint(*arrival);
    inside.addTarget(WellKnown::player);
    inside.appendTarget(ComponentTypes::player);
    inside.send();
}

ElevatorDoorAction::ElevatorDoorAction(std::weak_ptr<Entity> car, const char* animation)
    : car(std::move(car)), animation(animation) {
    blocking = true;
}

void ElevatorDoorAction::update() {
    auto carEntity = car.lock();
    auto shown = carEntity ? carEntity->getComponent<SpriteC>(ComponentTypes::sprite) : nullptr;
    done = !shown || !shown->showsTexture(animation);
}

void ElevatorArrive::update() {
    done = true;
    auto carEntity = target.lock();
    if (!carEntity) return;
    if (auto transform = transformOf(*carEntity)) {
        transform->position.x = home.x;
        transform->position.y = home.y;
        transform->position.z = home.z;
    }
    auto car = carEntity->getComponent<ElevatorC>(ComponentTypes::elevator);
    if (car) {
        car->showTexture(ElevatorTextures::closed);
        car->doorOpen = false;
    }
    if (!destination) return;
    Dispatch out(PlayerMessages::leaveElevator, ComponentTypes::elevator);
    out.addPoint(*destination);
    out.addTarget(WellKnown::player);
    out.appendTarget(ComponentTypes::player);
    out.send();
    auto place = car ? lookUpEntity(*car, destinationName) : nullptr;
    if (auto arrivalCar = place ? place->getComponent<ElevatorC>(ComponentTypes::elevator) : nullptr) {
        arrivalCar->doorOpen = true;
        arrivalCar->showTexture(ElevatorTextures::open);
    }
}
