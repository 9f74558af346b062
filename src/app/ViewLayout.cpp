#include "app/ViewLayout.h"

// Height is width * 0.625 truncated, as the renderer derives it, so both agree on the view's size.
ViewRect fitView(int areaWidth, int areaHeight) {
    if (areaWidth <= 0 || areaHeight <= 0) return {};
    ViewRect view;
    view.width = areaWidth;
    view.height = static_cast<int>(areaWidth * 0.625);
    if (view.height > areaHeight) {
        view.width = areaHeight * 16 / 10;
        view.height = static_cast<int>(view.width * 0.625);
    }
    view.x = (areaWidth - view.width) / 2;
    view.y = static_cast<int>((areaHeight - view.height) * 0.5);
    return view;
}
