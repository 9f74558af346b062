#pragma once
#include <string>
#include <wx/textctrl.h>
#include <wx/timer.h>

// A text box bound to a std::string field of a component. Enter or loss of focus writes the text into
// the field if the user edited it; a 1 ms repeating timer copies the field back into the box whenever the box
// does not have the keyboard focus, so the box follows changes made by the game.
//
// Lifetime invariant: the field is not owned and must outlive the editor. The editor lives only as long
// as the EditPanel page that holds it, and pages are destroyed with the side panel, which is rebuilt
// whenever the selection changes or a record the page is bound to is added or removed; so no editor ever
// writes through a dangling pointer. A null field makes an inert box.
class StringEditor : public wxTextCtrl {
public:
    StringEditor(wxWindow* parent, const std::string& name, std::string* field,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // Writes an edit still pending in the box (the box keeps the focus). A commit that changes the field
    // is reported to the editor's history (noteEditCommitted) unless the field is not the world's.
    void commit();
    void keepOutOfHistory() { inHistory = false; }

private:
    void onEnter(wxCommandEvent& event);
    void onKillFocus(wxFocusEvent& event);
    void onRefresh(wxTimerEvent& event);

    std::string* field;
    bool inHistory = true;
    wxTimer refreshTimer;
};
