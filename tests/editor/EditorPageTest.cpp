// The property editors on a real page (a frame with a tree book holding an EditPanel) on the test
// program's own X server: commits through real keys and clicks, refresh from the fields by the timers,
// the focus rule, bad float text, buttons that delete their page, and sub-pages.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <functional>
#include <iterator>
#include <string>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/treebook.h>
#include <wx/uiaction.h>

#include "GuiTestSupport.h"
#include "core/Point.h"
#include "editor/BoolEditor.h"
#include "editor/ButtonCaller.h"
#include "editor/EditPanel.h"
#include "editor/FloatEditor.h"
#include "editor/IntEditor.h"
#include "editor/IntEditorBox.h"
#include "editor/StringEditor.h"

namespace {

// Pixels inside area (screen coordinates, shrunk by inset on every side) for which test holds.
template <class Test> int countPixels(const wxImage& screen, wxRect area, int inset, Test test) {
    area.Deflate(inset);
    area.Intersect(wxRect(0, 0, screen.GetWidth(), screen.GetHeight()));
    int count = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            if (test(screen.GetRed(x, y), screen.GetGreen(x, y), screen.GetBlue(x, y))) ++count;
    return count;
}

bool isDark(int r, int g, int b) {
    return r + g + b < 3 * 100;
}
bool isBlue(int r, int g, int b) {
    return b > 150 && b > r + 60 && b > g + 20;
}

// Takes a screenshot into path until check(screen) holds or the wait limit passes; the last screenshot
// stays on disk either way, to be looked at. Between screenshots the toolkit runs for a while: taking
// one stops the program for longer than the editors' 1 ms timer period, and right after that the due
// timers, which have the higher priority, are all the toolkit would run, never a repaint.
bool screenShows(const std::string& path, const std::function<bool(const wxImage&)>& check) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    constexpr std::chrono::milliseconds runBetweenScreenshots{200};
    auto nextScreenshot = std::chrono::steady_clock::now() + runBetweenScreenshots;
    return waitFor([&] {
        if (std::chrono::steady_clock::now() < nextScreenshot) return false;
        wxImage screen;
        const bool shows = takeScreenshot(path) && screen.LoadFile(path, wxBITMAP_TYPE_PNG) && check(screen);
        nextScreenshot = std::chrono::steady_clock::now() + runBetweenScreenshots;
        return shows;
    });
}

// The fields of a pretend component; they outlive the frame (declared before it in the fixture).
struct TestFields {
    std::string name = "lamp";
    float height = 2.5f;
    int brightness = 100;
    int floor = -7;
    bool lit = false;
    Point offset{1.0f, 2.0f, 3.0f};
};

class EditorPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "editor page", wxPoint(0, 0), wxSize(700, 560));
        book = new wxTreebook(frame, wxID_ANY);
        page = new EditPanel(book);
        book->AddPage(page, "testC", true);
        ownPage = book->GetPageCount() - 1;
        page->addProperty("name", nameEditor = new StringEditor(page, "", &fields.name));
        page->addProperty("height", heightEditor = new FloatEditor(page, "", &fields.height));
        page->addProperty("brightness", brightnessEditor = new IntEditor(page, "", &fields.brightness));
        page->addProperty("floor", floorEditor = new IntEditorBox(page, "", &fields.floor));
        page->addProperty("lit", litEditor = new BoolEditor(page, "", &fields.lit));
        button = new ButtonCaller(page, "Add Texture", [this](const std::string& label) { onButton(label); });
        page->addProperty("", button);
        pointPage = addPointPage("Enter Offset", fields.offset, book, ownPage);
        book->ExpandNode(ownPage);
        parkPointerOutside(frame->GetRect());
        frame->Show();
        frame->Raise();
        ASSERT_TRUE(waitFor([this] { return page->IsShownOnScreen() && frame->IsActive(); }));
    }

    void TearDown() override {
        frame->Destroy();
        EXPECT_TRUE(waitFor([] { return wxTopLevelWindows.IsEmpty(); }));
    }

    // The x, y or z box (row 0, 1 or 2) of the point sub-page.
    FloatEditor* pointEditor(int row) const {
        return dynamic_cast<FloatEditor*>(pointPage->GetSizer()->GetItem(2 * row + 1)->GetWindow());
    }

    TestFields fields;
    std::function<void(const std::string&)> onButton = [](const std::string&) {};
    wxFrame* frame = nullptr;
    wxTreebook* book = nullptr;
    EditPanel* page = nullptr;
    std::size_t ownPage = 0;
    StringEditor* nameEditor = nullptr;
    FloatEditor* heightEditor = nullptr;
    IntEditor* brightnessEditor = nullptr;
    IntEditorBox* floorEditor = nullptr;
    BoolEditor* litEditor = nullptr;
    ButtonCaller* button = nullptr;
    EditPanel* pointPage = nullptr;
};

TEST_F(EditorPageTest, ControlsStartWithTheFieldValues) {
    EXPECT_EQ(nameEditor->GetValue(), "lamp");
    EXPECT_EQ(heightEditor->GetValue(), "2.500000");
    EXPECT_EQ(brightnessEditor->GetValue(), 100);
    EXPECT_EQ(floorEditor->GetValue(), -7);
    EXPECT_FALSE(litEditor->GetValue());
    ASSERT_NE(pointPage, nullptr);
    EXPECT_EQ(pointEditor(0)->GetValue(), "1.000000");
    EXPECT_EQ(pointEditor(2)->GetValue(), "3.000000");
}

TEST_F(EditorPageTest, EnterInATextBoxWritesTheField) {
    ASSERT_TRUE(focusOn(nameEditor));
    nameEditor->SelectAll();
    typeText("desk lamp");
    pressKey(WXK_RETURN);
    ASSERT_TRUE(waitFor([this] { return fields.name == "desk lamp"; })) << fields.name;
    EXPECT_TRUE(nameEditor->HasFocus()) << "Enter commits without moving the focus";
}

TEST_F(EditorPageTest, FloatTextWithAnExponentIsStoredAndShownWithSixDecimals) {
    ASSERT_TRUE(focusOn(heightEditor));
    heightEditor->SelectAll();
    typeText("1.5e1");
    ASSERT_TRUE(waitFor([this] { return heightEditor->GetValue() == "1.5e1"; }));
    EXPECT_EQ(fields.height, 2.5f) << "typing alone commits nothing";
    ASSERT_TRUE(focusOn(nameEditor)); // loss of focus commits
    EXPECT_TRUE(waitFor([this] { return fields.height == 15.0f; })) << fields.height;
    EXPECT_TRUE(waitFor([this] { return heightEditor->GetValue() == "15.000000"; }))
        << heightEditor->GetValue();
}

TEST_F(EditorPageTest, FloatTextThatDoesNotScanLeavesTheField) {
    ASSERT_TRUE(focusOn(heightEditor));
    heightEditor->SelectAll();
    typeText("tall");
    pressKey(WXK_RETURN);
    ASSERT_TRUE(waitFor([this] { return heightEditor->GetValue() == "tall"; }));
    ASSERT_TRUE(focusOn(nameEditor));
    EXPECT_TRUE(waitFor([this] { return heightEditor->GetValue() == "2.500000"; }))
        << heightEditor->GetValue();
    EXPECT_EQ(fields.height, 2.5f);
}

TEST_F(EditorPageTest, FieldsChangedByTheProgramShowInControlsWithoutFocus) {
    ASSERT_TRUE(focusOn(button));
    fields.name = "chair";
    fields.height = -0.125f;
    fields.brightness = 1999;
    fields.floor = INT_MIN;
    fields.lit = true;
    fields.offset = Point(4.0f, 5.0f, 6.5f);
    EXPECT_TRUE(waitFor([this] { return nameEditor->GetValue() == "chair"; }));
    EXPECT_TRUE(waitFor([this] { return heightEditor->GetValue() == "-0.125000"; }));
    EXPECT_TRUE(waitFor([this] { return brightnessEditor->GetValue() == 1999; }));
    EXPECT_TRUE(waitFor([this] { return floorEditor->GetValue() == INT_MIN; }));
    EXPECT_TRUE(waitFor([this] { return litEditor->GetValue(); }));
    EXPECT_TRUE(waitFor([this] { return pointEditor(2)->GetValue() == "6.500000"; }))
        << "editors on a page that is not shown follow their fields too";
}

TEST_F(EditorPageTest, TheFocusedControlIsNotOverwritten) {
    ASSERT_TRUE(focusOn(heightEditor));
    fields.height = 99.0f;
    // The name box has no focus: two refreshes of it prove the timers ran meanwhile.
    fields.name = "first";
    ASSERT_TRUE(waitFor([this] { return nameEditor->GetValue() == "first"; }));
    fields.name = "second";
    ASSERT_TRUE(waitFor([this] { return nameEditor->GetValue() == "second"; }));
    EXPECT_EQ(heightEditor->GetValue(), "2.500000");
    ASSERT_TRUE(focusOn(nameEditor));
    EXPECT_TRUE(waitFor([this] { return heightEditor->GetValue() == "99.000000"; }));
    EXPECT_EQ(fields.height, 99.0f) << "leaving an unedited box writes nothing back";
}

TEST_F(EditorPageTest, LeavingAnUneditedSpinControlKeepsTheProgramsValue) {
    ASSERT_TRUE(focusOn(floorEditor));
    fields.floor = 12;
    fields.name = "witness";
    ASSERT_TRUE(waitFor([this] { return nameEditor->GetValue() == "witness"; }));
    EXPECT_EQ(floorEditor->GetValue(), -7);
    ASSERT_TRUE(focusOn(nameEditor));
    EXPECT_TRUE(waitFor([this] { return floorEditor->GetValue() == 12; }));
    EXPECT_EQ(fields.floor, 12);
}

TEST_F(EditorPageTest, SliderCommitsOnlyWhenTheMoveIsComplete) {
    brightnessEditor->SetValue(1234);
    wxScrollEvent dragging(wxEVT_SCROLL_THUMBTRACK, brightnessEditor->GetId(), 1234);
    dragging.SetEventObject(brightnessEditor);
    brightnessEditor->HandleWindowEvent(dragging);
    EXPECT_EQ(fields.brightness, 100);
    ASSERT_TRUE(focusOn(brightnessEditor)); // else the next refresh would move it back
    brightnessEditor->SetValue(1234);
    wxScrollEvent released(wxEVT_SCROLL_CHANGED, brightnessEditor->GetId(), 1234);
    released.SetEventObject(brightnessEditor);
    brightnessEditor->HandleWindowEvent(released);
    EXPECT_EQ(fields.brightness, 1234);
}

// The slider does not take the focus when clicked: the refresh must still leave a thumb alone while the
// mouse holds it.
TEST_F(EditorPageTest, SliderDragWritesTheFieldOnRelease) {
    const wxRect area = brightnessEditor->GetScreenRect();
    const int troughY = area.GetTop() + area.GetHeight() / 2;
    const wxPoint middle(area.GetLeft() + area.GetWidth() / 2, troughY);
    const wxPoint threeQuarters(area.GetLeft() + area.GetWidth() * 3 / 4, troughY);
    wxUIActionSimulator mouse;
    mouse.MouseMove(middle);
    ASSERT_TRUE(waitFor([&] { return wxGetMousePosition() == middle; }));
    mouse.MouseDown(); // a press on the trough moves the thumb there and starts a drag
    ASSERT_TRUE(waitFor([this] { return brightnessEditor->GetValue() > 500; }))
        << brightnessEditor->GetValue();
    mouse.MouseMove(threeQuarters);
    ASSERT_TRUE(waitFor([this] { return brightnessEditor->GetValue() > 1200; }))
        << brightnessEditor->GetValue();
    ASSERT_FALSE(brightnessEditor->HasFocus());
    fields.name = "witness"; // the timers run meanwhile
    ASSERT_TRUE(waitFor([this] { return nameEditor->GetValue() == "witness"; }));
    EXPECT_GT(brightnessEditor->GetValue(), 1200) << "the refresh left the held thumb alone";
    EXPECT_EQ(fields.brightness, 100) << "nothing is written while the thumb is held";
    mouse.MouseUp();
    EXPECT_TRUE(waitFor([this] { return fields.brightness > 1200; })) << fields.brightness;
    EXPECT_EQ(fields.brightness, brightnessEditor->GetValue());
}

TEST_F(EditorPageTest, SliderKeysWriteTheField) {
    ASSERT_TRUE(focusOn(brightnessEditor));
    pressKey(WXK_RIGHT);
    EXPECT_TRUE(waitFor([this] { return fields.brightness == 101; })) << fields.brightness;
}

TEST_F(EditorPageTest, SpinControlWrapsAroundAtTheEndOfTheIntRange) {
    fields.floor = INT_MAX;
    ASSERT_TRUE(waitFor([this] { return floorEditor->GetValue() == INT_MAX; }));
    ASSERT_TRUE(focusOn(floorEditor));
    pressKey(WXK_UP);
    EXPECT_TRUE(waitFor([this] { return fields.floor == INT_MIN; })) << fields.floor;
    pressKey(WXK_DOWN);
    EXPECT_TRUE(waitFor([this] { return fields.floor == INT_MAX; })) << fields.floor;
}

TEST_F(EditorPageTest, SpinControlCommitsTypedValueOnEnterAndOnFocusLoss) {
    ASSERT_TRUE(focusOn(floorEditor));
    floorEditor->SetSelection(-1, -1);
    typeText("42");
    pressKey(WXK_RETURN);
    ASSERT_TRUE(waitFor([this] { return fields.floor == 42; })) << fields.floor;
    floorEditor->SetSelection(-1, -1);
    typeText("-2147483648");
    // Typed keys go wherever the focus is when they arrive: let them land before moving it.
    ASSERT_TRUE(waitFor([this] { return floorEditor->GetTextValue() == "-2147483648"; }));
    EXPECT_EQ(fields.floor, 42);
    ASSERT_TRUE(focusOn(nameEditor));
    EXPECT_TRUE(waitFor([this] { return fields.floor == INT_MIN; })) << fields.floor;
}

TEST_F(EditorPageTest, ClickingTheCheckBoxWritesTheField) {
    clickOn(litEditor);
    ASSERT_TRUE(waitFor([this] { return fields.lit; }));
    clickOn(litEditor);
    EXPECT_TRUE(waitFor([this] { return !fields.lit; }));
}

TEST_F(EditorPageTest, ButtonCallsItsCallbackWithItsLabel) {
    std::string received;
    int calls = 0;
    onButton = [&](const std::string& label) {
        received = label;
        ++calls;
    };
    clickOn(button);
    ASSERT_TRUE(waitFor([&] { return calls == 1; }));
    EXPECT_EQ(received, "Add Texture");
}

TEST_F(EditorPageTest, ButtonCallbackMayDeleteThePageHoldingTheButton) {
    std::string received;
    onButton = [&](const std::string& label) {
        received = label;
        book->DeletePage(book->FindPage(page)); // destroys the page, the button and the sub-page at once
    };
    clickOn(button);
    ASSERT_TRUE(waitFor([&] { return book->GetPageCount() == 0; }));
    EXPECT_EQ(received, "Add Texture");
}

// What reaches the screen: the name box and the check box, empty and unchecked first, then showing
// the values the program put into their fields.
TEST_F(EditorPageTest, ScreenShowsTheFieldValuesInTheControls) {
    ASSERT_TRUE(takeScreenshot("editor-page-empty.png")) << "ImageMagick's import is needed";
    ASSERT_TRUE(focusOn(button));
    fields.name = "";
    const wxRect nameArea = nameEditor->GetScreenRect();
    const wxRect litArea = litEditor->GetScreenRect();
    EXPECT_TRUE(screenShows("editor-page-empty.png", [&](const wxImage& screen) {
        return countPixels(screen, nameArea, 3, isDark) == 0 && countPixels(screen, litArea, 0, isBlue) == 0;
    }));
    fields.name = "WWWWWWWW";
    fields.lit = true;
    EXPECT_TRUE(screenShows("editor-page.png", [&](const wxImage& screen) {
        return countPixels(screen, nameArea, 3, isDark) > 40 && countPixels(screen, litArea, 0, isBlue) > 20;
    })) << "see editor-page.png";
}

TEST_F(EditorPageTest, PointPageIsAnUnselectedSubPageOfItsParent) {
    auto* second = new EditPanel(book);
    book->AddPage(second, "otherC", false);
    Point other{7.0f, 8.0f, 9.0f};
    EditPanel* added = addPointPage("Other Offset", other, book, ownPage);
    ASSERT_NE(added, nullptr);
    // Tree order: testC, Enter Offset, Other Offset (the last child of testC), otherC.
    ASSERT_EQ(book->GetPageCount(), 4u);
    EXPECT_EQ(book->GetPage(1), pointPage);
    EXPECT_EQ(book->GetPage(2), added);
    EXPECT_EQ(book->GetPage(3), second);
    EXPECT_EQ(book->GetPageParent(1), static_cast<int>(ownPage));
    EXPECT_EQ(book->GetPageParent(2), static_cast<int>(ownPage));
    EXPECT_EQ(book->GetPageParent(3), wxNOT_FOUND);
    EXPECT_EQ(book->GetPageText(2), "Other Offset");
    EXPECT_EQ(book->GetSelection(), static_cast<int>(ownPage));
    const wxString labels[] = {"x", "y", "z"};
    for (int row = 0; row < 3; ++row) {
        auto* label = dynamic_cast<wxStaticText*>(added->GetSizer()->GetItem(2 * row)->GetWindow());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetLabel(), labels[row]);
    }
    // The boxes are bound to the point's own fields: a commit on the sub-page writes other.y.
    book->SetSelection(2);
    auto* y = dynamic_cast<FloatEditor*>(added->GetSizer()->GetItem(3)->GetWindow());
    ASSERT_TRUE(focusOn(y));
    y->SelectAll();
    typeText("-4.5");
    pressKey(WXK_RETURN);
    EXPECT_TRUE(waitFor([&] { return other.y == -4.5f; })) << other.y;
    EXPECT_EQ(other.x, 7.0f);
    EXPECT_EQ(fields.offset.y, 2.0f);
    book->DeletePage(2); // before `other` goes out of scope
}

TEST_F(EditorPageTest, PointPageWithAParentThatIsNoPageAddsNothing) {
    Point other;
    EXPECT_EQ(addPointPage("Lost", other, book, book->GetPageCount()), nullptr);
    EXPECT_EQ(addPointPage("Lost", other, nullptr, 0), nullptr);
    EXPECT_EQ(book->GetPageCount(), 2u);
}

// Window names and layout that other code finds the controls by.
TEST_F(EditorPageTest, PageRowsAreLabelAndEditorInATwoColumnGrid) {
    EXPECT_EQ(page->GetName(), "panel");
    auto* grid = dynamic_cast<wxFlexGridSizer*>(page->GetSizer());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetCols(), 2);
    const struct {
        const char* label;
        wxWindow* editor;
        const char* windowName;
    } rows[] = {
        {"name", nameEditor, ""},
        {"height", heightEditor, ""},
        {"brightness", brightnessEditor, "slider"},
        {"floor", floorEditor, "wxSpinCtrl"},
        {"lit", litEditor, "check"},
        {"", button, "button"},
    };
    ASSERT_EQ(grid->GetItemCount(), 2 * std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        wxWindow* label = grid->GetItem(2 * i)->GetWindow();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetName(), "staticText");
        EXPECT_EQ(label->GetLabel(), rows[i].label);
        EXPECT_EQ(grid->GetItem(2 * i + 1)->GetWindow(), rows[i].editor);
        EXPECT_EQ(rows[i].editor->GetName(), rows[i].windowName) << rows[i].label;
    }
    EXPECT_EQ(brightnessEditor->GetMin(), 0);
    EXPECT_EQ(brightnessEditor->GetMax(), 2000);
    EXPECT_EQ(floorEditor->GetMin(), INT_MIN);
    EXPECT_EQ(floorEditor->GetMax(), INT_MAX);
}

} // namespace
