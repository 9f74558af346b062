// The conveyer's and the belt puzzle's editor pages on real toolkit controls: the conveyer's speed and
// working flag with "Direction" as an unselected sub-page of its page, the checker's two target names,
// each control showing its own field and following it. Run through tests/gui/with-xvfb.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/treebook.h>

#include "support/EditorRows.h"
#include "support/ToolkitTestRun.h"

#include "components/ConveyerC.h"
#include "components/ConveyerCheckerC.h"
#include "editor/EditPanel.h"

namespace {

// The component's page in a frame of its own, as the side panel builds it: the first page of the book.
struct OpenPage {
    explicit OpenPage(Component& component, const char* typeName) {
        frame = new wxFrame(nullptr, wxID_ANY, typeName, wxPoint(0, 0), wxSize(600, 400));
        book = new wxTreebook(frame, wxID_ANY);
        page = new EditPanel(book);
        book->AddPage(page, typeName, true);
        component.buildEditor(page, book);
        frame->Show();
    }
    ~OpenPage() {
        frame->Destroy();
        waitFor([] { return wxTopLevelWindows.IsEmpty(); });
    }
    wxFrame* frame;
    wxTreebook* book;
    EditPanel* page;
};

TEST(BeltEditorPages, TheConveyerEditsSpeedAndWorkingWithItsDirectionOnASubPage) {
    ConveyerC belt;
    belt.speed = 75.0f;
    belt.working = false;
    belt.direction = Point(0.0f, -1.0f, 0.5f, 0.0f);
    OpenPage open(belt, "conveyerC");

    EXPECT_EQ(rowsOf(open.page), (std::vector<std::string>{"Speed 75.000000", "Working off"}));
    ASSERT_EQ(open.book->GetPageCount(), 2u);
    EXPECT_EQ(open.book->GetPageText(1), "Direction");
    EXPECT_EQ(open.book->GetPageParent(1), 0);
    EXPECT_EQ(open.book->GetSelection(), 0);
    EXPECT_EQ(rowsOf(open.book->GetPage(1)),
              (std::vector<std::string>{"x 0.000000", "y -1.000000", "z 0.500000"}));

    // The controls follow the fields the game changes ("start" sets working).
    belt.working = true;
    belt.direction.x = 2.0f;
    EXPECT_TRUE(waitFor([&] {
        return rowsOf(open.page)[1] == "Working on" && rowsOf(open.book->GetPage(1))[0] == "x 2.000000";
    })) << "still "
        << ::testing::PrintToString(rowsOf(open.page));
}

TEST(BeltEditorPages, TheCheckerEditsItsTwoTargetNames) {
    ConveyerCheckerC checker;
    checker.targetName1 = "beltA";
    checker.targetName2 = "beltB";
    OpenPage open(checker, "conveyerCheckerC");

    EXPECT_EQ(rowsOf(open.page), (std::vector<std::string>{"targetName1 beltA", "targetName2 beltB"}));
    EXPECT_EQ(open.book->GetPageCount(), 1u);
    checker.targetName2 = "sortingBelt";
    EXPECT_TRUE(waitFor([&] { return rowsOf(open.page)[1] == "targetName2 sortingBelt"; }))
        << "still " << ::testing::PrintToString(rowsOf(open.page));
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    return runTestsUnderToolkit(argc, argv); // on the X server of tests/gui/with-xvfb
}
