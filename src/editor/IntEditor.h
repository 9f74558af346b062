#pragma once
#include <string>
#include <wx/slider.h>
#include <wx/timer.h>

// A horizontal slider from 0 to 2000 with ticks and value labels, bound to an int field of a component.
// The field is written when a slider move is complete (the change-completed scroll event), not while the
// thumb is dragged. A 1 ms repeating timer moves the slider to the field whenever the slider does not have
// the keyboard focus and is not being moved; a field outside 0..2000 shows at the nearer end and is only
// rewritten by a move.
//
// Lifetime invariant: the field is not owned and must outlive the editor. The editor lives only as long
// as the EditPanel page that holds it, and pages are destroyed with the side panel, which is rebuilt
// whenever the selection changes or a record the page is bound to is added or removed; so no editor ever
// writes through a dangling pointer. A null field makes an inert slider.
class IntEditor : public wxSlider {
public:
    static constexpr int minimum = 0;
    static constexpr int maximum = 2000;

    // The window name is always "slider"; the name argument is accepted for symmetry with the other editors.
    IntEditor(wxWindow* parent, const std::string& name, int* field, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);

private:
    void onMoving(wxScrollEvent& event);
    void onChanged(wxScrollEvent& event);
    bool isBeingMoved();
    void onRefresh(wxTimerEvent& event);

    int* field;
    bool moving = false; // the user is moving the thumb (mouse held or keys) and has not finished
    wxTimer refreshTimer;
};
