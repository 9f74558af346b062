#include "Buttons.h"

#include <stdexcept>

#include "LevelBuilder.h"
#include "components/ButtonC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "graphics/SpriteC.h"
#include "physics/BoundingBox.h"
#include "physics/PhysicsC.h"

namespace {
// The faces in the order ButtonC expects them: "<face>", "<face>-hover", and for a button of a setting
// "<face>-on", "<face>-on-hover".
void addFaces(Quad& quad, const std::string& face, int type) {
    quad.textures.push_back(TextureData{0.0, 0, face + ButtonC::hoverFace});
    if (ButtonTypes::showsSetting(type)) {
        quad.textures.push_back(TextureData{0.0, 0, face + ButtonC::onFace});
        quad.textures.push_back(TextureData{0.0, 0, face + ButtonC::onFace + ButtonC::hoverFace});
    }
    quad.deriveSecondarySlot();
}
} // namespace

// The body covers the face, so the pointer's ray finds the button it is over.
void addButton(LevelBuilder& level, const ButtonRow& row, Point at, float size) {
    auto button = level.addPicture("buttonE", row.name, row.face, at, size);
    addFaces(LevelBuilder::sprite(*button).quads.front(), row.face, row.type);

    auto body = button->getComponent<PhysicsC>(ComponentTypes::physics);
    auto buttonC = button->getComponent<ButtonC>(ComponentTypes::button);
    if (!body || !buttonC) throw std::runtime_error("button " + std::string(row.name) + " is incomplete");
    auto* box = static_cast<BoundingBox*>(body->addModelOfKind(ModelKinds::box));
    box->width = buttonWidth * size;
    box->height = buttonHeight * size;
    box->depth = 0.05f;
    buttonC->type = row.type;
    buttonC->levelName = row.levelName;
    buttonC->param1 = row.param1;
    buttonC->param2 = row.param2;
}
