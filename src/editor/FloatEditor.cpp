#include "editor/FloatEditor.h"

#include "core/Globals.h"
#include "editor/FloatText.h"

namespace {
const wxSize textBoxSize(100, 20);
constexpr int refreshMilliseconds = 1;

wxString shownText(const float* field) {
    return field ? wxString(formatFloat(*field)) : wxString();
}
} // namespace

FloatEditor::FloatEditor(wxWindow* parent, const std::string& name, float* field, const wxPoint& pos,
                         const wxSize& size)
    : wxTextCtrl(parent, wxID_ANY, shownText(field), pos, size == wxDefaultSize ? textBoxSize : size,
                 wxTE_PROCESS_ENTER, wxDefaultValidator, wxString::FromUTF8(name)),
      field(field), refreshTimer(this) {
    Bind(wxEVT_TEXT_ENTER, &FloatEditor::onEnter, this);
    Bind(wxEVT_KILL_FOCUS, &FloatEditor::onKillFocus, this);
    Bind(wxEVT_TIMER, &FloatEditor::onRefresh, this, refreshTimer.GetId());
    refreshTimer.Start(refreshMilliseconds);
}

// Only text the user edited is scanned: a box that merely had the focus while the game changed the
// field still holds the old value, and leaving it must not put that back; nor may passing through a box
// round the field to the six decimals it shows (1e-7 would become 0).
void FloatEditor::commit() {
    if (!field || !IsModified()) return;
    const float before = *field;
    scanFloat(GetValue().utf8_string(), *field);
    DiscardEdits();
    if (*field != before) noteEditCommitted();
}

void FloatEditor::onEnter(wxCommandEvent&) {
    commit();
}

void FloatEditor::onKillFocus(wxFocusEvent& event) {
    commit();
    event.Skip(); // the native box needs the focus change too
}

void FloatEditor::onRefresh(wxTimerEvent&) {
    if (!field || HasFocus()) return;
    const wxString shown = shownText(field);
    if (GetValue() != shown) ChangeValue(shown);
}
