#pragma once
#include <string>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

// A spin control over the whole int range, bound to an int field of a component. The arrow keys step
// the value and it wraps around at either end. Enter, loss of focus and every spin change write the
// value into the field when the user changed it; a 1 ms repeating timer copies the field into the control
// whenever the control does not have the keyboard focus.
//
// Lifetime invariant: the field is not owned and must outlive the editor. The editor lives only as long
// as the EditPanel page that holds it, and pages are destroyed with the side panel, which is rebuilt
// whenever the selection changes or a record the page is bound to is added or removed; so no editor ever
// writes through a dangling pointer. A null field makes an inert control.
class IntEditorBox : public wxSpinCtrl {
public:
    // The window name is always "wxSpinCtrl"; the name argument is accepted for symmetry with the other
    // editors.
    IntEditorBox(wxWindow* parent, const std::string& name, int* field,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // Writes an edit still pending in the control (it keeps the focus); a commit that changes the field
    // is reported to the editor's history (noteEditCommitted).
    void commit();

private:
    void onEnter(wxCommandEvent& event);
    void onKillFocus(wxFocusEvent& event);
    void onSpin(wxSpinEvent& event);
    void onRefresh(wxTimerEvent& event);

    int* field;
    int shown; // the value last put into the control or written from it
    wxTimer refreshTimer;
};
