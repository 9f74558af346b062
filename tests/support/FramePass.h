#pragma once
#include "core/TickData.h"
#include "graphics/VisualManager.h"

// The renderer's frame pass as the canvas runs it, without drawing.
class FramePass : public VisualManager {
public:
    void update() override { walkFrame(tickData()); }
};
