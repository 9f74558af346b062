#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "io/VirtualFile.h"

class SystemManager;

// The level maker's changes in one edit session, kept as whole snapshots of the world: the state the
// session began with, then one after every change the editor records (a committed field, a whole drag,
// delete, rename, add component, sleep, wake, a new entity). Undo and redo put a kept state back
// exactly: the edited level's entities are removed and read again from it, as around a pause. The
// camera stays where the level maker has it.
class EditHistory {
public:
    // States kept at most; the oldest go first.
    static constexpr std::size_t maxStates = 200;

    // A new session on levelName: the history is cleared and the world as it is now is its first state.
    // That state counts as saved unless an earlier session on the same level ended with unsaved changes.
    void begin(SystemManager& system, const std::string& levelName);
    // Ends the session; nothing can be undone afterwards. Whether it had unsaved changes is kept.
    void end();
    bool active() const { return system != nullptr; }
    const std::string& level() const { return levelName; }

    // After a change: the world as it is now becomes the current state, and what was undone is gone;
    // a world equal to the current state records nothing.
    void record();
    // The state before the current one, or after it, put back in the world; false (nothing changes)
    // when there is none or no session.
    bool undo();
    bool redo();
    bool canUndo() const { return active() && current > 0; }
    bool canRedo() const { return active() && current + 1 < states.size(); }

    // True while the world differs from what was last saved by the changes recorded since, or an ended
    // session left such changes; false with no session and nothing left.
    bool unsaved() const { return unsavedEnded || (active() && (!savedAt || *savedAt != current)); }
    void markSaved();
    // Forgets unsaved changes of an ended session (they were discarded or the level was left).
    void forget() { unsavedEnded = false; }

    std::size_t stateCount() const { return states.size(); }
    // The size of the current state in stored values (a measure of one step's cost).
    std::size_t currentValues() const;

private:
    void restore(const VirtualFile& state);

    SystemManager* system = nullptr;
    std::string levelName;
    std::vector<VirtualFile> states;
    std::size_t current = 0;
    std::optional<std::size_t> savedAt; // index of the saved state; none once it has been dropped
    bool unsavedEnded = false;          // an ended session left unsaved changes behind
};
