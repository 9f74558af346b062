#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Mailbox.h"
#include "core/PerformanceCounter.h"
#include "core/Point.h"
#include "core/TickData.h"
#include "states/EditHistory.h"

class SystemManager;
class SystemState;
class Level;
class InputManager;
class Dispatch;
class Entity;

// The view in windowed mode when full screen is left: the client area of the frame, in pixels.
inline constexpr int windowedWidth = 1280;
inline constexpr int windowedHeight = 800;

// The game: the stack of states, the raw keyboard and mouse state captured from the view, the frame
// tick and the commands sent to "game". No toolkit type appears here; the window classes feed it events
// and call tick() from their timer, so all of this runs headless in tests.
class Game {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // State stack.
    void pushState(std::shared_ptr<SystemState> state);
    void popState();
    void updateStates();
    SystemState* topState() const { return stateStack.empty() ? nullptr : stateStack.back().get(); }
    std::size_t stateCount() const { return stateStack.size(); }
    SystemState* stateAt(std::size_t index) const { return stateStack[index].get(); }

    // Opens a level file as the playable level, replacing the level on the stack (and what is above it).
    void openLevel(const std::string& path);
    std::unique_ptr<Level> makeLevel(const std::string& fileName) const;

    // F2: starts editing the level on top, or stops editing when the editor is on top; nothing while the
    // player rides the lift.
    void toggleEditing();

    // The editor's commands. They act only while the editor is on top of the stack and change nothing
    // otherwise (false, nullptr). Undo and redo step through the edit session's history. newEntity makes
    // an entity of a loaded template at the centre of the view (the camera's x and y, the template's own
    // z); duplicateSelected copies the selected entity, every component and field, a little to its
    // right. A made entity belongs to the edited level (saved with it, removed with it), is named
    // "<base>2", "<base>3"... (the first free name; the base is the template name, or the copied name
    // without its trailing digits), is selected and is one step of the history.
    bool editing() const;
    bool undoEdit();
    bool redoEdit();
    std::shared_ptr<Entity> newEntity(const std::string& templateName);
    std::shared_ptr<Entity> duplicateSelected();

    // The window commands of the menu buttons. They change the game's own values (running, the
    // process-wide fullScreen flag) and leave the window itself to the hooks below, so they run headless.
    // The Exit command: running = false, then onQuit (the frame closes).
    void exitCommand();
    // Windowed mode with a client area of width x height pixels (the view fills it when the size is
    // 16:10). Sizes that are not positive are ignored: the window keeps its size and mode.
    void setWindowedSize(int width, int height);
    // Inverts fullScreen: on, onFullScreen; off, windowed at windowedWidth x windowedHeight.
    void toggleFullScreen();

    // One frame tick: states, frame time, world step, per-tick input flags, "game" commands.
    void tick();
    void processMessages();

    // Input as the view reports it: pixels of the drawn view, origin top left, whatever the view's place
    // in the frame (the renderer unprojects and aims with these same coordinates).
    void onKeyDown(int keyCode);
    void onKeyUp(int keyCode);
    void onLeftDown(float x, float y);
    void onLeftUp(float x, float y);
    void onRightDown();
    void onRightUp();
    void onMiddleDown();
    void onMiddleUp();
    void onMotion(float x, float y);
    // Wheel turns in notches, positive away from the user; the turns of one tick add up.
    void onWheel(float notches);
    // A button event at (x, y): the pointer is there (a motion to it unless it is there already). The
    // left press and release do this themselves.
    void onPointerAt(float x, float y);
    // Steps 4 and 5 of the tick: triggered keys and one-tick mouse flags go back to false.
    void clearTickInput() { thisTick.clearTickInput(); }

    SystemManager& world() { return *system; }
    // Replaces the registry (start-up makes a fresh one) and publishes it.
    void resetWorld();

    // Level factories by file name; a fresh level object is made for every visit.
    std::map<std::string, std::function<std::unique_ptr<Level>(const std::string&)>> levelsByFile;
    bool running = true;
    // This tick's time, state and input, published for everything below the game (tickData()).
    TickData thisTick;
    CounterTimer tickClock;
    Mailbox mailbox;
    InputManager* inputManager = nullptr;
    // The edit session's undo history: begun when F2 starts editing (or a level is opened while
    // editing), ended when F2 stops it. Saving leaves and re-enters the editor without touching it.
    EditHistory editHistory;

    // Window-level effects of commands, installed by the window classes (empty in headless use).
    std::function<void()> onQuit;
    // Leave full screen if needed and give the frame a client area of width x height pixels.
    std::function<void(int width, int height)> onWindowSize;
    // Show the frame full screen on its display (all full-screen styles).
    std::function<void()> onFullScreen;

private:
    void carryOut(Dispatch& command);
    void selectMade(const std::shared_ptr<Entity>& made);
    // Whether "thePlayer" is in an elevator car between the start and the end of a ride.
    bool playerRides() const;

    std::unique_ptr<SystemManager> system;
    std::vector<std::shared_ptr<SystemState>> stateStack;
};
