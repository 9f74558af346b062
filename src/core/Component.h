#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "actions/ObjectAction.h"
#include "core/Mailbox.h"

class Entity;
class ISO;
class OSO;
class EditPanel;
class wxTreebook;

// Base of every behaviour. A component belongs to one entity, is updated every frame by the system its
// type is mapped to, runs its queue of actions before its update, reads its mailbox in processMessages and
// stores its fields through ISO/OSO under its type's version number. It sleeps for a named reason and is
// woken only by that same reason.
class Component {
public:
    // Components start awake, so making one counts as an awakening.
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual void update() {}
    // Called once all components of the entity exist and their fields have been read.
    virtual void initialize() {}
    // A new default-constructed instance of the same class for the given owner; no field is copied.
    virtual std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const;
    virtual unsigned version() const { return 0; }
    virtual void write(OSO& out) const;
    virtual void read(ISO& in, unsigned version);
    virtual void buildEditor(EditPanel* page, wxTreebook* book);
    virtual void onSelect() {}
    virtual void onDeselect() {}
    virtual void receive(Dispatch message);
    virtual void onSleep() {}
    virtual void onWake() {}
    virtual void afterActions() {}
    virtual void processMessages() {}
    // Appends the texture names this component may switch its entity's sprite to, beyond those the
    // sprite stores: the renderer keeps them loaded with the entity's level, so a switch shows at once.
    virtual void listTextures(std::vector<std::string>& names) const { (void)names; }

    std::shared_ptr<Entity> getOwner() const { return owner.lock(); }
    const std::string& getTypeName() const { return typeName; }
    bool isSleeping() const { return sleeping; }
    const std::string& getSleepReason() const { return sleepReason; }
    // For the editor's "sleeping" box, which sets the flag alone: no onSleep or onWake, reason unchanged.
    bool* sleepingFlag() { return &sleeping; }

    // A second request while asleep is ignored: the first reason stays.
    void sleep(const std::string& reason);
    // Only the reason that put the component to sleep wakes it.
    void wake(const std::string& reason);
    // Stores the sleep state read from a level or snapshot record, without onSleep or onWake.
    void restoreSleepState(const std::string& reason, bool asleep);
    // How often, over the whole process, some component may have turned awake: it was made, woken from
    // sleep, or given an awake state from a record. While the count stands still no component has
    // turned awake, so a caller that keeps a type asleep need not walk the world again. (The editor's
    // "sleeping" box writes the flag alone and is not counted; it is only shown while editing.)
    static std::uint64_t awakenings();

    // Takes ownership; the action's target becomes this component's owner; returns the result of start.
    int addAction(std::unique_ptr<ObjectAction> action);
    void runActions();

    Mailbox mailbox;
    std::list<std::unique_ptr<xAction>> actions;
    std::weak_ptr<Entity> owner;
    std::string typeName;

protected:
    // For clone overrides: a fresh T whose owner is the given entity.
    template <typename T> static std::shared_ptr<Component> makeFor(const std::shared_ptr<Entity>& owner) {
        auto made = std::make_shared<T>();
        made->owner = owner;
        return made;
    }

private:
    bool sleeping = false;
    std::string sleepReason;
};
