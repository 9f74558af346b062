#include "components/PlayerC.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "audio/SoundManager.h"
#include "components/Gameplay.h"
#include "components/MouseFollowLogicC.h"
#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "core/TickData.h"
#include "editor/BoolEditor.h"
#include "editor/EditPanel.h"
#include "graphics/SpriteC.h"
#include "input/InputC.h"
#include "input/InputEvents.h"
#include "input/InputListener.h"
#include "io/ISO.h"
#include "io/OSO.h"
#include "physics/PhysicsC.h"
#include "scene/TransformC.h"

namespace {

// The listeners that are on while the telescope is lowered (besides "unequipTelescope", see initialize).
constexpr const char* loweredListeners[] = {PlayerListeners::moveRight,      PlayerListeners::moveLeft,
                                            PlayerListeners::moveBack,       PlayerListeners::moveForward,
                                            PlayerListeners::equipTelescope, PlayerListeners::playerStopped};
constexpr const char* movementListeners[] = {PlayerListeners::moveRight, PlayerListeners::moveLeft,
                                             PlayerListeners::moveBack, PlayerListeners::moveForward};

template <typename T, std::size_t N> void enableListeners(InputC& input, const T (&names)[N], bool enabled) {
    for (const char* name : names)
        input.setListenerEnabled(name, enabled);
}

// Setting the animation that is already shown keeps its clock: the idle animation is set again in every
// frame the player stands, and restarting it there would hold it on its first frame.
void showAnimation(SpriteC& sprite, const char* name) {
    if (PlayerC::currentAnimation(sprite) != name) sprite.setTexture(name);
}

// A sibling of the action's target entity, by type name; null when the entity or the component is gone.
template <typename T> std::shared_ptr<T> sibling(const ObjectAction& action, const char* typeName) {
    auto entity = action.target.lock();
    return entity ? entity->getComponent<T>(typeName) : nullptr;
}

// Each firing queues a fresh action; the listener holds the player weakly, so it neither keeps it alive
// nor reaches it once it is gone.
template <typename A> InputListener::Callback queueing(const std::weak_ptr<PlayerC>& player) {
    return [player] {
        if (auto live = player.lock()) live->addAction(std::make_unique<A>());
    };
}

// The frames from an aim's angle to a limit: the angle between them in degrees (x and y only) times 75
// over the arc's 133 degrees, truncated. An aim of no length lies on no side; it counts as the limit.
int framesFromLimit(const Point& aim, const Point& limit) {
    const float reach = std::hypot(aim.x, aim.y);
    if (!(reach > 0.0f)) return 0;
    const float cosine = std::clamp((aim.x * limit.x + aim.y * limit.y) / reach, -1.0f, 1.0f);
    const float theta = std::acos(cosine) * 180.0f / 3.1415926535f;
    return static_cast<int>(theta * static_cast<float>(PlayerC::aimFrames) / PlayerC::aimArcDegrees);
}

float dot2(const Point& a, const Point& b) {
    return a.x * b.x + a.y * b.y;
}

} // namespace

std::string PlayerC::currentAnimation(const SpriteC& sprite) {
    if (sprite.quads.empty()) return {};
    const TextureData* shown = sprite.quads.front().primary();
    return shown ? shown->name : std::string();
}

void PlayerC::listTextures(std::vector<std::string>& names) const {
    names.insert(names.end(), std::begin(PlayerAnimations::everyScreen),
                 std::end(PlayerAnimations::everyScreen));
    if (hasTelescope)
        names.insert(names.end(), std::begin(PlayerAnimations::withTelescope),
                     std::end(PlayerAnimations::withTelescope));
}

void PlayerC::initialize() {
    auto entity = getOwner();
    if (!entity) return;
    physics = entity->getComponent<PhysicsC>(ComponentTypes::physics);
    sprite = entity->getComponent<SpriteC>(ComponentTypes::sprite);
    applyStateKind(tickData().topStateKind);
    installListeners();
    resumeTelescope();
}

PlayerC::TelescopePhase PlayerC::telescopePhase() const {
    auto shown = sprite.lock();
    const std::string current = shown ? currentAnimation(*shown) : std::string();
    if (current == PlayerAnimations::raiseRight || current == PlayerAnimations::raiseLeft)
        return telescopeOut ? TelescopePhase::aiming : TelescopePhase::raising;
    if (current == PlayerAnimations::aimRight || current == PlayerAnimations::aimLeft)
        return telescopeOut ? TelescopePhase::aiming : TelescopePhase::lowering;
    if (current == PlayerAnimations::putAwayRight || current == PlayerAnimations::putAwayLeft)
        return TelescopePhase::lowering;
    return TelescopePhase::lowered;
}

// The listeners of the lowered telescope are quiet while it is up or on its way, and during a ride;
// "unequipTelescope" lowers it and is on only while it aims. The editor and the pause keep the player
// still.
bool PlayerC::listenerWanted(const std::string& name) const {
    const TelescopePhase phase = telescopePhase();
    if (name == PlayerListeners::unequipTelescope) return phase == TelescopePhase::aiming;
    const bool free = phase == TelescopePhase::lowered && !riding;
    const bool movement = std::find(std::begin(movementListeners), std::end(movementListeners), name) !=
                          std::end(movementListeners);
    if (!movement) return free;
    const int kind = tickData().topStateKind;
    return free && kind != StateKind::edit && kind != StateKind::pause;
}

// The editor and the pause screen keep the player still; a level lets it walk, unless it rides or the
// telescope is up. Other kinds leave the listeners as they are.
void PlayerC::applyStateKind(int kind) {
    if (kind == StateKind::edit || kind == StateKind::pause)
        enableMovement(false);
    else if (kind == StateKind::level)
        enableMovement(listenerWanted(PlayerListeners::moveRight));
}

void PlayerC::resumeTelescope() {
    if (!hasTelescope) return;
    for (const auto& action : actions) {
        const xAction* queued = action.get();
        if (dynamic_cast<const EquipTelescope*>(queued) || dynamic_cast<const MoveTelescope*>(queued) ||
            dynamic_cast<const UnEquipTelescope*>(queued))
            return;
    }
    switch (telescopePhase()) {
    case TelescopePhase::lowered:
        break;
    case TelescopePhase::raising: {
        auto raising = std::make_unique<EquipTelescope>();
        raising->raised = true; // its sound was heard when the raise began
        addAction(std::move(raising));
        break;
    }
    case TelescopePhase::aiming:
        addAction(std::make_unique<MoveTelescope>());
        break;
    case TelescopePhase::lowering:
        addAction(std::make_unique<UnEquipTelescope>());
        break;
    }
}

// Listeners added here are pending until the next input update, where nothing can reach them by name;
// each is therefore made enabled or not as the player's state wants it. Over an entity read again the
// names are active already: the new duplicates are deleted and the active ones are set the same way.
void PlayerC::installListeners() {
    auto entity = getOwner();
    auto input = entity->getComponent<InputC>(ComponentTypes::input);
    if (!input || physics.expired()) return;
    auto self = entity->getComponent<PlayerC>(ComponentTypes::player);
    if (self.get() != this) return;
    const std::weak_ptr<PlayerC> player = self;
    auto add = [&](const char* name, std::unique_ptr<InputListener> listener) {
        listener->enabled = listenerWanted(name);
        input->addListener(name, std::move(listener));
        input->setListenerEnabled(name, listenerWanted(name));
    };

    add(PlayerListeners::moveRight, InputListener::make(queueing<PlayerMoveRight>(player),
                                                        std::make_unique<KeyDownEvt>(PlayerKeys::right)));
    add(PlayerListeners::moveLeft, InputListener::make(queueing<PlayerMoveLeft>(player),
                                                       std::make_unique<KeyDownEvt>(PlayerKeys::left)));
    add(PlayerListeners::moveBack, InputListener::make(queueing<PlayerMoveBack>(player),
                                                       std::make_unique<KeyDownEvt>(PlayerKeys::back)));
    add(PlayerListeners::moveForward, InputListener::make(queueing<PlayerMoveForward>(player),
                                                          std::make_unique<KeyDownEvt>(PlayerKeys::forward)));
    add(PlayerListeners::equipTelescope,
        InputListener::make(queueing<EquipTelescope>(player), std::make_unique<MouseRightTriggeredEvent>()));
    const InputListener::Callback lower = [player] {
        if (auto live = player.lock()) live->setTelescopeOut(false);
    };
    add(PlayerListeners::unequipTelescope, InputListener::make(lower, std::make_unique<MouseRightTriggeredEvent>()));
    add(PlayerListeners::playerStopped, InputListener::make(queueing<PlayerStop>(player),
                                                            std::make_unique<KeyNotDownEvt>(PlayerKeys::left),
                                                            std::make_unique<KeyNotDownEvt>(PlayerKeys::forward),
                                                            std::make_unique<KeyNotDownEvt>(PlayerKeys::right),
                                                            std::make_unique<KeyNotDownEvt>(PlayerKeys::back)));
}

// The footstep state goes out in every frame of play, so the sound system's loop follows the walk
// animation (and stops while the telescope is out) without keeping state of its own.
void PlayerC::update() {
    auto entity = getOwner();
    physics = entity ? entity->getComponent<PhysicsC>(ComponentTypes::physics) : nullptr;
    const int kind = tickData().topStateKind;
    if (kind == StateKind::level) {
        Dispatch footstep(SoundMessages::footstep, ComponentTypes::player);
        footstep.addBool(walking && !telescopeOut);
        footstep.addTarget(SystemNames::soundManager);
        footstep.send();
    }
    if (tickData().stateChanged) applyStateKind(kind);
    // A walk key pressed while aiming puts the telescope away; held, it walks once the telescope is down.
    if (kind == StateKind::level && telescopeOut && walkKeyPressed(tickData())) setTelescopeOut(false);
}

bool PlayerC::walkKeyPressed(const TickData& tick) {
    std::vector<int> pressed;
    tick.collectTriggeredKeys(pressed);
    for (int key : pressed)
        if (key == PlayerKeys::left || key == PlayerKeys::right || key == PlayerKeys::back ||
            key == PlayerKeys::forward)
            return true;
    return false;
}

void PlayerC::processMessages() {
    while (!mailbox.empty()) {
        Dispatch message = mailbox.take();
        handleMessage(message);
    }
}

void PlayerC::handleMessage(Dispatch& message) {
    auto entity = getOwner();
    if (!entity) return;
    if (message.functionName == PlayerMessages::passThroughDoor) {
        standAt(takePoint(message.arguments));
    } else if (message.functionName == PlayerMessages::moveInElevator) {
        startRiding();
    } else if (message.functionName == PlayerMessages::leaveElevator) {
        leaveElevator(takePoint(message.arguments));
    }
}

void PlayerC::standAt(const Point& point) {
    auto entity = getOwner();
    auto transform = entity ? entity->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    auto body = entity ? entity->getComponent<PhysicsC>(ComponentTypes::physics) : nullptr;
    if (!transform || !body) return;
    transform->position = Point(point.x, point.y, point.z, 1.0f);
    body->setVelocity(0.0f, 0.0f, 0.0f, 0.0f);
}

// The listeners of the lowered telescope go quiet: a stray "playerStopped" would show the idle animation
// over the riding texture, and a raised telescope would show the player in the closed car.
void PlayerC::startRiding() {
    riding = true;
    walking = false;
    auto entity = getOwner();
    if (auto input = entity->getComponent<InputC>(ComponentTypes::input))
        enableListeners(*input, loweredListeners, false);
    if (auto body = entity->getComponent<PhysicsC>(ComponentTypes::physics))
        body->setVelocity(0.0f, 0.0f, 0.0f, 0.0f);
    if (auto shown = sprite.lock()) shown->setTexture(PlayerAnimations::riding);
}

void PlayerC::leaveElevator(const Point& destination) {
    auto entity = getOwner();
    auto transform = entity->getComponent<TransformC>(ComponentTypes::transform);
    const Point here = transform ? transform->position : Point();
    const Point arrival(destination.x, here.y, here.z, 1.0f);
    standAt(arrival);
    placeCameraOver(*this, arrival);
    riding = false;
    facingRight = true;
    if (auto shown = sprite.lock()) shown->setTexture(PlayerAnimations::idleRight);
    walking = false;
    if (auto input = entity->getComponent<InputC>(ComponentTypes::input))
        enableListeners(*input, loweredListeners, true);
    applyStateKind(tickData().topStateKind); // the movement keys as the state on top allows
}

std::optional<Point> PlayerC::pointerRay() const {
    auto entity = getOwner();
    const SystemManager* registry = entity && entity->system ? entity->system : globals().system;
    auto mouse = registry ? registry->findEntity(WellKnown::mouse) : nullptr;
    auto follower =
        mouse ? mouse->getComponent<MouseFollowLogicC>(ComponentTypes::mouseFollowLogic) : nullptr;
    if (!follower) return std::nullopt;
    return follower->rayVector;
}

void PlayerC::enableMovement(bool on) {
    auto entity = getOwner();
    auto input = entity ? entity->getComponent<InputC>(ComponentTypes::input) : nullptr;
    if (input) enableListeners(*input, movementListeners, on);
}

void PlayerC::setIdleAnimation() {
    auto shown = sprite.lock();
    if (!shown || physics.expired()) return;
    showAnimation(*shown, facingRight ? PlayerAnimations::idleRight : PlayerAnimations::idleLeft);
    walking = false;
}

// Only a change of direction against the facing turns a running walk; from a stand, no sideways motion
// (walking straight along z) starts the walk facing left.
void PlayerC::setWalkAnimation() {
    auto shown = sprite.lock();
    auto body = physics.lock();
    if (!shown || !body) return;
    const float vx = body->lastMove.x;
    if (walking && facingRight && vx < 0.0f) {
        showAnimation(*shown, PlayerAnimations::walkLeft);
        facingRight = false;
    } else if (walking && !facingRight && vx > 0.0f) {
        showAnimation(*shown, PlayerAnimations::walkRight);
        facingRight = true;
    } else if (!walking) {
        facingRight = vx > 0.0f;
        showAnimation(*shown, facingRight ? PlayerAnimations::walkRight : PlayerAnimations::walkLeft);
    }
}

// Right of the player the frames run from the upper limit (44 degrees, frame 0) down to -89 degrees
// (frame 74); left of it from 136 degrees (frame 0) round to -91 (frame 74), counted from the lower
// limit and turned round. Aims beyond a limit show that limit's frame; the upper limit wins when both
// tests fail. An aim straight up counts as left-hand.
PlayerC::AimPose PlayerC::aimPose(const Point& aimVector) const {
    constexpr int last = aimFrames - 1;
    if (aimVector.x > 0.0f) {
        int n = framesFromLimit(aimVector, rightTop);
        if (dot2(aimVector, rightBottomNormal) <= 0.0f) n = last;
        if (dot2(aimVector, rightTopNormal) <= 0.0f) n = 0;
        return {PlayerAnimations::aimRight, std::clamp(n, 0, last)};
    }
    int n = framesFromLimit(aimVector, leftBottom);
    if (dot2(aimVector, leftTopNormal) <= 0.0f) n = last;
    if (dot2(aimVector, leftBottomNormal) <= 0.0f) n = 0;
    return {PlayerAnimations::aimLeft, last - std::clamp(n, 0, last)};
}

std::shared_ptr<Component> PlayerC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<PlayerC>(owner);
}

// stored order (version 2): hasTelescope (from version 1), keys, telescopeOut, facingRight, walking,
// riding; version 0 has no fields, a newer record is not read
void PlayerC::write(OSO& out) const {
    out.write(hasTelescope);
    out.write(keys);
    out.write(telescopeOut);
    out.write(facingRight);
    out.write(walking);
    out.write(riding);
}

void PlayerC::read(ISO& in, unsigned storedVersion) {
    if (storedVersion == 0 || storedVersion > currentVersion) return;
    in.read(hasTelescope);
    if (storedVersion < 2) return;
    in.read(keys);
    if (keys < 0) keys = 0; // no record owes keys
    in.read(telescopeOut);
    in.read(facingRight);
    in.read(walking);
    in.read(riding);
}

void PlayerC::buildEditor(EditPanel* page, wxTreebook*) {
    page->addProperty("has telescope", new BoolEditor(page, "", &hasTelescope));
}

// --- EquipTelescope ---

int EquipTelescope::start() {
    const int started = ObjectAction::start();
    auto input = sibling<InputC>(*this, ComponentTypes::input);
    auto body = sibling<PhysicsC>(*this, ComponentTypes::physics);
    auto player = sibling<PlayerC>(*this, ComponentTypes::player);
    if (input && body && player && player->hasTelescope) {
        enableListeners(*input, loweredListeners, false);
        body->setVelocity(0.0f, 0.0f, 0.0f, 0.0f);
        // The player stands while raising: no footsteps until it walks again.
        player->walking = false;
    }
    return started;
}

void EquipTelescope::update() {
    auto sprite = sibling<SpriteC>(*this, ComponentTypes::sprite);
    auto player = sibling<PlayerC>(*this, ComponentTypes::player);
    auto body = sibling<PhysicsC>(*this, ComponentTypes::physics);
    if (!sprite || !player || !body || !player->hasTelescope) {
        done = true;
        return;
    }
    if (!raised) {
        const std::string current = PlayerC::currentAnimation(*sprite);
        if (current == PlayerAnimations::walkRight || current == PlayerAnimations::idleRight)
            showAnimation(*sprite, PlayerAnimations::raiseRight);
        else if (current == PlayerAnimations::walkLeft || current == PlayerAnimations::idleLeft)
            showAnimation(*sprite, PlayerAnimations::raiseLeft);
        raised = true;
        playSound(ComponentTypes::player, PlayerSounds::takeOutTelescope);
    }
    if (sprite->isAtLastFrame(PlayerC::currentAnimation(*sprite))) {
        player->telescopeOut = true;
        player->addAction(std::make_unique<MoveTelescope>());
        raised = false;
        done = true;
    }
}

// --- MoveTelescope ---

int MoveTelescope::start() {
    const int started = ObjectAction::start();
    if (auto input = sibling<InputC>(*this, ComponentTypes::input))
        input->setListenerEnabled(PlayerListeners::unequipTelescope, true);
    else
        done = true;
    return started;
}

void MoveTelescope::update() {
    auto input = sibling<InputC>(*this, ComponentTypes::input);
    auto sprite = sibling<SpriteC>(*this, ComponentTypes::sprite);
    auto player = sibling<PlayerC>(*this, ComponentTypes::player);
    if (!input || !sprite || !player) {
        done = true;
        return;
    }
    const PlayerC::AimPose pose = player->aimPose(player->aim);
    showAnimation(*sprite, pose.animation);
    TextureData* shown = sprite->quads.empty() ? nullptr : sprite->quads.front().primary();
    if (shown != nullptr) shown->frame = pose.frame;
    if (!player->telescopeOut) {
        player->addAction(std::make_unique<UnEquipTelescope>());
        raised = false;
        done = true;
    }
}

// --- UnEquipTelescope ---

void UnEquipTelescope::update() {
    auto sprite = sibling<SpriteC>(*this, ComponentTypes::sprite);
    auto player = sibling<PlayerC>(*this, ComponentTypes::player);
    auto input = sibling<InputC>(*this, ComponentTypes::input);
    if (!sprite || !player || !input) {
        done = true;
        return;
    }
    std::string current = PlayerC::currentAnimation(*sprite);
    if (current == PlayerAnimations::aimRight)
        showAnimation(*sprite, PlayerAnimations::putAwayRight);
    else if (current == PlayerAnimations::aimLeft)
        showAnimation(*sprite, PlayerAnimations::putAwayLeft);
    current = PlayerC::currentAnimation(*sprite);
    if (!sprite->isAtLastFrame(current)) return;

    if (current == PlayerAnimations::putAwayRight) {
        showAnimation(*sprite, PlayerAnimations::idleRight);
        player->facingRight = true;
    } else if (current == PlayerAnimations::putAwayLeft) {
        showAnimation(*sprite, PlayerAnimations::idleLeft);
        player->facingRight = false;
    }
    enableListeners(*input, loweredListeners, true);
    input->setListenerEnabled(PlayerListeners::unequipTelescope, false);
    playSound(ComponentTypes::player, PlayerSounds::putAwayTelescope);
    done = true;
    raised = false;
}

// --- movement ---

void PlayerMove::update() {
    auto body = sibling<PhysicsC>(*this, ComponentTypes::physics);
    auto player = sibling<PlayerC>(*this, ComponentTypes::player);
    done = true; // the movement is added once per firing of the key's listener
    if (!body || !player || player->telescopeOut) return;
    body->addMove(movement.x, movement.y, movement.z);
    // lastMove is what the previous physics step let through after walls took their share.
    if (body->lastMove.length() > PlayerC::movingThreshold) {
        player->setWalkAnimation();
        player->walking = true;
    } else {
        player->addAction(std::make_unique<PlayerStop>());
    }
}

void PlayerStop::update() {
    auto body = sibling<PhysicsC>(*this, ComponentTypes::physics);
    auto player = sibling<PlayerC>(*this, ComponentTypes::player);
    if (!body || !player) {
        done = true;
        return;
    }
    if (body->lastMove.length() >= PlayerC::movingThreshold) return;
    player->setIdleAnimation();
    done = true;
}
