// The clock's and the fader's editor pages on real toolkit controls: one row per stored field, in the
// order a level maker reads them, each showing its own field and following it. Run through
// tests/gui/with-xvfb.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/treebook.h>

#include "support/EditorRows.h"
#include "support/ToolkitTestRun.h"

#include "components/ClockC.h"
#include "components/FaderC.h"
#include "editor/EditPanel.h"

namespace {

// Builds the component's page in a frame of its own, checks the rows, lets change alter the fields and
// waits for the rows to show them.
void expectPage(Component& component, const char* typeName, const std::vector<std::string>& rows,
                const std::function<void()>& change, const std::vector<std::string>& changed) {
    SCOPED_TRACE(typeName);
    auto* frame = new wxFrame(nullptr, wxID_ANY, typeName, wxPoint(0, 0), wxSize(600, 400));
    auto* book = new wxTreebook(frame, wxID_ANY);
    auto* page = new EditPanel(book);
    book->AddPage(page, typeName, true);
    component.buildEditor(page, book);
    frame->Show();
    EXPECT_EQ(rowsOf(page), rows);
    change();
    EXPECT_TRUE(waitFor([&] { return rowsOf(page) == changed; }))
        << "still " << ::testing::PrintToString(rowsOf(page));
    frame->Destroy();
    waitFor([] { return wxTopLevelWindows.IsEmpty(); });
}

TEST(TimingEditorPages, TheClockEditsItsTargetAndTheFaderItsDistancesTargetAndTangibility) {
    ClockC clock;
    clock.target = "radio";
    expectPage(clock, "clockC", {"Target radio"}, [&] { clock.target = "hall"; }, {"Target hall"});

    FaderC fader;
    fader.solidDistance = 1.5f;
    fader.clearDistance = 4.0f;
    fader.target = "thePlayer";
    fader.tangible = true;
    expectPage(fader, "faderC",
               {"solid distance 1.500000", "clear distance 4.000000", "target thePlayer", "tangibility on"},
               [&] {
                   fader.tangible = false;
                   fader.target = "thecamera";
               },
               {"solid distance 1.500000", "clear distance 4.000000", "target thecamera", "tangibility off"});
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    return runTestsUnderToolkit(argc, argv); // on the X server of tests/gui/with-xvfb
}
