#include "graphics/VisualManager.h"

#include <algorithm>

#include "core/Entity.h"
#include "core/Names.h"
#include "core/OwnedEntries.h"
#include "graphics/CameraC.h"
#include "graphics/FrameRules.h"
#include "graphics/GraphicsState.h"
#include "graphics/SpriteC.h"
#include "graphics/TelescopeAim.h"
#include "graphics/TelescopeHolder.h"
#include "graphics/ViewGeometry.h"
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
        texts.push_back(visual);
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
        Dispatch message = mailbox.take();
        if (message.functionName == GraphicsMessages::switchDebugDraw)
            debug.debugDraw = takeBool(message.arguments);
        else if (message.functionName == GraphicsMessages::toggleDebugDraw)
            debug.debugDraw = !debug.debugDraw;
    }
}

void VisualManager::orderVisuals() {
    const auto expired = [](const std::weak_ptr<SpriteC>& entry) { return entry.expired(); };
    const auto nearer = [](const std::weak_ptr<SpriteC>& a, const std::weak_ptr<SpriteC>& b) {
        auto left = a.lock(), right = b.lock();
        return (left ? left->position().z : 0.0f) < (right ? right->position().z : 0.0f);
    };
    visuals.remove_if(expired);
    pendingSprites.remove_if(expired);
    texts.remove_if([](const std::weak_ptr<VisualC>& entry) { return entry.expired(); });
    // Both sorts are stable and merge puts the draw list's entries before pending ones of equal depth,
    // so equal depth keeps the order of arrival.
    visuals.sort(nearer);
    if (!pendingSprites.empty()) {
        pendingSprites.sort(nearer);
        visuals.merge(pendingSprites, nearer);
    }
}

bool VisualManager::walkFrame(const TickData& inputs) {
    auto liveCamera = camera.lock();
    if (!liveCamera) return false;
    liveCamera->update();
    orderVisuals();
    takeTelescope(*liveCamera, inputs);
    beginQuads(ViewGeometry::cameraView(liveCamera->position()));
    for (auto it = visuals.begin(); it != visuals.end();) {
        auto sprite = it->lock();
        if (!sprite) {
            it = visuals.erase(it);
            continue;
        }
        ++it;
        if (!sprite->visible) continue;
        // Sprites are run here and nowhere else, sleeping or not, and only while visible.
        sprite->runActions();
        sprite->update();
        sprite->processMessages();
        sprite->mailbox.clear();
        drawSprite(*sprite, inputs);
    }
    return true;
}

void VisualManager::takeTelescope(const CameraC& liveCamera, const TickData& inputs) {
    telescope.reset();
    telescopeRaised = false;
    auto player = findPlayer(system);
    auto holder = player ? telescopeOf(*player) : nullptr;
    if (!holder) return;
    telescopeRaised = holder->telescopeOut;
    auto transform = player->getComponent<TransformC>(ComponentTypes::transform);
    if (!transform) return;
    const ViewGeometry view{screenWidth, screenHeight};
    telescope = telescopeValues(transform->position, liveCamera.position(), inputs.mousePos, view, *holder);
}

namespace {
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
        const Texture* primary = findTexture(shown->name);
        const Texture* secondary = findTexture(offered->name);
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
        draw.sprite = &sprite;
        draw.telescope = telescope ? &*telescope : nullptr;
        drawQuad(draw);
    }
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
    auto& slot = textures[name];
    std::swap(slot, texture);
    return texture;
}

std::vector<std::shared_ptr<SpriteC>> VisualManager::drawOrder() const {
    std::vector<std::shared_ptr<SpriteC>> order;
    for (const auto& entry : visuals)
        if (auto sprite = entry.lock()) order.push_back(sprite);
    return order;
}
