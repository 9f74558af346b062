// The credits: a plain level the clock rooms' exit opens, the music already stopped. The game's credits
// stand as lines of text in a centred column over the credits card; Main menu waits in the lower right
// corner. In the lower left corner, small and dim until the pointer is over it, a button leads up to the
// attic: the secret ending, there for a player who notices it.
//
// Walkthrough: read the credits. Click "Main menu" to go back to the main menu; or click the quiet "Up
// to the attic" in the lower left corner, and the attic begins. (Escape opens the pause menu, whose Main
// menu button leads back as well.)
#include "Buttons.h"
#include "LevelBuilder.h"
#include "Levels.h"
#include "TextLines.h"
#include "components/ButtonC.h"

namespace {
constexpr const char* card = "credits-card";

// World units on the screen's plane (256 pixels per unit at 1280 x 800; the view shows x from -2.5 to
// 2.5 and y from -1.5625 to 1.5625). A line of size 1 is 32 pixels from line to line at 1280 x 800 and
// 26 at 1024 x 640; the font atlas has 47, so no line is drawn larger than the atlas's own letters
// (size 1.47), and every line stays sharp.
constexpr float textZ = 0.01f;
constexpr float titleSize = 1.45f;
constexpr float titleBaseline = 0.95f;
constexpr float lineSize = 1.0f;
constexpr float firstLineBaseline = 0.45f;
constexpr float lineStep = 0.23f;
constexpr float thanksBaseline = -1.0f;

constexpr const char* title = "Ombrisle";
constexpr const char* lines[] = {
    "A game by the Ombrisle team",       "Engine, editor and levels written in C++",
    "Pictures drawn in code with cairo", "Music and sounds synthesised in code",
    "Text set in DejaVu Sans",           "Built with wxWidgets, OpenGL, GLEW, SDL2 and cairo",
};
constexpr const char* thanks = "Thank you for playing";

// The lower left corner, opposite Main menu.
constexpr float atticX = -1.85f, atticY = -1.33f, atticSize = 0.55f;
} // namespace

bool writeCredits(SystemManager& world) {
    LevelBuilder level(world, LevelFiles::credits);
    const TextLines text;
    level.addScreenCamera();
    level.addPicture("staticE", "creditsCard", card, Point(0, 0, 0));
    text.addCentred(level, "creditsTitle", title, Point(0, titleBaseline, textZ), titleSize);
    float baseline = firstLineBaseline;
    int number = 1;
    for (const char* line : lines) {
        text.addCentred(level, "creditsLine" + std::to_string(number++), line, Point(0, baseline, textZ),
                        lineSize);
        baseline -= lineStep;
    }
    text.addCentred(level, "creditsThanks", thanks, Point(0, thanksBaseline, textZ), lineSize);

    addButton(level, {"mainMenuButton", "button-main-menu", ButtonTypes::mainMenu}, mainMenuCorner,
              mainMenuCornerSize);
    addButton(level, {"atticButton", "button-attic", ButtonTypes::openLevel, LevelFiles::attic},
              Point(atticX, atticY, buttonZ), atticSize);
    return level.save();
}
