#include "editor/IntEditor.h"

#include <algorithm>
#include <wx/utils.h>

#include "core/Globals.h"

namespace {
constexpr int refreshMilliseconds = 1;
// One tick mark every 100 steps: a mark per step would draw 2000 marks across the slider.
constexpr int tickFrequency = 100;

int sliderPosition(const int* field) {
    return field ? std::clamp(*field, IntEditor::minimum, IntEditor::maximum) : IntEditor::minimum;
}
} // namespace

IntEditor::IntEditor(wxWindow* parent, const std::string&, int* field, const wxPoint& pos, const wxSize& size)
    : wxSlider(parent, wxID_ANY, sliderPosition(field), minimum, maximum, pos, size,
               wxSL_HORIZONTAL | wxSL_AUTOTICKS | wxSL_LABELS, wxDefaultValidator, "slider"),
      field(field), refreshTimer(this) {
    SetTickFreq(tickFrequency);
    for (const auto& moving :
         {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
          wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK})
        Bind(moving, &IntEditor::onMoving, this);
    Bind(wxEVT_SCROLL_CHANGED, &IntEditor::onChanged, this);
    Bind(wxEVT_TIMER, &IntEditor::onRefresh, this, refreshTimer.GetId());
    refreshTimer.Start(refreshMilliseconds);
}

// A slider does not take the keyboard focus when it is clicked (GTK 3), so the focus alone would let the
// refresh pull the thumb back to the field under the user's mouse: a move in progress counts as editing.
void IntEditor::onMoving(wxScrollEvent& event) {
    moving = true;
    event.Skip();
}

void IntEditor::onChanged(wxScrollEvent& event) {
    moving = false;
    if (field && *field != GetValue()) {
        *field = GetValue();
        noteEditCommitted();
    }
    event.Skip();
}

// A move ends with the change-completed event; should that never come, it ends with the mouse buttons up.
bool IntEditor::isBeingMoved() {
    if (moving && !wxGetMouseState().ButtonIsDown(wxMOUSE_BTN_ANY)) moving = false;
    return moving;
}

void IntEditor::onRefresh(wxTimerEvent&) {
    if (!field || HasFocus() || isBeingMoved()) return;
    const int position = sliderPosition(field);
    if (GetValue() != position) SetValue(position);
}
