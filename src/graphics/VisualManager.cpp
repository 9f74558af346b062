#include "graphics/VisualManager.h"

#include "physics/PhysicsC.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

#include "core/Entity.h"
#include "core/Names.h"
#include "core/OwnedEntries.h"
#include "graphics/CameraC.h"
#include "graphics/FrameRules.h"
#include "graphics/GraphicsState.h"
#include "graphics/SpriteC.h"
#include "graphics/TelescopeAim.h"
#include "graphics/TelescopeHolder.h"
#include "graphics/TextC.h"
#include "graphics/TextLayout.h"
#include "graphics/ViewGeometry.h"
#include "input/InputState.h"
#include "physics/PhysicsC.h"
#include "scene/TransformC.h"

VisualManager::VisualManager() : screenSize(std::make_unique<ScreenSize>()) {}

void VisualManager::addComponent(const std::shared_ptr<Component>& component) {
    auto visual = std::dynamic_pointer_cast<VisualC>(component);
    if (!visual) return;
    switch (visual->kind()) {
    case VisualKind::sprite:
        if (auto sprite = std::dynamic_pointer_cast<SpriteC>(visual)) pendingSprites.push_back(sprite);
        break;
    case VisualKind::text:
        if (auto text = std::dynamic_pointer_cast<TextC>(visual)) texts.push_back(text);
        break;
    case VisualKind::camera:
        camera = std::dynamic_pointer_cast<CameraC>(visual);
        break;
    default:
        break;
    }
}

// Pending sprites are not searched: an entity removed before its first frame leaves an entry that
// expires with it.
void VisualManager::removeComponents(const std::string& entityName) {
    forgetFirstOwnedBy(visuals, entityName);
    forgetFirstOwnedBy(texts, entityName);
    if (entityName == WellKnown::camera) camera.reset();
}

void VisualManager::processMessages() {
    DebugQueue& debug = debugQueue();
    while (!mailbox.empty()) {
        // Taken before its name is looked at, so a message with an unknown name is consumed
        // without effect.
        Dispatch message = mailbox.take();
        if (message.functionName == GraphicsMessages::switchDebugDraw)
            debug.debugDraw = takeBool(message.arguments);
        else if (message.functionName == GraphicsMessages::toggleDebugDraw)
            debug.debugDraw = !debug.debugDraw;
    }
}

void VisualManager::dropExpired() {
    const auto expired = [](const std::weak_ptr<SpriteC>& entry) { return entry.expired(); };
    visuals.remove_if(expired);
    pendingSprites.remove_if(expired);
    texts.remove_if([](const std::weak_ptr<TextC>& entry) { return entry.expired(); });
}

void VisualManager::orderVisuals() {
    const auto nearer = [](const std::weak_ptr<SpriteC>& a, const std::weak_ptr<SpriteC>& b) {
        auto left = a.lock(), right = b.lock();
        return (left ? left->position().z : 0.0f) < (right ? right->position().z : 0.0f);
    };
    dropExpired();
    texts.sort([](const std::weak_ptr<TextC>& a, const std::weak_ptr<TextC>& b) {
        auto left = a.lock(), right = b.lock();
        return (left ? left->origin().z : 0.0f) < (right ? right->origin().z : 0.0f);
    });
    // Both sorts are stable and merge puts the draw list's entries before pending ones of equal depth,
    // so equal depth keeps the order of arrival.
    visuals.sort(nearer);
    if (!pendingSprites.empty()) {
        pendingSprites.sort(nearer);
        visuals.merge(pendingSprites, nearer);
    }
}

namespace {
// A visual is run here as a manager would run it, sleeping or not: actions, update, messages; messages
// it has not taken are dropped.
void runForFrame(Component& visual) {
    visual.runActions();
    visual.update();
    visual.processMessages();
    visual.mailbox.clear();
}
} // namespace

bool VisualManager::walkFrame(const TickData& inputs) {
    auto liveCamera = camera.lock();
    if (!liveCamera) {
        // Nothing is drawn, but the lists still let go of what was removed: an entry keeps the memory
        // of its component, and a world without a camera may make and remove entities for ever.
        dropExpired();
        return false;
    }
    liveCamera->viewSize = Point(static_cast<float>(screenWidth), static_cast<float>(screenHeight), 0.0f, 0.0f);
    liveCamera->update();
    orderVisuals();
    settleTextures(inputs);
    takeTelescope(*liveCamera, inputs);
    pickUnderPointer(*liveCamera, inputs);
    flashLeft = std::max(0.0, flashLeft - inputs.frameSeconds);
    beginQuads(ViewGeometry::cameraView(liveCamera->position()));
    // Both lists are in depth order, so taking the farther head each time draws everything back to front;
    // a text goes after the sprites of its own depth, so that a label stays over the thing it names.
    auto sprite = visuals.begin();
    auto text = texts.begin();
    while (sprite != visuals.end() || text != texts.end()) {
        auto liveSprite = sprite != visuals.end() ? sprite->lock() : nullptr;
        auto liveText = text != texts.end() ? text->lock() : nullptr;
        if (sprite != visuals.end() && !liveSprite) {
            sprite = visuals.erase(sprite);
        } else if (text != texts.end() && !liveText) {
            text = texts.erase(text);
        } else if (liveSprite && (!liveText || liveSprite->position().z <= liveText->origin().z)) {
            ++sprite;
            if (!liveSprite->visible)
                continue; // a hidden sprite is neither run nor drawn; its text is not drawn
            runForFrame(*liveSprite);
            drawSprite(*liveSprite, inputs);
        } else {
            ++text;
            runForFrame(*liveText);
            drawText(*liveText);
        }
    }
    return true;
}

void VisualManager::takeTelescope(const CameraC& liveCamera, const TickData& inputs) {
    // Cleared first, so that the early returns below leave nothing over from the previous frame.
    telescope.reset();
    telescopeRaised = false;
    auto player = findPlayer(system);
    auto holder = player ? telescopeOf(*player) : nullptr;
    if (!holder) return;
    // Noted before the transform is checked: a player without one still affects the choice of
    // program, though there are no telescope values.
    telescopeRaised = holder->telescopeOut;
    auto transform = player->getComponent<TransformC>(ComponentTypes::transform);
    if (!transform) return;
    const ViewGeometry view{screenWidth, screenHeight};
    telescope = telescopeValues(transform->position, liveCamera.position(), inputs.mousePos, view, *holder);
}

namespace {
// The smallest of three counts is the bound: declared frames, stored durations and cells in the
// sheet. With 10 frames, 10 durations and 2 x 4 cells, frame 7 passes and frame 8 does not.
// Negative counts are raised to 0 first, since the cast would make them huge.
bool frameExists(const TextureData& data, const Texture& texture) {
    const auto frames =
        std::min({static_cast<std::size_t>(std::max(texture.frameCount, 0)), texture.frameDurations.size(),
                  static_cast<std::size_t>(std::max(texture.rows * texture.columns, 0))});
    return data.frame >= 0 && static_cast<std::size_t>(data.frame) < frames;
}
} // namespace

void VisualManager::drawSprite(SpriteC& sprite, const TickData& inputs) {
    auto owner = sprite.getOwner();
    const bool isPlayer = owner && owner->name == WellKnown::player;
    const SpriteProgram program = chooseProgram(inputs.topStateKind, isPlayer, telescopeRaised);
    auto transform = sprite.transform.lock();
    const Point position = transform ? transform->position : Point(0, 0, 0, 1);
    const Point size =
        transform ? Point(transform->sizeX, transform->sizeY, transform->sizeZ) : Point(1, 1, 1);

    for (Quad& quad : sprite.quads) {
        TextureData* shown = quad.primary();
        const TextureData* offered = quad.secondary();
        if (shown == nullptr || offered == nullptr) continue;
        const Texture* primary = residentTexture(shown->name);
        const Texture* secondary = residentTexture(offered->name);
        if (primary == nullptr || secondary == nullptr) continue;

        QuadDraw draw;
        draw.program = program;
        draw.model = quadMatrix(position, size, sprite, quad, *primary);
        keepFrameInRange(*shown, *primary);
        if (!sprite.isSleeping()) advanceAnimation(*shown, *primary, inputs.frameSeconds);
        if (!frameExists(*shown, *primary)) continue;
        draw.primary = primary;
        draw.secondary = secondary;
        draw.frame = shown->frame;
        draw.opacity = sprite.opacity;
        draw.visual = &sprite;
        draw.telescope = telescope ? &*telescope : nullptr;
        if (program == SpriteProgram::telescope) {
            draw.highlight = picked.lock().get() == &sprite ? 1.0f : 0.0f;
            draw.flash = flashing.lock().get() == &sprite ? static_cast<float>(flashLeft / flashSeconds) : 0.0f;
        }
        drawQuad(draw);
    }
}

void VisualManager::drawText(TextC& text) {
    if (!text.shown()) return;
    const Texture* atlas = residentTexture(TextC::fontTexture);
    const GlyphTable* table = findGlyphs(TextC::fontTexture);
    if (atlas == nullptr || table == nullptr) return;
    const Point size = text.size();
    const float worldPerPixel = TextC::lineHeight / table->lineHeight;
    const int cells = atlas->rows * atlas->columns;
    Point origin = text.origin();
    for (std::string_view shownLine : TextC::lines(text.text)) {
        const TextLine line = TextLine::layOut(shownLine, *table);
        GlyphDraw draw;
        draw.atlas = atlas;
        draw.visual = &text;
        draw.quads.reserve(2 * line.glyphs.size());
        // Every backing before any letter: the outline of one letter never covers the letter beside it.
        for (const bool letters : {false, true})
            for (const TextLine::Placed& placed : line.glyphs) {
                const int frame = letters ? placed.glyph->frame : placed.glyph->backFrame;
                if (frame < 0 || frame >= cells) continue;
                draw.quads.push_back(
                    TextLine::cellQuad(origin, size, worldPerPixel, *table, *atlas, placed.penX, frame));
            }
        if (!draw.quads.empty()) drawGlyphs(draw);
        origin.y -= TextC::lineHeight * size.y;
    }
}

namespace {
// Whether some quad shows one picture and offers another.
bool hasSecondPicture(const SpriteC& sprite) {
    for (const Quad& quad : sprite.quads) {
        const TextureData* shown = quad.primary();
        const TextureData* offered = quad.secondary();
        if (shown != nullptr && offered != nullptr && shown->name != offered->name) return true;
    }
    return false;
}

// Whether the window point (y up) lies inside the convex outline a, b, c, d (either winding).
bool insideOutline(const Point& p, const Point (&corner)[4]) {
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        const Point& a = corner[i];
        const Point& b = corner[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross == 0.0f) continue;
        const int side = cross > 0.0f ? 1 : -1;
        if (sign != 0 && side != sign) return false;
        sign = side;
    }
    return sign != 0;
}

// The part of the quad a texture shows in the given frame, in the unit quad's coordinates (x from -1 on
// the left, y from 1 at the top); the whole quad for a texture without its areas.
ShownArea shownPart(const Texture& texture, int frame) {
    ShownArea part;
    if (frame >= 0 && static_cast<std::size_t>(frame) < texture.shownAreas.size())
        part = texture.shownAreas[static_cast<std::size_t>(frame)];
    if (texture.mirrored) part = ShownArea{1 - part.right, part.top, 1 - part.left, part.bottom};
    return part;
}

// The sprite's place and its transform's sizes: (0, 0, 0, 1) and 1 each without a live transform.
std::pair<Point, Point> placementOf(const SpriteC& sprite) {
    auto transform = sprite.transform.lock();
    if (!transform) return {Point(0, 0, 0, 1), Point(1, 1, 1)};
    return {transform->position, Point(transform->sizeX, transform->sizeY, transform->sizeZ)};
}

// Whether the pointer (window pixels, y up) is over what a quad of the sprite shows, by either of its
// two pictures: the clear margins of a picture do not count.
bool pictureUnder(const VisualManager& renderer, const SpriteC& sprite, const Point& pointer, const Point& camera,
                  const ViewGeometry& view) {
    const auto [position, size] = placementOf(sprite);
    const Matrix4 cameraView = ViewGeometry::cameraView(camera);
    const Matrix4 projection = view.projection();
    for (const Quad& quad : sprite.quads) {
        const TextureData* shown = quad.primary();
        const TextureData* offered = quad.secondary();
        const Texture* primary = shown ? renderer.findTexture(shown->name) : nullptr;
        const Texture* secondary = offered ? renderer.findTexture(offered->name) : nullptr;
        if (primary == nullptr) continue;
        ShownArea part = shownPart(*primary, shown->frame);
        if (secondary != nullptr) {
            const ShownArea other = shownPart(*secondary, shown->frame);
            if (part.empty()) {
                part = other;
            } else if (!other.empty()) {
                part = ShownArea{std::min(part.left, other.left), std::min(part.top, other.top),
                                 std::max(part.right, other.right), std::max(part.bottom, other.bottom)};
            }
        }
        if (part.empty()) continue;
        const float left = -1 + 2 * part.left, right = -1 + 2 * part.right;
        const float top = 1 - 2 * part.top, bottom = 1 - 2 * part.bottom;
        const Matrix4 model = cameraView * quadMatrix(position, size, sprite, quad, *primary);
        Point corner[4];
        bool inFront = true;
        int i = 0;
        for (const auto& [x, y] : {std::pair{left, top}, {left, bottom}, {right, bottom}, {right, top}}) {
            if ((model * Point(x, y, 0, 1)).z >= 0.0f) inFront = false;
            corner[i++] = project(Point(x, y, 0, 1), model, projection, view.viewport());
        }
        if (inFront && insideOutline(pointer, corner)) return true;
    }
    return false;
}
} // namespace

// Sprites are listed far to near, so the last one found is the nearest.
void VisualManager::pickUnderPointer(const CameraC& liveCamera, const TickData& inputs) {
    picked.reset();
    seenUnderPointer.reset();
    if (!telescopeRaised || inputs.topStateKind != StateKind::level) return;
    const ViewGeometry view{screenWidth, screenHeight};
    const Point pointer(inputs.mousePos.x, static_cast<float>(screenHeight) - inputs.mousePos.y, 0.0f);
    std::weak_ptr<SpriteC> touched;
    for (const auto& entry : visuals) {
        auto sprite = entry.lock();
        if (!sprite || !sprite->visible || !hasSecondPicture(*sprite)) continue;
        auto owner = sprite->getOwner();
        auto body = owner ? owner->getComponent<PhysicsC>(ComponentTypes::physics) : nullptr;
        if (!body || owner->name == WellKnown::player) continue;
        if (pictureUnder(*this, *sprite, pointer, liveCamera.position(), view)) seenUnderPointer = sprite;
        if (body->isTouching(WellKnown::mouse)) touched = sprite;
    }
    picked = seenUnderPointer.expired() ? touched : seenUnderPointer;
}

bool VisualManager::clickReaches(const SpriteC& sprite, bool bodyTouched) const {
    return bodyTouched || seenUnderPointer.lock().get() == &sprite;
}

void VisualManager::flashSprite(const SpriteC& sprite) {
    for (const auto& entry : visuals)
        if (entry.lock().get() == &sprite) {
            flashing = entry;
            flashLeft = flashSeconds;
            return;
        }
}

namespace {
// The window pixels the sprite's drawn quads cover; nothing when no quad is drawn or a corner lies
// behind the camera (its projection would fold over).
std::optional<EditOverlay::PixelRect> spriteBounds(const VisualManager& renderer, const SpriteC& sprite,
                                                   const Point& camera, const ViewGeometry& view) {
    const auto [position, size] = placementOf(sprite);
    const Matrix4 cameraView = ViewGeometry::cameraView(camera);
    const Matrix4 projection = view.projection();
    float left = std::numeric_limits<float>::infinity(), bottom = left;
    float right = -left, top = -left;
    for (const Quad& quad : sprite.quads) {
        const TextureData* shown = quad.primary();
        const Texture* primary = shown ? renderer.findTexture(shown->name) : nullptr;
        if (primary == nullptr) continue;
        const Matrix4 model = cameraView * quadMatrix(position, size, sprite, quad, *primary);
        for (const auto& [x, y] : {std::pair{-1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}}) {
            if ((model * Point(x, y, 0, 1)).z >= 0.0f) return std::nullopt;
            const Point window = project(Point(x, y, 0, 1), model, projection, view.viewport());
            left = std::min(left, window.x);
            right = std::max(right, window.x);
            bottom = std::min(bottom, window.y);
            top = std::max(top, window.y);
        }
    }
    if (!(left <= right && bottom <= top)) return std::nullopt;
    return EditOverlay::PixelRect{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(bottom)),
                                  static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(top))};
}

// One line of text in window pixels, its top topBelow pixels under the view's top edge and height pixels
// from one line to the next: every backing, then every letter.
GlyphDraw overlayLine(const std::string& text, float height, float topBelow, const Texture& atlas,
                      const GlyphTable& table, int screenHeight) {
    GlyphDraw draw;
    const float pixelsPerAtlasPixel = height / table.lineHeight;
    // The pen's baseline sits one line's ascent below the line's top.
    const Point origin(EditOverlay::labelMargin,
                       static_cast<float>(screenHeight) - topBelow - table.baseline * pixelsPerAtlasPixel,
                       0.0f);
    const TextLine line = TextLine::layOut(text, table);
    const int cells = atlas.rows * atlas.columns;
    draw.atlas = &atlas;
    for (const bool letters : {false, true})
        for (const TextLine::Placed& placed : line.glyphs) {
            const int frame = letters ? placed.glyph->frame : placed.glyph->backFrame;
            if (frame < 0 || frame >= cells) continue;
            draw.quads.push_back(TextLine::cellQuad(origin, Point(1, 1, 1), pixelsPerAtlasPixel, table, atlas,
                                                    placed.penX, frame));
        }
    return draw;
}
} // namespace

std::optional<EditOverlay> VisualManager::editOverlay(const TickData& inputs) const {
    const bool editing = inputs.topStateKind == StateKind::edit;
    if (!editing && inputs.notice.empty()) return std::nullopt;
    EditOverlay overlay;
    auto liveCamera = camera.lock();
    auto selected = inputState().selectedEntity.lock();
    auto sprite = selected ? selected->getComponent<SpriteC>(ComponentTypes::sprite) : nullptr;
    if (editing && liveCamera && sprite && sprite->visible)
        overlay.outline =
            spriteBounds(*this, *sprite, liveCamera->position(), ViewGeometry{screenWidth, screenHeight});

    const Texture* atlas = findTexture(TextC::fontTexture);
    const GlyphTable* table = findGlyphs(TextC::fontTexture);
    if (atlas == nullptr || table == nullptr || table->lineHeight <= 0.0f) return overlay;
    float top = EditOverlay::labelMargin;
    if (editing) {
        overlay.labelDraw =
            overlayLine(EditOverlay::label, EditOverlay::labelHeight, top, *atlas, *table, screenHeight);
        top += EditOverlay::labelHeight;
    }
    if (!inputs.notice.empty())
        overlay.noticeDraw =
            overlayLine(inputs.notice, EditOverlay::noticeHeight, top, *atlas, *table, screenHeight);
    return overlay;
}

void VisualManager::debugLine(const Point& from, const Point& to, const Point& colour) {
    debugQueue().line(from, to, colour);
}

void VisualManager::debugBox(float width, float height, float depth, const Point& centre,
                             const Point& colour) {
    debugQueue().box(width, height, depth, centre, colour);
}

void VisualManager::debugDot(const Point& position, const Point& colour) {
    debugQueue().dot(position, colour);
}

Point VisualManager::screenToWorld(float x, float y) {
    auto liveCamera = camera.lock();
    if (!liveCamera) return {0, 0, 0, 1};
    // A call may come between frames, so the camera is brought up to date here too.
    liveCamera->update();
    const ViewGeometry view{screenWidth, screenHeight};
    return view.screenToWorld(x, y, liveCamera->position(), screenSize->height);
}

const Texture* VisualManager::findTexture(const std::string& name) const {
    auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second.get();
}

std::unique_ptr<Texture> VisualManager::putTexture(const std::string& name,
                                                   std::unique_ptr<Texture> texture) {
    // A new name gets an empty slot, and the swap hands that null back. For a known name the swap
    // hands back the old record, whose GL names would be lost if it were destroyed here.
    auto& slot = textures[name];
    std::swap(slot, texture);
    return texture;
}

const GlyphTable* VisualManager::findGlyphs(const std::string& name) const {
    auto it = glyphTables.find(name);
    return it == glyphTables.end() ? nullptr : &it->second;
}

void VisualManager::putGlyphs(const std::string& name, GlyphTable table) {
    // Assigning to an existing entry replaces its contents in place, so a pointer from findGlyphs
    // stays valid and shows the new table.
    glyphTables[name] = std::move(table);
}

// Hidden sprites are included; pending ones are not until a frame has merged them.
std::vector<std::shared_ptr<SpriteC>> VisualManager::drawOrder() const {
    std::vector<std::shared_ptr<SpriteC>> order;
    for (const auto& entry : visuals)
        if (auto sprite = entry.lock()) order.push_back(sprite);
    return order;
}

void VisualManager::setTextureCatalogue(const std::vector<AssetEntry>& entries) {
    residency.setCatalogue(entries);
    residencyDirty = true;
}

void VisualManager::keepTexturesResident(const std::vector<std::string>& names) {
    residency.keepAlways(names);
    residencyDirty = true;
}

namespace {
void listSpriteTextures(const SpriteC& sprite, std::vector<std::string>& names) {
    for (const Quad& quad : sprite.quads)
        for (const TextureData& data : quad.textures)
            names.push_back(data.name);
    if (auto owner = sprite.getOwner())
        for (const auto& [type, component] : owner->components)
            if (component) component->listTextures(names);
}
} // namespace

void VisualManager::noteSprite(const SpriteC& sprite) {
    auto owner = sprite.getOwner();
    if (!owner) return;
    std::vector<std::string> names;
    listSpriteTextures(sprite, names);
    residency.noteLevelTextures(owner->levelName, names);
    residencyDirty = true;
}

namespace {
// The names a frame binds for the sprite now: each quad's primary and secondary texture.
void listShownTextures(const SpriteC& sprite, std::set<std::string>& names) {
    for (const Quad& quad : sprite.quads) {
        if (const TextureData* shown = quad.primary()) names.insert(shown->name);
        if (const TextureData* offered = quad.secondary()) names.insert(offered->name);
    }
}
} // namespace

std::set<std::string> VisualManager::shownTextureNames() const {
    std::set<std::string> names;
    for (const auto* list : {&visuals, &pendingSprites})
        for (const auto& entry : *list)
            if (auto sprite = entry.lock()) listShownTextures(*sprite, names);
    names.insert(TextC::fontTexture); // texts and the editor's label
    return names;
}

std::set<std::string> VisualManager::liveTextureNames() const {
    std::vector<std::string> names;
    for (const auto* list : {&visuals, &pendingSprites})
        for (const auto& entry : *list)
            if (auto sprite = entry.lock()) listSpriteTextures(*sprite, names);
    names.push_back(TextC::fontTexture);
    return {names.begin(), names.end()};
}

// What the frame binds is loaded first and waited for: a level's first frame is drawn with every
// texture it shows. What live sprites may switch to comes next, read in the background ahead of the
// covered levels; a switch that comes before its read has finished waits for it in the frame pass.
// Releasing comes before loading, so that a level replacing another does not hold both sets of images
// at once. Components' lists can change (the player picks up the telescope): every rescanFrames frames
// the live names are listed again, which costs a walk of the sprites and nothing more when unchanged.
void VisualManager::settleTextures(const TickData& inputs) {
    if (residency.catalogueSize() == 0) return;
    if (residency.setStackLevels(inputs.stackLevels)) residencyDirty = true;
    std::set<std::string> live;
    if (!residencyDirty && ++framesSinceScan >= rescanFrames) {
        framesSinceScan = 0;
        live = liveTextureNames();
        residencyDirty = std::any_of(live.begin(), live.end(), [&](const std::string& name) {
            return residency.catalogued(name) && wantedNames.count(name) == 0;
        });
    }
    if (!residencyDirty) return;
    residencyDirty = false;
    if (live.empty()) live = liveTextureNames();
    wantedNames = residency.wanted(live);
    releaseUnwanted();
    const std::set<std::string> shown = shownTextureNames();
    if (streaming && shown.count(streaming->entry().name) != 0) advanceStream(std::nullopt);
    std::set<std::string> resident;
    for (const auto& [name, texture] : textures)
        resident.insert(name);
    if (streaming) resident.insert(streaming->entry().name);
    for (const AssetEntry& entry : residency.loadOrder(shown, resident)) {
        if (shown.count(entry.name) == 0) break;
        admit(entry, decoder.take(entry));
        resident.insert(entry.name);
        waitedForTexture();
    }
    decoder.request(residency.loadOrder(live, resident));
}

void VisualManager::releaseUnwanted() {
    if (streaming && residency.catalogued(streaming->entry().name) && wantedNames.count(streaming->entry().name) == 0)
        dropStream();
    std::set<std::string> shared; // images that mirrors which stay show
    for (const auto& [name, texture] : textures)
        if (!texture->imageOf.empty() && (!residency.catalogued(name) || wantedNames.count(name) != 0))
            shared.insert(texture->imageOf);
    for (auto it = textures.begin(); it != textures.end();) {
        if (!residency.catalogued(it->first) || wantedNames.count(it->first) != 0 ||
            shared.count(it->first) != 0) {
            ++it;
            continue;
        }
        releaseTexture(*it->second);
        glyphTables.erase(it->first);
        it = textures.erase(it);
    }
}

// A streamed image goes on within the same budget, before anything else is taken: it was the first taken.
void VisualManager::uploadReady(double budgetSeconds) {
    const auto started = StripUpload::Clock::now();
    const auto budget = std::chrono::duration_cast<StripUpload::Clock::duration>(std::chrono::duration<double>(budgetSeconds));
    const std::optional<StripUpload::Clock::time_point> deadline =
        budgetSeconds > 0 ? std::optional(started + budget) : std::nullopt;
    if (!advanceStream(deadline)) return;
    while (auto decoded = decoder.takeReady()) {
        if (textures.count(decoded->entry.name) == 0 && wantedNames.count(decoded->entry.name) != 0) {
            if (decoded->source && decoded->source->streamed && decoded->source->sheet.imageOwner().empty()) {
                streaming = beginStrips(decoded->entry, *decoded->source);
                if (!advanceStream(deadline)) return;
            } else {
                admit(decoded->entry, std::move(decoded->source));
            }
        }
        if (deadline && StripUpload::Clock::now() >= *deadline) break;
    }
}

bool VisualManager::advanceStream(std::optional<StripUpload::Clock::time_point> deadline) {
    if (!streaming) return true;
    if (!streaming->advance(deadline)) return false;
    std::unique_ptr<StripUpload> finished = std::move(streaming);
    enter(finished->entry(), finished->finish());
    streamEntered();
    return true;
}

void VisualManager::dropStream(bool contextLost) {
    if (streaming && contextLost) streaming->abandon();
    streaming.reset();
}

const Texture* VisualManager::residentTexture(const std::string& name) {
    if (const Texture* found = findTexture(name)) return found;
    const AssetEntry* entry = residency.entry(name);
    if (entry == nullptr || residency.failed(name)) return nullptr;
    if (streamingName(name)) {
        advanceStream(std::nullopt);
        return findTexture(name);
    }
    // A name no sprite listed when its level was loaded (a level maker's edit, a message's picture): it
    // is kept from now on like the rest of what live sprites show.
    wantedNames.insert(name);
    const AssetEntry wanted = *entry;
    return admit(wanted, decoder.take(wanted));
}

// A font atlas is a texture like any other with a glyph table beside it; a replaced texture takes the
// glyph table of its name with it, so no table outlives the atlas it was read for.
// A mirror (or a reverse) brings the texture it shows the image of in first (loaded now if it is not
// yet) and keeps it while the mirror stays (see releaseUnwanted).
const Texture* VisualManager::admit(const AssetEntry& entry, std::optional<TextureSource> source) {
    std::unique_ptr<Texture> texture;
    if (source && !source->sheet.imageOwner().empty()) {
        const std::string& ofName = source->sheet.imageOwner();
        const Texture* of = ofName == entry.name ? nullptr : residentTexture(ofName);
        if (of && of->imageOf.empty()) texture = mirrorTexture(*of, ofName, *source);
    } else if (source && source->streamed) {
        // Wanted now: the upload in progress is finished first (it may be this one), and a new one all
        // at once.
        const bool inProgress = streamingName(entry.name);
        advanceStream(std::nullopt);
        if (inProgress) return findTexture(entry.name);
        auto upload = beginStrips(entry, *source);
        upload->advance();
        texture = upload->finish();
    } else if (source) {
        texture = uploadTexture(entry, *source);
    }
    return enter(entry, std::move(texture));
}

const Texture* VisualManager::enter(const AssetEntry& entry, std::unique_ptr<Texture> texture) {
    if (!texture) {
        residency.markFailed(entry.name);
        return nullptr;
    }
    auto glyphs = GlyphTable::readFor(entry, texture->frameCount);
    const Texture* entered = texture.get();
    if (auto replaced = putTexture(entry.name, std::move(texture))) releaseTexture(*replaced);
    if (glyphs)
        putGlyphs(entry.name, std::move(*glyphs));
    else
        glyphTables.erase(entry.name);
    return entered;
}

void VisualManager::texturesDropped() {
    dropStream(true);
    residency.forgetFailures();
    decoder.clear();
    wantedNames.clear();
    residencyDirty = true;
}
