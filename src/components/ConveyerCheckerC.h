#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/Component.h"
#include "core/Point.h"

class SpriteC;

// The panel pictures the three belts of the puzzle must show, set with the telescope.
namespace ConveyerPanels {
inline constexpr const char* own = "blue-panel-a";
inline constexpr const char* first = "blue-panel-b";  // on the belt named targetName1
inline constexpr const char* second = "blue-panel-c"; // on the belt named targetName2
} // namespace ConveyerPanels

// The puzzle of three belts (type "conveyerCheckerC", updated by "componentManager"), sitting on a
// belt entity beside its "conveyerC". When the two belts it names show their panels and both work, and
// its own belt shows its panel, it sends "start" to its own belt and slides "theKey" out along +x,
// then drops it; when that stops holding, it sends "stop". The key is released once only: solving the
// puzzle again restarts the belt but leaves the key where it lies. A belt that was not started when the
// level was stored is stopped one step after loading; a key stored halfway out goes on to where the
// release was taking it. It takes no messages.
class ConveyerCheckerC : public Component {
public:
    static constexpr unsigned currentVersion = 2;
    static constexpr float keySlide = 1.8f; // world units along +x
    static constexpr float keyDrop = 1.5f;  // world units down, once the slide is over
    static constexpr double keyStepSeconds = 1.0;

    void update() override;
    void initialize() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    unsigned version() const override { return currentVersion; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned storedVersion) override;
    void buildEditor(EditPanel* page, wxTreebook* book) override;

    std::string targetName1; // the belt that must show ConveyerPanels::first
    std::string targetName2; // the belt that must show ConveyerPanels::second
    bool triggered = false;  // its own belt was started and not stopped since
    bool released = false;   // the key was sent out
    Point releasedFrom;      // where the key lay when it was sent out (x, y, z)

private:
    // Whether the puzzle is solved; empty when something it looks at is missing.
    std::optional<bool> solved() const;
    void sendToOwnBelt(const char* function) const;
    void releaseKey();
    // Once after loading: a released key that stands still partway along its way is sent on to the end.
    void resumeKey() const;

    bool resumeChecked = false;
};
