#include "editor/IntEditorBox.h"

#include <limits>

#include "core/Globals.h"

namespace {
constexpr int refreshMilliseconds = 1;
}

IntEditorBox::IntEditorBox(wxWindow* parent, const std::string&, int* field, const wxPoint& pos,
                           const wxSize& size)
    : wxSpinCtrl(parent, wxID_ANY, wxEmptyString, pos, size, wxSP_ARROW_KEYS | wxSP_WRAP | wxTE_PROCESS_ENTER,
                 std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), field ? *field : 0,
                 "wxSpinCtrl"),
      field(field), shown(field ? *field : 0), refreshTimer(this) {
    Bind(wxEVT_TEXT_ENTER, &IntEditorBox::onEnter, this);
    Bind(wxEVT_KILL_FOCUS, &IntEditorBox::onKillFocus, this);
    Bind(wxEVT_SPINCTRL, &IntEditorBox::onSpin, this);
    Bind(wxEVT_TIMER, &IntEditorBox::onRefresh, this, refreshTimer.GetId());
    refreshTimer.Start(refreshMilliseconds);
}

// Only a value the user changed is written: a control that merely had the focus while the game changed
// the field still holds the old value, and leaving it must not put that back.
void IntEditorBox::commit() {
    if (!field) return;
    const int value = GetValue();
    if (value == shown) return;
    shown = value;
    if (*field == value) return;
    *field = value;
    noteEditCommitted();
}

void IntEditorBox::onEnter(wxCommandEvent&) {
    commit();
}

void IntEditorBox::onKillFocus(wxFocusEvent& event) {
    commit();
    event.Skip(); // the native control needs the focus change too
}

void IntEditorBox::onSpin(wxSpinEvent& event) {
    commit();
    event.Skip();
}

void IntEditorBox::onRefresh(wxTimerEvent&) {
    if (!field || HasFocus()) return;
    if (GetValue() != *field) SetValue(*field);
    shown = *field;
}
