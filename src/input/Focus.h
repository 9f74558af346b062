#pragma once

// The editor's selection token. Exactly one may be alive: it sits in the input system's free slot while
// nothing is selected, or with the selected entity (Entity::giveFocus, takeFocus, passFocus).
// Constructing a second one while the first is alive throws std::string "Allowed one focus!", which
// marks a programming error, never a player's action.
class Focus {
public:
    Focus();
    Focus(const Focus&) = delete;
    Focus& operator=(const Focus&) = delete;
    virtual ~Focus();

    static int liveCount();
};
