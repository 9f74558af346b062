// The end of the game, after the office: a plain level the office's exit opens. Two lines of text over
// the ending card, and Main menu in the lower right corner, where it stands on the credits too.
//
// Walkthrough: read it; click "Main menu" to go back to the main menu. (Escape opens the pause menu,
// whose Main menu button leads back as well.)
#include "Buttons.h"
#include "LevelBuilder.h"
#include "Levels.h"
#include "TextLines.h"
#include "components/ButtonC.h"

namespace {
// The ending's card: an office window at dusk, 1280 x 800, dark in its lower part where the lines stand.
constexpr const char* card = "ending-card";

// World units on the screen's plane, as on the credits: no line larger than the font atlas's letters.
constexpr float textZ = 0.01f;
constexpr float firstSize = 1.3f;
constexpr float firstBaseline = 0.25f;
constexpr float secondSize = 1.0f;
constexpr float secondBaseline = -0.15f;
constexpr const char* firstLine = "Five o\u2019clock. The working day is over.";
constexpr const char* secondLine = "Thank you for playing Ombrisle.";
} // namespace

bool writeEnding(SystemManager& world) {
    LevelBuilder level(world, LevelFiles::ending);
    const TextLines text;
    level.addScreenCamera();
    level.addPicture("staticE", "endingCard", card, Point(0, 0, 0));
    text.addCentred(level, "endingLine1", firstLine, Point(0, firstBaseline, textZ), firstSize);
    text.addCentred(level, "endingLine2", secondLine, Point(0, secondBaseline, textZ), secondSize);
    addButton(level, {"mainMenuButton", "button-main-menu", ButtonTypes::mainMenu}, mainMenuCorner,
              mainMenuCornerSize);
    return level.save();
}
