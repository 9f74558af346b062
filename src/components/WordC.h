#pragma once
#include <memory>

#include "core/Component.h"

// One word of a dialog's puzzle (type "wordC", updated by "componentManager"). A left click on the word
// turns it on or off: the word must be the entity the pointer ("theMouse", its "mouseFollowLogicC")
// reports topmost, and the button must come up at most maxClickPixels from where it went down. A
// sprite whose first quad holds two or more pictures shows the second while the word is on and the first
// while it is off. It takes no messages and installs no listeners; its dialog puts it to sleep.
class WordC : public Component {
public:
    // A press and release further apart than this are a drag, not a click (view pixels).
    static constexpr float maxClickPixels = 5.0f;
    static constexpr int offSlot = 0;
    static constexpr int onSlot = 1;

    void update() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    unsigned version() const override { return 0; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned version) override;
    void buildEditor(EditPanel* page, wxTreebook* book) override;

    bool on = false;

private:
    bool clickedOnThisWord() const;
    void showState() const;
};
