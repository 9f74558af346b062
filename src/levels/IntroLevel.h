#pragma once
#include <string>

#include "levels/Level.h"

// The first level of the story, outdoors: pushed by the main menu's new-game button, which is why its
// music goes out in the button's name.
class IntroLevel : public Level {
public:
    static constexpr const char* file = "intro.lvl";
    static constexpr const char* outdoorsMusic = "outdoors.ogg";
    static constexpr const char* buttonSender = "ButtonC"; // the button that starts the story

    explicit IntroLevel(std::string levelFile = file)
        : Level(std::move(levelFile), outdoorsMusic, buttonSender) {}
    // The exit door watch ("door" leads on to "fading-intro.lvl") comes with the doors.
};
