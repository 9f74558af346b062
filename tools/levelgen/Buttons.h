#pragma once
// The menus' buttons, shared by the menus and the screens that end the story: a face picture with its
// hover face, a body over the face for the pointer's ray, and what a click does.
#include <string>

#include "core/Point.h"

class LevelBuilder;

// A menu button: its face (and "<face>-hover", shown while the pointer is over it), what a click does,
// and the type's parameters.
struct ButtonRow {
    const char* name;
    const char* face;
    int type;
    const char* levelName = "";
    int param1 = 0;
    int param2 = 0;
};

// Slightly in front of a screen's background picture on the plane z = 0.
inline constexpr float buttonZ = 0.01f;
// A face is buttonWidth x buttonHeight world units at size 1 (512 x 128 pixels at 256 pixels per unit).
inline constexpr float buttonWidth = 2.0f;
inline constexpr float buttonHeight = 0.5f;

// Where the screens after the story keep their Main menu button, and its size: the lower right corner,
// clear of the main menu's middle column, so that a quick second click after it finds none of the main
// menu's buttons (Quit among them) under the pointer.
inline constexpr Point mainMenuCorner{1.75f, -1.25f, buttonZ};
inline constexpr float mainMenuCornerSize = 0.7f;

// The button centred at `at`, its face and body scaled by size.
void addButton(LevelBuilder& level, const ButtonRow& row, Point at, float size);
