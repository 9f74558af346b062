#pragma once
#include <optional>
#include <string>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "app/Game.h"

class GLPanel;

// The top-level window "Ombrisle": a black area holding the view, kept at 16:10 and centred, and a slot
// for the editor's side panel. Owns the keyboard shortcuts: Ctrl+O opens a level, Ctrl+S saves the
// world, F2 toggles the editor, F3 toggles the debug shapes, and while editing Ctrl+Z undoes, Ctrl+Y and
// Ctrl+Shift+Z redo, Ctrl+N makes a new entity from a template, Ctrl+D duplicates the selection. Carries
// out the game's window commands (Game::onWindowSize and Game::onFullScreen), asks the game's questions
// about saving (Game::askUnsaved, Game::chooseSavePath, Game::onSaveFailed), all installed for the
// frame's lifetime, and the standard Exit identifier. Its title is the game's (Game::windowTitle),
// brought up to date when idle.
class GameFrame : public wxFrame {
public:
    GameFrame(Game& game, const wxSize& size);
    ~GameFrame() override;

    GLPanel* view() const { return glPanel; }
    void openCommand();
    void saveCommand();
    // The editor's commands (nothing unless the editor is on top). An edit still being typed in the side
    // panel is committed first, so it is a step of its own that the undo then takes back.
    void undoCommand();
    void redoCommand();
    // Asks for a template in a "new entity" dialog listing every loaded one.
    void newEntityCommand();
    void duplicateCommand();
    // Leaves full screen (and maximised) mode; the client area becomes width x height pixels, and the
    // view and the renderer's drawing size follow through the size events (width x width * 0.625 when
    // that fits). The window manager may take its time: see holdWindowedSize.
    void showWindowed(int width, int height);
    // Full screen on the frame's display, all full-screen styles; the view is letterboxed in it.
    void showFullScreen();
    // True while a windowed size asked for is not yet what the X server shows.
    bool awaitsWindowedSize() const { return windowedSize.has_value(); }

    // The editor's side panel, right of the view, which then shrinks (letterboxed) to leave it room.
    // resetSidePanel takes the shown one away at once and destroys it once the current event is done
    // (one of its own buttons may have asked); until then it is hidden and handles no event, so none of
    // its editors reads its field again. showSidePanel shows panel (a child of this frame) instead.
    void resetSidePanel();
    void showSidePanel(wxPanel* panel);
    wxPanel* currentSidePanel() const { return sidePanel; }

    enum Command {
        openId = wxID_HIGHEST + 1,
        saveId,
        editId,
        debugId,
        undoId,
        redoId,
        newEntityId,
        duplicateId
    };

private:
    // The game's icon on the window, from the data folder.
    void showGameIcon();
    void layoutView();
    void onAreaSize(wxSizeEvent& event);
    void onFrameSize(wxSizeEvent& event);
    void onCommand(wxCommandEvent& event);
    void onIdle(wxIdleEvent& event);
    void holdWindowedSize();
    void commitPendingEdit();
    std::string chooseSavePath(const std::string& proposed);
    Game::UnsavedChoice askUnsaved(const std::string& fileName);

    Game& game;
    wxPanel* viewArea;
    GLPanel* glPanel;
    wxPanel* sidePanel = nullptr;
    wxBoxSizer* sizer;
    std::optional<wxSize> windowedSize; // the client size asked for, until the server shows it
    int windowedRequests = 0;           // times it was asked for since showWindowed
};
