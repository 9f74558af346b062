#include "editor/EditPanel.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/treebook.h>

#include "core/Point.h"
#include "editor/FloatEditor.h"

namespace {
const wxSize pageSize(300, 100);
constexpr int columns = 2;
} // namespace

// A flex grid, so that a tall row (a slider with its labels) does not make every row as tall.
EditPanel::EditPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, pageSize, wxBORDER_RAISED, "panel"),
      grid(new wxFlexGridSizer(columns, 0, 0)) {
    SetSizer(grid);
}

void EditPanel::addProperty(const std::string& label, wxWindow* editor) {
    grid->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(label), wxDefaultPosition, wxDefaultSize, 0,
                               "staticText"));
    if (editor) {
        // The sizer lays out only children of its own window.
        if (editor->GetParent() != this) editor->Reparent(this);
        grid->Add(editor);
    } else {
        grid->AddSpacer(0);
    }
    // Pages are often filled after they were put into the book (and shown), so lay out now.
    Layout();
}

EditPanel* addPointPage(const std::string& title, Point& p, wxTreebook* book, std::size_t parentPage) {
    if (!book || parentPage >= book->GetPageCount()) return nullptr;
    auto* page = new EditPanel(book);
    page->addProperty("x", new FloatEditor(page, "", &p.x));
    page->addProperty("y", new FloatEditor(page, "", &p.y));
    page->addProperty("z", new FloatEditor(page, "", &p.z));
    if (!book->InsertSubPage(parentPage, page, wxString::FromUTF8(title), false)) {
        page->Destroy();
        return nullptr;
    }
    return page;
}
