/*
 * Keeps a check box and a bool in step: clicks write and report changes, a timer polls the bool
 * back.
 */
#include "editor/BoolEditor.h"

#include "core/Globals.h"

namespace {
constexpr int refreshMilliseconds = 1;
}

BoolEditor::BoolEditor(wxWindow* parent, const std::string&, bool* field, const wxPoint& pos,
                       const wxSize& size)
    : wxCheckBox(parent, wxID_ANY, wxEmptyString, pos, size, 0, wxDefaultValidator, "check"), field(field),
      refreshTimer(this) {
    SetValue(field && *field);
    Bind(wxEVT_CHECKBOX, &BoolEditor::onClick, this);
    Bind(wxEVT_TIMER, &BoolEditor::onRefresh, this, refreshTimer.GetId());
    refreshTimer.Start(refreshMilliseconds);
}

void BoolEditor::onClick(wxCommandEvent& event) {
    // If the field turned true while the focused box still showed false, the click makes them
    // agree and nothing is reported.
    if (field && *field != GetValue()) {
        *field = GetValue();
        noteEditCommitted();
    }
    event.Skip();
}

void BoolEditor::onRefresh(wxTimerEvent&) {
    if (!field || HasFocus()) return;
    // SetValue sends no checkbox event, so a refresh never counts as an edit.
    if (GetValue() != *field) SetValue(*field);
}
