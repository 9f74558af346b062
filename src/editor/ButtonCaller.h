#pragma once
#include <functional>
#include <string>
#include <wx/button.h>

// A push button that calls its callback with the button's label when clicked. Editor pages use it for
// commands on the component ("Add Texture", "delete", ...).
//
// The callback may destroy the button itself, with the page or side panel that holds it (several
// commands rebuild the side panel). The click handler therefore copies the callback and the label before
// the call and touches neither the button nor the event afterwards; in particular the click is not passed
// on to the parent windows.
class ButtonCaller : public wxButton {
public:
    ButtonCaller(wxWindow* parent, const std::string& label, std::function<void(const std::string&)> callback,
                 const wxPoint& pos = wxDefaultPosition);

private:
    void onClick(wxCommandEvent& event);

    std::function<void(const std::string&)> callback;
};
