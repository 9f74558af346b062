#pragma once
#include <string>

#include "levels/Level.h"

// The first level of the story, outdoors: pushed by the main menu's new-game button. Entering it starts
// its music on the sound system.
class IntroLevel : public Level {
public:
    static constexpr const char* file = "intro.lvl";
    static constexpr const char* music = "outdoors.ogg";
    static constexpr const char* musicSender = "ButtonC"; // the button that starts the story sends it

    explicit IntroLevel(std::string levelFile = file) : Level(std::move(levelFile)) {}

    // Level::enter, then "playBGM" with the music to "soundManager".
    void enter() override;
    // The exit door watch ("door" leads on to "fading-intro.lvl") comes with the doors.
};
