// Saving in the real game window on the game's own data: the title the X server holds for the window
// marks unsaved edits and loses the mark once they are saved, a failed save puts a message in front of
// the player, and the question before unsaved edits go offers Save, Discard and Cancel. Run through
// tests/gui/with-xvfb in the build tree's data folder.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "support/EditorRows.h"
#include "support/GameWindowTest.h"
#include "support/ToolkitTestRun.h"

#include "app/GLPanel.h"
#include "app/Game.h"
#include "app/GameFrame.h"
#include "app/StartUp.h"
#include "audio/SoundManager.h"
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

// Last: Xlib defines macros (None, Bool) that the headers above use as names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace fs = std::filesystem;

namespace {

// The name the X server holds for the top-level window around an inner one (the first ancestor that
// has a name); empty when none has.
std::string serverTitle(unsigned long inner) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return "";
    std::string title;
    Window window = inner;
    while (window != 0) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) != 0 && name != nullptr) {
            title = name;
            XFree(name);
            break;
        }
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) break;
        if (children != nullptr) XFree(children);
        window = parent == root ? 0 : parent;
    }
    XCloseDisplay(display);
    return title;
}

// Message boxes are answered here instead of by a click: what they said is kept, and the answer given
// is what ShowModal returns.
class MessageAnswers : public wxModalDialogHook {
public:
    explicit MessageAnswers(int answer) : answer(answer) { Register(); }
    ~MessageAnswers() override { Unregister(); }
    std::optional<std::string> message;
    std::string extended;
    std::string yesLabel, noLabel, cancelLabel;

protected:
    int Enter(wxDialog* dialog) override {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        if (box == nullptr) return wxID_NONE;
        message = box->GetMessage().utf8_string();
        extended = box->GetExtendedMessage().utf8_string();
        yesLabel = box->GetYesLabel().utf8_string();
        noLabel = box->GetNoLabel().utf8_string();
        cancelLabel = box->GetCancelLabel().utf8_string();
        return answer;
    }
    void Exit(wxDialog*) override {}

private:
    int answer;
};

class SaveLevel : public GameWindowTest {
protected:
    void SetUp() override {
        userData = fs::temp_directory_path() / ("ombrisle-gui-user-" + std::to_string(::getpid()));
        fs::remove_all(userData);
        ::setenv("XDG_DATA_HOME", userData.c_str(), 1);
        openWindow();
        game->toggleEditing();
        ASSERT_EQ(game->thisTick.topStateKind, StateKind::edit);
        // Saves go to the scratch user folder, never into the data folder.
        game->chooseSavePath = [](const std::string& proposed) { return proposed; };
    }
    void TearDown() override {
        game->askUnsaved = nullptr; // nothing is asked while the frame closes
        closeWindow();
        fs::remove_all(userData);
    }

    std::string title() const { return serverTitle(frame->view()->graphics()->GetXWindow()); }

    // Some entity of the intro moved by a level maker's step.
    void moveSomething() {
        for (const auto& [name, entity] : game->world().allEntities()) {
            if (entity->levelName != LevelFiles::intro) continue;
            if (auto transform = entity->getComponent<TransformC>(ComponentTypes::transform)) {
                const Point at = transform->position;
                transform->setPosition(Point(at.x + 1, at.y, at.z, at.w));
                game->editHistory.record();
                return;
            }
        }
        FAIL() << "nothing in the intro to move";
    }

    fs::path userData;
};

TEST_F(SaveLevel, TheTitleMarksUnsavedEditsUntilTheyAreSaved) {
    EXPECT_TRUE(waitFor([&] { return title() == "Ombrisle"; })) << title();
    moveSomething();
    EXPECT_TRUE(waitFor([&] { return title() == "Ombrisle - intro.lvl *"; })) << title();
    ASSERT_TRUE(game->saveCommand());
    EXPECT_TRUE(fs::is_regular_file(userData / "ombrisle" / "levels" / "intro.lvl"));
    EXPECT_TRUE(waitFor([&] { return title() == "Ombrisle"; })) << title();
}

TEST_F(SaveLevel, AFailedSaveTellsThePlayer) {
    const fs::path blocked = userData / "blocked.lvl";
    fs::create_directories(blocked / "inside");
    game->chooseSavePath = [&](const std::string&) { return blocked.string(); };
    moveSomething();
    MessageAnswers answers(wxID_OK);
    EXPECT_FALSE(game->saveCommand());
    ASSERT_TRUE(answers.message) << "nothing was shown";
    EXPECT_NE(answers.message->find(blocked.string()), std::string::npos) << *answers.message;
    EXPECT_TRUE(waitFor([&] { return title() == "Ombrisle - intro.lvl *"; })) << title();
}

TEST_F(SaveLevel, TheQuestionOffersSaveDiscardAndCancelAndItsAnswersAreCarriedOut) {
    moveSomething();
    {
        MessageAnswers answers(wxID_CANCEL);
        game->toggleEditing();
        ASSERT_TRUE(answers.message) << "nothing was asked";
        EXPECT_NE(answers.message->find("intro.lvl"), std::string::npos) << *answers.message;
        EXPECT_EQ(answers.yesLabel + "/" + answers.noLabel + "/" + answers.cancelLabel,
                  "Save/Discard/Cancel");
        EXPECT_EQ(game->thisTick.topStateKind, StateKind::edit);
    }
    {
        MessageAnswers answers(wxID_NO);
        game->toggleEditing();
        EXPECT_EQ(game->thisTick.topStateKind, StateKind::level);
        EXPECT_FALSE(game->unsavedEdits());
    }
    game->toggleEditing();
    moveSomething();
    {
        MessageAnswers answers(wxID_YES);
        game->exitCommand(); // saved, then the frame is asked to close
        EXPECT_TRUE(fs::is_regular_file(userData / "ombrisle" / "levels" / "intro.lvl"));
        EXPECT_FALSE(game->running);
    }
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    return runTestsUnderToolkit(argc, argv);
}
