#include "app/Game.h"

#include <cmath>

#include "core/Globals.h"
#include "core/SystemManager.h"
#include "levels/Level.h"
#include "states/EditState.h"
#include "states/MenuState.h"
#include "states/PauseState.h"
#include "states/SystemState.h"

Game::Game() {
    tickClock.start();
    resetWorld();
    globals().game = this;
}

Game::~Game() {
    if (globals().game == this) globals().game = nullptr;
    if (globals().system == system.get()) globals().system = nullptr;
    // States may hold entities' snapshots only; the registry goes after them.
    stateStack.clear();
}

void Game::resetWorld() {
    system = std::make_unique<SystemManager>();
    globals().system = system.get();
}

void Game::pushState(std::unique_ptr<SystemState> state) {
    if (!state) return;
    if (!stateStack.empty()) stateStack.back()->covered();
    state->system = system.get();
    SystemState* pushed = state.get();
    stateStack.push_back(std::move(state));
    system->loadLevel(pushed->levelFile);
    topStateKind = pushed->kind;
    pushed->enter();
    stateChanged = true;
}

void Game::pushState(SystemState* state) {
    pushState(std::unique_ptr<SystemState>(state));
}

void Game::popState() {
    if (stateStack.empty()) return;
    stateChanged = true;
    SystemState& top = *stateStack.back();
    top.exit();
    if (!top.levelFile.empty()) system->unloadLevel(top.levelFile);
    stateStack.pop_back();
    if (stateStack.empty()) {
        topStateKind = StateKind::wait;
        return;
    }
    topStateKind = stateStack.back()->kind;
    stateStack.back()->uncovered();
}

// A state may push or pop from its own update; the tick carries on with whatever is on top then.
void Game::updateStates() {
    if (stateStack.empty()) return;
    if (stateStack.back()->finished) popState();
    if (!stateStack.empty()) stateStack.back()->update();
}

std::unique_ptr<Level> Game::makeLevel(const std::string& fileName) const {
    auto scripted = levelsByFile.find(fileName);
    if (scripted != levelsByFile.end()) return scripted->second(fileName);
    return std::make_unique<Level>(fileName);
}

void Game::openLevel(const std::string& path) {
    std::string name = path.substr(path.find_last_of('\\') + 1);
    const int previousKind = topStateKind;
    while (!stateStack.empty() && stateStack.back()->kind != StateKind::level)
        popState();
    if (!stateStack.empty()) popState();
    auto level = makeLevel(name);
    Level* opened = level.get();
    pushState(std::move(level));
    if (previousKind == StateKind::edit) pushState(std::make_unique<EditState>(opened));
}

void Game::toggleEditing() {
    if (topStateKind == StateKind::edit) {
        popState();
    } else if (topStateKind == StateKind::level) {
        pushState(std::make_unique<EditState>(static_cast<Level*>(topState())));
    }
}

void Game::tick() {
    updateStates();
    frameSeconds = tickClock.restart();
    system->step();
    clearTickInput();
    processMessages();
}

void Game::clearTickInput() {
    for (auto& [code, triggered] : keysTriggered)
        triggered = false;
    leftReleased = leftPressed = rightPressed = middlePressed = false;
    stateChanged = false;
    mouseDelta = Point(0, 0, 0, 1);
}

void Game::processMessages() {
    while (!mailbox.empty()) {
        Dispatch message = mailbox.take();
        const std::string& function = message.functionName;
        if (function == "pushState") {
            pushState(takeState(message.arguments));
        } else if (function == "popState") {
            popState();
            if (topStateKind == StateKind::pause) popState();
        } else if (function == "returnToMain") {
            while (!stateStack.empty() && stateStack.back()->levelFile != mainMenuFile)
                popState();
        } else if (function == "pause") {
            if (topStateKind == StateKind::level || topStateKind == StateKind::edit) {
                pushState(std::make_unique<PauseState>());
                pushState(std::make_unique<MenuState>(pauseMenuFile));
            } else if (!stateStack.empty() && stateStack.back()->levelFile == mainMenuFile) {
                // the main menu has nothing to resume
            } else {
                popState();
                if (topStateKind == StateKind::pause) popState();
            }
        } else if (function == "quit") {
            exitCommand();
        }
    }
}

void Game::exitCommand() {
    running = false;
    if (onQuit) onQuit();
}

void Game::setWindowedSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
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
    keysDown[keyCode] = true;
    keysTriggered[keyCode] = true;
}

void Game::onKeyUp(int keyCode) {
    keysDown[keyCode] = false;
}

void Game::onLeftDown(float x, float y) {
    onPointerAt(x, y);
    leftPressPos.x = x;
    leftPressPos.y = y;
    leftDown = true;
    leftPressed = true;
}

void Game::onLeftUp(float x, float y) {
    onPointerAt(x, y);
    leftReleasePos.x = x;
    leftReleasePos.y = y;
    leftDown = false;
    leftReleased = true;
}

void Game::onRightDown() {
    rightDown = rightPressed = true;
}
void Game::onRightUp() {
    rightDown = false;
}
void Game::onMiddleDown() {
    middleDown = middlePressed = true;
}
void Game::onMiddleUp() {
    middleDown = false;
}

void Game::onMotion(float x, float y) {
    prevMousePos = mousePos;
    mousePos.x = x;
    mousePos.y = y;
    mouseDelta.x = mousePos.x - prevMousePos.x;
    mouseDelta.y = mousePos.y - prevMousePos.y;
}

// The toolkit may hand over a press or release without the motion that brought the pointer there; the
// event's own position is then a move. At the same place it is none, so this frame's mouseDelta stays.
void Game::onPointerAt(float x, float y) {
    if (x != mousePos.x || y != mousePos.y) onMotion(x, y);
}

bool Game::keyTriggered(int keyCode) const {
    auto it = keysTriggered.find(keyCode);
    return it != keysTriggered.end() && it->second;
}

bool Game::isKeyDown(int keyCode) const {
    auto it = keysDown.find(keyCode);
    return it != keysDown.end() && it->second;
}

bool Game::isClick(float maxDistance) const {
    return leftReleased && (leftReleasePos - leftPressPos).length() <= maxDistance;
}

void Game::collectDownKeys(std::vector<int>& codes) const {
    for (const auto& [code, down] : keysDown)
        if (down) codes.push_back(code);
}

void Game::collectTriggeredKeys(std::vector<int>& codes) const {
    for (const auto& [code, triggered] : keysTriggered)
        if (triggered) codes.push_back(code);
}
