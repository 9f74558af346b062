/*
 * Feeds key and pointer events to the game, ticks it frame by frame and reads the outcome back
 * from the level's entities. The helpers that act for the player first call beforeStep, which may
 * insert an interruption, and then play their time through frames, the one place here that
 * advances the clock and ticks the game. Since an interruption or a change of level can replace
 * the entities, the queries look them up by name on each call. SetUp has to fill the registry and
 * the renderer before playLevel opens a level, and TearDown compares the data folder with the
 * listing SetUp took.
 */
#include "LevelPlay.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>

#include "support/ViewPixels.h"

#include "app/StartUp.h"
#include "core/Dispatch.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "core/TickData.h"
#include "graphics/AssetList.h"
#include "graphics/CameraC.h"
#include "graphics/SpriteC.h"
#include "graphics/Texture.h"
#include "graphics/TextureSource.h"
#include "levels/LevelFiles.h"
#include "physics/BoundingBox.h"
#include "physics/PhysicsC.h"
#include "scene/TransformC.h"
#include "states/SystemState.h"

namespace {
// The window the renderer's view fills, pixels.
constexpr float viewWidth = 1280.0f, viewHeight = 800.0f;
// The pointer has settled when the camera's drift moves the entity's pixel by less than this.
constexpr float settledPixels = 0.5f;
constexpr double telescopeSeconds = 3.0; // a raise, a put-away or an aim takes far less
constexpr double deliverySeconds = 0.1;  // a few frames, for a message to reach its system

// The shipped textures' records, read once per run: decoding every image again for each test would
// cost more than playing the level. Read with the data folder as the working directory.
const std::map<std::string, Texture>& shippedTextures() {
    static const std::map<std::string, Texture> records = [] {
        std::map<std::string, Texture> read;
        // An entry whose source cannot be read is left out without an error; SetUp fails only when
        // the whole map stays empty. When a name is listed twice, emplace keeps the first record.
        for (const AssetEntry& entry : AssetList::read())
            if (auto source = TextureSource::read(entry)) read.emplace(entry.name, *source->record());
        return read;
    }();
    return records;
}

// Every file under the folder with its size and last write time.
std::map<std::string, std::string> filesUnder(const std::filesystem::path& folder) {
    // With size and write time in the value, a rewrite that keeps a file's length still shows as a
    // difference. An added or deleted file shows as a key that only one of two listings has.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().string()] = std::to_string(entry.file_size()) + " bytes, written at " +
                                           std::to_string(entry.last_write_time().time_since_epoch().count());
    return files;
}

// Compares by content, so it does not matter where the names are stored. The empty name that
// shownTexture gives for a missing sprite matches none of the animation names unless one of them
// is empty.
bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* one) { return name == one; });
}
} // namespace

// The start-up sequence without the opening states: the registry, the pointer and prompt of
// "config.lvl" kept for the whole run, and the game's mailbox.
void LevelPlay::SetUp() {
    const std::filesystem::path data = dataFolder();
    ASSERT_TRUE(std::filesystem::is_directory(data)) << "no data folder at " << data;
    // Listed before the world is opened and the game started, so that a write made by either of
    // them counts as a change too.
    dataBefore = filesUnder(data);
    openWorldIn(data);
    input = std::make_unique<InputManager>();
    game->inputManager = input.get();
    // A failed ASSERT inside startGame only returns from startGame; the wrapper makes SetUp stop
    // as well.
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_FALSE(shippedTextures().empty()) << "no texture of " << AssetList::fileName << " could be read";
    // The renderer gets a copy of each record, which leaves the shared const map as it was read
    // for the next test.
    for (const auto& [name, record] : shippedTextures())
        renderer.putTexture(name, std::make_unique<Texture>(record));
}

void LevelPlay::TearDown() {
    // Closed before the comparison, so that a write made while closing is caught as well.
    closeWorld();
    EXPECT_EQ(filesUnder(dataFolder()), dataBefore) << "the play changed the data folder";
}

std::filesystem::path LevelPlay::dataFolder() const {
    return OMBRISLE_DATA;
}

void LevelPlay::startGame() {
    registerWorld(world(), systems());
    ASSERT_TRUE(world().loadLevel(LevelFiles::config));
    // The pause command that interrupt sends is addressed to this name.
    world().registerRoot(GameCommands::mailbox, &game->mailbox);
}

// Hands out pointers to members the fixture goes on owning. The input manager must already be
// made, or its place is null.
Systems LevelPlay::systems() {
    return Systems{&renderer, &sound, &components, input.get(), &physics};
}

void LevelPlay::playLevel(const std::string& levelFile) {
    game->openLevel(levelFile);
    // A failure here returns from playLevel only; the calling test runs on unless it checks for
    // fatal failures itself.
    ASSERT_EQ(topLevelFile(), levelFile);
    // Cleared after the opening and before the first frame, so played() counts what is asked for
    // from that frame on.
    sound.clear();
    frames(1);
}

void LevelPlay::frames(int count) {
    for (int i = 0; i < count; ++i) {
        PerformanceCounter::advance(frameSeconds);
        game->tick();
        if (afterTick) afterTick();
        ++ticksPlayed;
        // With a stride of 30 this falls on ticks 30, 60, 90 and so on, counted over the whole
        // test and not per level. The ticks an interruption plays count too; a multiple reached
        // inside one is passed over, because interrupt refuses to nest. Its result is dropped
        // here, and a failure stays in interruptionProblem.
        if (interruptions.stride > 0 && ticksPlayed % interruptions.stride == 0)
            interrupt(interruptions.kind, "at tick " + std::to_string(ticksPlayed));
    }
}

::testing::AssertionResult LevelPlay::interrupt(Interruption kind, const std::string& where) {
    if (kind == Interruption::none || interrupting || game->thisTick.topStateKind != StateKind::level)
        return ::testing::AssertionSuccess();
    // Set for the whole round trip, because the frames played below come back into this method
    // when a stride is set.
    interrupting = true;
    const std::string level = topLevelFile();
    const std::string what = std::string(kind == Interruption::pause ? "a pause" : "F2") + " in " + level +
                             (where.empty() ? "" : " " + where);
    const auto sendPause = [] {
        Dispatch pause(GameCommands::pause, "test");
        pause.addTarget(GameCommands::mailbox);
        pause.send();
    };
    // A level left just before the pause (its way out already on the move) is replaced by the next one,
    // which takes the pause's place: that one is played on.
    const auto covered = [this] { return game->thisTick.topStateKind != StateKind::level; };
    const auto back = [&] { return game->thisTick.topStateKind == StateKind::level && !topLevelFile().empty(); };
    bool came = false;
    if (kind == Interruption::pause) {
        sendPause();
        // The command takes effect in a later tick, not in send, so up to 0.1 s, which is 6
        // frames, are played until the level is covered.
        came = until(covered, deliverySeconds);
        frames(3);
        // Sent only while something covers the level. If the pause never came, or the next level
        // took its place, this command would open a pause instead of ending one.
        if (covered()) sendPause();
        came = came && until(back, deliverySeconds);
    } else {
        game->toggleEditing();
        // Checked with no frame in between: the editor is expected on top as soon as toggleEditing
        // returns.
        came = covered();
        frames(3);
        game->toggleEditing();
        came = came && back();
    }
    // One frame of the level that came back, played while interrupting is still set so that the
    // stride cannot strike in it.
    frames(1);
    interrupting = false;
    ++interruptionsMade;
    lastInterruption = what;
    if (came) return ::testing::AssertionSuccess();
    // The first problem is kept, and later failures report that same text again.
    if (interruptionProblem.empty())
        interruptionProblem = "after " + what + " the level did not come back: " +
                              (topLevelFile().empty() ? "no screen" : topLevelFile()) + " is up";
    return ::testing::AssertionFailure() << interruptionProblem;
}

void LevelPlay::beforeStep(const char* step) {
    // The result is not passed on: the step goes ahead even when the level did not come back, and
    // interruptionProblem holds the reason.
    if (interruptions.atSteps) interrupt(interruptions.kind, std::string("before ") + step);
}

void LevelPlay::holdKey(int code, double seconds) {
    beforeStep("holding a key");
    game->onKeyDown(code);
    // Rounded and not cut off, so that a quotient a hair below a whole number still gives all its
    // frames: 0.5 s is 30.
    frames(static_cast<int>(std::lround(seconds / frameSeconds)));
    // No frame follows the release here, so the game first ticks with the key up in the next frame
    // the caller plays.
    game->onKeyUp(code);
}

void LevelPlay::press(int code) {
    beforeStep("pressing a key");
    game->onKeyDown(code);
    frames(1);
    game->onKeyUp(code);
}

::testing::AssertionResult LevelPlay::walkTo(float x) {
    beforeStep(("walking to x " + std::to_string(x)).c_str());
    return walk(x, &Point::x, PlayerKeys::right, PlayerKeys::left);
}

::testing::AssertionResult LevelPlay::walkToZ(float z) {
    beforeStep(("walking to z " + std::to_string(z)).c_str());
    return walk(z, &Point::z, PlayerKeys::forward, PlayerKeys::back);
}

::testing::AssertionResult LevelPlay::walk(float target, float Point::*axis, int increasingKey,
                                           int decreasingKey) {
    if (!player()) return ::testing::AssertionFailure() << "there is no player to walk";
    // The pointer to member lets one body serve both axes: it reads x for walkTo and z for
    // walkToZ.
    const float start = playerPosition().*axis;
    const bool increasing = target > start;
    // Asks for passing the target, not for meeting it, since a frame's step can jump over the
    // exact value. With the target equal to the start, increasing is false and this holds at once,
    // so no frame is played.
    const auto passed = [&] {
        const float at = playerPosition().*axis;
        return increasing ? at >= target : at <= target;
    };
    const double freeWalk = std::abs(target - start) / PlayerC::walkSpeed;
    // A walk of 2 s without hindrance gets 2 * 2 + 1 = 5 s, about 300 frames.
    const int limit = static_cast<int>((2.0 * freeWalk + 1.0) / frameSeconds);
    const int key = increasing ? increasingKey : decreasingKey;
    game->onKeyDown(key);
    // player() is asked before passed() because the walk can lead out of the level, and
    // playerPosition records a test failure when there is no player.
    for (int frame = 0; frame < limit && player() && !passed(); ++frame)
        frames(1);
    game->onKeyUp(key);
    if (player() && passed()) return ::testing::AssertionSuccess();
    if (!player()) return ::testing::AssertionFailure() << "the player left the level on the way";
    return ::testing::AssertionFailure() << "the player was stopped at " << playerPosition().*axis
                                         << " on the way from " << start << " to " << target;
}

bool LevelPlay::until(const std::function<bool()>& condition, double maxSeconds) {
    const int limit = static_cast<int>(std::lround(maxSeconds / frameSeconds));
    for (int frame = 0; frame < limit; ++frame) {
        if (condition()) return true;
        frames(1);
    }
    // Tested once more after the last frame, so that what this frame brought about counts. With
    // maxSeconds 0 this is the only test.
    return condition();
}

bool LevelPlay::aiming() {
    // The flag and the picture must agree: a player whose flag is set but who is shown in another
    // texture is not aiming yet.
    return player() && player()->telescopeOut &&
           isOneOf(shownTexture(WellKnown::player), {PlayerAnimations::aimRight, PlayerAnimations::aimLeft});
}

::testing::AssertionResult LevelPlay::raiseTelescope() {
    beforeStep("raising the telescope");
    if (!hasTelescope()) return ::testing::AssertionFailure() << "the player has no telescope";
    // lowerTelescope makes the same click, so this has to be called with the telescope put away.
    game->onRightDown();
    frames(1);
    game->onRightUp();
    if (until([this] { return aiming(); }, telescopeSeconds)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the telescope did not come up; the player shows " << shownTexture(WellKnown::player);
}

::testing::AssertionResult LevelPlay::lowerTelescope() {
    beforeStep("lowering the telescope");
    if (!aiming()) return ::testing::AssertionFailure() << "the telescope is not raised";
    game->onRightDown();
    frames(1);
    game->onRightUp();
    const auto lowered = [this] {
        return player() && !player()->telescopeOut &&
               isOneOf(shownTexture(WellKnown::player),
                       {PlayerAnimations::idleRight, PlayerAnimations::idleLeft});
    };
    if (until(lowered, telescopeSeconds)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the telescope was not put away; the player shows " << shownTexture(WellKnown::player);
}

// The body is looked up again every frame: an interruption replaces the level's entities.
::testing::AssertionResult LevelPlay::aimAt(const std::string& entityName) {
    beforeStep(("aiming at " + entityName).c_str());
    const auto bodyOf = [&] {
        auto target = entity(entityName);
        return target ? target->getComponent<PhysicsC>(ComponentTypes::physics) : nullptr;
    };
    if (!bodyOf()) return ::testing::AssertionFailure() << "no body to aim at: " << entityName;
    // Read once, before the loop; from then on only the camera is followed, so the target has to
    // stand still.
    const Point centre = centreOf(entityName);
    // Lies so far outside the view that the first pixel in view is at least 1280 away in x and
    // cannot pass as settled.
    Point last(-viewWidth, -viewHeight);
    const int limit = static_cast<int>(telescopeSeconds / frameSeconds);
    for (int frame = 0; frame < limit; ++frame) {
        auto camera = renderer.liveCamera();
        if (!camera) return ::testing::AssertionFailure() << "the level has no camera";
        // Something beyond the view's edge is brought in as a player brings it: the pointer at the edge
        // on its side leans the view toward it.
        const Point pixel = pixelOver(centre, camera->position());
        const bool inView = pixel.x >= 0 && pixel.x < viewWidth && pixel.y >= 0 && pixel.y < viewHeight;
        // The clamp keeps the pointer within 0 to 1279 and 0 to 799. A centre at pixel x 1500 puts
        // it at 1279, and the loop goes on because inView is false.
        game->onMotion(std::clamp(pixel.x, 0.0f, viewWidth - 1), std::clamp(pixel.y, 0.0f, viewHeight - 1));
        frames(1);
        // Compares the pixel with that of the frame before: 640.0 then 640.3 is still, 640.0 then
        // 640.8 is not. The touch below is read after the tick that took in the new pointer
        // position.
        const bool still = inView && std::abs(pixel.x - last.x) < settledPixels &&
                           std::abs(pixel.y - last.y) < settledPixels;
        auto body = bodyOf();
        if (still && body && body->isTouching(WellKnown::mouse)) return ::testing::AssertionSuccess();
        last = pixel;
    }
    return ::testing::AssertionFailure() << "the pointer did not settle on " << entityName
                                         << (last.y < 0 || last.y >= viewHeight || last.x < 0 || last.x >= viewWidth
                                                 ? ", which stays outside the view"
                                                 : "")
                                         << " (last at pixel (" << last.x << ", " << last.y << "))";
}

void LevelPlay::clickThroughTelescope() {
    beforeStep("clicking");
    // Read after beforeStep, whose interruption plays frames of its own; press and release then
    // use the same point.
    const Point at = game->thisTick.mousePos;
    game->onLeftDown(at.x, at.y);
    frames(1);
    game->onLeftUp(at.x, at.y);
}

std::shared_ptr<Entity> LevelPlay::entity(const std::string& name) {
    return world().findEntity(name);
}

Point LevelPlay::centreOf(const std::string& entityName) {
    auto found = entity(entityName);
    auto transform = found ? found->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    if (!transform) {
        // Marks the test as failed without leaving it, since a function that returns a value
        // cannot use ASSERT; the caller goes on with a default Point.
        ADD_FAILURE() << "no place for " << entityName;
        return {};
    }
    Point centre = transform->position;
    auto body = found->getComponent<PhysicsC>(ComponentTypes::physics);
    if (!body) return centre;
    // Models of other shapes are skipped and the first box decides. Its position is an offset from
    // the entity: an entity at x 2 with a box at 0.5 gives 2.5.
    for (const auto& model : body->models)
        if (const auto* box = dynamic_cast<const BoundingBox*>(model.get()))
            return Point(centre.x + box->position.x, centre.y + box->position.y, centre.z + box->position.z);
    return centre;
}

Point LevelPlay::playerPosition() {
    auto found = entity(WellKnown::player);
    auto transform = found ? found->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    if (!transform) {
        ADD_FAILURE() << "the level has no player";
        return {};
    }
    return transform->position;
}

// Null without a player; keysCarried and hasTelescope turn that into 0 and false, which look the
// same as empty hands.
std::shared_ptr<PlayerC> LevelPlay::player() {
    auto found = entity(WellKnown::player);
    return found ? found->getComponent<PlayerC>(ComponentTypes::player) : nullptr;
}

int LevelPlay::keysCarried() {
    auto carrier = player();
    return carrier ? carrier->keys : 0;
}

bool LevelPlay::hasTelescope() {
    auto carrier = player();
    return carrier && carrier->hasTelescope;
}

std::string LevelPlay::shownTexture(const std::string& entityName) {
    auto found = entity(entityName);
    auto sprite = found ? found->getComponent<SpriteC>(ComponentTypes::sprite) : nullptr;
    // front() on an empty list is undefined, hence the test before it. A missing entity, sprite,
    // quad or primary texture all end in the empty name.
    const TextureData* shown = sprite && !sprite->quads.empty() ? sprite->quads.front().primary() : nullptr;
    return shown ? shown->name : std::string();
}

std::string LevelPlay::topLevelFile() const {
    return game->topState() ? game->topState()->levelFile : std::string();
}

bool LevelPlay::played(const std::string& file) const {
    return std::find(sound.played.begin(), sound.played.end(), file) != sound.played.end();
}

bool LevelPlay::hears(const std::string& file) {
    // A sound already recorded returns at once; otherwise up to 6 frames are played.
    return until([&] { return played(file); }, deliverySeconds);
}
