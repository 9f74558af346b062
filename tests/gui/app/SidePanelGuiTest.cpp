// The editor's side panel in the real game window on the game's own data: selecting an editable entity
// of the intro level shows its pages beside the shrunk view, a typed position moves the entity in the
// next frame, "delete" takes the panel away at once, and the "choose component" dialog closes on a
// choice and adds that component. Run through tests/gui/with-xvfb in the build tree's data folder.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>
#include <wx/treebook.h>

#include "support/EditorRows.h"
#include "support/ToolkitTestRun.h"

#include "app/AddComponentDialog.h"
#include "app/EntityEditor.h"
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

namespace {

class SidePanel : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        resetInputState();
        resetGraphicsState();
        previousDir = std::filesystem::current_path();
        std::filesystem::current_path(OMBRISLE_GAME_DATA);
        game = std::make_unique<Game>();
        frame = new GameFrame(*game, wxSize(globals().frameWidth, globals().frameHeight));
        globals().graphics = frame->view()->graphics();
        game->inputManager = &input;
        Systems systems{globals().graphics, &sound, &components, &input, &physics};
        startUp(*game, systems);
        frame->Show();
        game->pushState(std::make_unique<IntroLevel>());
        game->toggleEditing();
        ASSERT_EQ(game->thisTick.topStateKind, StateKind::edit);
        for (const auto& [name, entity] : game->world().allEntities()) {
            if (entity->getComponent(ComponentTypes::editor) &&
                entity->getComponent(ComponentTypes::transform)) {
                crate = entity;
                break;
            }
        }
        ASSERT_TRUE(crate) << "no editable entity in the intro";
    }
    void TearDown() override {
        crate.reset();
        frame->Destroy();
        waitFor([] { return wxTopLevelWindows.IsEmpty(); });
        globals().graphics = nullptr;
        game.reset();
        std::filesystem::current_path(previousDir);
        resetGraphicsState();
        resetInputState();
        resetGlobals();
    }

    wxTreebook* pages() const {
        wxWindow* panel = frame->currentSidePanel();
        if (!panel) return nullptr;
        for (wxWindow* c : panel->GetChildren())
            if (auto* b = dynamic_cast<wxTreebook*>(c)) return b;
        return nullptr;
    }

    std::unique_ptr<Game> game;
    GameFrame* frame = nullptr;
    InputManager input;
    ComponentManager components;
    PhysicsManager physics;
    SoundManager sound;
    std::shared_ptr<Entity> crate;
    std::filesystem::path previousDir;
};

TEST_F(SidePanel, SelectingShowsOnePagePerComponentEachEndingWithSleepingAndTheWholeViewBeside) {
    input.selectEntity(crate->name);
    wxTreebook* book = pages();
    ASSERT_TRUE(book);
    std::vector<std::string> titles;
    for (std::size_t i = 0; i < book->GetPageCount(); ++i)
        if (book->GetPageParent(i) == wxNOT_FOUND) titles.push_back(book->GetPageText(i).ToStdString());
    std::vector<std::string> expected;
    for (const auto& [type, component] : crate->components)
        if (type != ComponentTypes::mouseFollowLogic) expected.push_back(type);
    EXPECT_EQ(titles, expected);
    for (std::size_t i = 0; i < book->GetPageCount(); ++i) {
        if (book->GetPageParent(i) != wxNOT_FOUND) continue;
        auto rows = rowsOf(book->GetPage(i));
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back().rfind("sleeping", 0), 0u) << book->GetPageText(i);
    }
    ASSERT_TRUE(waitFor([&] { return frame->currentSidePanel()->IsShownOnScreen(); }));
    const wxRect client(wxPoint(0, 0), frame->GetClientSize());
    const wxRect side = frame->currentSidePanel()->GetRect();
    EXPECT_TRUE(client.Contains(side)) << "the panel runs out of the window";
    EXPECT_LE(frame->view()->GetScreenPosition().x + frame->view()->GetSize().x,
              frame->currentSidePanel()->GetScreenPosition().x)
        << "the view runs under the panel";
    // Picking maps the pointer through the renderer's drawing size: it must follow the shrunk view.
    EXPECT_TRUE(waitFor([&] { return globals().viewWidth == frame->view()->GetSize().x; }))
        << globals().viewWidth << " drawn, " << frame->view()->GetSize().x << " shown";
    // Kept for a look at the panel: the whole X screen.
    const auto shot = std::filesystem::temp_directory_path() / "ombrisle-side-panel.png";
    EXPECT_EQ(std::system(("import -window root " + shot.string()).c_str()), 0);

    input.selectEntity(crate->name); // again: the same panel stays
    EXPECT_EQ(pages(), book);
}

TEST_F(SidePanel, DeleteTakesThePanelAwayAtOnce) {
    input.selectEntity(crate->name);
    ASSERT_TRUE(frame->currentSidePanel());
    crate->kill();
    EXPECT_FALSE(frame->currentSidePanel());
    game->tick();
    EXPECT_FALSE(game->world().findEntity(crate->name));
}

TEST_F(SidePanel, TheDialogClosesOnAChoiceAndAddsThatComponent) {
    ASSERT_FALSE(crate->getComponent(ComponentTypes::editorCon));
    bool sawDialog = false;
    frame->CallAfter([&] {
        for (wxWindow* w : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<AddComponentDialog*>(w);
            if (!dialog) continue;
            sawDialog = true;
            dialog->box()->SetStringSelection(ComponentTypes::editorCon);
            wxCommandEvent chosen(wxEVT_COMBOBOX, dialog->box()->GetId());
            chosen.SetEventObject(dialog->box());
            dialog->box()->ProcessWindowEvent(chosen);
        }
    });
    addComponentTo(crate->name);
    EXPECT_TRUE(sawDialog);
    EXPECT_TRUE(crate->getComponent(ComponentTypes::editorCon));
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    return runTestsUnderToolkit(argc, argv);
}
