#pragma once
#include <memory>
#include <string>

#include "core/Component.h"

class PhysicsC;

// What a button click does, by the stored `type`. Any other value does nothing but the click sound.
namespace ButtonTypes {
inline constexpr int none = 0;
inline constexpr int newGame = 1;    // "newGame": the first story level over the menu
inline constexpr int openMenu = 2;   // "openMenu": a menu of levelName
inline constexpr int exit = 3;       // "quit", the game's Exit command: the program ends
inline constexpr int windowSize = 4; // "windowSize": windowed, client area param1 x param2 pixels
inline constexpr int fullScreen = 5; // "toggleFullScreen": on; again: windowed at 1280 x 800
inline constexpr int back = 6;       // "popState" (also leaves the pause state under a pause menu)
inline constexpr int mainMenu = 7;   // "returnToMain"
inline constexpr int mute = 8;       // "mute" to the sound system
inline constexpr int openLevel = 9;  // "openLevel": levelName as the playable level, replacing the level
inline constexpr int continueGame = 10; // "continueGame": the story level entered last, over the menu

// The types that store and edit levelName.
constexpr bool namesALevel(int type) {
    return type == openMenu || type == openLevel;
}

// The types whose button shows whether its setting is in force: that window size, full screen, mute.
constexpr bool showsSetting(int type) {
    return type == windowSize || type == fullScreen || type == mute;
}
} // namespace ButtonTypes

// A clickable button of the menus: it is under the pointer while its body ("physicsC") touches the
// pointer entity "theMouse". Entering plays "buttonOver.wav" once; every left press while the pointer
// is over it (also in the frame it enters) plays "buttonClick.wav" and acts by `type`. Updated by
// "componentManager"; sends "soundPlay" and "mute" to "soundManager" and every other command to the
// game's mailbox. Nothing happens while it or its body sleeps (the editor puts buttons to sleep, a
// pause puts every body to sleep).
//
// Faces: when the first quad of the entity's sprite holds two or more textures, the quad shows the
// second one (primarySlot 1) while `hovered` and the first (primarySlot 0) otherwise; menu buttons carry
// "<face>" and "<face>-hover" in that order. A button of a setting (showsSetting) whose quad holds four
// textures shows the third and fourth ("<face>-on", "<face>-on-hover") while its setting is in force
// (settingOn). A sprite with a single texture is left as it is.
class ButtonC : public Component {
public:
    static constexpr const char* hoverSound = "buttonOver.wav";
    static constexpr const char* clickSound = "buttonClick.wav";
    static constexpr const char* soundSender = "buttonC";
    static constexpr const char* commandSender = "ButtonC"; // of the game commands and "mute"
    static constexpr const char* hoverFace = "-hover";      // texture name suffixes of the faces
    static constexpr const char* onFace = "-on";

    void update() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    unsigned version() const override { return 0; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned version) override;
    // "Type", then the rows of the type the page is built for.
    void buildEditor(EditPanel* page, wxTreebook* book) override;

    int type = ButtonTypes::none;
    int param1 = 0;        // width in pixels for type 4
    int param2 = 0;        // height in pixels for type 4
    std::string levelName; // the menu level file for type 2, the level file for type 9
    bool hovered = false;  // the pointer was over the button in the previous frame
    bool focused = false;  // the keyboard's focus of the menu is on it: it shows its hover face

    // Whether the setting this button changes is in force now: windowed with a view of param1 x param2
    // pixels (type 4), full screen (type 5), the sound system's master mute (type 8). False for the
    // other types.
    bool settingOn() const;
    // Whether a click or a key can press it now: neither it nor its body sleeps.
    bool pressable() const { return awakeBody() != nullptr; }
    // What a click on it does: the click sound and its action.
    void press() const;

private:
    std::shared_ptr<PhysicsC> awakeBody() const;
    void showFace() const;
    void act() const;
};
