#pragma once
// Reading a component's editor page on real toolkit controls: each row of the page's grid as
// "label value", and waiting for the toolkit's events while a condition is not yet met.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/evtloop.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

inline bool waitFor(const std::function<bool()>& condition,
                    std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->DispatchTimeout(5);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
    }
}

// Each row as "label value": a check box's state as "on"/"off", a text box's text.
inline std::vector<std::string> rowsOf(wxWindow* page) {
    std::vector<std::string> rows;
    wxSizer* grid = page->GetSizer();
    for (std::size_t i = 0; i + 1 < grid->GetItemCount(); i += 2) {
        auto* label = dynamic_cast<wxStaticText*>(grid->GetItem(i)->GetWindow());
        wxWindow* editor = grid->GetItem(i + 1)->GetWindow();
        std::string value = "?";
        if (auto* check = dynamic_cast<wxCheckBox*>(editor)) value = check->GetValue() ? "on" : "off";
        if (auto* text = dynamic_cast<wxTextCtrl*>(editor)) value = text->GetValue().ToStdString();
        rows.push_back((label ? label->GetLabel().ToStdString() : "?") + " " + value);
    }
    return rows;
}
