// The text component's editor page on real toolkit controls: one row per stored field in stored order
// ("Text", "LocalX", "LocalY"), each bound to its field, following changes the game makes and writing
// an edit into the field. Run through tests/gui/with-xvfb.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/treebook.h>

#include "support/EditorRows.h"
#include "support/ToolkitTestRun.h"

#include "editor/EditPanel.h"
#include "graphics/TextC.h"

namespace {

struct OpenPage {
    explicit OpenPage(Component& component) {
        frame = new wxFrame(nullptr, wxID_ANY, "textC", wxPoint(0, 0), wxSize(600, 400));
        book = new wxTreebook(frame, wxID_ANY);
        page = new EditPanel(book);
        book->AddPage(page, "textC", true);
        component.buildEditor(page, book);
        frame->Show();
    }
    ~OpenPage() {
        frame->Destroy();
        waitFor([] { return wxTopLevelWindows.IsEmpty(); });
    }

    // The text box of the given row, counted from 0.
    wxTextCtrl* box(std::size_t row) const {
        return dynamic_cast<wxTextCtrl*>(page->GetSizer()->GetItem(2 * row + 1)->GetWindow());
    }

    wxFrame* frame;
    wxTreebook* book;
    EditPanel* page;
};

// Screenshots of the page into the shot folder, to be looked at, until one shows the page painted (its
// text boxes are white) or the wait runs out; the last one stays either way. The toolkit runs between
// screenshots, so that it can paint.
bool keepScreenshotOfPage(const std::string& name, const wxRect& page) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    std::filesystem::create_directories(OMBRISLE_SHOT_DIR);
    const std::string path = std::string(OMBRISLE_SHOT_DIR) + "/" + name + ".png";
    const std::string command = "import -window root '" + path + "'";
    auto next = std::chrono::steady_clock::now();
    return waitFor([&] {
        if (std::chrono::steady_clock::now() < next) return false;
        next = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        wxImage screen;
        if (std::system(command.c_str()) != 0 || !screen.LoadFile(path, wxBITMAP_TYPE_PNG)) return false;
        for (int y = page.GetTop(); y <= page.GetBottom() && y < screen.GetHeight(); ++y)
            for (int x = page.GetLeft(); x <= page.GetRight() && x < screen.GetWidth(); ++x)
                if (screen.GetRed(x, y) == 255 && screen.GetGreen(x, y) == 255 && screen.GetBlue(x, y) == 255)
                    return true;
        return false;
    });
}

// Enter in a box the user typed into, as the toolkit delivers it.
void enter(wxTextCtrl* box, const std::string& typed) {
    box->ChangeValue(typed);
    box->MarkDirty();
    wxCommandEvent event(wxEVT_TEXT_ENTER, box->GetId());
    event.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(event);
}

TEST(TextEditorPage, OneRowPerStoredFieldInStoredOrder) {
    TextC text;
    text.text = "Exit";
    text.local = Point(0.5f, -1.25f, 3.0f, 0);
    OpenPage open(text);
    EXPECT_EQ(rowsOf(open.page),
              (std::vector<std::string>{"Text Exit", "LocalX 0.500000", "LocalY -1.250000"}));
    EXPECT_EQ(open.book->GetPageCount(), 1u);
    EXPECT_TRUE(keepScreenshotOfPage("text-editor-page", open.page->GetScreenRect()));
}

TEST(TextEditorPage, TheRowsFollowTheFieldsAndWriteEditsIntoThem) {
    TextC text;
    OpenPage open(text);
    text.text = "Lantern";
    text.local.y = 2.0f;
    EXPECT_TRUE(waitFor([&] {
        return rowsOf(open.page)[0] == "Text Lantern" && rowsOf(open.page)[2] == "LocalY 2.000000";
    })) << "still "
        << ::testing::PrintToString(rowsOf(open.page));

    ASSERT_TRUE(open.box(0) && open.box(1));
    enter(open.box(0), "Cellar");
    enter(open.box(1), "1.5e1");
    EXPECT_EQ(text.text, "Cellar");
    EXPECT_FLOAT_EQ(text.local.x, 15.0f);
    EXPECT_FLOAT_EQ(text.local.y, 2.0f);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    return runTestsUnderToolkit(argc, argv); // on the X server of tests/gui/with-xvfb
}
