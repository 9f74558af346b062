#include "editor/ButtonCaller.h"

#include <utility>

ButtonCaller::ButtonCaller(wxWindow* parent, const std::string& label,
                           std::function<void(const std::string&)> callback, const wxPoint& pos)
    : wxButton(parent, wxID_ANY, wxString::FromUTF8(label), pos, wxDefaultSize, 0, wxDefaultValidator,
               "button"),
      callback(std::move(callback)) {
    Bind(wxEVT_BUTTON, &ButtonCaller::onClick, this);
}

void ButtonCaller::onClick(wxCommandEvent&) {
    // Local copies: if the callback deletes this button, the function object being run and the label it
    // was given must not die with it.
    const std::function<void(const std::string&)> call = callback;
    const std::string label = GetLabel().utf8_string();
    if (call) call(label);
    // `this` may be gone here.
}
