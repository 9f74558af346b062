#include "graphics/SpriteC.h"

#include <wx/treebook.h>

#include "audio/SoundManager.h"
#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "core/TickData.h"
#include "editor/BoolEditor.h"
#include "editor/ButtonCaller.h"
#include "editor/EditPanel.h"
#include "editor/FloatEditor.h"
#include "editor/StringEditor.h"
#include "graphics/TelescopeHolder.h"
#include "graphics/VisualManager.h"
#include "io/ISO.h"
#include "io/OSO.h"
#include "physics/PhysicsC.h"
#include "scene/TransformC.h"

std::function<void(const std::shared_ptr<Entity>&)> SpriteC::rebuildSidePanelHook;

SpriteC::SpriteC() {
    quads.push_back(Quad::makeDefault());
}

void SpriteC::update() {
    telescopeClick(tickData());
}

// Under the pointer is what the pointer's body touches, and the nearest changeable picture the renderer
// found under it as the player sees it (a picture larger than its body counts where it shows, and one
// at another depth than the pointer's body where it shows).
bool SpriteC::telescopeClick(const TickData& inputs) {
    if (!inputs.leftPressed) return false;
    auto entity = getOwner();
    if (!entity) return false;
    auto player = findPlayer(entity->system);
    auto telescope = player ? telescopeOf(*player) : nullptr;
    auto body = entity->getComponent<PhysicsC>(ComponentTypes::physics);
    if (!telescope || !body || !telescope->telescopeOut) return false;
    VisualManager* manager = renderer();
    const bool touched = body->isTouching(WellKnown::mouse);
    if (!(manager != nullptr ? manager->clickReaches(*this, touched) : touched)) return false;
    if (manager != nullptr) manager->flashSprite(*this);
    for (Quad& quad : quads) {
        quad.cycleSlots();
        if (inputs.topStateKind != StateKind::level) continue;
        // Sent as the player's: the click is the player's doing.
        Dispatch sound(SoundMessages::soundPlay, ComponentTypes::player);
        sound.addString(telescopeShiftSound);
        sound.addTarget(SystemNames::soundManager);
        sound.send();
    }
    return true;
}

// An entity named "mouseE" is the editor's pointer marker: a quarter-unit box whatever was stored. The
// renderer learns here, once the fields are read, which textures the entity's level shows.
void SpriteC::initialize() {
    auto entity = getOwner();
    if (!entity) return;
    auto found = entity->getComponent<TransformC>(ComponentTypes::transform);
    transform = found;
    if (entity->name == mouseEntityName) {
        if (found) {
            found->sizeX = 0.25f;
            found->sizeY = 0.25f;
            found->sizeZ = 1.0f;
        }
        if (quads.empty() || quads.front().textures.empty())
            setTexture(mouseTextureName);
        else
            quads.front().textures.front().name = mouseTextureName;
    }
    if (VisualManager* manager = renderer()) manager->noteSprite(*this);
}

std::shared_ptr<Component> SpriteC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<SpriteC>(owner);
}

// stored order (version 7): opacity, visible, rotationX, rotationY, rotationZ, quad count, then per quad
// spriteRotationY, spriteRotationX, localRotationX, localRotationY, localRotationZ, offset,
// spriteRotationZ, primarySlot, TextureData count and the names, then the shown texture's frame and the
// seconds spent on it, so that an animation goes on from where it was (a door stays open, a raise
// goes on rising)
void SpriteC::write(OSO& out) const {
    out.write(opacity);
    out.write(visible);
    out.write(rotationX);
    out.write(rotationY);
    out.write(rotationZ);
    out.write(static_cast<int>(quads.size()));
    for (const Quad& quad : quads) {
        out.write(quad.spriteRotationY);
        out.write(quad.spriteRotationX);
        out.write(quad.localRotationX);
        out.write(quad.localRotationY);
        out.write(quad.localRotationZ);
        out.write(quad.offset);
        out.write(quad.spriteRotationZ);
        out.write(quad.primarySlot);
        out.write(static_cast<int>(quad.textures.size()));
        for (const TextureData& data : quad.textures)
            out.write(data.name);
        const TextureData* shown = quad.primary();
        out.write(shown ? shown->frame : 0);
        out.write(shown ? shown->elapsed : 0.0);
    }
}

// Older versions lack fields, newest first: the shown frame (7), opacity (6), the quads' sprite x and y
// rotations (5),
// visible (4), the quads' local rotations (3), the sprite rotations (2); version 0 is a single name.
// A quad is kept only when it was read completely.
void SpriteC::read(ISO& in, unsigned storedVersion) {
    quads.clear();
    if (storedVersion > currentVersion) return;
    if (storedVersion == 0) {
        std::string name;
        in.read(name);
        if (!in.failed()) setTexture(name);
        return;
    }
    if (storedVersion >= 6) in.read(opacity);
    if (storedVersion >= 4) in.read(visible);
    if (storedVersion >= 2) {
        in.read(rotationX);
        in.read(rotationY);
        in.read(rotationZ);
    } else {
        rotationX = rotationY = rotationZ = 0.0f;
    }
    int count = 0;
    in.read(count);
    for (int i = 0; i < count && !in.failed(); ++i)
        if (!readQuad(in, storedVersion)) break;
}

bool SpriteC::readQuad(ISO& in, unsigned storedVersion) {
    Quad quad;
    if (storedVersion >= 5) {
        in.read(quad.spriteRotationY);
        in.read(quad.spriteRotationX);
    }
    if (storedVersion >= 3) {
        in.read(quad.localRotationX);
        in.read(quad.localRotationY);
        in.read(quad.localRotationZ);
    }
    in.read(quad.offset);
    in.read(quad.spriteRotationZ);
    int slot = 0, names = 0;
    in.read(slot);
    in.read(names);
    for (int i = 0; i < names && !in.failed(); ++i) {
        TextureData data;
        in.read(data.name);
        if (!in.failed()) quad.textures.push_back(std::move(data));
    }
    int frame = 0;
    double elapsed = 0.0;
    if (storedVersion >= 7) {
        in.read(frame);
        in.read(elapsed);
    }
    if (in.failed()) return false;
    quad.primarySlot = quad.textures.empty() ? 0 : slot;
    quad.deriveSecondarySlot();
    // A frame the texture does not have starts it again when it is drawn; a clock that is not a
    // number of seconds starts the frame again.
    if (TextureData* shown = quad.primary()) {
        shown->frame = frame;
        shown->elapsed = elapsed >= 0.0 && elapsed < 1e6 ? elapsed : 0.0;
    }
    quads.push_back(std::move(quad));
    return true;
}

void SpriteC::rebuildSidePanel() const {
    auto entity = getOwner();
    if (entity && rebuildSidePanelHook) rebuildSidePanelHook(entity);
}

void SpriteC::buildEditor(EditPanel* page, wxTreebook* book) {
    page->addProperty("visible", new BoolEditor(page, "", &visible));
    page->addProperty("rotationX", new FloatEditor(page, "", &rotationX));
    page->addProperty("rotationY", new FloatEditor(page, "", &rotationY));
    page->addProperty("rotationZ", new FloatEditor(page, "", &rotationZ));
    int quadNumber = 0;
    for (Quad& quad : quads) {
        if (book == nullptr) break;
        auto* panel = new EditPanel(book);
        panel->addProperty("spriteRotationX", new FloatEditor(panel, "", &quad.spriteRotationX));
        panel->addProperty("spriteRotationY", new FloatEditor(panel, "", &quad.spriteRotationY));
        panel->addProperty("spriteRotationZ", new FloatEditor(panel, "", &quad.spriteRotationZ));
        panel->addProperty("X", new FloatEditor(panel, "", &quad.offset.x));
        panel->addProperty("Y", new FloatEditor(panel, "", &quad.offset.y));
        panel->addProperty("Z", new FloatEditor(panel, "", &quad.offset.z));
        panel->addProperty("localRotationX", new FloatEditor(panel, "", &quad.localRotationX));
        panel->addProperty("localRotationY", new FloatEditor(panel, "", &quad.localRotationY));
        panel->addProperty("localRotationZ", new FloatEditor(panel, "", &quad.localRotationZ));
        // Adding or removing a TextureData moves the others, to which these editors are bound: the side
        // panel has to be rebuilt for the entity right after either button.
        int textureNumber = 0;
        for (TextureData& data : quad.textures) {
            panel->addProperty("textures" + std::to_string(++textureNumber),
                               new StringEditor(panel, "", &data.name));
            TextureData* entry = &data;
            panel->addProperty(
                "", new ButtonCaller(panel, "Remove Texture", [this, &quad, entry](const std::string&) {
                    quad.removeTexture(*entry);
                    rebuildSidePanel();
                }));
        }
        panel->addProperty("", new ButtonCaller(panel, "Add Texture", [this, &quad](const std::string&) {
                               quad.addTexture();
                               rebuildSidePanel();
                           }));
        book->AddSubPage(panel, "Quad" + std::to_string(++quadNumber), false);
    }
    // The panel stays as it is: quads keep their places in the list, so its editors stay valid.
    page->addProperty("", new ButtonCaller(page, "Add Quad", [this](const std::string&) { addQuad(); }));
}

// Other quads and the first quad's further textures are left alone. The frame and elapsed time are
// reset even when the name is already showing, so calling this every frame would hold the
// animation at its start.
void SpriteC::setTexture(const std::string& name) {
    if (quads.empty()) quads.emplace_back();
    Quad& first = quads.front();
    if (first.textures.empty()) first.textures.emplace_back();
    first.primarySlot = 0;
    TextureData& data = first.textures.front();
    data.frame = 0;
    data.elapsed = 0.0;
    data.name = name;
}

// The first matching quad decides; later quads with the same texture are not consulted, even if
// they are at another frame.
bool SpriteC::isAtLastFrame(const std::string& name) const {
    for (const Quad& quad : quads) {
        const TextureData* shown = quad.primary();
        if (shown == nullptr || shown->name != name) continue;
        const VisualManager* manager = renderer();
        const Texture* texture = manager ? manager->findTexture(name) : nullptr;
        // Frames count from 0, so with a frameCount of 8 this turns true at frame 7.
        return texture != nullptr && shown->frame >= texture->frameCount - 1;
    }
    return false;
}

bool SpriteC::showsTexture(const std::string& name) const {
    for (const Quad& quad : quads) {
        const TextureData* shown = quad.primary();
        if (shown != nullptr && shown->name == name) return true;
    }
    return false;
}

// Adds to the present angle without wrapping: 350 turned by 20 becomes 370. The result is false
// when no quad shows the name, and nothing is turned.
bool SpriteC::rotateQuad(const std::string& name, float angle) {
    for (Quad& quad : quads) {
        const TextureData* shown = quad.primary();
        if (shown == nullptr || shown->name != name) continue;
        quad.spriteRotationZ += angle;
        return true;
    }
    return false;
}

void SpriteC::addQuad() {
    quads.push_back(Quad::makeDefault());
}

Point SpriteC::position() const {
    auto found = transform.lock();
    // lock() also gives null once the transform has been destroyed, so the fallback covers that
    // case as well as a missing one.
    return found ? found->position : Point(0, 0, 0, 1);
}

VisualManager* SpriteC::renderer() const {
    auto entity = getOwner();
    // The entity's own registry comes first; the global one serves a sprite with no owner or an
    // owner without a registry.
    SystemManager* registry = entity && entity->system ? entity->system : globals().system;
    if (registry == nullptr) return nullptr;
    // The cast gives null when the system found under that name is of another type, so callers
    // must check the result.
    return dynamic_cast<VisualManager*>(registry->findSystem(SystemNames::graphicsManager));
}
