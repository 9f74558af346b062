// What the game makes of a button's click: the state stack after the "game" commands, the intro level's
// music, and the window commands with the sizes the window is given.
#include "ButtonWorld.h"
#include "levels/IntroLevel.h"
#include "levels/LevelFiles.h"
#include "states/MenuState.h"
#include "states/PauseState.h"

namespace {
// Lists the states from the bottom of the stack to the top, each as its kind number and level
// file. A level opened over the main menu gives "4 'main-menu.lvl'", "2 'intro.lvl'".
std::vector<std::string> stackOf(const Game& game) {
    std::vector<std::string> states;
    for (std::size_t i = 0; i < game.stateCount(); ++i)
        states.push_back(std::to_string(game.stateAt(i)->kind) + " '" + game.stateAt(i)->levelFile + "'");
    return states;
}
} // namespace

class ButtonCommandTest : public ButtonWorld {
protected:
    // The button is clicked in one tick; the next tick delivers its message and the game carries it
    // out at the end of that tick.
    void clickAndRun(std::shared_ptr<ButtonC> button) {
        (void)button;
        pointAt(0.0f, 0.0f);
        // This tick only lets the physics find the touch, so that the click that follows falls on
        // a button the pointer is already known to be over.
        game->tick();
        game->onLeftDown(10.0f, 10.0f);
        game->tick();
        game->tick();
    }
};

TEST_F(ButtonCommandTest, NewGamePushesTheIntroLevelWhichStartsItsMusic) {
    game->pushState(std::make_unique<MenuState>(LevelFiles::mainMenu));
    addPointer();
    auto button = addButton(ButtonTypes::newGame);
    clickAndRun(button);
    EXPECT_EQ(stackOf(*game), (std::vector<std::string>{"4 'main-menu.lvl'", "2 'intro.lvl'"}));
    EXPECT_EQ(game->thisTick.topStateKind, StateKind::level);
    // The kind alone cannot tell the intro level from a plain level, since both are
    // StateKind::level, so the class itself is checked.
    EXPECT_NE(dynamic_cast<IntroLevel*>(game->topState()), nullptr);
    // The hover and click sounds were delivered in the earlier ticks. The music message is sent
    // when the level is pushed at the end of the last tick, so it alone is still waiting.
    EXPECT_EQ(takeSent(), std::vector<std::string>{"soundManager playBGM outdoors.ogg (ButtonC)"});
}

TEST_F(ButtonCommandTest, OpenMenuPushesAMenuOfTheLevelName) {
    game->pushState(std::make_unique<MenuState>(LevelFiles::mainMenu));
    addPointer();
    auto button = addButton(ButtonTypes::openMenu);
    button->levelName = "options-menu.lvl";
    clickAndRun(button);
    EXPECT_EQ(stackOf(*game), (std::vector<std::string>{"4 'main-menu.lvl'", "4 'options-menu.lvl'"}));
    EXPECT_EQ(game->thisTick.topStateKind, StateKind::menu);
}

// The level replaces the level it was clicked in, with whatever was over that level, and leaves the
// states under it.
TEST_F(ButtonCommandTest, OpenLevelReplacesTheLevelWithTheNamedOne) {
    game->pushState(std::make_unique<MenuState>(LevelFiles::mainMenu));
    game->pushState(std::make_unique<Level>("room.lvl"));
    addPointer();
    auto button = addButton(ButtonTypes::openLevel);
    button->levelName = "cellar.lvl";
    clickAndRun(button);
    EXPECT_EQ(stackOf(*game), (std::vector<std::string>{"4 'main-menu.lvl'", "2 'cellar.lvl'"}));
    EXPECT_EQ(game->thisTick.topStateKind, StateKind::level);
    EXPECT_NE(dynamic_cast<Level*>(game->topState()), nullptr);
}

TEST_F(ButtonCommandTest, BackPopsTheMenuAndAPauseStateUnderIt) {
    // The options round starts from main menu and options menu, and one state goes. The pause
    // round starts from main menu, room, pause state and pause menu; the upper two go together, so
    // play resumes in the room instead of stopping at a bare pause state.
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "pause menu" : "options menu");
        game->pushState(std::make_unique<MenuState>(LevelFiles::mainMenu));
        if (paused) {
            game->pushState(std::make_unique<Level>("room.lvl"));
            game->pushState(std::make_unique<PauseState>());
        }
        game->pushState(std::make_unique<MenuState>(paused ? LevelFiles::pauseMenu : "options-menu.lvl"));
        addPointer();
        clickAndRun(addButton(ButtonTypes::back));
        const std::vector<std::string> expected =
            paused ? std::vector<std::string>{"4 'main-menu.lvl'", "2 'room.lvl'"}
                   : std::vector<std::string>{"4 'main-menu.lvl'"};
        EXPECT_EQ(stackOf(*game), expected);
        world().unloadLevel("test");
        // The next round expects to build its stack from nothing, so what the click left is taken
        // off here, one state or two depending on the round.
        while (game->stateCount() > 0)
            game->popState();
    }
}

TEST_F(ButtonCommandTest, MainMenuReturnsToTheMainMenu) {
    game->pushState(std::make_unique<MenuState>(LevelFiles::mainMenu));
    game->pushState(std::make_unique<IntroLevel>());
    game->pushState(std::make_unique<PauseState>());
    game->pushState(std::make_unique<MenuState>(LevelFiles::pauseMenu));
    addPointer();
    clickAndRun(addButton(ButtonTypes::mainMenu));
    // Four states come down to one: the pause menu, the pause state and the level are all gone,
    // however many lay above the main menu.
    EXPECT_EQ(stackOf(*game), std::vector<std::string>{"4 'main-menu.lvl'"});
    EXPECT_EQ(game->thisTick.topStateKind, StateKind::menu);
}

TEST_F(ButtonCommandTest, MuteLeavesTheStackAndReachesTheSoundSystem) {
    Mailbox sound;
    // A plain mailbox takes the sound system's name in the world. Nothing empties its inbox, so it
    // keeps each delivered message in order of arrival.
    world().registerRoot(SystemNames::soundManager, &sound);
    game->pushState(std::make_unique<MenuState>(LevelFiles::mainMenu));
    addPointer();
    clickAndRun(addButton(ButtonTypes::mute));
    EXPECT_EQ(stackOf(*game), std::vector<std::string>{"4 'main-menu.lvl'"});
    std::vector<std::string> received;
    for (const Dispatch& message : sound.inbox)
        received.push_back(message.functionName);
    // The two soundPlay messages are the hover and the click sound; the command follows them, so
    // the click is still heard before the mute takes effect.
    EXPECT_EQ(received, (std::vector<std::string>{"soundPlay", "soundPlay", "mute"}));
}

// The window commands, as the window hooks see them.
struct WindowCase {
    // Also the name of the test, so it must be unique and hold only letters, digits and
    // underscores.
    const char* what;
    std::vector<std::pair<int, std::pair<int, int>>> clicks; // button type, param1, param2
    // The calls in order. A command that reaches no hook leaves no entry, which is how an ignored
    // size shows.
    std::vector<std::string> hooks;
    bool fullScreenAfter;
};

class ButtonWindowTest : public ButtonWorld, public ::testing::WithParamInterface<WindowCase> {};

// Each click is seen in one tick, delivered to the game in the next and carried out at its end.
TEST_P(ButtonWindowTest, TheWindowIsAskedForTheRightSizes) {
    const WindowCase& row = GetParam();
    addPointer();
    // One button serves all clicks of the row: its type and params are rewritten before each click
    // while the pointer stays on it. It starts as none because the first tick is there only to
    // find the touch.
    auto button = addButton(ButtonTypes::none);
    pointAt(0.0f, 0.0f);
    game->tick();
    for (const auto& [type, size] : row.clicks) {
        button->type = type;
        button->param1 = size.first;
        button->param2 = size.second;
        game->onLeftDown(10.0f, 10.0f);
        game->tick();
        // Two ticks per click are enough because the touch persists between clicks. Without this
        // second tick the next click would come before the game had carried out this command, and
        // the last one would never reach the hooks.
        game->tick();
    }
    // The whole log is compared, so a hook called once too often fails as well as one that was not
    // called.
    EXPECT_EQ(windowLog, row.hooks);
    EXPECT_EQ(globals().fullScreen, row.fullScreenAfter);
}

// Leaving full screen calls the window size hook, not the full-screen hook again: two toggles give
// "fullScreen", then "windowSize 1280x800". In the last row 0x0, -1280x800 and 1280x0 each have a
// side that is not positive, so they call no hook and full screen stays on.
INSTANTIATE_TEST_SUITE_P(
    Commands, ButtonWindowTest,
    ::testing::Values(WindowCase{"Size1280", {{4, {1280, 800}}}, {"windowSize 1280x800"}, false},
                      WindowCase{"Size1024", {{4, {1024, 640}}}, {"windowSize 1024x640"}, false},
                      WindowCase{"FullScreenOn", {{5, {0, 0}}}, {"fullScreen"}, true},
                      WindowCase{"FullScreenTwiceIs1280x800",
                                 {{5, {0, 0}}, {5, {0, 0}}},
                                 {"fullScreen", "windowSize 1280x800"},
                                 false},
                      WindowCase{"FullScreenThriceIsOnAgain",
                                 {{5, {0, 0}}, {5, {0, 0}}, {5, {0, 0}}},
                                 {"fullScreen", "windowSize 1280x800", "fullScreen"},
                                 true},
                      WindowCase{"SizeLeavesFullScreen",
                                 {{5, {0, 0}}, {4, {1024, 640}}},
                                 {"fullScreen", "windowSize 1024x640"},
                                 false},
                      WindowCase{"SizeNotPositiveIsIgnored",
                                 {{5, {0, 0}}, {4, {0, 0}}, {4, {-1280, 800}}, {4, {1280, 0}}},
                                 {"fullScreen"},
                                 true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ButtonWorld, ExitEndsTheGameAndClosesTheWindowOnce) {
    addPointer();
    auto button = addButton(ButtonTypes::exit);
    pointAt(0.0f, 0.0f);
    game->tick();
    game->onLeftDown(10.0f, 10.0f);
    game->tick();
    game->tick();
    // By now the command has been carried out. This further tick shows that a game that has ended
    // does not ask the window to close a second time.
    game->tick();
    EXPECT_FALSE(game->running);
    EXPECT_EQ(windowLog, std::vector<std::string>{"quit"});
}

TEST_F(ButtonWorld, WindowCommandsWithoutAWindowChangeOnlyTheGame) {
    // With the hooks unset each command must still change the game's own state and simply leave
    // out the call. The commands are called directly, so no tick is needed between them.
    game->onQuit = nullptr;
    game->onWindowSize = nullptr;
    game->onFullScreen = nullptr;
    game->toggleFullScreen();
    EXPECT_TRUE(globals().fullScreen);
    game->setWindowedSize(1024, 640);
    EXPECT_FALSE(globals().fullScreen);
    game->exitCommand();
    EXPECT_FALSE(game->running);
}

TEST_F(ButtonWorld, TheQuitCommandIsTheExitCommand) {
    // The sender is "test", not a button: the game goes by the name of the command, whoever sent
    // it.
    Dispatch quit("quit", "test");
    quit.addTarget(GameCommands::mailbox);
    quit.send();
    // A single tick both delivers the message and carries it out. A click needs one more, because
    // a button has to see it first.
    game->tick();
    EXPECT_FALSE(game->running);
    EXPECT_EQ(windowLog, std::vector<std::string>{"quit"});
}

TEST_F(ButtonWorld, TheIntroLevelIsAPlayableLevelOfItsFile) {
    auto level = std::make_unique<IntroLevel>();
    // Kind and file are set by the constructor, so they hold before the level is on the stack.
    // They are checked here because the pointer is given away by the push below.
    EXPECT_EQ(level->kind, StateKind::level);
    EXPECT_EQ(level->levelFile, "intro.lvl");
    game->pushState(std::move(level));
    // Pushing the level is enough to send the music message, without a tick. Its sender reads
    // ButtonC although this test has no button.
    EXPECT_EQ(takeSent(), std::vector<std::string>{"soundManager playBGM outdoors.ogg (ButtonC)"});
    game->pushState(std::make_unique<PauseState>());
    game->popState();
    EXPECT_TRUE(takeSent().empty()) << "uncovering the level does not start the music again";
}
