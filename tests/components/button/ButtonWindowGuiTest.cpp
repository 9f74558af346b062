// The window commands of the buttons on a real game window (GameFrame with its view and renderer) under
// a private X server with software GL, without a window manager and with a scripted one that leaves
// full screen the way desktop window managers may; and the button's editor page by type. Run through
// tests/gui/with-xvfb on a 1600 x 1200 screen; waiting is for a condition, bounded, while the toolkit
// runs. What the window shows is checked against the X server itself, since the toolkit reports a
// requested size before the server has it.
#include <GL/glew.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treebook.h>

#include "ScriptedWindowManager.h"
#include "states/SystemState.h"
#include "support/ToolkitTestRun.h"

#include "app/GLPanel.h"
#include "app/Game.h"
#include "app/GameFrame.h"
#include "app/ViewLayout.h"
#include "components/ButtonC.h"
#include "core/Globals.h"
#include "core/TickData.h"
#include "editor/EditPanel.h"
#include "graphics/GraphicsManager.h"
#include "graphics/GraphicsState.h"

namespace {

// The window manager of the running case, if it has one; it takes its requests while the toolkit runs.
ScriptedWindowManager* windowManager = nullptr;

bool waitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (windowManager != nullptr) windowManager->pump();
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->DispatchTimeout(5);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
    }
}

constexpr const char* frameTitle = "Ombrisle";

std::string describe(const wxRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// A game window as the game opens it (1280 x 840 frame), with the game's window commands installed.
class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        resetGraphicsState();
        previousDir = std::filesystem::current_path();
        std::filesystem::current_path(OMBRISLE_DATA_SOURCE); // the shaders; no assets
        game = std::make_unique<Game>();
        frame = new GameFrame(*game, wxSize(globals().frameWidth, globals().frameHeight));
        frame->Show();
        ASSERT_TRUE(waitFor([this] { return canvas()->IsShownOnScreen(); }));
    }
    void TearDown() override {
        frame->Destroy();
        EXPECT_TRUE(waitFor([] { return wxTopLevelWindows.IsEmpty(); }));
        game.reset();
        std::filesystem::current_path(previousDir);
        resetGraphicsState();
        resetGlobals();
    }

    GraphicsManager* canvas() const { return frame->view()->graphics(); }
    wxSize displaySize() const {
        const int index = wxDisplay::GetFromWindow(frame);
        return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetGeometry().GetSize();
    }

    // What a player sees: the client area, where the view sits in it, the canvas and the renderer's
    // drawing size; then one frame is drawn and the viewport it set up is read back.
    struct Seen {
        wxSize server; // the top-level window on the X server: what is really shown
        wxSize client;
        wxRect view;
        wxSize canvas;
        wxSize screenSize;
        wxSize viewport;
    };
    Seen look() {
        Seen seen;
        const WindowSize onServer = serverWindowSize(frameTitle);
        seen.server = wxSize(onServer.width, onServer.height);
        seen.client = frame->GetClientSize();
        seen.view = frame->view()->GetRect();
        seen.canvas = canvas()->GetSize();
        seen.screenSize = wxSize(canvas()->screenSize->width, canvas()->screenSize->height);
        return seen;
    }
    wxSize drawnViewport() {
        canvas()->drawFrame(TickData{});
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        return wxSize(viewport[2], viewport[3]);
    }

    // Waits until the window on the server and the client area are client and the view (and with it
    // canvas and renderer) is view, and the frame waits for nothing more from the server; then it must
    // stay so while the toolkit and the window manager take whatever is still queued.
    void expectWindow(const wxSize& client, const wxRect& view) {
        auto holds = [&] {
            const Seen seen = look();
            return seen.server == client && seen.client == client && seen.view == view &&
                   seen.canvas == view.GetSize() && seen.screenSize == view.GetSize();
        };
        const bool settled = waitFor([&] { return holds() && !frame->awaitsWindowedSize(); });
        waitFor([] { return !wxTheApp->Pending(); }, std::chrono::milliseconds(500));
        const Seen seen = look();
        EXPECT_TRUE(settled && holds())
            << "server " << seen.server.x << "x" << seen.server.y << ", client " << seen.client.x << "x"
            << seen.client.y << ", view " << describe(seen.view) << ", canvas " << seen.canvas.x << "x"
            << seen.canvas.y << ", renderer " << seen.screenSize.x << "x" << seen.screenSize.y
            << "; wanted client " << client.x << "x" << client.y << ", view " << describe(view);
        EXPECT_EQ(drawnViewport(), view.GetSize()) << "the drawn view";
        EXPECT_EQ(canvas()->screenWidth, view.width);
        EXPECT_EQ(canvas()->screenHeight, view.height);
        EXPECT_EQ(wxSize(globals().viewWidth, globals().viewHeight), view.GetSize()) << "the published view";
    }

    // Full screen on, then off again, from a window of client area `from`.
    void fullScreenAndBack(const wxSize& from) {
        game->setWindowedSize(from.x, from.y);
        expectWindow(from, wxRect(wxPoint(0, 0), from));
        game->toggleFullScreen();
        ASSERT_TRUE(waitFor([this] { return frame->IsFullScreen() && look().server.x >= displaySize().x; }))
            << "the window did not go full screen";
        game->toggleFullScreen();
        EXPECT_FALSE(globals().fullScreen);
    }

    std::filesystem::path previousDir;
    std::unique_ptr<Game> game;
    GameFrame* frame = nullptr;
};

TEST_F(GameWindowTest, AWindowSizeGivesAClientAreaAndViewOfExactlyThatSize) {
    for (const wxSize size : {wxSize(1024, 640), wxSize(1280, 800), wxSize(1024, 640)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        game->setWindowedSize(size.x, size.y);
        expectWindow(size, wxRect(wxPoint(0, 0), size));
        EXPECT_FALSE(frame->IsFullScreen());
    }
}

TEST_F(GameWindowTest, FullScreenTwiceReturnsToA1280x800View) {
    game->setWindowedSize(1024, 640);
    expectWindow(wxSize(1024, 640), wxRect(0, 0, 1024, 640));

    game->toggleFullScreen();
    ASSERT_TRUE(waitFor([this] { return frame->IsFullScreen(); }));
    EXPECT_TRUE(globals().fullScreen);
    // Without a window manager the toolkit's own full-screen placement may overshoot the display by a
    // pixel; the view is fitted to whatever the client area is.
    const wxSize display = displaySize();
    ASSERT_TRUE(waitFor([&] {
        const wxSize client = frame->GetClientSize();
        return client.x >= display.x && client.y >= display.y && client.x <= display.x + 2 &&
               client.y <= display.y + 2;
    })) << "the client area covers the display";
    const wxSize client = frame->GetClientSize();
    const ViewRect fitted = fitView(client.x, client.y);
    expectWindow(client, wxRect(fitted.x, fitted.y, fitted.width, fitted.height));

    game->toggleFullScreen();
    EXPECT_FALSE(globals().fullScreen);
    expectWindow(wxSize(1280, 800), wxRect(0, 0, 1280, 800));
    EXPECT_FALSE(frame->IsFullScreen());
}

TEST_F(GameWindowTest, AWindowSizeLeavesFullScreen) {
    game->toggleFullScreen();
    ASSERT_TRUE(waitFor([this] { return frame->IsFullScreen(); }));
    game->setWindowedSize(1024, 640);
    expectWindow(wxSize(1024, 640), wxRect(0, 0, 1024, 640));
    EXPECT_FALSE(frame->IsFullScreen());
    EXPECT_FALSE(globals().fullScreen);
}

// The same window under a window manager with the habits of the row, which is in place before the
// window opens.
class ManagedWindowTest : public GameWindowTest,
                          public ::testing::WithParamInterface<ScriptedWindowManager::Habits> {
protected:
    void SetUp() override {
        manager = std::make_unique<ScriptedWindowManager>(GetParam());
        ASSERT_TRUE(manager->running()) << "another window manager holds the screen";
        windowManager = manager.get();
        GameWindowTest::SetUp();
    }
    void TearDown() override {
        GameWindowTest::TearDown();
        windowManager = nullptr;
        manager.reset();
    }
    std::unique_ptr<ScriptedWindowManager> manager;
};

// Leaving full screen always ends in the 1280 x 800 window the game asks for, on the server as in the
// toolkit, with the view and the renderer sized to it and drawn: also when the window manager leaves
// full screen only after it has refused the size the game would ask for at once, and then restores the
// size from before full screen or keeps the full-screen size.
TEST_P(ManagedWindowTest, LeavingFullScreenEndsIn1280x800) {
    const int refusedBefore = manager->refusedRequests();
    fullScreenAndBack(wxSize(1024, 640));
    if (GetParam().leavesLate) {
        // A game that asks for its size before the window manager has left full screen has asked by now.
        waitFor([&] { return manager->refusedRequests() > refusedBefore; }, std::chrono::milliseconds(1000));
        ASSERT_TRUE(manager->leavePending());
        manager->leaveFullScreenNow();
    }
    expectWindow(wxSize(1280, 800), wxRect(0, 0, 1280, 800));
    EXPECT_FALSE(frame->IsFullScreen());
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, ManagedWindowTest,
                         ::testing::Values(ScriptedWindowManager::Habits{false, true},
                                           ScriptedWindowManager::Habits{true, true},
                                           ScriptedWindowManager::Habits{true, false}),
                         [](const auto& info) {
                             const auto& habits = info.param;
                             return std::string(habits.leavesLate ? "LeavesLate" : "LeavesAtOnce") +
                                    (habits.restoresSize ? "AndRestoresTheSize" : "AndKeepsTheFullSize");
                         });

// The editor page: "Type", then the rows of the type the page was built for, each bound to its field.
struct PageCase {
    int type;
    std::vector<std::string> rows; // label and control kind
};

std::string kindOf(wxWindow* window) {
    if (dynamic_cast<wxSpinCtrl*>(window)) return "box";
    if (dynamic_cast<wxSlider*>(window)) return "slider";
    if (dynamic_cast<wxTextCtrl*>(window)) return "text";
    return "?";
}

TEST(ButtonEditorPage, RowsFollowTheType) {
    const PageCase cases[] = {
        {1, {"Type box", "Level Name text"}},
        {2, {"Type box", "Level Name text"}},
        {9, {"Type box", "Level Name text"}},
        {3, {"Type box"}},
        {6, {"Type box"}},
        {4, {"Type box", "x res box", "y res box"}},
        {0, {"Type box", "Int Param 1 slider", "Int Param 2 slider", "String Param 1 text"}},
        {5, {"Type box", "Int Param 1 slider", "Int Param 2 slider", "String Param 1 text"}},
        {7, {"Type box", "Int Param 1 slider", "Int Param 2 slider", "String Param 1 text"}},
        {8, {"Type box", "Int Param 1 slider", "Int Param 2 slider", "String Param 1 text"}},
        {42, {"Type box", "Int Param 1 slider", "Int Param 2 slider", "String Param 1 text"}},
    };
    for (const PageCase& row : cases) {
        SCOPED_TRACE("type " + std::to_string(row.type));
        ButtonC button;
        button.type = row.type;
        button.param1 = 1024;
        button.param2 = 640;
        button.levelName = "options-menu.lvl";
        auto* frame = new wxFrame(nullptr, wxID_ANY, "button page", wxPoint(0, 0), wxSize(600, 400));
        auto* book = new wxTreebook(frame, wxID_ANY);
        auto* page = new EditPanel(book);
        book->AddPage(page, "buttonC", true);
        button.buildEditor(page, book);

        std::vector<std::string> rows;
        wxSizer* grid = page->GetSizer();
        for (std::size_t i = 0; i + 1 < grid->GetItemCount(); i += 2) {
            auto* label = dynamic_cast<wxStaticText*>(grid->GetItem(i)->GetWindow());
            wxWindow* editor = grid->GetItem(i + 1)->GetWindow();
            rows.push_back((label ? label->GetLabel().ToStdString() : "?") + " " + kindOf(editor));
            // Bound to the fields: the controls start with their values.
            if (auto* box = dynamic_cast<wxSpinCtrl*>(editor)) {
                const int wanted = i == 0 ? row.type : i == 2 ? 1024 : 640;
                EXPECT_EQ(box->GetValue(), wanted) << "row " << i / 2;
            }
            if (auto* slider = dynamic_cast<wxSlider*>(editor)) {
                EXPECT_EQ(slider->GetValue(), i == 2 ? 1024 : 640) << "row " << i / 2;
            }
            if (auto* text = dynamic_cast<wxTextCtrl*>(editor)) {
                EXPECT_EQ(text->GetValue(), "options-menu.lvl");
            }
        }
        EXPECT_EQ(rows, row.rows);
        frame->Destroy();
        waitFor([] { return wxTopLevelWindows.IsEmpty(); });
    }
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    return runTestsUnderToolkit(argc, argv); // on the X server of tests/gui/with-xvfb
}
