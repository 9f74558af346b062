#pragma once
#include "core/Component.h"

namespace VisualKind {
inline constexpr int sprite = 1;
inline constexpr int text = 2;
inline constexpr int camera = 4;
} // namespace VisualKind

// Base of the components the renderer keeps instead of running them in the base component walk:
// sprites, texts and the camera. The renderer sorts them into its lists by kind.
class VisualC : public Component {
public:
    virtual int kind() const { return 0; }
};
