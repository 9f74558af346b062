#include "editor/StringEditor.h"

#include "core/Globals.h"

namespace {
const wxSize textBoxSize(100, 20);
constexpr int refreshMilliseconds = 1;
} // namespace

StringEditor::StringEditor(wxWindow* parent, const std::string& name, std::string* field, const wxPoint& pos,
                           const wxSize& size)
    : wxTextCtrl(parent, wxID_ANY, field ? wxString::FromUTF8(*field) : wxString(), pos,
                 size == wxDefaultSize ? textBoxSize : size, wxTE_PROCESS_ENTER, wxDefaultValidator,
                 wxString::FromUTF8(name)),
      field(field), refreshTimer(this) {
    Bind(wxEVT_TEXT_ENTER, &StringEditor::onEnter, this);
    Bind(wxEVT_KILL_FOCUS, &StringEditor::onKillFocus, this);
    Bind(wxEVT_TIMER, &StringEditor::onRefresh, this, refreshTimer.GetId());
    refreshTimer.Start(refreshMilliseconds);
}

// Only text the user edited is written: a box that merely had the focus while the game changed the
// field still holds the old text, and leaving it must not put that back. (It also keeps a field whose
// bytes are not valid UTF-8, shown as an empty box, from being wiped by passing through the box.)
void StringEditor::commit() {
    if (!field || !IsModified()) return;
    const std::string typed = GetValue().utf8_string();
    DiscardEdits();
    if (typed == *field) return;
    *field = typed;
    if (inHistory) noteEditCommitted();
}

void StringEditor::onEnter(wxCommandEvent&) {
    commit();
}

void StringEditor::onKillFocus(wxFocusEvent& event) {
    commit();
    event.Skip(); // the native box needs the focus change too
}

void StringEditor::onRefresh(wxTimerEvent&) {
    if (!field || HasFocus()) return;
    const wxString shown = wxString::FromUTF8(*field);
    if (GetValue() != shown) ChangeValue(shown);
}
