// The doors' editor page on real toolkit controls: one row per stored field in the stored form's
// page order, each control showing its own field, and "Enter Offset" as an unselected sub-page of the
// door's page with x, y and z bound to the offset. Both kinds build the same page. Run through
// tests/gui/with-xvfb.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treebook.h>

#include "support/EditorRows.h"
#include "support/ToolkitTestRun.h"

#include "components/DoorLogicC.h"
#include "components/SwingingDoorLogicC.h"
#include "editor/EditPanel.h"

namespace {

template <typename Door> void expectDoorPage(const char* typeName) {
    SCOPED_TRACE(typeName);
    Door door;
    door.locked = false;
    door.target = "cellar";
    door.type = "gate";
    door.openingSound = "creak.wav";
    door.lockedSound = "rattle.wav";
    door.unlockingSound = "click.wav";
    door.enterOffset = Point(1.5f, -2.0f, 0.25f, 0.0f);

    auto* frame = new wxFrame(nullptr, wxID_ANY, "door page", wxPoint(0, 0), wxSize(600, 400));
    auto* book = new wxTreebook(frame, wxID_ANY);
    auto* page = new EditPanel(book);
    book->AddPage(page, typeName, true);
    door.buildEditor(page, book);
    frame->Show();

    EXPECT_EQ(rowsOf(page), (std::vector<std::string>{
                                "Locked off", "Target cellar", "Type gate", "Door Opening Sound creak.wav",
                                "Door Locked Sound rattle.wav", "Door Unlocking Sound click.wav"}));
    ASSERT_EQ(book->GetPageCount(), 2u);
    EXPECT_EQ(book->GetPageText(1), "Enter Offset");
    EXPECT_EQ(book->GetPageParent(1), 0);
    EXPECT_EQ(book->GetSelection(), 0);
    EXPECT_EQ(rowsOf(book->GetPage(1)),
              (std::vector<std::string>{"x 1.500000", "y -2.000000", "z 0.250000"}));

    // The controls follow the fields the game changes.
    door.locked = true;
    door.target = "attic";
    EXPECT_TRUE(waitFor([&] { return rowsOf(page)[0] == "Locked on" && rowsOf(page)[1] == "Target attic"; }));
    frame->Destroy();
    waitFor([] { return wxTopLevelWindows.IsEmpty(); });
}

TEST(DoorEditorPage, BothKindsListTheStoredFieldsWithTheEnterOffsetOnASubPage) {
    expectDoorPage<DoorLogicC>("doorLogicC");
    expectDoorPage<SwingingDoorLogicC>("swingingDoorLogicC");
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    return runTestsUnderToolkit(argc, argv); // on the X server of tests/gui/with-xvfb
}
