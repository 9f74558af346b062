#pragma once
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

class Game;
class GLPanel;

// The top-level window "Ombrisle": a black area holding the view, kept at 16:10 and centred, and a slot
// for the editor's side panel. Owns the keyboard shortcuts: Ctrl+O opens a level, Ctrl+S saves the
// world, F2 toggles the editor, F3 toggles the debug shapes.
class GameFrame : public wxFrame {
public:
    GameFrame(Game& game, const wxSize& size);

    GLPanel* view() const { return glPanel; }
    void openCommand();
    void saveCommand();

    enum Command { openId = wxID_HIGHEST + 1, saveId, editId, debugId };

private:
    void layoutView();
    void onAreaSize(wxSizeEvent& event);
    void onFrameSize(wxSizeEvent& event);
    void onCommand(wxCommandEvent& event);

    Game& game;
    wxPanel* viewArea;
    GLPanel* glPanel;
    wxPanel* sidePanel = nullptr;
    wxBoxSizer* sizer;
};
