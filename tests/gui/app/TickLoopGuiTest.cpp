// The game's tick loop in the real window (GameFrame with its view and renderer, the game's systems,
// templates and levels, the toolkit's own event loop) under a private X server with software GL, every
// frame slowed to 30 ms. The logic keeps its rate: every frame runs the ticks that came due meanwhile.
// Pointer input goes through the X server (XTest) and is sent while a frame is busy, which is when the
// toolkit would hold motion back: the next frames must see it, clicks must land on the button under the
// last position, a drag must follow every step, and a modal dialog stops the game. Run through
// tests/gui/with-xvfb in the game's data folder of the build tree.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include "levels/LevelFiles.h"
#include "states/SystemState.h"
#include "support/ToolkitTestRun.h"

#include "app/GLPanel.h"
#include "app/Game.h"
#include "app/GameFrame.h"
#include "app/StartUp.h"
#include "app/TickLoop.h"
#include "app/TickSchedule.h"
#include "audio/SoundManager.h"
#include "components/DragC.h"
#include "components/MouseFollowLogicC.h"
#include "core/ComponentManager.h"
#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/GraphicsState.h"
#include "input/InputManager.h"
#include "input/InputState.h"
#include "levels/IntroLevel.h"
#include "physics/PhysicsManager.h"
#include "scene/TransformC.h"
#include "states/MenuState.h"

#include "XTestPointer.h"

using namespace std::chrono_literals;

namespace {

constexpr auto slowFrame = 30ms;

// The main menu's buttons in view pixels (the menu plane shows 256 pixels per world unit, centred).
int menuButtonY(float worldY) {
    return 400 - static_cast<int>(worldY * 256.0f);
}
const int optionsY = menuButtonY(0.05f - 0.62f), quitY = menuButtonY(0.05f - 1.24f);

class SlowFrames : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pointer.usable()) << "no X server with XTest (run under tests/gui/with-xvfb)";
        resetGlobals();
        resetInputState();
        resetGraphicsState();
        previousDir = std::filesystem::current_path();
        std::filesystem::current_path(OMBRISLE_GAME_DATA);

        game = std::make_unique<Game>();
        frame = new GameFrame(*game, wxSize(globals().frameWidth, globals().frameHeight));
        globals().graphics = frame->view()->graphics();
        game->inputManager = &input;
        Systems systems;
        systems.graphics = globals().graphics;
        systems.components = &components;
        systems.input = &input;
        systems.sound = &sound;
        systems.physics = &physics;
        startUp(*game, systems);
        while (game->topState() != nullptr && game->topState()->levelFile != LevelFiles::mainMenu)
            game->popState(); // past the wait and the splashes
        game->onQuit = [this] { ++quits; };

        frame->Show();
        loop = std::make_unique<TickLoop>(*game);
        loop->minimumFrame = slowFrame;
        loop->start();
        ASSERT_TRUE(runUntil([this] { return loop->ticks() >= 3 && canvas()->IsShownOnScreen(); }, 60s));
    }

    void TearDown() override {
        loop.reset();
        frame->Destroy();
        for (int i = 0; i < 100 && !wxTopLevelWindows.IsEmpty(); ++i)
            runUntil([] { return wxTopLevelWindows.IsEmpty(); }, 50ms);
        globals().graphics = nullptr;
        game.reset();
        std::filesystem::current_path(previousDir);
        resetGraphicsState();
        resetInputState();
        resetGlobals();
    }

    GraphicsManager* canvas() const { return frame->view()->graphics(); }
    // A pixel of the drawn view on the X screen.
    wxPoint onScreen(int x, int y) const { return canvas()->GetScreenPosition() + wxPoint(x, y); }

    // Runs the toolkit's own event loop, as the game does, until the condition holds after a frame (it
    // is tested after every frame and every 10 ms) or the limit passes. What `everyFrame` holds runs
    // inside every frame, after the game's ticks and before the rest of the slow frame.
    bool runUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
        wxGUIEventLoop events;
        bool held = condition();
        if (held) return true;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        wxTimer poll;
        poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            held = held || condition();
            if (held || std::chrono::steady_clock::now() >= deadline) events.Exit();
        });
        poll.Start(10);
        if (loop) {
            loop->afterFrame = [&] {
                if (everyFrame) everyFrame();
                if (!held && condition()) {
                    held = true;
                    events.Exit();
                }
            };
        }
        events.Run();
        if (loop) loop->afterFrame = nullptr;
        return held;
    }

    // Plays one action per frame, each inside its frame, and records after every frame the game's pointer
    // position (and the probe's value, when there is a probe). Returns once the last action has been
    // followed by `settle` further frames.
    void playOnePerFrame(const std::vector<std::function<void()>>& actions, std::size_t settle = 3) {
        std::size_t next = 0, after = 0;
        seen.clear();
        probed.clear();
        everyFrame = [&] {
            seen.push_back(game->thisTick.mousePos);
            if (probe) probed.push_back(probe());
            if (next < actions.size()) {
                actions[next++]();
            } else {
                ++after;
            }
        };
        EXPECT_TRUE(runUntil([&] { return next == actions.size() && after >= settle; }, 30s));
        everyFrame = nullptr;
    }

    std::shared_ptr<Entity> entity(const std::string& name) { return game->world().findEntity(name); }
    std::string topLevelFile() const { return game->topState() ? game->topState()->levelFile : ""; }

    XTestPointer pointer;
    std::filesystem::path previousDir;
    std::unique_ptr<Game> game;
    GameFrame* frame = nullptr;
    ComponentManager components;
    InputManager input;
    SoundManager sound;
    PhysicsManager physics;
    std::unique_ptr<TickLoop> loop;
    std::function<void()> everyFrame;
    std::vector<Point> seen; // the game's mousePos after each frame of playOnePerFrame
    std::function<Point()> probe;
    std::vector<Point> probed;
    int quits = 0;
};

// A frame takes 30 ms, almost four periods, and the ticks due meanwhile all run in the next frame: every
// frame after the first runs at least three (never more than the cap), the last of them draws, and each
// stands for one period of game time whatever the frame cost.
TEST_F(SlowFrames, EachFrameRunsTheTicksThatCameDueWhileTheLastOneWasDrawn) {
    struct Seen {
        std::uint64_t ticks;
        TickLoop::Clock::duration frameTime;
        bool drawn;
        double frameSeconds;
    };
    std::vector<Seen> frames;
    everyFrame = [&] {
        frames.push_back(
            {loop->ticks(), loop->frameTime(), game->thisTick.frameDrawn, game->thisTick.frameSeconds});
    };
    EXPECT_TRUE(runUntil([&] { return frames.size() >= 12; }, 30s));
    everyFrame = nullptr;
    ASSERT_GE(frames.size(), 12u);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const std::uint64_t ran = frames[i].ticks - frames[i - 1].ticks;
        EXPECT_GE(ran, 3u) << "frame " << i << " did not catch up with the clock";
        EXPECT_LE(ran, static_cast<std::uint64_t>(TickSchedule::maxSteps)) << "frame " << i;
        EXPECT_GE(frames[i].frameTime, slowFrame) << "frame " << i;
        EXPECT_TRUE(frames[i].drawn) << "the last tick of frame " << i << " did not draw";
        EXPECT_DOUBLE_EQ(frames[i].frameSeconds, TickSchedule::stepSeconds()) << "frame " << i;
    }
}

// Over Quit, over Options, click: Options opens and the game goes on, whether the click comes a frame
// after the last move or in the very frame of it.
struct MenuCase {
    const char* name;
    bool clickWithTheLastMove;
};

class MenuClicks : public SlowFrames, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuClicks, TheClickLandsOnTheButtonUnderTheLastPosition) {
    const wxPoint quit = onScreen(640, quitY), options = onScreen(640, optionsY);
    std::vector<std::function<void()>> actions = {
        [&] { pointer.moveTo(quit); },
        [&] { pointer.moveTo(options); },
        [&] {
            pointer.button(true);
            pointer.button(false);
        },
    };
    if (GetParam().clickWithTheLastMove) {
        actions.erase(actions.begin() + 1);
        actions[1] = [&] {
            pointer.moveTo(options);
            pointer.button(true);
            pointer.button(false);
        };
    }
    playOnePerFrame(actions);
    EXPECT_TRUE(runUntil([this] { return topLevelFile() == "options-menu.lvl" || quits > 0; }, 10s));
    EXPECT_EQ(topLevelFile(), "options-menu.lvl");
    EXPECT_EQ(quits, 0) << "Quit acted";
}

INSTANTIATE_TEST_SUITE_P(Clicks, MenuClicks,
                         ::testing::Values(MenuCase{"AFrameAfterTheMove", false},
                                           MenuCase{"InTheFrameOfTheMove", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every move sent while a frame is busy is the pointer position of the very next frame.
TEST_F(SlowFrames, EachMoveIsSeenByTheNextFrame) {
    std::vector<std::function<void()>> moves;
    std::vector<Point> sent;
    for (int i = 0; i < 20; ++i) {
        const int x = 200 + 40 * i, y = 150 + 20 * i;
        sent.emplace_back(static_cast<float>(x), static_cast<float>(y), 0.0f, 1.0f);
        moves.push_back([this, x, y] { pointer.moveTo(onScreen(x, y)); });
    }
    playOnePerFrame(moves);
    ASSERT_GE(seen.size(), sent.size() + 1);
    for (std::size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(seen[i + 1], sent[i]) << "move " << i << " in the frame after it was made";
}

// The editor's drag of the rock behind the player: every step of the pointer is the next frame's
// position; the rock, gripped at the first step, moves in the frame of every later step and ends with
// the pointer's grip on it where the pointer ended.
TEST_F(SlowFrames, ADragOfTwentyStepsIsFollowedStepByStep) {
    game->pushState(std::make_unique<IntroLevel>());
    game->toggleEditing();
    ASSERT_EQ(game->thisTick.topStateKind, StateKind::edit);
    auto rock = entity("backRock");
    ASSERT_TRUE(rock);
    auto position = [rock] { return rock->getComponent<TransformC>(ComponentTypes::transform)->position; };
    auto follower =
        entity(WellKnown::mouse)->getComponent<MouseFollowLogicC>(ComponentTypes::mouseFollowLogic);
    auto drag = rock->getComponent<DragC>(ComponentTypes::drag);
    ASSERT_TRUE(follower && drag);

    const int startX = 310, startY = 630, steps = 20;
    auto stepAt = [&](int i) {
        return Point(static_cast<float>(startX + 15 * i), static_cast<float>(startY - 5 * i), 0.0f, 1.0f);
    };
    std::vector<std::function<void()>> actions = {
        [&] { pointer.moveTo(onScreen(startX, startY)); },
        [&] { pointer.button(true); },
    };
    for (int i = 1; i <= steps; ++i)
        actions.push_back([&, i] { pointer.moveTo(onScreen(startX + 15 * i, startY - 5 * i)); });
    actions.push_back([&] { pointer.button(false); });
    probe = position;
    playOnePerFrame(actions);
    ASSERT_EQ(inputState().selectedEntity.lock(), rock) << "the press did not select the rock";

    // Action k is made in frame k, so frame k + 1 must show it; step i is action i + 1.
    ASSERT_GE(seen.size(), actions.size() + 1);
    for (int i = 1; i <= steps; ++i) {
        const auto frame = static_cast<std::size_t>(i + 2);
        EXPECT_EQ(seen[frame], stepAt(i)) << "step " << i << " was not the next frame's position";
        if (i > 1) {
            EXPECT_NE(probed[frame], probed[frame - 1]) << "the rock stood still at step " << i;
        }
    }
    EXPECT_EQ(follower->screenPos.x, stepAt(steps).x);
    EXPECT_EQ(follower->screenPos.y, stepAt(steps).y);
    EXPECT_NEAR(position().x - follower->depthPoint.x, drag->offset.x, 1e-4f);
    EXPECT_NEAR(position().y - follower->depthPoint.y, drag->offset.y, 1e-4f);
}

// Open and Save show a modal file dialog; the game does not tick behind it, ticks again once it closes,
// and the time the dialog was up is not the next frame's time.
struct DialogCase {
    const char* name;
    bool save; // the Save command, else Open
};

class ModalDialogs : public SlowFrames, public ::testing::WithParamInterface<DialogCase> {};

// Sees every modal dialog the toolkit shows, as the tick loop does.
class DialogSpy : public wxModalDialogHook {
public:
    DialogSpy() { Register(); }
    wxDialog* shown = nullptr;

protected:
    int Enter(wxDialog* dialog) override {
        shown = dialog;
        return wxID_NONE;
    }
    void Exit(wxDialog*) override { shown = nullptr; }
};

TEST_P(ModalDialogs, TheGameDoesNotTickWhileTheDialogIsUp) {
    DialogSpy spy; // registered after the tick loop, so it is told first
    std::uint64_t ticksWhenShown = 0, ticksWhenClosed = 0;
    bool seen = false;
    auto shownAt = std::chrono::steady_clock::now();
    wxTimer watch;
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (spy.shown == nullptr || !spy.shown->IsShownOnScreen()) return;
        if (!seen) {
            seen = true;
            shownAt = std::chrono::steady_clock::now();
            ticksWhenShown = loop->ticks();
        } else if (std::chrono::steady_clock::now() - shownAt >= 20 * slowFrame) {
            ticksWhenClosed = loop->ticks();
            watch.Stop();
            spy.shown->EndModal(wxID_CANCEL);
        }
    });
    watch.Start(10);
    GameFrame& window = *frame;
    if (GetParam().save)
        window.saveCommand();
    else
        window.openCommand();
    watch.Stop();
    ASSERT_TRUE(seen) << "no modal dialog was shown";
    EXPECT_EQ(ticksWhenClosed, ticksWhenShown) << "the game ticked behind the dialog";

    const std::uint64_t closed = loop->ticks();
    EXPECT_TRUE(runUntil([&] { return loop->ticks() >= closed + 3; }, 10s)) << "no tick after the dialog";
    EXPECT_DOUBLE_EQ(game->thisTick.frameSeconds, TickSchedule::stepSeconds())
        << "the dialog's time counted as frame time";
}

INSTANTIATE_TEST_SUITE_P(Commands, ModalDialogs,
                         ::testing::Values(DialogCase{"Open", false}, DialogCase{"Save", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    return runTestsUnderToolkit(argc, argv); // on the X server of tests/gui/with-xvfb
}
