#include "app/GLPanel.h"

#include "app/Game.h"
#include "graphics/GraphicsManager.h"

// The game's key codes are the toolkit's, handed on unchanged below; the bottom floor spells the ones it
// tests without the toolkit's header.
static_assert(Keys::backspace == WXK_BACK && Keys::enter == WXK_RETURN && Keys::escape == WXK_ESCAPE &&
              Keys::space == WXK_SPACE && Keys::shift == WXK_SHIFT && Keys::left == WXK_LEFT &&
              Keys::right == WXK_RIGHT && Keys::up == WXK_UP && Keys::down == WXK_DOWN &&
              Keys::home == WXK_HOME);

GLPanel::GLPanel(wxWindow* parent, Game& game_)
    : wxPanel(parent, wxID_ANY, wxPoint(0, 0), wxSize(1280, 800), wxBORDER_NONE), game(game_) {
    SetBackgroundColour(*wxBLACK);
    canvas = new GraphicsManager(this);
    Bind(wxEVT_KEY_DOWN, &GLPanel::onKeyDown, this);
    Bind(wxEVT_KEY_UP, &GLPanel::onKeyUp, this);
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_MIDDLE_DOWN,
                      wxEVT_MIDDLE_UP, wxEVT_MOTION, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DCLICK})
        Bind(type, &GLPanel::onMouse, this);
    Bind(wxEVT_MOUSEWHEEL, &GLPanel::onWheel, this);
    Bind(wxEVT_SIZE, &GLPanel::onSize, this);
}

void GLPanel::onKeyDown(wxKeyEvent& event) {
    game.onKeyDown(event.GetKeyCode());
    event.Skip();
}

void GLPanel::onKeyUp(wxKeyEvent& event) {
    game.onKeyUp(event.GetKeyCode());
    event.Skip();
}

// A double click is a second press for the game; the canvas keeps the keyboard focus on any press.
// Every button event tells where the pointer is: the motion that brought it there may not have come.
void GLPanel::onMouse(wxMouseEvent& event) {
    const auto x = static_cast<float>(event.GetX());
    const auto y = static_cast<float>(event.GetY());
    const auto type = event.GetEventType();
    if (type != wxEVT_MOTION) game.onPointerAt(x, y);
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK) {
        game.onLeftDown(x, y);
        canvas->SetFocus();
    } else if (type == wxEVT_LEFT_UP) {
        game.onLeftUp(x, y);
    } else if (type == wxEVT_RIGHT_DOWN || type == wxEVT_RIGHT_DCLICK) {
        game.onRightDown();
        canvas->SetFocus();
    } else if (type == wxEVT_RIGHT_UP) {
        game.onRightUp();
    } else if (type == wxEVT_MIDDLE_DOWN) {
        game.onMiddleDown();
    } else if (type == wxEVT_MIDDLE_UP) {
        game.onMiddleUp();
    } else if (type == wxEVT_MOTION) {
        game.onMotion(x, y);
    }
}

// A wheel reports rotation in multiples of its delta per notch; a fine-grained one reports fractions.
// Only the vertical wheel moves the view.
void GLPanel::onWheel(wxMouseEvent& event) {
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.GetWheelDelta() == 0) return;
    game.onWheel(static_cast<float>(event.GetWheelRotation()) / static_cast<float>(event.GetWheelDelta()));
}

void GLPanel::onSize(wxSizeEvent& event) {
    canvas->SetSize(event.GetSize());
    event.Skip();
}
