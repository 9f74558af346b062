#pragma once
#include <string>
#include <vector>

#include <wx/dialog.h>

class wxComboBox;

// "choose component": a combo box of component type names over OK and Cancel. Choosing an entry ends
// the dialog as OK does, and so does typing a whole type name into the box; chosen() is the box's text.
// The editor's "new entity" asks for a template with the same dialog under its own title.
class AddComponentDialog : public wxDialog {
public:
    explicit AddComponentDialog(const std::vector<std::string>& choices,
                                const std::string& title = "choose component");

    std::string chosen() const;
    wxComboBox* box() const { return comboBox; }

private:
    void onChoice(wxCommandEvent& event);
    void onText(wxCommandEvent& event);

    std::vector<std::string> choices;
    wxComboBox* comboBox;
};
