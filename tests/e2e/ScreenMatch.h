#pragma once
// Compares what the screen shows inside the game's view with the picture a screen is made of: the view
// shows a full-screen picture 1:1 at 1280 x 800, scaled at other view sizes.
#include <string>

#include "GameDriver.h"

struct ViewPlace {
    int x = 0, y = 0, width = 1280, height = 800;
};

// Without a window manager the frame sits at the screen's origin; the view is letterboxed inside its
// 1280 x 840 client area, 20 pixels from the top.
inline constexpr ViewPlace standardView{0, 20, 1280, 800};
inline constexpr int viewTop = 20, viewBottom = 820;

// A variable of the test's environment ("OMBRISLE_DATA", "OMBRISLE_LAUNCHER"), or "" when it is not set.
std::string env(const char* name);
// The path of a shipped picture by texture name, in the data folder of the game under test.
std::string asset(const std::string& name);

// The share of a 9 x 6 grid of sample points at which the view matches the image within tolerance.
double matchShare(const Screenshot& shot, const ViewPlace& view, const std::string& pngPath,
                  int tolerance = 60);

// The mean colour of the rows of a picture from `top` to `bottom` (shares of its height), or black if it
// cannot be read.
Rgb pictureMean(const std::string& pngPath, double top, double bottom);

// The place of the story the view shows, by the band of its back wall above the walk: the place whose
// picture "room-<place>-back" in the data folder's Assets has the mean colour nearest to the screen's
// band; "" when none is near.
std::string placeShown(const Screenshot& shot, const std::string& dataFolder);
