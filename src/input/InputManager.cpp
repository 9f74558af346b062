#include "input/InputManager.h"

#include <algorithm>

#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/OwnedEntries.h"
#include "core/SystemManager.h"
#include "core/TickData.h"
#include "input/Draggable.h"
#include "input/Focus.h"
#include "input/InputC.h"
#include "input/InputState.h"
#include "input/PointerFollower.h"

namespace {

// The input system runs the mouse follower and the input components whether they sleep or not; the
// drag and editor components are skipped by the caller while they sleep.
void runTurn(Component& component) {
    component.runActions();
    component.update();
    component.processMessages();
    component.mailbox.clear();
}

template <typename T> void eraseExpired(std::vector<std::weak_ptr<T>>& list) {
    std::erase_if(list, [](const auto& entry) { return entry.expired(); });
}

} // namespace

InputManager::InputManager() {
    // A manager made again (a fresh registry in tests or at start-up) keeps the token that is alive.
    if (Focus::liveCount() == 0) inputState().freeFocus = std::make_shared<Focus>();
}

InputManager::~InputManager() = default;

void InputManager::addComponent(const std::shared_ptr<Component>& component) {
    if (!component) return;
    const std::string& type = component->typeName;
    if (type == ComponentTypes::input) {
        if (auto input = std::dynamic_pointer_cast<InputC>(component)) {
            input->setAllListenersEnabled(true);
            inputComponents.push_back(input);
        }
    } else if (type == ComponentTypes::drag) {
        if (auto draggable = std::dynamic_pointer_cast<Draggable>(component))
            dragComponents.push_back(draggable);
    } else if (type == ComponentTypes::editor) {
        editorComponents.push_back(component);
    } else if (type == ComponentTypes::mouseFollowLogic) {
        if (auto follower = std::dynamic_pointer_cast<PointerFollower>(component)) mouseFollower = follower;
    }
}

void InputManager::removeComponents(const std::string& entityName) {
    if (auto input = forgetFirstOwnedBy(inputComponents, entityName)) input->setAllListenersEnabled(false);
    forgetFirstOwnedBy(dragComponents, entityName);
    forgetFirstOwnedBy(editorComponents, entityName);
    if (entityName == WellKnown::mouse) mouseFollower.reset();
}

// Steps in this order: the mouse follower, the focus repair, the editor's mouse handling, the drag and
// editor components, the input components with their listeners, the global listeners. Everything reads
// the input state of this frame.
void InputManager::update() {
    auto pointer = mouseFollower.lock();
    if (!pointer) {
        // Without the pointer entity no listener fires and the editor sees no click; the lists still
        // let go of what was removed, since an entry keeps the memory of its component.
        eraseExpired(dragComponents);
        eraseExpired(editorComponents);
        eraseExpired(inputComponents);
        return;
    }
    runTurn(*pointer);
    std::shared_ptr<Entity> hovered = pointer->hoveredEntity().lock();
    repairFocus();
    if (tickData().topStateKind == StateKind::edit) handleEditorMouse(hovered);
    runDragAndEditorComponents();
    runInputComponents();
    fireGlobalListeners();
}

// The token vanishes with the selected entity (destroyed, or killed, which drops it); a new one goes to
// the free slot. Only when no token is alive at all, so the repair itself never trips the one-token guard.
void InputManager::repairFocus() {
    InputState& state = inputState();
    if (state.freeFocus) return;
    auto selected = state.selectedEntity.lock();
    if (selected && selected->hasFocus()) return;
    state.selectedEntity.reset();
    if (Focus::liveCount() == 0) state.freeFocus = std::make_shared<Focus>();
}

void InputManager::handleEditorMouse(const std::shared_ptr<Entity>& hovered) {
    const TickData& tick = tickData();
    InputState& state = inputState();
    if (tick.leftPressed) {
        if (hovered) {
            selectEntity(hovered->name);
        } else {
            deselect();
        }
    }
    auto selected = state.selectedEntity.lock();
    const bool moved = tick.mouseDelta.x != 0.0f || tick.mouseDelta.y != 0.0f;
    if (tick.leftDown && moved && selected) {
        if (auto draggable = selected->getComponent<Draggable>(ComponentTypes::drag)) {
            draggable->beginDrag(); // does nothing while a drag is in progress
            draggable->drag();
        }
    }
    // A drag lives only while the button is held: a release ends it, and so does finding the button up
    // with a drag still marked (the button went up while another state was on top, or the dragged entity
    // went away), which would otherwise leave the entity following the pointer.
    if (tick.leftReleased || (!tick.leftDown && state.dragInProgress)) endDrags();
}

void InputManager::deselect() {
    InputState& state = inputState();
    auto selected = state.selectedEntity.lock();
    if (!selected) return;
    state.freeFocus = selected->takeFocus();
    state.selectedEntity.reset();
}

// A whole drag is one change of the level: it is reported once, as it ends, and only if it moved
// something.
void InputManager::endDrags() {
    InputState& state = inputState();
    bool movedAny = false;
    auto stop = [&movedAny](Draggable& draggable) {
        movedAny = movedAny || (draggable.dragging && draggable.moved);
        draggable.dragging = false;
        draggable.moved = false;
    };
    if (auto selected = state.selectedEntity.lock()) {
        if (auto draggable = selected->getComponent<Draggable>(ComponentTypes::drag)) stop(*draggable);
    }
    for (auto& entry : dragComponents) {
        if (auto draggable = entry.lock()) stop(*draggable);
    }
    state.dragInProgress = false;
    if (movedAny) noteEditCommitted();
}

void InputManager::selectEntity(const std::string& entityName) {
    SystemManager* world = system != nullptr ? system : ::globals().system;
    auto found = world != nullptr ? world->findEntity(entityName) : nullptr;
    if (!found) return;
    repairFocus(); // afterwards the token is free, or the selected entity holds it
    InputState& state = inputState();
    if (state.freeFocus) {
        found->giveFocus(std::move(state.freeFocus));
        state.freeFocus.reset();
        state.selectedEntity = found;
    } else {
        auto selected = state.selectedEntity.lock();
        if (!selected) return; // the token is held by something other than the selection
        if (selected != found) {
            selected->passFocus(*found);
            state.selectedEntity = found;
        }
    }
    updateDepthOf(*found);
}

void InputManager::updateDepthOf(const Entity& selected) {
    SystemManager* world = system != nullptr ? system : ::globals().system;
    auto mouse = world != nullptr ? world->findEntity(WellKnown::mouse) : nullptr;
    if (!mouse) return;
    if (auto follower = mouse->getComponent<PointerFollower>(ComponentTypes::mouseFollowLogic))
        follower->takeWorkingDepthFrom(selected);
}

// Components created during the walk are reached in it; expired entries are erased once it is over.
void InputManager::runDragAndEditorComponents() {
    for (std::size_t i = 0; i < dragComponents.size(); ++i) {
        auto draggable = dragComponents[i].lock();
        if (draggable && !draggable->isSleeping()) runTurn(*draggable);
    }
    eraseExpired(dragComponents);
    for (std::size_t i = 0; i < editorComponents.size(); ++i) {
        auto editor = editorComponents[i].lock();
        if (editor && !editor->isSleeping()) runTurn(*editor);
    }
    eraseExpired(editorComponents);
}

// A sleeping InputC still runs and still turns its pending listeners active; only firing waits for it
// to wake.
void InputManager::runInputComponents() {
    for (std::size_t i = 0; i < inputComponents.size(); ++i) {
        auto input = inputComponents[i].lock();
        if (!input) continue;
        runTurn(*input);
        input->activatePendingListeners(this);
        input->fireListeners();
    }
    eraseExpired(inputComponents);
}

void InputManager::fireGlobalListeners() {
    for (std::size_t i = 0; i < globalListeners.size(); ++i) {
        InputListener* listener = globalListeners[i];
        if (listener->enabled && listener->allHold()) listener->fire();
    }
}

void InputManager::processMessages() {
    while (!mailbox.empty())
        receive(mailbox.take());
}

// A message without its listener is dropped.
void InputManager::receive(Dispatch message) {
    if (message.functionName == addListenerMessage) addGlobalListener(takeListener(message.arguments));
}

void InputManager::addGlobalListener(InputListener* listener) {
    if (listener == nullptr) return;
    globalListeners.push_back(listener);
    const bool owned = std::any_of(ownedGlobalListeners.begin(), ownedGlobalListeners.end(),
                                   [listener](const auto& own) { return own.get() == listener; });
    if (!owned) ownedGlobalListeners.emplace_back(listener);
}

void registerGlobalListener(std::unique_ptr<InputListener> listener, const std::string& sender) {
    Dispatch message(addListenerMessage, sender);
    message.addTarget(SystemNames::inputManager);
    message.addListener(listener.release());
    message.send();
}
