#pragma once
#include <memory>

#include "core/Component.h"

// The messages the prompt takes, each with one string: the texture to show.
namespace PromptMessages {
inline constexpr const char* doorPrompt = "doorPrompt";     // from doors
inline constexpr const char* pickUpPrompt = "pickUpPrompt"; // from keys and the telescope
} // namespace PromptMessages

// The prompt's pictures, by texture name.
namespace PromptTextures {
inline constexpr const char* open = "open";
inline constexpr const char* pickUp = "pick-up";
inline constexpr const char* blank = "128x128-alpha";
} // namespace PromptTextures

// The hint above the player's head (type "promptC", on the entity "prompt", beside its "spriteC" and
// "transformC"; updated by "componentManager"). Every frame it blanks itself; a "doorPrompt" or
// "pickUpPrompt" message then moves it one unit above "thePlayer" and shows the texture named in the
// message. Doors and pick-ups send theirs every frame the player touches them, and update runs before
// processMessages, so the hint shows exactly in the frames in which one arrived. Where that place lies
// outside the camera's view (the raised telescope leans the view away from the player), the hint stands
// at the edge of the view nearest to it, so that it can still be read. Stores nothing and adds no editor
// fields.
class PromptC : public Component {
public:
    static constexpr float heightAbovePlayer = 1.0f; // world units
    // World units kept between the hint's place and the view's edges: the hint is about half a unit wide
    // and a third of a unit high.
    static constexpr float viewMarginAcross = 0.4f;
    static constexpr float viewMarginUp = 0.3f;

    void update() override;
    void processMessages() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    // Every picture a "showPrompt" of the game's own components may ask for.
    void listTextures(std::vector<std::string>& names) const override;

    // The place within the view of "thecamera" nearest to `wanted` (as it is without a camera).
    Point withinView(const Point& wanted) const;

private:
    void show(Dispatch& message);
};
