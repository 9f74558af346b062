#pragma once

// Where the 16:10 view goes inside an area of the window: as wide as the area and centred vertically
// (letterboxed) when the area is tall enough, otherwise as high as the area and centred horizontally.
struct ViewRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ViewRect&) const = default;
};

ViewRect fitView(int areaWidth, int areaHeight);
