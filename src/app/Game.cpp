/*
 * Drives the game tick by tick over a stack of states and keeps the input, time and stack data
 * published in thisTick. Device events gather in thisTick between ticks; a tick then updates the
 * top state, steps the world, clears the one-tick input and carries out the commands waiting in
 * the mailbox. Pushing or popping a state also loads or unloads its level file in the entity
 * registry, so the stack and the registry change together. Level editing is built on the same
 * stack: an editor state lies over the level it edits, while editHistory lives outside the stack
 * and is begun and ended separately. Code that would drop unsaved edits therefore goes through
 * mayLeaveEdits first and drops the history afterwards.
 */
#include "app/Game.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/InputRecord.h"
#include "app/LevelFolders.h"
#include "core/Dispatch.h"
#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/PerformanceCounter.h"
#include "core/SystemManager.h"
#include "input/InputManager.h"
#include "input/InputState.h"
#include "levels/Level.h"
#include "levels/LevelChain.h"
#include "levels/LevelFiles.h"
#include "levels/StoryLevels.h"
#include "scene/TransformC.h"
#include "states/EditState.h"
#include "states/MenuState.h"
#include "states/PauseState.h"
#include "states/SystemState.h"

namespace {
// How far a copy is put to the right of what it copies, in world units: beside it, not on top of it.
constexpr float duplicateOffsetX = 0.5f;

// base + "2", base + "3", ...: the first that names no entity.
std::string uniqueEntityName(const SystemManager& system, const std::string& base) {
    // Counting starts at 2 because the base itself counts as the first. With "crate2" taken and
    // "crate3" free, base "crate" gives "crate3"; gaps are filled, since the search starts over on
    // each call.
    for (unsigned n = 2;; ++n) {
        std::string name = base + std::to_string(n);
        if (!system.findEntity(name)) return name;
    }
}

// Keeps copies of copies from growing their names: "crate12" has its last non-digit at index 4, so
// substr(0, 5) gives "crate". A name of digits alone, such as "42", is returned whole, as cutting
// it would leave an empty base.
std::string withoutTrailingDigits(const std::string& name) {
    const auto end = name.find_last_not_of("0123456789");
    return end == std::string::npos ? name : name.substr(0, end + 1);
}

// Accepts null, so the result of a lookup can be passed straight in; callers must still test what
// comes back.
std::shared_ptr<TransformC> transformOf(const std::shared_ptr<Entity>& entity) {
    return entity ? entity->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
}
} // namespace

// The globals receive pointers to this object and its members, so they hold only as long as the
// object stays where it is. resetWorld comes early because it creates the registry that the other
// methods use without a null check.
Game::Game() {
    tickClock.start();
    resetWorld();
    levelsByFile = storyLevels();
    globals().game = this;
    globals().tick = &thisTick;
    globals().editCommitted = [this] { editHistory.record(); };
}

// The pointers are withdrawn only where they still point at this game, so one that has since been
// replaced by another game's is left alone.
Game::~Game() {
    globals().editCommitted = nullptr;
    if (globals().game == this) globals().game = nullptr;
    if (globals().tick == &thisTick) globals().tick = nullptr;
    if (globals().system == system.get()) globals().system = nullptr;
    // States may hold entities' snapshots only; the registry goes after them.
    stateStack.clear();
}

// Assigning the new registry destroys the old one. Call this while the stack is empty: pushState
// hands each state a raw pointer to the registry, which is not renewed here.
void Game::resetWorld() {
    system = std::make_unique<SystemManager>();
    globals().system = system.get();
}

void Game::pushState(std::shared_ptr<SystemState> state) {
    // The size check comes before anything is touched, so a refused state leaves the stack, the
    // registry and the state on top as they were, with the refusal text still set for notice().
    if (!state || refusesLevel(*state)) return;
    refusal.clear();
    if (state->levelFile == bottomRefused) bottomRefusal.clear();
    if (!stateStack.empty()) stateStack.back()->covered();
    state->system = system.get();
    // The raw pointer is taken before the shared one is moved into the stack; state is null from
    // the next line on.
    SystemState* pushed = state.get();
    stateStack.push_back(std::move(state));
    publishStackLevels();
    system->loadLevel(pushed->filePath(), pushed->levelFile);
    // Copied into the state because the registry goes on to load other files, while notice() must
    // still find this one's problem when the state is on top again.
    pushed->loadProblem = system->loadProblem();
    // A story level of the data folder is where Continue takes the player later.
    if (pushed->kind == StateKind::level && pushed->sourcePath.empty() && Chain::linkOf(pushed->levelFile))
        globals().lastStoryLevel = pushed->levelFile;
    // Set before enter(), so that code run from there already sees the new kind on top.
    thisTick.topStateKind = pushed->kind;
    pushed->enter();
    thisTick.stateChanged = true;
}

// The order matters: exit() runs while the state is still on the stack and its level still loaded,
// then the level's entities go, and only then is the state released. The reference top must not be
// used after pop_back. The state below is told last, when the published stack and kind already
// describe it.
void Game::popState() {
    if (stateStack.empty()) return;
    thisTick.stateChanged = true;
    refusal.clear();
    SystemState& top = *stateStack.back();
    top.exit();
    if (!top.levelFile.empty()) system->unloadLevel(top.levelFile);
    stateStack.pop_back();
    publishStackLevels();
    if (stateStack.empty()) {
        // With no state left the kind must not keep its old value, or later tests for a level or
        // an editor on top would still succeed.
        thisTick.topStateKind = StateKind::wait;
        return;
    }
    thisTick.topStateKind = stateStack.back()->kind;
    stateStack.back()->uncovered();
}

// Rebuilt from bottom to top after each push and pop; states without a level file leave no entry.
void Game::publishStackLevels() {
    thisTick.stackLevels.clear();
    for (const auto& state : stateStack)
        if (!state->levelFile.empty()) thisTick.stackLevels.push_back(state->levelFile);
}

// A state may push or pop from its own update; the tick carries on with whatever is on top then.
void Game::updateStates() {
    if (stateStack.empty()) return;
    // At most one finished state is popped per call, and the state it uncovers is updated in the
    // same tick. The stack is tested again because that pop may have emptied it.
    if (stateStack.back()->finished) popState();
    if (!stateStack.empty()) stateStack.back()->update();
}

// The factory is chosen by the bare file name, so callers must strip folders first. A name that is
// not registered gives a plain Level without a script.
std::unique_ptr<Level> Game::makeLevel(const std::string& fileName) const {
    auto scripted = levelsByFile.find(fileName);
    if (scripted != levelsByFile.end()) return scripted->second(fileName);
    return std::make_unique<Level>(fileName);
}

bool Game::refusesLevel(const SystemState& state) {
    if (state.levelFile.empty()) return false;
    const std::optional<unsigned> count = SystemManager::declaredEntities(state.filePath());
    // A file whose count can't be told passes here and is left to the loader. Exactly
    // maxLevelEntities is still allowed; one more is refused.
    if (!count || *count <= SystemManager::maxLevelEntities) return false;
    refusal = state.filePath() + ": " + std::to_string(*count) + " entities, more than the " +
              std::to_string(SystemManager::maxLevelEntities) + " a level may have; it is not opened";
    std::cerr << refusal << std::endl;
    // Kept apart from refusal, which the next successful push or any pop clears. The file name is
    // remembered so that pushState can withdraw the message once that same file passes the check.
    if (stateStack.empty()) {
        bottomRefusal = refusal;
        bottomRefused = state.levelFile;
    }
    return true;
}

std::string Game::notice() const {
    if (!refusal.empty()) return refusal;
    if (stateStack.empty()) return bottomRefusal;
    const SystemState* shown = thisTick.topStateKind == StateKind::edit ? currentLevel() : topState();
    if (shown != nullptr && !shown->loadProblem.empty()) return shown->loadProblem;
    return configProblem;
}

// Searches from the top down, so the level is found beneath an editor, a pause or a menu. It is
// null when only other kinds of state are on the stack.
SystemState* Game::currentLevel() const {
    for (auto it = stateStack.rbegin(); it != stateStack.rend(); ++it)
        if ((*it)->kind == StateKind::level) return it->get();
    return nullptr;
}

void Game::openLevel(const std::string& path) {
    if (mayLeaveEdits()) replaceLevel(path);
}

// Levels of the story are registered by file name, whichever folder (and separators) the path names: a
// level maker's copy of one keeps its script. A file outside the data folder is read from its own path.
void Game::replaceLevel(const std::string& path) {
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // the name. For "a/b.ntt" the separator is at 1 and substr(2) gives "b.ntt".
    const std::string name = path.substr(path.find_last_of("\\/") + 1);
    // Read before the pops below, which change topStateKind; it decides at the end whether the
    // editor is opened again.
    const int previousKind = thisTick.topStateKind;
    auto level = makeLevel(name);
    std::error_code error;
    if (!LevelFolders::inDataFolder(path))
        level->sourcePath = std::filesystem::absolute(path, error).string();
    // pushState makes the same check, but only after the old level would have been popped.
    // Checking here keeps the present level when the new one is refused.
    if (refusesLevel(*level)) return;
    // Pops whatever lies over the level, and the level itself after the loop. What is below the
    // level stays; when the stack holds no level at all, it is emptied.
    while (!stateStack.empty() && stateStack.back()->kind != StateKind::level)
        popState();
    if (!stateStack.empty()) popState();
    Level* opened = level.get();
    pushState(std::move(level));
    dropEditHistory();
    if (previousKind == StateKind::edit) {
        pushState(std::make_unique<EditState>(opened));
        editHistory.begin(*system, opened->levelFile);
    }
}

void Game::dropEditHistory() {
    editHistory.end();
    editHistory.forget();
}

// Discarding on F2 opens the level again from its file rather than playing on with edits that are
// saved nowhere: those would otherwise be asked about again, or lost, whenever the level is left.
void Game::toggleEditing() {
    if (thisTick.topStateKind == StateKind::edit) {
        if (!mayLeaveEdits()) return;
        // Asked after mayLeaveEdits has returned true: a successful save has marked the history as
        // saved by then, so edits still unsaved here mean that the answer was to discard them.
        const bool discarded = unsavedEdits();
        SystemState* level = currentLevel();
        // Worked out before the stack changes. A level saved to another path in the meantime is
        // opened again from that path, not from the file it was first read from.
        const std::string reopen =
            level && level->filePath() == savedLevel ? savedPath : (level ? level->filePath() : "");
        popState();
        dropEditHistory();
        // Calls replaceLevel and not openLevel, since the question has been answered. The editor
        // is already popped, so the level comes back in play and not in editing.
        if (discarded && !reopen.empty()) replaceLevel(reopen);
    } else if (thisTick.topStateKind == StateKind::level) {
        SystemState* level = topState();
        pushState(std::make_unique<EditState>(level));
        editHistory.begin(*system, level->levelFile);
    }
}

// Both tests are needed: the history stays active while a pause menu covers the editor, and
// editing commands must do nothing then.
bool Game::editing() const {
    return thisTick.topStateKind == StateKind::edit && editHistory.active();
}

bool Game::undoEdit() {
    return editing() && editHistory.undo();
}

bool Game::redoEdit() {
    return editing() && editHistory.redo();
}

std::shared_ptr<Entity> Game::newEntity(const std::string& templateName) {
    if (!editing() || !system->findTemplate(templateName)) return nullptr;
    auto made =
        system->spawnEntity(templateName, uniqueEntityName(*system, templateName), editHistory.level());
    auto view = transformOf(system->findEntity(WellKnown::camera));
    if (auto placed = transformOf(made); placed && view) {
        // Starting from a copy of the whole position keeps the template's z; only x and y come
        // from the camera. Without a camera the entity stays where its template puts it.
        Point at = placed->position;
        at.x = view->position.x;
        at.y = view->position.y;
        placed->setPosition(at);
    }
    selectMade(made);
    return made;
}

std::shared_ptr<Entity> Game::duplicateSelected() {
    if (!editing()) return nullptr;
    auto source = inputState().selectedEntity.lock();
    // The selection is a weak pointer, so the entity may be gone, or still be held by someone
    // although it is no longer alive. Neither can be copied.
    if (!source || !source->isAlive()) return nullptr;
    // Copying "crate2" searches from the base "crate", so the copy becomes "crate3" if that is the
    // first free name, and not "crate22".
    auto made = system->copyEntity(*source, uniqueEntityName(*system, withoutTrailingDigits(source->name)),
                                   editHistory.level());
    if (!made) return nullptr;
    if (auto placed = transformOf(made)) {
        Point at = placed->position;
        at.x += duplicateOffsetX;
        placed->setPosition(at);
    }
    selectMade(made);
    return made;
}

// Call this only once the new entity has its final position: the record at the end makes creation
// and placement a single undo step.
void Game::selectMade(const std::shared_ptr<Entity>& made) {
    if (auto* input = dynamic_cast<InputManager*>(system->findSystem(SystemNames::inputManager)))
        input->selectEntity(made->name);
    editHistory.record();
}

std::string Game::proposedSavePath() const {
    namespace fs = std::filesystem;
    const SystemState* level = currentLevel();
    // savedPath counts only for the level it was saved from; after another level is opened, its
    // filePath no longer matches and the next rules apply.
    if (level && !savedPath.empty() && level->filePath() == savedLevel) return savedPath;
    if (level && !level->sourcePath.empty()) return level->sourcePath;
    std::error_code error;
    const fs::path user = LevelFolders::userFolder();
    const fs::path name = level ? fs::path(level->levelFile).filename() : fs::path(LevelFolders::untitled);
    return (user.empty() ? fs::absolute(name, error) : user / name).string();
}

// Leaving and entering the editor again ends the selection and may move the camera; both are put back.
bool Game::saveLevel(const std::string& path) {
    // The editor is left for the writing and entered again afterwards, also when the writing
    // failed, so these values must be taken first. The selection is kept as a name and looked up
    // again later. editHistory is deliberately not ended here, which keeps undo working across a
    // save.
    const bool editing = thisTick.topStateKind == StateKind::edit;
    auto* input = dynamic_cast<InputManager*>(system->findSystem(SystemNames::inputManager));
    std::string selected;
    if (auto entity = inputState().selectedEntity.lock(); entity && input) selected = entity->name;
    std::optional<Point> view;
    if (auto camera = system->findEntity(WellKnown::camera))
        if (auto transform = camera->getComponent<TransformC>(ComponentTypes::transform))
            view = transform->position;

    if (editing) popState();
    const bool saved = system->saveLevel(path);
    // The editor is put back only if leaving it did uncover a level, because EditState is built on
    // the state now on top.
    if (editing && thisTick.topStateKind == StateKind::level) {
        pushState(std::make_unique<EditState>(topState()));
        if (auto camera = system->findEntity(WellKnown::camera))
            if (auto transform = camera->getComponent<TransformC>(ComponentTypes::transform);
                transform && view)
                transform->setPosition(*view);
        if (input && !selected.empty()) input->selectEntity(selected);
    }
    if (!saved) return false;
    // Reached only on success: after a failed save the edits still count as unsaved and the
    // earlier proposal stands.
    editHistory.markSaved();
    if (const SystemState* level = currentLevel()) {
        savedLevel = level->filePath();
        savedPath = path;
    }
    return true;
}

bool Game::saveCommand() {
    const std::string proposed = proposedSavePath();
    const std::filesystem::path user = LevelFolders::userFolder();
    // The user's folder is created only when the proposal lies directly in it, and before the
    // chooser is called, so that it can already start there.
    if (!user.empty() && std::filesystem::path(proposed).parent_path() == user) LevelFolders::ensure(user);
    const std::string path = chooseSavePath ? chooseSavePath(proposed) : proposed;
    // An empty path means the choice was cancelled. It returns false like a failure, so
    // mayLeaveEdits stays with the edits, but no error is reported.
    if (path.empty()) return false;
    const bool saved = saveLevel(path);
    if (!saved && onSaveFailed) onSaveFailed(path);
    return saved;
}

std::string Game::openFolder() const {
    const std::filesystem::path user = LevelFolders::userFolder();
    std::error_code error;
    if (!user.empty() && LevelFolders::holdsLevels(user)) return user.string();
    // The error_code form gives an empty path on failure instead of throwing.
    return std::filesystem::current_path(error).string();
}

std::string Game::windowTitle() const {
    static constexpr const char* title = "Ombrisle";
    if (!unsavedEdits()) return title;
    return std::string(title) + " - " + std::filesystem::path(proposedSavePath()).filename().string() + " *";
}

// A menu over the editor (the pause) is closed first: the question is then about the level shown, and
// Save writes the level's entities as edited rather than the menu's.
bool Game::mayLeaveEdits() {
    if (!unsavedEdits()) return true;
    const bool editorBelow = std::any_of(stateStack.begin(), stateStack.end(),
                                         [](const auto& state) { return state->kind == StateKind::edit; });
    // Each pop reveals the next state until the editor is on top. Without an editor on the stack
    // the loop must not run, as it would find nothing to stop at.
    while (editorBelow && thisTick.topStateKind != StateKind::edit)
        popState();
    const std::string name = std::filesystem::path(proposedSavePath()).filename().string();
    switch (askUnsaved ? askUnsaved(name) : UnsavedChoice::discard) {
    case UnsavedChoice::save:
        // The result is passed on, so a cancelled or failed save keeps the player where the edits
        // are.
        return saveCommand();
    case UnsavedChoice::discard:
        return true;
    case UnsavedChoice::cancel:
        break;
    }
    return false;
}

void Game::tick() {
    runTick(std::nullopt, true);
}

void Game::tick(double frameSeconds, bool drawn) {
    runTick(frameSeconds, drawn);
}

// The order of a tick: states, frame time, world step, per-tick input flags, "game" commands. The frame
// time is taken after the states' update, which may load a level.
void Game::runTick(std::optional<double> fixedSeconds, bool drawn) {
    // A recording in play gives this tick's input and time as they were.
    if (replayer != nullptr && replayer->playing()) {
        const std::string top = topState() != nullptr ? topState()->levelFile : std::string();
        // replayedLevel starts without a value, which differs even from "", so the first replayed
        // tick always reports its level.
        if (top != replayedLevel) {
            replayedLevel = top;
            if (onReplayLevel) onReplayLevel(top, replayer->played());
        }
        // The recorded step and drawn flag replace the caller's. When no recorded tick is left,
        // this tick runs on with the values it was called with.
        if (std::optional<RecordedTick> played = replayer->nextTick(*this)) {
            fixedSeconds = played->step;
            drawn = played->drawn;
        } else if (onReplayEnd) {
            onReplayEnd();
        }
    } else if (recorder != nullptr) {
        recorder->tickBegins(PerformanceCounter::count(), fixedSeconds, drawn);
    }
    updateStates();
    thisTick.notice = notice();
    // Restarted even when a fixed step is given, so a later measured tick does not count the time
    // of the fixed ones.
    const double measured = tickClock.restart();
    thisTick.frameSeconds = fixedSeconds.value_or(measured);
    thisTick.frameDrawn = drawn;
    system->step();
    // Cleared only after the states and the world have seen the flags. Input arriving from here on
    // stays for the next tick.
    clearTickInput();
    processMessages();
}

void Game::processMessages() {
    // A command may post further commands; the loop carries those out in the same tick. Each
    // message is taken out before it runs, so it is not met twice.
    while (!mailbox.empty()) {
        Dispatch message = mailbox.take();
        carryOut(message);
    }
}

// Commands that are not in this table are taken and ignored ("setMousePosition" among them).
void Game::carryOut(Dispatch& command) {
    namespace Commands = GameCommands;
    const std::string& function = command.functionName;
    if (function == Commands::pushState) {
        pushState(takeState(command.arguments));
    } else if (function == Commands::popState) {
        popState();
        // Pausing pushes two states, the pause and its menu, so resuming takes two pops: from
        // level, pause, menu back to level.
        if (thisTick.topStateKind == StateKind::pause) popState();
    } else if (function == Commands::returnToMain) {
        if (!mayLeaveEdits()) return;
        dropEditHistory();
        // Stops at the topmost state showing the main menu file and keeps it; the edits were dealt
        // with above, so the pops lose nothing the player was not asked about.
        while (!stateStack.empty() && stateStack.back()->levelFile != LevelFiles::mainMenu)
            popState();
        // A level opened in place of the main menu (Open from the menu itself) leaves none to return to:
        // the menu is opened afresh rather than leaving an empty screen.
        if (stateStack.empty())
            pushState(std::make_unique<MenuState>(LevelFiles::mainMenu, LevelFiles::mainMenuContinue));
    } else if (function == Commands::pause) {
        if (thisTick.topStateKind == StateKind::level || thisTick.topStateKind == StateKind::edit) {
            // The pause state goes below its menu. The commands that close the menu rely on this
            // order when they look for a pause beneath it.
            pushState(std::make_unique<PauseState>());
            pushState(std::make_unique<MenuState>(LevelFiles::pauseMenu));
        } else if (stateStack.empty()) {
            // No screen at all (a main menu refused for its size): nothing to go back to but the desktop.
            exitCommand();
        } else if (stateStack.back()->levelFile == LevelFiles::mainMenu) {
            escapeMainMenu();
        } else {
            popState();
            if (thisTick.topStateKind == StateKind::pause) popState();
        }
    } else if (function == Commands::quit) {
        exitCommand();
    } else if (function == Commands::newGame) {
        pushState(makeLevel(LevelFiles::intro));
    } else if (function == Commands::continueGame) {
        // Only a level of the story: whatever else the progress file names is not opened.
        if (const ChainLink* link = Chain::linkOf(globals().lastStoryLevel)) pushState(makeLevel(link->file));
    } else if (function == Commands::openMenu) {
        pushState(std::make_unique<MenuState>(takeString(command.arguments)));
    } else if (function == Commands::windowSize) {
        // Taken in a statement of its own because C++ does not fix the order in which function
        // arguments are evaluated; two takes in one call could swap width and height.
        const float width = takeFloat(command.arguments);
        setWindowedSize(static_cast<int>(width), static_cast<int>(takeFloat(command.arguments)));
    } else if (function == Commands::toggleFullScreen) {
        toggleFullScreen();
    } else if (function == Commands::openLevel) {
        openLevel(takeString(command.arguments));
    }
}

void Game::escapeMainMenu() {
    if (!stateStack.back()->loadProblem.empty() || !configProblem.empty()) exitCommand();
}

void Game::exitCommand() {
    if (!mayLeaveEdits()) return;
    // Cleared before the hook is called, so that whatever the hook runs already finds the game
    // stopping.
    running = false;
    if (onQuit) onQuit();
}

void Game::setWindowedSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    // The flag changes before the hook, which may be absent: the setting then still holds without
    // a window.
    globals().fullScreen = false;
    if (onWindowSize) onWindowSize(width, height);
}

void Game::toggleFullScreen() {
    globals().fullScreen = !globals().fullScreen;
    if (!globals().fullScreen) {
        if (onWindowSize) onWindowSize(windowedWidth, windowedHeight);
    } else if (onFullScreen) {
        onFullScreen();
    }
}

void Game::onKeyDown(int keyCode) {
    take({DeviceInput::keyDown, keyCode});
}
void Game::onKeyUp(int keyCode) {
    take({DeviceInput::keyUp, keyCode});
}
void Game::onLeftDown(float x, float y) {
    take({DeviceInput::leftDown, 0, x, y});
}
void Game::onLeftUp(float x, float y) {
    take({DeviceInput::leftUp, 0, x, y});
}
void Game::onRightDown() {
    take({DeviceInput::rightDown});
}
void Game::onRightUp() {
    take({DeviceInput::rightUp});
}
void Game::onMiddleDown() {
    take({DeviceInput::middleDown});
}
void Game::onMiddleUp() {
    take({DeviceInput::middleUp});
}
void Game::onMotion(float x, float y) {
    take({DeviceInput::motion, 0, x, y});
}
void Game::onWheel(float notches) {
    // The wheel has no position; its notches travel in the event's x field, where applyInput reads
    // them.
    take({DeviceInput::wheel, 0, notches});
}
void Game::onPointerAt(float x, float y) {
    take({DeviceInput::pointerAt, 0, x, y});
}

// While a recording plays, it is the only input: the devices' is dropped.
void Game::take(const DeviceInput& event) {
    // The replayer's own events go straight to applyInput, so this test does not stop them.
    if (replayer != nullptr && replayer->playing()) return;
    applyInput(event);
}

void Game::applyInput(const DeviceInput& event) {
    if (recorder != nullptr) recorder->event(event);
    const float x = event.x, y = event.y;
    switch (event.kind) {
    case DeviceInput::keyDown:
        // keysDown lasts until the key is released, keysTriggered until the tick ends. A key
        // pressed and released between two ticks is therefore still seen as triggered, although it
        // is no longer down.
        thisTick.keysDown[event.key] = true;
        thisTick.keysTriggered[event.key] = true;
        break;
    case DeviceInput::keyUp:
        thisTick.keysDown[event.key] = false;
        break;
    case DeviceInput::leftDown:
        // Moves the pointer first, so the press position and mousePos agree within the tick.
        pointerAt(x, y);
        thisTick.leftPressPos.x = x;
        thisTick.leftPressPos.y = y;
        thisTick.leftDown = true;
        thisTick.leftPressed = true;
        break;
    case DeviceInput::leftUp:
        pointerAt(x, y);
        thisTick.leftReleasePos.x = x;
        thisTick.leftReleasePos.y = y;
        thisTick.leftDown = false;
        // A click that falls between two ticks leaves leftPressed and leftReleased both true while
        // leftDown is false; code that reads only leftDown would miss it.
        thisTick.leftReleased = true;
        break;
    case DeviceInput::rightDown:
        thisTick.rightDown = thisTick.rightPressed = true;
        break;
    case DeviceInput::rightUp:
        thisTick.rightDown = false;
        break;
    case DeviceInput::middleDown:
        thisTick.middleDown = thisTick.middlePressed = true;
        break;
    case DeviceInput::middleUp:
        thisTick.middleDown = false;
        break;
    case DeviceInput::motion:
        moveTo(x, y);
        break;
    case DeviceInput::wheel:
        // Added up, since several turns may come before a tick: 1 and then 0.5 give 1.5.
        thisTick.wheelNotches += x;
        break;
    case DeviceInput::pointerAt:
        pointerAt(x, y);
        break;
    }
}

void Game::moveTo(float x, float y) {
    // The old position must be saved before it is overwritten. A move from (10, 10) to (14, 9)
    // gives a mouseDelta of (4, -1).
    thisTick.prevMousePos = thisTick.mousePos;
    thisTick.mousePos.x = x;
    thisTick.mousePos.y = y;
    thisTick.mouseDelta.x = thisTick.mousePos.x - thisTick.prevMousePos.x;
    thisTick.mouseDelta.y = thisTick.mousePos.y - thisTick.prevMousePos.y;
}

// The toolkit may hand over a press or release without the motion that brought the pointer there; the
// event's own position is then a move. At the same place it is none, so this frame's mouseDelta stays.
void Game::pointerAt(float x, float y) {
    if (x != thisTick.mousePos.x || y != thisTick.mousePos.y) moveTo(x, y);
}
