#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/InputRecord.h"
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

    // Opens a level file as the playable level, replacing the level on the stack (and what is above it),
    // once unsaved edits may go (mayLeaveEdits). A level of the story is known by its file name in any
    // folder and keeps its script; a file outside the data folder is read from its own path.
    void openLevel(const std::string& path);
    std::unique_ptr<Level> makeLevel(const std::string& fileName) const;
    // The playable level on the stack (the one edited while the editor is on top), or null.
    SystemState* currentLevel() const;
    // What the screen says over itself (TickData::notice), published at every tick: a refused level
    // until the stack next changes (while no screen is left, the refusal of the screen that was to be
    // the bottom); else the load problem of the top state's file (of the edited level
    // while the editor is on top); else that of the configuration.
    std::string notice() const;
    // The load problem of the configuration file read at start-up; empty when it read whole.
    std::string configProblem;

    // F2: starts editing the level on top, or stops editing when the editor is on top. Stopping with unsaved edits asks first (mayLeaveEdits); when they are
    // discarded the level is opened again from the file it was last saved to or read from, so what is
    // played is what is on disk and nothing unsaved is left behind.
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
    // Saving. The file proposed for the current level: the one it was last saved to, its own file when
    // that lies outside the data folder, or else a file of the same name in the user's level folder (the
    // data folder may be read-only). With no level played, an untitled file there.
    std::string proposedSavePath() const;
    // Writes the world to path, the editor left meanwhile so the level's entities are saved as edited
    // (the edit history, the selection and the camera stay). On success the edits count as saved and
    // path is what is proposed for this level from then on.
    bool saveLevel(const std::string& path);
    // Ctrl+S: the file chosen from the proposal (chooseSavePath) is saved; a failure is reported through
    // onSaveFailed. True when the level was saved.
    bool saveCommand();
    // Where Open starts: the user's level folder when it holds levels, or else the data folder.
    std::string openFolder() const;
    // Whether the edit session holds changes not yet saved.
    bool unsavedEdits() const { return editHistory.unsaved(); }
    // "Ombrisle", or "Ombrisle - <file name> *" while there are unsaved edits.
    std::string windowTitle() const;

    // Before unsaved edits would go: asks (askUnsaved) and carries out the answer. Save saves (through
    // saveCommand) and goes on only if that worked; Discard goes on; Cancel stays. True to go on; true at
    // once when nothing is unsaved.
    bool mayLeaveEdits();
    enum class UnsavedChoice { save, discard, cancel };

    // The window commands of the menu buttons. They change the game's own values (running, the
    // process-wide fullScreen flag) and leave the window itself to the hooks below, so they run headless.
    // The Exit command: running = false, then onQuit (the frame closes).
    void exitCommand();
    // Windowed mode with a client area of width x height pixels (the view fills it when the size is
    // 16:10). Sizes that are not positive are ignored: the window keeps its size and mode.
    void setWindowedSize(int width, int height);
    // Inverts fullScreen: on, onFullScreen; off, windowed at windowedWidth x windowedHeight.
    void toggleFullScreen();

    // One frame tick: states, frame time, world step, per-tick input flags, "game" commands. The frame
    // time is measured since the previous tick.
    void tick();
    // The same tick standing for frameSeconds of game time (the tick loop's fixed step); drawn is false
    // for a tick whose frame is not shown (TickData::frameDrawn). The measurement restarts all the same.
    void tick(double frameSeconds, bool drawn);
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
    // Any of the above, as a recording holds it; taken also while a recording plays (the player's own
    // calls are dropped then).
    void applyInput(const DeviceInput& event);
    // Takes down every input and tick while set (--record).
    InputRecorder* recorder = nullptr;
    // While set and playing, the recording's input and time stand in for the devices' (--replay).
    InputReplayer* replayer = nullptr;
    // Called once, in the tick after the recording's last, when the devices take over again.
    std::function<void()> onReplayEnd;
    // Called while a recording plays, before each tick whose top state shows another level file than
    // the tick before ("" for a state without one), with the number of ticks played so far.
    std::function<void(const std::string& levelFile, std::size_t ticksPlayed)> onReplayLevel;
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
    // Asked what to do with the unsaved edits of the level file named; without it they are discarded.
    std::function<UnsavedChoice(const std::string& fileName)> askUnsaved;
    // The file to save to, starting from the proposal; empty when the level maker cancels. Without it
    // the proposal is taken.
    std::function<std::string(const std::string& proposed)> chooseSavePath;
    // Tells the player that path could not be written.
    std::function<void(const std::string& path)> onSaveFailed;

private:
    void runTick(std::optional<double> fixedSeconds, bool drawn);
    void take(const DeviceInput& event);
    void moveTo(float x, float y);
    void pointerAt(float x, float y);
    void carryOut(Dispatch& command);
    void publishStackLevels();
    void selectMade(const std::shared_ptr<Entity>& made);
    // openLevel without the question.
    void replaceLevel(const std::string& path);
    // True, with refusal set and reported on standard error, when the state's level file holds more
    // entities than a level may: it is not read at all, and the screen in place stays.
    bool refusesLevel(const SystemState& state);
    // Escape on the main menu: nothing to resume, but a menu or configuration that did not read whole
    // may have no working button left, so Escape then ends the game as Exit would.
    void escapeMainMenu();
    // Ends the edit session for good: its unsaved changes are no longer asked about.
    void dropEditHistory();

    std::unique_ptr<SystemManager> system;
    // The file of the level last saved (its state's filePath), and the path it was saved to.
    std::string savedLevel;
    std::string savedPath;
    std::string refusal;
    // The refusal of a screen that was to be the bottom of the stack (the main menu at start-up): it
    // shows whenever no screen is left, for the screens pushed over it clear refusal, until that file
    // opens after all.
    std::string bottomRefusal;
    std::string bottomRefused;
    std::vector<std::shared_ptr<SystemState>> stateStack;
    std::optional<std::string> replayedLevel; // the top level file last told to onReplayLevel
};
