/*
 * Drives the game's stack of states through direct pushes and pops, sent commands and input
 * events, then checks the stack, the world's entities and the record of the current tick. A sent
 * command does nothing until tick runs: the world step delivers it and the game carries it out at
 * the end of that tick. Input handlers write to thisTick at once, and the next tick clears what
 * lasts for one tick only. Time is moved on with PerformanceCounter::advance, so a tick without it
 * adds no waiting time. Levels that a test looks into are written as files before the state that
 * loads them is pushed.
 */
#include <functional>
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/Names.h"
#include "levels/IntroLevel.h"
#include "levels/Level.h"
#include "levels/LevelFiles.h"
#include "scene/TransformC.h"
#include "states/EditState.h"
#include "states/MenuState.h"
#include "states/PauseState.h"
#include "states/SplashState.h"
#include "states/WaitState.h"
#include "support/TestGame.h"

namespace {
// Lists the kinds from the bottom of the stack to the top, so one comparison checks depth and
// order together.
std::vector<int> kinds(const Game& game) {
    std::vector<int> result;
    for (std::size_t i = 0; i < game.stateCount(); ++i)
        result.push_back(game.stateAt(i)->kind);
    return result;
}

// Records the order in which the stack calls a state.
class ScriptedState : public SystemState {
public:
    // Each of these states counts as a menu, whatever its name. With no file given it has no
    // level, so pushing it loads nothing.
    ScriptedState(std::string name, std::vector<std::string>& log, std::string file = "")
        : SystemState(StateKind::menu, std::move(file)), name(std::move(name)), log(log) {}
    // Logged apart from exit, so that a test can tell when a state is left from when it is freed.
    ~ScriptedState() override { log.push_back(name + ".destroyed"); }
    void enter() override { log.push_back(name + ".enter"); }
    void update() override { log.push_back(name + ".update"); }
    void covered() override { log.push_back(name + ".covered"); }
    void uncovered() override { log.push_back(name + ".uncovered"); }
    void exit() override { log.push_back(name + ".exit"); }
    std::string name;
    // Even the destructor writes here, so the log must outlive the game. The tests pass the
    // fixture's stateLog and not a local, because states still on the stack are destroyed after
    // the test body has ended.
    std::vector<std::string>& log;
};
} // namespace

TEST_F(TestGame, PushAndPopCallTheStatesAndLoadTheirLevels) {
    writeLevel("menu.lvl", {"button"});
    auto& log = stateLog;
    game->pushState(std::make_unique<ScriptedState>("below", log));
    game->pushState(std::make_unique<ScriptedState>("menu", log, "menu.lvl"));
    EXPECT_TRUE(world().findEntity("button"));
    EXPECT_TRUE(game->thisTick.stateChanged);
    // A state without a level names none; the renderer keeps the listed levels' textures.
    EXPECT_EQ(game->thisTick.stackLevels, (std::vector<std::string>{"menu.lvl"}));
    game->popState();
    EXPECT_TRUE(game->thisTick.stackLevels.empty());
    EXPECT_FALSE(world().findEntity("button"));
    // The popped state is left and freed before the one below is uncovered. The lower state hears
    // covered and uncovered but is entered only once.
    EXPECT_EQ(log, (std::vector<std::string>{"below.enter", "below.covered", "menu.enter", "menu.exit",
                                             "menu.destroyed", "below.uncovered"}));
    EXPECT_EQ(game->thisTick.topStateKind, StateKind::menu);
    game->popState();
    // An empty stack reports the wait kind, so code that reads topStateKind needs no separate case
    // for having no state.
    EXPECT_EQ(game->thisTick.topStateKind, StateKind::wait);
    game->popState(); // empty: nothing
    EXPECT_EQ(game->stateCount(), 0u);
}

TEST_F(TestGame, PauseCoversALevelAndPauseAgainRemovesBoth) {
    game->pushState(std::make_unique<MenuState>(LevelFiles::mainMenu));
    game->pushState(std::make_unique<Level>("intro.lvl"));
    send("pause");
    game->tick();
    // One pause command adds two states: the pause itself and, above it, the menu that shows. The
    // second command has to take both away, or the level would stay covered.
    EXPECT_EQ(kinds(*game),
              (std::vector<int>{StateKind::menu, StateKind::level, StateKind::pause, StateKind::menu}));
    EXPECT_EQ(game->topState()->levelFile, LevelFiles::pauseMenu);
    send("pause");
    game->tick();
    EXPECT_EQ(kinds(*game), (std::vector<int>{StateKind::menu, StateKind::level}));
    game->popState();
    send("pause"); // on the main menu: nothing
    game->tick();
    EXPECT_EQ(kinds(*game), (std::vector<int>{StateKind::menu}));
}

TEST_F(TestGame, ReturnToMainPopsDownToTheMainMenu) {
    game->pushState(std::make_unique<MenuState>(LevelFiles::mainMenu));
    game->pushState(std::make_unique<Level>("intro.lvl"));
    game->pushState(std::make_unique<PauseState>());
    game->pushState(std::make_unique<MenuState>(LevelFiles::pauseMenu));
    // One command removes three states, and the main menu that was there all along stays. Sent
    // again with that menu on top, it must not pop the last state.
    send("returnToMain");
    game->tick();
    EXPECT_EQ(kinds(*game), (std::vector<int>{StateKind::menu}));
    send("returnToMain");
    game->tick();
    EXPECT_EQ(game->stateCount(), 1u);
}

// A level that replaced the main menu (opened from it) still leads back to a main menu.
TEST_F(TestGame, ReturnToMainWithoutAMainMenuBelowOpensOne) {
    game->pushState(std::make_unique<Level>("credits.lvl"));
    send("returnToMain");
    game->tick();
    // The level is gone as well: the new menu takes its place and is not pushed over it.
    ASSERT_EQ(game->stateCount(), 1u);
    EXPECT_EQ(game->topState()->levelFile, LevelFiles::mainMenu);
    EXPECT_EQ(kinds(*game), (std::vector<int>{StateKind::menu}));
}

TEST_F(TestGame, PopStateFromThePauseMenuAlsoRemovesThePauseState) {
    game->pushState(std::make_unique<Level>("intro.lvl"));
    game->pushState(std::make_unique<PauseState>());
    game->pushState(std::make_unique<MenuState>(LevelFiles::pauseMenu));
    // The menu is on top, but popping it alone would leave the pause state covering the level with
    // nothing on screen to end it.
    send("popState");
    game->tick();
    EXPECT_EQ(kinds(*game), (std::vector<int>{StateKind::level}));
}

TEST_F(TestGame, UnknownCommandsDoNotHideTheOthers) {
    auto& log = stateLog;
    game->pushState(std::make_unique<ScriptedState>("a", log));
    game->pushState(std::make_unique<ScriptedState>("b", log));
    // All four commands arrive in one delivery. The one pop takes "b" and quit stops the game,
    // while the two between them change nothing checked here and must not keep the others from
    // being carried out.
    send("popState");
    send("setMousePosition");
    send("dance");
    send("quit");
    game->tick();
    EXPECT_EQ(game->stateCount(), 1u);
    EXPECT_FALSE(game->running);
}

TEST_F(TestGame, PushStateCarriesTheStateInItsMessage) {
    auto& log = stateLog;
    Dispatch message("pushState", "ButtonC");
    message.addState(std::make_shared<ScriptedState>("pushed", log));
    message.addTarget(GameCommands::mailbox);
    message.send();
    game->tick(); // delivered in this tick's world step, carried out at its end
    ASSERT_EQ(game->stateCount(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"pushed.enter"}));
    // The same command without a state is ignored, and the count stays at the one pushed above.
    Dispatch empty("pushState", "test"); // no state: nothing to push
    empty.addTarget(GameCommands::mailbox);
    empty.send();
    game->tick();
    EXPECT_EQ(game->stateCount(), 1u);
}

// The message owns the state until the game takes it: one that reaches no mailbox frees it.
TEST_F(TestGame, AStateSentNowhereIsFreed) {
    auto& log = stateLog;
    Dispatch message(GameCommands::pushState, "ButtonC");
    message.addState(std::make_shared<ScriptedState>("lost", log));
    message.addTarget("nobody");
    message.send();
    game->tick();
    EXPECT_EQ(game->stateCount(), 0u);
    // The local message is still in scope here, so sending must have taken the state out of it; a
    // share kept in it would hold the state alive. The log also shows that the state was never
    // entered.
    EXPECT_EQ(log, std::vector<std::string>{"lost.destroyed"});
}

// The buttons' commands: the game makes the states and carries out the window commands itself.
TEST_F(TestGame, TheGameMakesTheStatesAndWindowChangesItIsAskedFor) {
    std::vector<std::string> window;
    game->onWindowSize = [&](int width, int height) {
        window.push_back(std::to_string(width) + "x" + std::to_string(height));
    };
    game->onFullScreen = [&] { window.push_back("full"); };
    game->pushState(std::make_unique<MenuState>(LevelFiles::mainMenu));
    Dispatch newGame(GameCommands::newGame, "ButtonC");
    Dispatch options(GameCommands::openMenu, "ButtonC");
    options.addString(LevelFiles::optionsMenu);
    Dispatch size(GameCommands::windowSize, "ButtonC");
    // The size travels as two floats and reaches the window callback as whole numbers, 1024x640.
    size.addFloat(1024.0f);
    size.addFloat(640.0f);
    Dispatch full(GameCommands::toggleFullScreen, "ButtonC");
    // One tick each: the mailbox takes the commands of one delivery newest first.
    for (Dispatch* command : {&newGame, &options, &full, &size}) {
        command->addTarget(GameCommands::mailbox);
        command->send();
        game->tick();
    }
    // The new game put the intro on the main menu and the options menu went on top of that. The
    // two window commands touch no state.
    ASSERT_EQ(game->stateCount(), 3u);
    EXPECT_EQ(game->stateAt(1)->levelFile, LevelFiles::intro);
    EXPECT_EQ(game->stateAt(2)->levelFile, LevelFiles::optionsMenu);
    EXPECT_EQ(window, (std::vector<std::string>{"full", "1024x640"}));
    // The callback above only logs, and the game does not change the flag by itself when it passes
    // the request on.
    EXPECT_FALSE(globals().fullScreen);
}

TEST_F(TestGame, WaitStatesFinishAfterTheirDurationAndZeroNeverDoes) {
    // A duration of zero means no end, however much time goes by.
    game->pushState(std::make_unique<WaitState>(0.0f));
    PerformanceCounter::advance(1000.0);
    game->tick();
    EXPECT_FALSE(game->topState()->finished);

    game->pushState(std::make_unique<WaitState>(0.5f));
    // The wait ends only when more than its duration has passed: exactly 0.5 s is not enough, 0.51
    // s is.
    PerformanceCounter::advance(0.5);
    game->tick();
    EXPECT_FALSE(game->topState()->finished); // not more than 0.5 s yet
    PerformanceCounter::advance(0.01);
    game->tick();
    EXPECT_TRUE(game->topState()->finished);
    // The tick that finds the time over only marks the state finished; the next one pops it. The
    // endless wait below is what remains.
    game->tick();
    EXPECT_EQ(game->stateCount(), 1u);
}

TEST_F(TestGame, ASplashEndsAtOnceOnAPressAndTheNextRunsItsFullTime) {
    writeLevel("zk-splash.lvl", {"logo"});
    game->pushState(std::make_unique<MenuState>(LevelFiles::mainMenu));
    // The two splashes lie on each other, so this one stays covered, and its time must not run,
    // until the one above it is gone.
    game->pushState(std::make_unique<SplashState>("Q9-splash.lvl", 2.0));
    game->pushState(std::make_unique<SplashState>("zk-splash.lvl", 2.0));
    EXPECT_TRUE(world().findEntity("logo"));
    struct Press {
        const char* what;
        void (*press)(Game&);
    };
    const Press presses[] = {
        {"left button", [](Game& g) { g.onLeftDown(10, 10); }},
        {"right button", [](Game& g) { g.onRightDown(); }},
        {"space", [](Game& g) { g.onKeyDown(Keys::space); }},
        {"enter", [](Game& g) { g.onKeyDown(Keys::enter); }},
    };
    for (const auto& row : presses) {
        auto splash = std::make_unique<SplashState>("", 2.0);
        // The stack takes ownership on the next line, so this pointer is good only until the state
        // is popped. It is read after the first tick, which finishes the splash, and not after the
        // second, which removes it.
        SplashState* pushed = splash.get();
        game->pushState(std::move(splash));
        // No time is advanced in this loop, so only the press can finish the splash, well before
        // its two seconds.
        row.press(*game);
        game->tick();
        EXPECT_TRUE(pushed->finished) << row.what;
        game->tick(); // popped
    }
    game->onKeyDown(Keys::space);
    game->tick(); // ends zk-splash; Q9-splash is uncovered with a fresh timer
    game->tick();
    EXPECT_FALSE(world().findEntity("logo"));
    EXPECT_EQ(game->topState()->levelFile, "Q9-splash.lvl");
    // 1.9 s is short of the two seconds and 1.9 + 0.2 = 2.1 s is past them. The press that ended
    // the splash above therefore did not count for this one.
    PerformanceCounter::advance(1.9);
    game->tick();
    EXPECT_FALSE(game->topState()->finished);
    PerformanceCounter::advance(0.2);
    game->tick();
    EXPECT_TRUE(game->topState()->finished);
}

TEST_F(TestGame, HeldKeysStayDownButAreTriggeredForOneTickOnly) {
    game->onKeyDown('D');
    EXPECT_TRUE(game->thisTick.keyTriggered('D'));
    game->tick();
    EXPECT_FALSE(game->thisTick.keyTriggered('D'));
    EXPECT_TRUE(game->thisTick.isKeyDown('D'));
    // Released and pressed again without a tick in between, the key counts as triggered anew.
    game->onKeyUp('D');
    EXPECT_FALSE(game->thisTick.isKeyDown('D'));
    game->onKeyDown('D');
    EXPECT_TRUE(game->thisTick.keyTriggered('D'));
    std::vector<int> down, triggered;
    game->onKeyDown('A');
    game->thisTick.collectDownKeys(down);
    game->thisTick.collectTriggeredKeys(triggered);
    // The keys come in ascending order of their codes, not in the order pressed: D went down
    // before A.
    EXPECT_EQ(down, (std::vector<int>{'A', 'D'}));
    EXPECT_EQ(triggered, (std::vector<int>{'A', 'D'}));
}

TEST_F(TestGame, MouseFlagsLastOneTickAndClicksHaveAMaximumTravel) {
    game->onMotion(100, 100);
    game->onLeftDown(100, 100);
    game->onMotion(103, 104);
    game->onLeftUp(103, 104);
    // The press flag outlives the release within the tick, so a press and release that both fall
    // between two ticks are still seen.
    EXPECT_TRUE(game->thisTick.leftPressed);
    EXPECT_FALSE(game->thisTick.leftDown);
    EXPECT_EQ(game->thisTick.mouseDelta, Point(3, 4, 0, 1));
    // From press to release the pointer went 3 across and 4 down, which is 5 in a straight line. A
    // limit of exactly 5 still allows the click; 4.9 does not.
    EXPECT_TRUE(game->thisTick.isClick(5.0f));
    EXPECT_FALSE(game->thisTick.isClick(4.9f));
    game->onRightDown();
    game->tick();
    EXPECT_FALSE(game->thisTick.leftPressed);
    EXPECT_FALSE(game->thisTick.leftReleased);
    EXPECT_FALSE(game->thisTick.rightPressed);
    // Only the flag for the press is cleared by the tick. The button itself is down until a
    // release comes.
    EXPECT_TRUE(game->thisTick.rightDown);
    EXPECT_EQ(game->thisTick.mouseDelta, Point(0, 0, 0, 1));
    EXPECT_EQ(game->thisTick.mousePos, Point(103, 104, 0, 1));
    // The release belonged to the tick before, so even a generous limit finds no click now.
    EXPECT_FALSE(game->thisTick.isClick(100.0f));
}

// The toolkit may deliver a press or release without the motion that led there: the event's position is
// where the pointer is, and a move when it differs (a button event in place leaves the frame's delta).
TEST_F(TestGame, APressOrReleaseMovesThePointerToItsPosition) {
    struct Case {
        const char* name;
        std::function<void(Game&)> events;
        // The delta is counted from (10, 10), where each row starts: a press at (40, 50) gives
        // (30, 40).
        Point pointer, delta;
    };
    const Case cases[] = {
        {"press elsewhere", [](Game& g) { g.onLeftDown(40, 50); }, Point(40, 50, 0, 1), Point(30, 40, 0, 1)},
        {"release elsewhere",
         [](Game& g) {
             g.onLeftDown(10, 10);
             g.onLeftUp(13, 6);
         },
         Point(13, 6, 0, 1), Point(3, -4, 0, 1)},
        {"press in place",
         [](Game& g) {
             g.onMotion(12, 10);
             g.onLeftDown(12, 10);
         },
         Point(12, 10, 0, 1), Point(2, 0, 0, 1)},
        {"another button elsewhere", [](Game& g) { g.onPointerAt(7, 30); }, Point(7, 30, 0, 1),
         Point(-3, 20, 0, 1)},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The tick after the motion clears the delta, so that a row sees only the movement of its
        // own events.
        game->onMotion(10, 10);
        game->tick();
        row.events(*game);
        EXPECT_EQ(game->thisTick.mousePos, row.pointer);
        EXPECT_EQ(game->thisTick.mouseDelta, row.delta);
        // Lets go of the button where the pointer already is, so the next row starts with it up
        // and no extra movement is added.
        game->onLeftUp(game->thisTick.mousePos.x, game->thisTick.mousePos.y);
        game->tick();
    }
}

TEST_F(TestGame, PausingAndUnpausingRestoresTheLevelAsItWas) {
    writeLevel("intro.lvl", {"thePlayer", "rock"});
    game->pushState(std::make_unique<MenuState>(LevelFiles::mainMenu));
    game->pushState(std::make_unique<Level>("intro.lvl"));
    // These values are not in the level's file. Finding them again after the pause proves that the
    // level came back from its snapshot and was not loaded anew.
    probe("rock")->label = "moved";
    probe("rock")->position = Point(4, 5, 6);
    probe("rock")->sleep("time");
    // The camera belongs to the configuration level, so covering the intro does not take it out of
    // the world. It is put to sleep for the pause's own reason instead.
    world().createEntity("probeE", "thecamera", LevelFiles::config);

    send("pause");
    game->tick();
    EXPECT_FALSE(world().findEntity("rock")); // covered: kept in the level's snapshot
    EXPECT_TRUE(probe("thecamera")->isSleeping());
    EXPECT_EQ(probe("thecamera")->getSleepReason(), pausedReason);

    send("pause");
    game->tick();
    ASSERT_TRUE(probe("rock"));
    EXPECT_EQ(probe("rock")->label, "moved");
    EXPECT_EQ(probe("rock")->position, Point(4, 5, 6));
    // Resuming ends only the pause's sleep. An entity that slept for another reason stays asleep
    // and keeps that reason.
    EXPECT_TRUE(probe("rock")->isSleeping()); // asleep for its own reason before the pause
    EXPECT_EQ(probe("rock")->getSleepReason(), "time");
    EXPECT_FALSE(probe("thecamera")->isSleeping());
    EXPECT_FALSE(probe("thePlayer")->isSleeping());
}

// The pause puts the camera over the player at depth 0.1, close up, as it leaves; the editor, which has
// the level's player in the world, keeps the view that the level maker had.
TEST_F(TestGame, PausingAndResumingInTheEditorKeepsTheEditorsView) {
    registerType<TransformC>(ComponentTypes::transform, SystemNames::componentManager);
    addTemplate("placedE", "transformC");
    auto place = [this](const char* name, const char* level, Point where) {
        auto entity = world().spawnEntity("placedE", name, level);
        entity->getComponent<TransformC>(ComponentTypes::transform)->position = where;
        return entity->getComponent<TransformC>(ComponentTypes::transform);
    };
    game->pushState(std::make_unique<Level>("room.lvl"));
    place(WellKnown::player, "room.lvl", Point(1.5f, 0.25f, 0.0f));
    // Owned by the configuration level, the camera stays in the world through every pause, so this
    // pointer can be held for the whole test. The room's own entities have to be looked up again.
    auto camera = place(WellKnown::camera, LevelFiles::config, Point(1.5f, 0.75f, 2.0f));
    game->toggleEditing();
    ASSERT_TRUE(world().findEntity(WellKnown::player));
    const Point editorView(7.0f, -1.0f, 4.0f);
    camera->position = editorView;

    // The second round shows that a pause leaves nothing behind that would move the view the next
    // time.
    for (int round = 0; round < 2; ++round) {
        send(GameCommands::pause);
        game->tick();
        ASSERT_EQ(game->thisTick.topStateKind, StateKind::menu);
        send(GameCommands::pause);
        game->tick();
        ASSERT_EQ(game->thisTick.topStateKind, StateKind::edit);
        EXPECT_EQ(camera->position, editorView) << "round " << round;
    }
}

TEST_F(TestGame, OpenLevelReplacesTheLevelAndKeepsEditing) {
    writeLevel("next.lvl", {"door2"});
    game->pushState(std::make_unique<MenuState>(LevelFiles::mainMenu));
    game->pushState(std::make_unique<Level>("first.lvl"));
    game->pushState(std::make_unique<PauseState>());
    // Both the pause and the level under it go, while the main menu stays. The state is known by
    // the file name alone, with the folders cut off.
    game->openLevel("C:\\levels\\next.lvl");
    EXPECT_EQ(kinds(*game), (std::vector<int>{StateKind::menu, StateKind::level}));
    EXPECT_EQ(game->topState()->levelFile, "next.lvl");
    EXPECT_TRUE(world().findEntity("door2"));

    // The editor gets a plain pointer to the level beneath it. The next openLevel replaces that
    // level, so the pointer must not be used afterwards.
    auto* level = static_cast<Level*>(game->topState());
    game->pushState(std::make_unique<EditState>(level));
    game->openLevel("next.lvl"); // from the editor: the new level opens in the editor again
    EXPECT_EQ(kinds(*game), (std::vector<int>{StateKind::menu, StateKind::level, StateKind::edit}));
    EXPECT_TRUE(world().findEntity("door2"));
}

TEST_F(TestGame, ScriptedLevelsComeFromTheRegistryFreshForEachVisit) {
    int made = 0;
    game->levelsByFile["attic.lvl"] = [&made](const std::string& file) {
        ++made;
        return std::make_unique<Level>(file);
    };
    game->openLevel("attic.lvl");
    game->openLevel("attic.lvl");
    // Opening the same file again still asks the maker for a new level, and each one replaces the
    // last, so the stack does not grow.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(game->stateCount(), 1u);
}

// The file dialog gives full paths of either platform; the registry is keyed by the file name alone.
TEST_F(TestGame, AScriptedLevelIsFoundWhateverFolderThePathNames) {
    // A bare name, slashes, backslashes and a mix of both: the name has to be cut after the last
    // separator of either kind, whatever system the test runs on.
    for (const char* path : {"intro.lvl", "/home/player/ombrisle/intro.lvl", "C:\\games\\ombrisle\\intro.lvl",
                             "data/levels\\intro.lvl"}) {
        SCOPED_TRACE(path);
        game->openLevel(path);
        ASSERT_EQ(game->stateCount(), 1u);
        EXPECT_EQ(game->topState()->levelFile, LevelFiles::intro);
        // A plain Level would carry the same file name. The cast is what shows that the registered
        // maker was used.
        EXPECT_NE(dynamic_cast<IntroLevel*>(game->topState()), nullptr);
    }
}

TEST_F(TestGame, EditingBringsTheLevelBackAndKeepsTheEdits) {
    writeLevel("room.lvl", {"crate"});
    game->pushState(std::make_unique<Level>("room.lvl"));
    auto* level = static_cast<Level*>(game->topState());
    game->pushState(std::make_unique<EditState>(level));
    ASSERT_TRUE(probe("crate")); // the editor works on the level's own entities
    probe("crate")->label = "edited";
    game->popState();
    ASSERT_TRUE(probe("crate"));
    EXPECT_EQ(probe("crate")->label, "edited");
    // The entities still belong to the level after the editor has gone; that is how the pop below
    // finds them and takes them away.
    EXPECT_EQ(world().findEntity("crate")->levelName, "room.lvl");
    game->popState();
    EXPECT_FALSE(world().findEntity("crate"));
}

TEST_F(TestGame, MessagesSentByAStateArriveInTheSameTick) {
    world().createEntity("probeE", "listener", "x.lvl");
    class Sender : public SystemState {
    public:
        Sender() : SystemState(StateKind::level, "") {}
        // The message is sent during the state's update and is expected after a single tick, so
        // states must be updated before the world delivers its messages.
        void update() override {
            Dispatch message("hello", "Levels");
            message.addTarget("listener");
            // The target is an entity and then a component on it: the probe of "listener".
            message.appendTarget("probeC");
            message.send();
        }
    };
    game->pushState(std::make_unique<Sender>());
    game->tick();
    EXPECT_EQ(probe("listener")->taken, (std::vector<std::string>{"hello"}));
}

TEST_F(TestGame, FrameSecondsIsTheTimeBetweenTicks) {
    // Gives the next tick a moment to measure from.
    game->tick();
    PerformanceCounter::advance(0.008);
    game->tick();
    EXPECT_NEAR(game->thisTick.frameSeconds, 0.008, 1e-9);
    EXPECT_TRUE(game->thisTick.frameDrawn);
}

// The tick loop's ticks stand for one step of game time whatever time passed, and a catch-up tick is
// not drawn; a measured tick after one counts from it.
TEST_F(TestGame, AFixedTickStandsForItsStepAndSaysWhetherItIsDrawn) {
    game->tick();
    PerformanceCounter::advance(0.030);
    game->tick(0.008, false);
    EXPECT_DOUBLE_EQ(game->thisTick.frameSeconds, 0.008);
    EXPECT_FALSE(game->thisTick.frameDrawn);
    // No time is advanced between the two fixed ticks; each of them still takes its step from the
    // argument and not from the clock.
    game->tick(0.008, true);
    EXPECT_TRUE(game->thisTick.frameDrawn);
    PerformanceCounter::advance(0.002);
    game->tick();
    // Fixed ticks move the moment measured from, too. Otherwise the 0.030 s before them would be
    // counted here again, giving 0.032.
    EXPECT_NEAR(game->thisTick.frameSeconds, 0.002, 1e-9);
}

// The story level entered last is where Continue goes; the main menu shows its Continue form while there
// is one, chosen again each time it shows.
TEST_F(TestGame, TheStoryLevelEnteredLastIsKeptAndContinueOpensIt) {
    writeLevel("menu.lvl", {"plainButton"});
    writeLevel("menu-continue.lvl", {"continueButton"});
    // Two forms of one menu: the first file is shown while there is no story level to continue,
    // the second once there is.
    game->pushState(std::make_unique<MenuState>("menu.lvl", "menu-continue.lvl"));
    EXPECT_TRUE(world().findEntity("plainButton")) << "no game to continue yet";
    EXPECT_FALSE(world().findEntity("continueButton"));

    game->pushState(std::make_unique<Level>("room.lvl")); // not a level of the story
    EXPECT_EQ(globals().lastStoryLevel, "");
    auto copy = std::make_unique<Level>(LevelFiles::pit);
    // The file name is that of a story level; only the path it was read from tells the copy apart,
    // and that is enough for it not to be remembered.
    copy->sourcePath = "/somewhere/else/Pit.lvl"; // a level maker's copy of a story level
    game->pushState(std::move(copy));
    EXPECT_EQ(globals().lastStoryLevel, "");
    game->popState();
    game->pushState(game->makeLevel(LevelFiles::pit));
    EXPECT_EQ(globals().lastStoryLevel, LevelFiles::pit);
    game->popState();
    // With the room gone the menu is uncovered and picks its form again, this time with a story
    // level to go back to.
    game->popState();
    auto shown = world().findEntity("continueButton");
    ASSERT_TRUE(shown) << "the menu did not show its Continue form";
    // Loaded from the other file, the entities still carry the menu's own level name, so covering
    // or leaving the menu removes them whichever form is showing.
    EXPECT_EQ(shown->levelName, "menu.lvl");
    EXPECT_FALSE(world().findEntity("plainButton"));

    send(GameCommands::continueGame);
    game->tick();
    ASSERT_EQ(game->stateCount(), 2u);
    EXPECT_EQ(game->topState()->levelFile, LevelFiles::pit);

    globals().lastStoryLevel = "../../etc/passwd"; // only a level of the story is opened
    send(GameCommands::continueGame);
    game->tick();
    EXPECT_EQ(game->stateCount(), 2u);
}
