#pragma once
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "graphics/Quad.h"
#include "graphics/VisualC.h"

class TransformC;
class VisualManager;
struct TickData;

// What makes an entity visible: a list of textured quads placed relative to the entity's transform.
// The renderer draws and runs visible sprites in its frame pass and advances their animations; gameplay
// switches what a sprite shows by texture name (setTexture, rotateQuad) and waits for animations
// (isAtLastFrame); the telescope cycles the textures of a clicked sprite.
class SpriteC : public VisualC {
public:
    static constexpr unsigned currentVersion = 7;
    static constexpr const char* mouseEntityName = "mouseE";
    static constexpr const char* mouseTextureName = "box_interior";
    static constexpr const char* telescopeShiftSound = "telescopeShift.wav"; // one per quad, in a level

    // Rebuilds the editor's side panel for an entity whose texture rows changed ("Add Texture",
    // "Remove Texture"): the rows are bound to the elements of a quad's texture vector, which move when it
    // grows or shrinks. The edit side panel installs it; while it is empty the open panel stays.
    static std::function<void(const std::shared_ptr<Entity>&)> rebuildSidePanelHook;

    SpriteC(); // one default quad

    // The telescope click, with the frame's inputs read from the game.
    void update() override;
    void initialize() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    unsigned version() const override { return currentVersion; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned version) override;
    void buildEditor(EditPanel* page, wxTreebook* book) override;
    int kind() const override { return VisualKind::sprite; }

    // Shows texture name from its first frame on the first quad (made if missing).
    void setTexture(const std::string& name);
    // Whether the first quad showing name has reached the last frame of that texture; false when no quad
    // shows it or the renderer has no such texture.
    bool isAtLastFrame(const std::string& name) const;
    bool showsTexture(const std::string& name) const;
    // Turns the first quad showing name by angle degrees about its own (0, 0, -1) axis.
    bool rotateQuad(const std::string& name, float angle);
    void addQuad();

    // In a frame with a left press, while the player's telescope is raised and this entity's body touches
    // the pointer ("theMouse"): every quad shows its secondary texture and offers the next one, and in a
    // level each quad sends "telescopeShift.wav" to the sound system. False when nothing changed.
    bool telescopeClick(const TickData& inputs);

    // The entity's transform position, (0, 0, 0, 1) without a transform: the depth key of the draw order.
    Point position() const;
    // The renderer whose texture table names refer to: the "graphicsManager" of the entity's registry.
    VisualManager* renderer() const;

    float rotationX = 0.0f; // degrees about (1, 0, 0)
    float rotationY = 0.0f; // degrees about (0, 1, 0)
    float rotationZ = 0.0f; // degrees about (0, 0, -1)
    std::list<Quad> quads;  // a list, so that editors bound to a quad stay valid when quads are added
    std::weak_ptr<TransformC> transform;
    bool visible = true;
    float opacity = 1.0f;

private:
    bool readQuad(ISO& in, unsigned version);
    void rebuildSidePanel() const;
};
