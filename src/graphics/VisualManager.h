#pragma once
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ComponentManager.h"
#include "core/Point.h"
#include "core/TickData.h"
#include "graphics/EditOverlay.h"
#include "graphics/GlyphDraw.h"
#include "graphics/GlyphTable.h"
#include "graphics/Matrix4.h"
#include "graphics/QuadDraw.h"
#include "graphics/Texture.h"
#include "graphics/StripUpload.h"
#include "graphics/TextureDecoder.h"
#include "graphics/TextureResidency.h"

class CameraC;
class SpriteC;
class TextC;
class VisualC;

namespace GraphicsMessages {
inline constexpr const char* switchDebugDraw = "switchDebugDraw"; // one bool: debug drawing on or off
inline constexpr const char* toggleDebugDraw = "toggleDebugDraw";
} // namespace GraphicsMessages

// The drawing size: width and height in pixels, the height always width * 0.625.
struct ScreenSize {
    int width = 1280;
    int height = 800;
};

// The renderer's manager side, everything of it that needs no GL: the draw lists of sprites and texts
// kept in depth order, the texture table with the glyph tables of font atlases, the camera, the debug
// messages and the walk of the frame pass. The GL canvas (GraphicsManager) derives from it and turns
// each QuadDraw and GlyphDraw into GL calls; tests use it as is.
//
// Visual components are not put in the base class's update list: the frame pass runs sprites, only
// while visible, and texts, each once per frame.
class VisualManager : public ComponentManager {
public:
    VisualManager();

    // By kind: sprites wait in pendingSprites until the next frame, texts are listed, a camera replaces
    // the current one; anything else is ignored.
    void addComponent(const std::shared_ptr<Component>& component) override;
    // Drops the first sprite and the first text of that entity; "thecamera" also clears the camera.
    void removeComponents(const std::string& entityName) override;
    void processMessages() override;

    // The walk of one frame (camera update, depth order, running and drawing the visible sprites and
    // every text). False, with nothing run or drawn, when there is no live camera; the entries of
    // removed sprites and texts are dropped all the same.
    bool walkFrame(const TickData& inputs);

    // While the editor is on top, the mode label and the frame round the selected entity's visible
    // sprite, as the live camera sees it; the tick's notice under the label, or in the label's place in
    // any other state. Nothing at all in another state without a notice.
    std::optional<EditOverlay> editOverlay(const TickData& inputs) const;

    // Debug shapes, queued only while debug drawing is on.
    void debugLine(const Point& from, const Point& to, const Point& colour);
    void debugBox(float width, float height, float depth, const Point& centre, const Point& colour);
    void debugDot(const Point& position, const Point& colour);

    // The point on the near plane under window pixel (x, y), origin top left; (0, 0, 0, 1) without a
    // live camera.
    Point screenToWorld(float x, float y);

    const Texture* findTexture(const std::string& name) const;
    // Enters texture under name and returns the record it replaces (null if none), for its GL release.
    std::unique_ptr<Texture> putTexture(const std::string& name, std::unique_ptr<Texture> texture);
    std::size_t textureCount() const { return textures.size(); }
    // The glyph table of the font atlas of that texture name; null for a texture that is not one.
    const GlyphTable* findGlyphs(const std::string& name) const;
    void putGlyphs(const std::string& name, GlyphTable table);

    // Texture residency: which of the asset list's textures are loaded (TextureResidency). The asset list
    // and the shared textures are set once at start-up; every sprite tells, as its entity is loaded, what
    // its level may show (noteSprite).
    void setTextureCatalogue(const std::vector<AssetEntry>& entries);
    void keepTexturesResident(const std::vector<std::string>& names);
    void noteSprite(const SpriteC& sprite);
    // Before a frame's walk: what live sprites show is loaded, waiting for it if need be, so that no
    // frame lacks a texture of its level; what no live sprite, no level of the stack and no screen
    // shares is released; what live sprites may switch to and the rest of the stack's textures are
    // queued for background reading.
    void settleTextures(const TickData& inputs);
    // Uploads finished background reads until budgetSeconds have passed (at least one). Without a
    // background worker the reads are done here, all of them when the budget is not positive.
    void uploadReady(double budgetSeconds);
    const TextureResidency& textureResidency() const { return residency; }
    TextureDecoder& textureDecoder() { return decoder; }

    std::shared_ptr<CameraC> liveCamera() const { return camera.lock(); }

    // Through the raised telescope, what the glow shows a click would change: of the sprites with a body
    // and a second picture, the nearest one whose picture lies under the pointer as this frame shows it,
    // or, where there is none, the nearest whose body the pointer touches; none while the telescope is
    // down.
    std::shared_ptr<SpriteC> pickedSprite() const { return picked.lock(); }
    // Whether a click reaches the sprite: every sprite whose body the pointer's body touches, and the
    // nearest changeable picture under the pointer.
    bool clickReaches(const SpriteC& sprite, bool bodyTouched) const;
    // A click changed the sprite: it flashes for flashSeconds.
    void flashSprite(const SpriteC& sprite);
    static constexpr double flashSeconds = 0.35;

    std::size_t visualCount() const { return visuals.size(); }
    std::size_t pendingCount() const { return pendingSprites.size(); }
    std::size_t textCount() const { return texts.size(); }
    // The live sprites of the draw list, in draw order.
    std::vector<std::shared_ptr<SpriteC>> drawOrder() const;
    // The telescope values of the last frame walked; empty when that frame had no player with a
    // telescope and a transform.
    const std::optional<TelescopeValues>& frameTelescope() const { return telescope; }

    std::unique_ptr<ScreenSize> screenSize;
    int screenWidth = 1280; // the viewport set up from screenSize
    int screenHeight = 800;

protected:
    // The record of a read asset, ready to draw; null when it cannot be used. Headless, the record
    // without GL names.
    virtual std::unique_ptr<Texture> uploadTexture(const AssetEntry& entry, const TextureSource& source) {
        (void)entry;
        return source.record();
    }
    // The record of a mirror over the loaded texture `of`, named ofName, sharing its image; null when the
    // sheets do not match. Headless, the record without GL names.
    virtual std::unique_ptr<Texture> mirrorTexture(const Texture& of, const std::string& ofName,
                                                   const TextureSource& source) {
        return source.mirroredRecord(of, ofName);
    }
    virtual void releaseTexture(Texture& texture) { (void)texture; }
    // The upload of a streamed image (TextureSource::streamed). Headless, one that makes the record alone.
    virtual std::unique_ptr<StripUpload> beginStrips(const AssetEntry& entry, const TextureSource& source) {
        return std::make_unique<StripUpload>(entry, source);
    }
    // The upload in progress, if any, is dropped with what it holds (the textures of a level that is
    // going). With contextLost, its GL names went with their context and are not deleted.
    void dropStream(bool contextLost = false);
    // After a streamed image is entered, frames after the one its upload began in.
    virtual void streamEntered() {}
    // After each texture loaded while a frame waits for it.
    virtual void waitedForTexture() {}
    // The texture of that name, loaded now if the asset list has it and it is not loaded yet.
    const Texture* residentTexture(const std::string& name);
    // Every texture was dropped outside the residency (a new GL context): the next settle starts over.
    void texturesDropped();

    // Called once per frame before the first quad, with the camera view in place of the model-view.
    virtual void beginQuads(const Matrix4& cameraView) { (void)cameraView; }
    virtual void drawQuad(const QuadDraw& draw) { (void)draw; }
    virtual void drawGlyphs(const GlyphDraw& draw) { (void)draw; }

    // Sorts pending sprites into the draw list, then re-sorts the list: ascending z, stable, so sprites
    // of equal depth keep the order they were added in. Texts are sorted the same way by the depth of
    // their line. Expired entries are dropped.
    void orderVisuals();
    // Drops the entries of sprites and texts that no longer exist from every list.
    void dropExpired();
    // Computes this frame's telescope values from "thePlayer" (which needs a "playerC" and a
    // "transformC"), the camera and the pointer, and notes whether the telescope is raised.
    void takeTelescope(const CameraC& liveCamera, const TickData& inputs);
    void drawSprite(SpriteC& sprite, const TickData& inputs);
    // Finds this frame's picked sprite, before any sprite runs or is drawn.
    void pickUnderPointer(const CameraC& liveCamera, const TickData& inputs);
    // The line in the font atlas "text-font", one GlyphDraw: every glyph's backing, then every letter.
    // Nothing without the atlas or its glyph table.
    void drawText(TextC& text);

    std::list<std::weak_ptr<SpriteC>> visuals;
    std::list<std::weak_ptr<SpriteC>> pendingSprites;
    std::list<std::weak_ptr<TextC>> texts;
    std::map<std::string, std::unique_ptr<Texture>> textures;
    std::map<std::string, GlyphTable> glyphTables; // by the texture name of their atlas
    std::weak_ptr<CameraC> camera;
    std::optional<TelescopeValues> telescope; // this frame's; handed to every quad while set
    bool telescopeRaised = false;             // this frame: the player's telescope is out
    std::weak_ptr<SpriteC> picked;
    std::weak_ptr<SpriteC> seenUnderPointer; // the nearest changeable picture under the pointer
    std::weak_ptr<const SpriteC> flashing;
    double flashLeft = 0.0; // seconds

private:
    // Enters a read asset (with its glyph table) unless it failed or is no longer wanted.
    const Texture* admit(const AssetEntry& entry, std::optional<TextureSource> source);
    // The record, entered under the entry's name with its glyph table; a null one marks the name failed.
    const Texture* enter(const AssetEntry& entry, std::unique_ptr<Texture> texture);
    // Goes on with the streamed upload until it is done (then entered) or the deadline has passed; true
    // when none is left in progress.
    bool advanceStream(std::optional<StripUpload::Clock::time_point> deadline);
    bool streamingName(const std::string& name) const { return streaming && streaming->entry().name == name; }
    // The names live sprites show or may show, with what their entities' components may switch to.
    std::set<std::string> liveTextureNames() const;
    // The names this frame binds: every quad's primary and secondary texture, the font (texts and the
    // editor's label).
    std::set<std::string> shownTextureNames() const;
    void releaseUnwanted();

    TextureResidency residency;
    TextureDecoder decoder;
    // A large image being uploaded over several frames; it is entered when done.
    std::unique_ptr<StripUpload> streaming;
    std::set<std::string> wantedNames; // as of the last settle that found something changed
    bool residencyDirty = true;
    static constexpr int rescanFrames = 30;
    int framesSinceScan = 0;
};
