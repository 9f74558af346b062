#pragma once
#include <optional>

#include "core/Point.h"

class SystemManager;
struct TickData;

// The level maker's view while a level is edited. The arrow keys pan it, the wheel brings it nearer or
// takes it farther, Home puts it back over the player where play would have it. It writes the camera
// entity's transform itself and keeps the camera's body still, so the physics step adds nothing to it.
// It remembers where the level had its camera, so that playing on finds the view the level had.
class EditorCamera {
public:
    static constexpr float panRate = 3.0f;   // world units per second while an arrow key is held
    static constexpr float wheelStep = 0.5f; // world units along z per notch of the wheel
    // The nearest the view comes to the frontmost sprite (z, world units): well past the near plane, so
    // nothing is cut open, and the farthest it goes beyond that, which keeps a level's backdrop inside
    // the far plane.
    static constexpr float nearestGap = 0.5f;
    static constexpr float farthestReach = 10.0f;
    // A frame that took longer (a stall, a dialog) pans no farther than this much time would.
    static constexpr double longestStep = 0.25;

    // Where the view may go in z; it always holds the level's own camera depth.
    struct DepthRange {
        float nearest;
        float farthest;
    };

    // Notes the camera's place as the level has it and stops the camera's body.
    void begin(SystemManager& system);
    // One tick of editing: Home, then the held arrows over the tick's frame time, then the wheel.
    void step(SystemManager& system, const TickData& inputs);
    // Puts the camera back where begin found it.
    void restoreLevelView(SystemManager& system) const;

    // From the frontmost visible sprite (larger z is nearer the viewer) and the level's camera depth.
    DepthRange depthRange(const SystemManager& system) const;
    const std::optional<Point>& levelView() const { return levelPlace; }

private:
    std::optional<Point> levelPlace;
};
