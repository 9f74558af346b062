#pragma once
// The game's icon, written apart from the textures: the desktop's menu and the window show it.
#include <cairo.h>

#include <initializer_list>

namespace artgen {

// The sizes of the icon files, in pixels (square).
inline constexpr std::initializer_list<int> iconSizes = {16, 24, 32, 48, 64, 128, 256};

// Draws the icon onto a transparent size x size surface.
void drawIcon(cairo_t* cr, int size);

} // namespace artgen
