// The face a settings button shows: "-on" while its setting is in force (that window size, full screen,
// the sound system's mute), "-hover" while the pointer is over it, both together, and neither otherwise.
#include <functional>

#include "ButtonWorld.h"
#include "audio/SoundManager.h"

namespace {

struct FaceCase {
    const char* what;
    int type;
    int param1, param2;
    std::function<void()> setting; // puts the game in the state of the row
    bool on;
};
void PrintTo(const FaceCase& row, std::ostream* out) {
    *out << row.what;
}

void muteThroughTheSoundSystem() {
    Dispatch mute(SoundMessages::mute, "test");
    mute.addTarget(SystemNames::soundManager);
    mute.send();
}
void showView(int width, int height) {
    globals().viewWidth = width;
    globals().viewHeight = height;
}

const FaceCase faceCases[] = {
    {"the view has that size", ButtonTypes::windowSize, 1024, 640, [] { showView(1024, 640); }, true},
    {"the view has another size", ButtonTypes::windowSize, 1024, 640, [] { showView(1280, 800); }, false},
    {"that size, but full screen", ButtonTypes::windowSize, 1280, 800,
     [] {
         showView(1280, 800);
         globals().fullScreen = true;
     },
     false},
    {"full screen", ButtonTypes::fullScreen, 0, 0, [] { globals().fullScreen = true; }, true},
    {"windowed", ButtonTypes::fullScreen, 0, 0, [] {}, false},
    {"muted", ButtonTypes::mute, 0, 0, muteThroughTheSoundSystem, true},
    {"muted twice", ButtonTypes::mute, 0, 0,
     [] {
         muteThroughTheSoundSystem();
         muteThroughTheSoundSystem();
     },
     false},
    {"not muted", ButtonTypes::mute, 0, 0, [] {}, false},
    {"a button of no setting", ButtonTypes::newGame, 0, 0, [] { globals().fullScreen = true; }, false},
};

} // namespace

class ButtonFaceTest : public ButtonWorld, public ::testing::WithParamInterface<FaceCase> {
protected:
    void SetUp() override {
        ButtonWorld::SetUp();
        sound.registerSystem(SystemNames::soundManager, world()); // not initialised: no device is needed
    }
    SoundManager sound;
};

TEST_P(ButtonFaceTest, TheFaceShowsTheSettingAndTheHover) {
    const FaceCase& row = GetParam();
    auto button = addButton(row.type, "buttonE", "button-mute");
    button->param1 = row.param1;
    button->param2 = row.param2;
    auto& textures = faceOf(buttonName).textures;
    textures.push_back({0.0, 0, "button-mute-on"});
    textures.push_back({0.0, 0, "button-mute-on-hover"});
    addPointer();
    row.setting();
    step(); // delivers what the setting sent
    step();
    EXPECT_EQ(button->settingOn(), row.on);
    const std::string on = row.on ? "-on" : "";
    EXPECT_EQ(faceOf(buttonName).primary()->name, "button-mute" + on);
    enter();
    EXPECT_EQ(faceOf(buttonName).primary()->name, "button-mute" + on + "-hover");
    pointAway();
    step();
    step();
    EXPECT_EQ(faceOf(buttonName).primary()->name, "button-mute" + on);
}

INSTANTIATE_TEST_SUITE_P(Settings, ButtonFaceTest, ::testing::ValuesIn(faceCases),
                         [](const auto& info) { return "Row" + std::to_string(info.index); });

// A click on the full-screen button turns its own face on once the game has carried out the command;
// a settings button with only the two faces of the other menus keeps to them.
TEST_F(ButtonWorld, ASettingChangedByTheClickShowsOnTheNextFrames) {
    auto button = addButton(ButtonTypes::fullScreen, "buttonE", "button-full-screen");
    auto& textures = faceOf(buttonName).textures;
    textures.push_back({0.0, 0, "button-full-screen-on"});
    textures.push_back({0.0, 0, "button-full-screen-on-hover"});
    addPointer();
    pointAt(0.0f, 0.0f);
    game->tick();
    game->onLeftDown(10.0f, 10.0f);
    game->tick(); // the click: the command goes out
    game->tick(); // taken by the game at the end of this tick
    game->tick();
    EXPECT_TRUE(globals().fullScreen);
    EXPECT_EQ(faceOf(buttonName).primary()->name, "button-full-screen-on-hover");

    textures.resize(2);
    game->tick();
    EXPECT_EQ(faceOf(buttonName).primary()->name, "button-full-screen-hover");
}
