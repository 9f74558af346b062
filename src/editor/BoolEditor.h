#pragma once
#include <string>
#include <wx/checkbox.h>
#include <wx/timer.h>

// A check box without a label, bound to a bool field of a component. A click writes the checked state
// into the field; a 1 ms repeating timer copies the field into the box whenever the box does not have
// the keyboard focus.
//
// Lifetime invariant: the field is not owned and must outlive the editor. The editor lives only as long
// as the EditPanel page that holds it, and pages are destroyed with the side panel, which is rebuilt
// whenever the selection changes or a record the page is bound to is added or removed; so no editor ever
// writes through a dangling pointer. A null field makes an inert box.
class BoolEditor : public wxCheckBox {
public:
    // The window name is always "check"; the name argument is accepted for symmetry with the other editors.
    BoolEditor(wxWindow* parent, const std::string& name, bool* field, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);

private:
    void onClick(wxCommandEvent& event);
    void onRefresh(wxTimerEvent& event);

    bool* field;
    wxTimer refreshTimer;
};
