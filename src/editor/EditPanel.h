#pragma once
#include <cstddef>
#include <string>
#include <wx/panel.h>

struct Point;
class wxFlexGridSizer;
class wxTreebook;

// One page of the editor's tree book: a two-column grid of rows, each a label and a property editor
// bound to a component field. A component's buildEditor fills its page with addProperty and may add
// sub-pages (addPointPage, or its own EditPanels inserted with wxTreebook::InsertSubPage).
//
// The editors on a page live exactly as long as the page, and the page as long as the side panel that
// holds the tree book; the side panel is rebuilt whenever the selection changes, so the fields the
// editors are bound to always outlive them.
class EditPanel : public wxPanel {
public:
    // Window id -1, default position, 300 x 100, raised border, window name "panel".
    explicit EditPanel(wxWindow* parent);

    // One grid row: a static text (window name "staticText") holding label, then editor. An editor made
    // with another parent is moved onto this page; a null editor leaves the row's second cell empty.
    void addProperty(const std::string& label, wxWindow* editor);

private:
    wxFlexGridSizer* grid; // owned by the panel once installed as its sizer
};

// Adds a page of three FloatEditors "x", "y", "z" bound to p.x, p.y, p.z to book, as the last sub-page of
// the page at index parentPage, titled title and not selected. Returns the new page, or nullptr (adding
// nothing) when book is null or parentPage is not a page of it.
//
// Page indices count the tree in display order, so a sub-page takes the index right after its parent's
// existing sub-pages: a component adding several sub-pages takes its own page's index once, before the
// first one (the book's page count minus one at that moment), and passes that same index every time.
EditPanel* addPointPage(const std::string& title, Point& p, wxTreebook* book, std::size_t parentPage);
