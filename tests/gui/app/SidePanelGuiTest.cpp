// The editor's side panel in the real game window on the game's own data: selecting an editable entity
// of the intro level shows its pages beside the shrunk view, a typed position moves the entity in the
// next frame, "delete" takes the panel away at once, and the "choose component" dialog closes on a
// choice and adds that component. Run through tests/gui/with-xvfb in the build tree's data folder.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treebook.h>
#include <wx/uiaction.h>

#include "support/EditorRows.h"
#include "support/GameWindowTest.h"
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
#include "editor/FloatEditor.h"
#include "editor/FloatText.h"
#include "editor/StringEditor.h"
#include "graphics/GraphicsManager.h"
#include "graphics/GraphicsState.h"
#include "graphics/SpriteC.h"
#include "input/Draggable.h"
#include "input/InputManager.h"
#include "input/InputState.h"
#include "levels/IntroLevel.h"
#include "physics/PhysicsManager.h"
#include "scene/TransformC.h"
#include "support/ViewPixels.h"

namespace {

class SidePanel : public GameWindowTest {
protected:
    void SetUp() override {
        openWindow();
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
        closeWindow();
    }

    wxTreebook* pages() const {
        wxWindow* panel = frame->currentSidePanel();
        if (!panel) return nullptr;
        for (wxWindow* c : panel->GetChildren())
            if (auto* b = dynamic_cast<wxTreebook*>(c)) return b;
        return nullptr;
    }

    // The editor in the row labelled label of the page titled title.
    wxWindow* editorIn(const std::string& title, const std::string& label) const {
        wxTreebook* book = pages();
        if (!book) return nullptr;
        for (std::size_t i = 0; i < book->GetPageCount(); ++i) {
            if (book->GetPageText(i).ToStdString() != title) continue;
            wxSizer* grid = book->GetPage(i)->GetSizer();
            for (std::size_t row = 0; row + 1 < grid->GetItemCount(); row += 2) {
                auto* text = dynamic_cast<wxStaticText*>(grid->GetItem(row)->GetWindow());
                if (text && text->GetLabel().ToStdString() == label)
                    return grid->GetItem(row + 1)->GetWindow();
            }
        }
        return nullptr;
    }
    template <typename T> T* panelChild(const std::string& windowName, const std::string& label = "") const {
        wxWindow* panel = frame->currentSidePanel();
        if (!panel) return nullptr;
        for (wxWindow* c : panel->GetChildren())
            if (auto* w = dynamic_cast<T*>(c);
                w && c->GetName() == windowName && (label.empty() || c->GetLabel().ToStdString() == label))
                return w;
        return nullptr;
    }
    // The button of that label in the page titled title (the first of them).
    wxButton* buttonIn(const std::string& title, const std::string& label) const {
        wxTreebook* book = pages();
        if (!book) return nullptr;
        for (std::size_t i = 0; i < book->GetPageCount(); ++i) {
            if (book->GetPageText(i).ToStdString() != title) continue;
            for (wxWindow* c : book->GetPage(i)->GetChildren())
                if (auto* b = dynamic_cast<wxButton*>(c); b && b->GetLabel().ToStdString() == label) return b;
        }
        return nullptr;
    }
    static void press(wxButton* button) {
        wxCommandEvent pressed(wxEVT_BUTTON, button->GetId());
        pressed.SetEventObject(button);
        button->ProcessWindowEvent(pressed);
    }
    // A click on the panel's button of that label, as the toolkit delivers it.
    void click(const std::string& label) {
        auto* button = panelChild<wxButton>("button", label);
        ASSERT_TRUE(button) << label;
        wxCommandEvent pressed(wxEVT_BUTTON, button->GetId());
        pressed.SetEventObject(button);
        button->ProcessWindowEvent(pressed);
    }
    // Typed text committed with Enter.
    static void typeInto(wxTextCtrl* box, const std::string& text) {
        box->SetFocus();
        box->ChangeValue(text);
        box->MarkDirty();
        wxCommandEvent enter(wxEVT_TEXT_ENTER, box->GetId());
        enter.SetEventObject(box);
        box->ProcessWindowEvent(enter);
    }
    Point where(const std::string& name) const {
        return game->world().findEntity(name)->getComponent<TransformC>(ComponentTypes::transform)->position;
    }

    std::shared_ptr<Entity> crate;
};

TEST_F(SidePanel, SelectingShowsOnePagePerComponentEachEndingWithSleepingAndTheWholeViewBeside) {
    // The pointer's follower never gets a page, even on an editable entity.
    ASSERT_TRUE(game->world().attachComponent(ComponentTypes::mouseFollowLogic, *crate));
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
    EXPECT_EQ(std::count(titles.begin(), titles.end(), ComponentTypes::mouseFollowLogic), 0);
    EXPECT_GT(crate->components.count(ComponentTypes::mouseFollowLogic), 0u);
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

TEST_F(SidePanel, ATypedXMovesTheEntityByTheNextFrameAndUndoPutsItBack) {
    input.selectEntity(crate->name);
    auto* x = dynamic_cast<FloatEditor*>(editorIn(ComponentTypes::transform, "PositionX"));
    ASSERT_TRUE(x);
    const Point before = where(crate->name);
    typeInto(x, "3.5");
    game->tick();
    EXPECT_EQ(where(crate->name).x, 3.5f);
    EXPECT_EQ(where(crate->name).y, before.y);
    frame->undoCommand();
    EXPECT_EQ(where(crate->name).x, before.x);
    // The panel shows the restored entity, not the one that went.
    ASSERT_TRUE(frame->currentSidePanel());
    auto* shown = dynamic_cast<FloatEditor*>(editorIn(ComponentTypes::transform, "PositionX"));
    ASSERT_TRUE(shown);
    frame->view()->SetFocus();
    EXPECT_TRUE(waitFor([&] { return shown->GetValue().ToStdString() == formatFloat(before.x); }))
        << shown->GetValue().ToStdString();
    frame->redoCommand();
    EXPECT_EQ(where(crate->name).x, 3.5f);
}

TEST_F(SidePanel, RenameSleepAndWakeThroughThePanelAreStepsOfTheHistory) {
    const std::string oldName = crate->name;
    input.selectEntity(oldName);
    auto* nameBox = panelChild<wxTextCtrl>("text");
    ASSERT_TRUE(nameBox);
    nameBox->ChangeValue("renamedCrate");
    click("rename");
    EXPECT_EQ(crate->name, "renamedCrate");
    EXPECT_TRUE(game->world().findEntity("renamedCrate"));
    EXPECT_FALSE(game->world().findEntity(oldName));

    // One component sleeps for a reason of its own before: the panel's wake leaves it asleep.
    auto& [ownType, ownSleeper] = *crate->components.begin();
    ownSleeper->sleep("ownReason");
    click("sleep");
    for (const auto& [type, component] : crate->components)
        EXPECT_TRUE(component->isSleeping()) << type;
    ASSERT_TRUE(frame->currentSidePanel());
    click("wake");
    for (const auto& [type, component] : crate->components)
        EXPECT_EQ(component->isSleeping(), type == ownType) << type;
    EXPECT_EQ(ownSleeper->getSleepReason(), "ownReason");

    frame->undoCommand(); // the wake
    auto renamed = game->world().findEntity("renamedCrate");
    ASSERT_TRUE(renamed);
    for (const auto& [type, component] : renamed->components)
        EXPECT_TRUE(component->isSleeping()) << type;
    frame->undoCommand(); // the sleep
    frame->undoCommand(); // the rename
    EXPECT_TRUE(game->world().findEntity(oldName));
    EXPECT_FALSE(game->world().findEntity("renamedCrate"));
}

TEST_F(SidePanel, AnExportNameOutsideConfigIsRefusedOnThePanel) {
    input.selectEntity(crate->name);
    auto* nameOfExport = panelChild<StringEditor>("");
    ASSERT_TRUE(nameOfExport);
    typeInto(nameOfExport, "../x");
    EXPECT_EQ(exportName(), "../x");
    const std::size_t steps = game->editHistory.stateCount();
    click("save");
    auto* status = panelChild<wxStaticText>("exportStatus");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->GetLabel().ToStdString().rfind("not saved", 0), 0u) << status->GetLabel().ToStdString();
    EXPECT_FALSE(std::filesystem::exists("x.ntt"));
    EXPECT_EQ(game->editHistory.stateCount(), steps) << "the export name is no change of the level";
    exportName().clear();
}

// The drag through the game's input as the view hands it over, the undo through the X server's keys.
TEST_F(SidePanel, CtrlZUndoesAWholeDrag) {
    auto drag = crate->getComponent<Draggable>(ComponentTypes::drag);
    ASSERT_TRUE(drag);
    input.selectEntity(crate->name);
    const Point before = where(crate->name);
    ASSERT_TRUE(waitFor([&] { return globals().viewWidth == frame->view()->GetSize().x; }));
    // The crate's pixel in the drawn view, which the panel has shrunk from 1280 x 800 at the same shape.
    const Point over = pixelOver(before, where(WellKnown::camera));
    const float px = over.x * static_cast<float>(globals().viewWidth) / 1280.0f;
    const float py = over.y * static_cast<float>(globals().viewHeight) / 800.0f;
    game->onMotion(px, py);
    game->tick();
    game->onMotion(px, py);
    game->onLeftDown(px, py);
    game->tick();
    for (int step = 1; step <= 5; ++step) {
        game->onMotion(px + 15.0f * step, py);
        game->tick();
    }
    ASSERT_TRUE(drag->dragging);
    game->onLeftUp(px + 75, py);
    game->tick();
    ASSERT_NE(where(crate->name).x, before.x) << "the drag moved nothing";
    const std::size_t steps = game->editHistory.stateCount();
    EXPECT_EQ(steps, 2u) << "the whole drag is one step";

    ASSERT_TRUE(waitFor([&] { return frame->IsShownOnScreen(); }));
    wxUIActionSimulator keys;
    const wxPoint overView = frame->view()->GetScreenRect().GetPosition() + wxPoint(20, 20);
    keys.MouseMove(overView);
    frame->Raise();
    frame->view()->SetFocus();
    keys.Char('z', wxMOD_CONTROL);
    EXPECT_TRUE(waitFor([&] {
        return game->world().findEntity(crate->name) && where(crate->name).x == before.x;
    })) << "Ctrl+Z did not undo the drag";
}


// The texture rows of a quad are bound to the elements of its texture vector, which move when a row is
// added or removed: every such button rebuilds the panel before any editor reads again. Between the
// clicks the editors' refresh timers run and must show what the program writes to the new rows.
TEST_F(SidePanel, AddingAndRemovingTextureRowsRebuildsThePanelBeforeItsEditorsReadAgain) {
    std::shared_ptr<Entity> shown;
    for (const auto& [name, entity] : game->world().allEntities())
        if (entity->getComponent(ComponentTypes::editor) && entity->getComponent(ComponentTypes::sprite)) {
            shown = entity;
            break;
        }
    ASSERT_TRUE(shown) << "no editable sprite in the intro";
    auto sprite = shown->getComponent<SpriteC>(ComponentTypes::sprite);
    Quad& quad = sprite->quads.front();
    input.selectEntity(shown->name);

    auto rowsMatch = [&](const std::string& written) {
        const std::string last = "textures" + std::to_string(quad.textures.size());
        auto* box = dynamic_cast<StringEditor*>(editorIn("Quad1", last));
        return box && !editorIn("Quad1", "textures" + std::to_string(quad.textures.size() + 1)) &&
               box->GetValue().ToStdString() == written;
    };
    const std::size_t start = quad.textures.size();
    for (int round = 1; round <= 4; ++round) {
        wxButton* add = buttonIn("Quad1", "Add Texture");
        ASSERT_TRUE(add) << "round " << round;
        press(add);
        ASSERT_EQ(quad.textures.size(), start + static_cast<std::size_t>(round));
        const std::string written = "added" + std::to_string(round);
        quad.textures.back().name = written; // the program changes the new row's field
        EXPECT_TRUE(waitFor([&] { return rowsMatch(written); })) << "after adding row " << round;
    }
    for (int round = 1; round <= 4; ++round) {
        wxButton* remove = buttonIn("Quad1", "Remove Texture");
        ASSERT_TRUE(remove) << "round " << round;
        press(remove); // the first row goes: every later element moves down
        ASSERT_EQ(quad.textures.size(), start + 4 - static_cast<std::size_t>(round));
        const std::string written = "kept" + std::to_string(round);
        quad.textures.back().name = written;
        EXPECT_TRUE(waitFor([&] { return rowsMatch(written); })) << "after removing row " << round;
    }
}
} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    return runTestsUnderToolkit(argc, argv);
}
