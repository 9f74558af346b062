#pragma once
#include <string>
#include <wx/textctrl.h>
#include <wx/timer.h>

// A text box bound to a float field of a component, showing the value formatted with "%f". Enter or
// loss of focus scans the text the user edited with "%f" into the field; text that does not scan (or scans to
// nan or infinity) leaves the field unchanged, and the box shows the field again once it loses the focus. A
// 1 ms repeating timer copies the field into the box whenever the box does not have the keyboard focus.
//
// Lifetime invariant: the field is not owned and must outlive the editor. The editor lives only as long
// as the EditPanel page that holds it, and pages are destroyed with the side panel, which is rebuilt
// whenever the selection changes or a record the page is bound to is added or removed; so no editor ever
// writes through a dangling pointer. A null field makes an inert box.
class FloatEditor : public wxTextCtrl {
public:
    FloatEditor(wxWindow* parent, const std::string& name, float* field,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // Writes an edit still pending in the control (it keeps the focus); a commit that changes the field
    // is reported to the editor's history (noteEditCommitted).
    void commit();

private:
    void onEnter(wxCommandEvent& event);
    void onKillFocus(wxFocusEvent& event);
    void onRefresh(wxTimerEvent& event);

    float* field;
    wxTimer refreshTimer;
};
