#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/ComponentManager.h"
#include "input/InputListener.h"

// The message that registers a global listener with the input system.
inline constexpr const char* addListenerMessage = "addListener";

class Draggable;
class Entity;
class InputC;
class PointerFollower;

// The input system, registered as "inputManager". Once per frame it runs the pointer's mouse follower,
// handles the editor's selection and dragging with the left button (only while the editor state is on
// top), runs the drag and editor components, turns the pending listeners of every InputC active, and
// fires every enabled listener whose conditions hold: those of the InputCs first, then the global ones.
// Without a live mouse follower nothing of this happens. It takes one message, "addListener" with a
// Bin<InputListener*>, whose listener it then owns and fires every frame for the rest of the run.
class InputManager : public ComponentManager {
public:
    // Makes the selection token into the free slot unless one is alive already.
    InputManager();
    ~InputManager() override;

    // By type name: "inputC" (its active listeners enabled again), "dragC", "editorC",
    // "mouseFollowLogicC" (replaces the one before). Other types, and components that are not of the
    // class their type name stands for, are ignored.
    void addComponent(const std::shared_ptr<Component>& component) override;
    // The first InputC (its active listeners disabled first), DragC and EditorC of that entity; the
    // mouse follower too when the name is "theMouse".
    void removeComponents(const std::string& entityName) override;
    void update() override;
    void processMessages() override;
    void receive(Dispatch message) override;

    // Selects the entity of that name in the editor, moving the token to it; a name that names no entity
    // changes nothing.
    void selectEntity(const std::string& entityName);
    // Takes the token back from the selected entity into the free slot (its components are deselected);
    // nothing happens while nothing is selected. Leaving the editor calls it.
    void deselect();

    // Takes ownership. A listener registered again fires once more per frame but is owned once.
    void addGlobalListener(InputListener* listener);

    // In the order they fire; the same listener may appear more than once.
    const std::vector<InputListener*>& globalList() const { return globalListeners; }
    std::shared_ptr<PointerFollower> pointer() const { return mouseFollower.lock(); }
    // The entries of the input, drag and editor lists, those of removed components included until the
    // next update drops them.
    std::size_t entryCount() const {
        return inputComponents.size() + dragComponents.size() + editorComponents.size();
    }

private:
    void repairFocus();
    void handleEditorMouse(const std::shared_ptr<Entity>& hovered);
    void endDrags();
    void updateDepthOf(const Entity& selected);
    void runDragAndEditorComponents();
    void runInputComponents();
    void fireGlobalListeners();

    std::vector<InputListener*> globalListeners;
    std::vector<std::unique_ptr<InputListener>> ownedGlobalListeners;
    std::vector<std::weak_ptr<InputC>> inputComponents;
    std::vector<std::weak_ptr<Draggable>> dragComponents;
    std::vector<std::weak_ptr<Component>> editorComponents;
    std::weak_ptr<PointerFollower> mouseFollower;
};

// Sends "addListener" with the listener to "inputManager"; the input system owns it once the message is
// delivered, and it fires from the frame after that.
void registerGlobalListener(std::unique_ptr<InputListener> listener, const std::string& sender);
