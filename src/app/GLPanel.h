#pragma once
#include <wx/panel.h>

class Game;
class GraphicsManager;

// The view: holds the renderer's canvas, which passes every key and mouse event up to this panel. The
// panel turns them into the game's raw input state (coordinates relative to the drawn view).
class GLPanel : public wxPanel {
public:
    GLPanel(wxWindow* parent, Game& game);

    GraphicsManager* graphics() const { return canvas; }

private:
    void onKeyDown(wxKeyEvent& event);
    void onKeyUp(wxKeyEvent& event);
    void onMouse(wxMouseEvent& event);
    void onWheel(wxMouseEvent& event);
    void onSize(wxSizeEvent& event);

    Game& game;
    GraphicsManager* canvas;
};
