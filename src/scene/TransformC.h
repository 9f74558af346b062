#pragma once
#include "core/Point.h"
#include "core/Positioned.h"

// An entity's place and size in the world. No behaviour of its own: the renderer places and scales the
// entity's sprite from it, the camera looks from the camera entity's transform, and gameplay, physics
// and the editor move entities by writing it. Defaults come from "Config/TransformC.ini".
class TransformC : public Positioned {
public:
    static constexpr const char* defaultsFile = "Config/TransformC.ini";

    // Position (0, 0, 0, 1); then seven floats from the defaults file in stored order (sizeZ, sizeX,
    // sizeY, x, y, z, w). Without the file every size is 1, the neutral scale.
    TransformC();

    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    unsigned version() const override { return 2; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned version) override;
    void buildEditor(EditPanel* page, wxTreebook* book) override;

    void setPosition(const Point& point);

    // position: world units, from Positioned
    float sizeX = 1.0f; // scale of the sprite's quads and of their offsets
    float sizeY = 1.0f;
    float sizeZ = 1.0f;
};
