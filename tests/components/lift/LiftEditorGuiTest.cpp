// The car's and the control panel's editor pages on real toolkit controls: one row per stored field,
// each showing its own field and following it, and the panel's "Add Floor" button appending a floor
// that the rebuilt page shows. Run through tests/gui/with-xvfb.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/treebook.h>

#include "support/EditorRows.h"
#include "support/ToolkitTestRun.h"

#include "components/ControlPanelC.h"
#include "components/ElevatorC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "editor/EditPanel.h"

namespace {

// A frame with a tree book holding one page of the component, built anew by rebuild.
struct PageFrame {
    // The frame must be shown and given a parentless top-level window of its own, because the
    // destructor waits on the toolkit's list of such windows.
    explicit PageFrame(const char* title) {
        frame = new wxFrame(nullptr, wxID_ANY, title, wxPoint(0, 0), wxSize(600, 400));
        book = new wxTreebook(frame, wxID_ANY);
        frame->Show();
    }
    // Destroy only schedules a top-level window for deletion, so the wait lets the frame really
    // go, with the book and page it owns, before the next test starts.
    ~PageFrame() {
        frame->Destroy();
        waitFor([] { return wxTopLevelWindows.IsEmpty(); });
    }
    // Deletes the previous page before filling a new one, so page and button pointers taken before
    // a call are dead after it.
    EditPanel* build(Component& component, const char* typeName) {
        book->DeleteAllPages();
        page = new EditPanel(book);
        book->AddPage(page, typeName, true);
        component.buildEditor(page, book);
        return page;
    }
    // Searches only the page's direct children for an exact label; null when none matches.
    wxButton* button(const std::string& label) {
        for (wxWindow* child : page->GetChildren())
            if (auto* found = dynamic_cast<wxButton*>(child); found && found->GetLabel() == label)
                return found;
        return nullptr;
    }

    wxFrame* frame;
    wxTreebook* book;
    // Null until the first build, then replaced by each later one.
    EditPanel* page = nullptr;
};

TEST(LiftEditorPages, TheCarEditsItsDestination) {
    // Declared before the frame so that it is destroyed after it: the page keeps following the
    // component's fields while it exists.
    ElevatorC car;
    car.destination = "roof";
    PageFrame shown("elevatorC");
    EditPanel* page = shown.build(car, "elevatorC");
    EXPECT_EQ(rowsOf(page), std::vector<std::string>{"Destination roof"});
    car.destination = "cellar";
    // Nothing tells the page of the change, so the test waits for it to pick up the new value.
    EXPECT_TRUE(waitFor([&] { return rowsOf(page) == std::vector<std::string>{"Destination cellar"}; }));
}

TEST(LiftEditorPages, ThePanelListsItsDoorAndFloorsAndAddFloorShowsANewOne) {
    auto entity = std::make_shared<Entity>("controlPanelE", "panel", "", nullptr);
    auto panel = std::make_shared<ControlPanelC>();
    // Linked both ways by hand, as no world spawns the entity: the hook below receives an entity
    // and looks the panel up in its components.
    panel->owner = entity;
    entity->components[ComponentTypes::controlPanel] = panel;
    panel->doorName = "liftDoor";
    panel->floors = {"hall", "attic"};

    PageFrame shown("controlPanelC");
    shown.build(*panel, "controlPanelC");
    ControlPanelC::rebuildSidePanelHook = [&](const std::shared_ptr<Entity>& e) {
        shown.build(*e->getComponent(ComponentTypes::controlPanel), "controlPanelC");
    };
    EXPECT_EQ(rowsOf(shown.page), (std::vector<std::string>{"Door Target liftDoor", "Floor 1 Target hall",
                                                            "Floor 2 Target attic", " ?"}));
    panel->floors[1] = "roof";
    // Row 0 is the door, so floors[1] is shown in row 2.
    EXPECT_TRUE(waitFor([&] { return rowsOf(shown.page)[2] == "Floor 2 Target roof"; }));

    wxButton* add = shown.button("Add Floor");
    ASSERT_NE(add, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, add->GetId());
    click.SetEventObject(add);
    // Handled before the call returns, so the rebuild has already happened when the hook is
    // cleared.
    add->ProcessWindowEvent(click);
    // The hook is static and refers to the local frame, so it must not outlive this test.
    ControlPanelC::rebuildSidePanelHook = nullptr;
    EXPECT_EQ(panel->floors.size(), 3u);
    // The new floor has an empty name, and "roof" survives because the rows are built from the
    // component.
    EXPECT_EQ(rowsOf(shown.page), (std::vector<std::string>{"Door Target liftDoor", "Floor 1 Target hall",
                                                            "Floor 2 Target roof", "Floor 3 Target ", " ?"}));
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests returns before the toolkit starts, so it needs no X server.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    return runTestsUnderToolkit(argc, argv); // on the X server of tests/gui/with-xvfb
}
