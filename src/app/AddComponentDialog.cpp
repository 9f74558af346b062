#include "app/AddComponentDialog.h"

#include <algorithm>

#include <wx/combobox.h>
#include <wx/sizer.h>

AddComponentDialog::AddComponentDialog(const std::vector<std::string>& choices_, const std::string& title)
    : wxDialog(nullptr, wxID_ANY, wxString::FromUTF8(title), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "dialog"),
      choices(choices_) {
    wxArrayString items;
    for (const auto& choice : choices)
        items.Add(wxString::FromUTF8(choice));
    comboBox = new wxComboBox(this, wxID_ANY, "", wxDefaultPosition, wxSize(240, -1), items, 0,
                              wxDefaultValidator, "comboBox");
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(comboBox, 0, wxEXPAND | wxALL, 8);
    column->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(column);
    comboBox->Bind(wxEVT_COMBOBOX, &AddComponentDialog::onChoice, this);
    comboBox->Bind(wxEVT_TEXT, &AddComponentDialog::onText, this);
    comboBox->SetFocus(); // the name can be typed as soon as the dialog shows
}

std::string AddComponentDialog::chosen() const {
    return comboBox->GetValue().utf8_string();
}

void AddComponentDialog::onChoice(wxCommandEvent&) {
    if (IsModal()) EndModal(wxID_OK);
}

// A partly typed name is not a choice yet: the dialog waits for the rest of it.
void AddComponentDialog::onText(wxCommandEvent&) {
    if (std::find(choices.begin(), choices.end(), chosen()) != choices.end() && IsModal()) EndModal(wxID_OK);
}
