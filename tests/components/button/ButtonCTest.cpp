// The button on its own: what a click does for each type, the hover sound once per entry, clicks in
// the frame of entering and on every frame over the button, sleep, the hover face and the stored form.
#include <climits>

#include "ButtonWorld.h"
#include "io/VirtualFile.h"
#include "io/VirtualReader.h"
#include "io/VirtualWriter.h"

namespace {

// Rows fill these fields by position, so a new field or a changed order means touching the whole
// table below.
struct TypeCase {
    int type;
    int param1, param2;
    std::string levelName;
    std::vector<std::string> messages; // after the hover and click sounds
};

// Every command goes to the game's mailbox (what the game makes of it: ButtonCommandsTest); a click
// itself changes nothing of the game or the window.
const TypeCase typeCases[] = {
    {0, 0, 0, "", {}},
    {1, 0, 0, "", {"game newGame (ButtonC)"}},
    {2, 0, 0, "options-menu.lvl", {"game openMenu options-menu.lvl (ButtonC)"}},
    {3, 0, 0, "", {"game quit (ButtonC)"}},
    {4, 1024, 640, "", {"game windowSize 1024 640 (ButtonC)"}},
    {5, 0, 0, "", {"game toggleFullScreen (ButtonC)"}},
    {6, 0, 0, "", {"game popState (ButtonC)"}},
    {7, 0, 0, "", {"game returnToMain (ButtonC)"}},
    {8, 0, 0, "", {"soundManager mute (ButtonC)"}},
    {9, 1280, 800, "attic.lvl", {"game openLevel attic.lvl (ButtonC)"}},
    {10, 0, 0, "", {"game continueGame (ButtonC)"}},
    {11, 1280, 800, "main-menu.lvl", {}},
    {-1, 0, 0, "", {}},
};

} // namespace

class ButtonTypeTest : public ButtonWorld, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(ButtonTypeTest, AClickPlaysBothSoundsAndActsByType) {
    const TypeCase& row = GetParam();
    auto button = addButton(row.type);
    // The fields must be in place before the pointer enters, since the same call also clicks and
    // the message is built from them.
    button->param1 = row.param1;
    button->param2 = row.param2;
    button->levelName = row.levelName;
    addPointer();
    enter(true);

    // Both sounds come first for each type, and the row adds only what follows. Type 4 with 1024
    // and 640 gives the two sounds, then "game windowSize 1024 640 (ButtonC)"; types 0, 11 and -1
    // add nothing, so unknown or idle types still sound.
    std::vector<std::string> expected = {overSound, clickSound};
    expected.insert(expected.end(), row.messages.begin(), row.messages.end());
    EXPECT_EQ(takeSent(), expected);
    EXPECT_TRUE(windowLog.empty());
    // Holds for the quit row too, because the button only posts the command and the game has not
    // acted on it yet.
    EXPECT_TRUE(game->running);
    EXPECT_FALSE(globals().fullScreen);
}

// GoogleTest allows only letters, digits and underscores in these names and wants them unique, so
// type -1 becomes "TypeMinus1".
INSTANTIATE_TEST_SUITE_P(AllTypes, ButtonTypeTest, ::testing::ValuesIn(typeCases), [](const auto& info) {
    const int type = info.param.type;
    return type < 0 ? "TypeMinus" + std::to_string(-type) : "Type" + std::to_string(type);
});

TEST_F(ButtonWorld, HoveringPlaysTheHoverSoundOnceAndEachReentryAgain) {
    addButton(ButtonTypes::back);
    addPointer();
    step();
    EXPECT_TRUE(takeSent().empty()) << "nothing while the pointer is elsewhere";

    enter();
    for (int i = 0; i < 5; ++i)
        step();
    // Five more steps over the button add no second sound. Taking the messages also empties the
    // record, so the checks below see only what comes later.
    EXPECT_EQ(takeSent(), std::vector<std::string>{overSound});

    pointAway();
    // Two steps are needed: the first ends with physics noticing that the touch is over, and the
    // button can react to that only in the second.
    step();
    step();
    EXPECT_FALSE(world().findEntity(buttonName)->getComponent<ButtonC>(ComponentTypes::button)->hovered);
    EXPECT_TRUE(takeSent().empty());

    enter();
    EXPECT_EQ(takeSent(), std::vector<std::string>{overSound});
}

TEST_F(ButtonWorld, AClickInTheFrameOfEnteringActsAtOnce) {
    addButton(ButtonTypes::back);
    addPointer();
    pointAt(0.0f, 0.0f);
    step(true); // the physics step finds the touch only at the end of this step
    EXPECT_TRUE(takeSent().empty());
    // The touch found at the end of the previous step is now visible, so entering and clicking
    // fall into one update, with the hover sound ahead of the click.
    step(true);
    EXPECT_EQ(takeSent(), (std::vector<std::string>{overSound, clickSound, "game popState (ButtonC)"}));
}

TEST_F(ButtonWorld, EveryClickWhileOverTheButtonActsAgain) {
    addButton(ButtonTypes::mute);
    addPointer();
    enter();
    // Two clicks with a plain step between them: each click sends its sound and command again,
    // while the hover sound from entering is not repeated.
    step(true);
    step();
    step(true);
    EXPECT_EQ(takeSent(), (std::vector<std::string>{overSound, clickSound, "soundManager mute (ButtonC)",
                                                    clickSound, "soundManager mute (ButtonC)"}));
}

TEST_F(ButtonWorld, AClickElsewhereDoesNothing) {
    addButton(ButtonTypes::mute);
    addPointer();
    step(true);
    // A second step, because a touch would show only one step after physics finds it; a single
    // step could pass without proving anything.
    step(true);
    EXPECT_TRUE(takeSent().empty());
}

// Each round puts one of the two components to sleep before the pointer arrives, so neither the
// button's own sleep nor its body's may let a hover or click through.
TEST_F(ButtonWorld, ASleepingButtonOrBodyDoesNothing) {
    for (const char* sleeper : {ComponentTypes::button, ComponentTypes::physics}) {
        SCOPED_TRACE(sleeper);
        auto button = addButton(ButtonTypes::back);
        addPointer();
        world().findEntity(buttonName)->getComponent(sleeper)->sleep(modeChangeReason);
        enter(true);
        // A direct call goes round the system that normally runs the button, so update() has to
        // respect the sleep by itself.
        button->update(); // also when called directly
        EXPECT_TRUE(takeSent().empty());
        EXPECT_FALSE(button->hovered);
        EXPECT_EQ(faceOf(buttonName).primarySlot, 0);
        // Clears the level so that the second round starts with a fresh button and pointer, not
        // with the sleeper of the first.
        world().unloadLevel("test");
    }
}

TEST_F(ButtonWorld, AButtonWithoutABodyDoesNothing) {
    // With no body there is no touch to learn of the pointer from, so update() must cope with the
    // missing component and stay idle.
    auto button = addButton(ButtonTypes::back, "bodilessButtonE");
    addPointer();
    enter(true);
    EXPECT_TRUE(takeSent().empty());
    EXPECT_FALSE(button->hovered);
}

TEST_F(ButtonWorld, TheHoverFaceShowsWhileThePointerIsOver) {
    addButton(ButtonTypes::none);
    addPointer();
    step();
    step();
    // Slot 0 holds the plain face and slot 1 the hover face; primary() follows primarySlot, which
    // is why slot and name are checked together.
    EXPECT_EQ(faceOf(buttonName).primarySlot, 0);
    enter();
    EXPECT_EQ(faceOf(buttonName).primarySlot, 1);
    EXPECT_EQ(faceOf(buttonName).primary()->name, "button-new-game-hover");
    step();
    EXPECT_EQ(faceOf(buttonName).primarySlot, 1) << "stays while the pointer stays";
    pointAway();
    step();
    step();
    EXPECT_EQ(faceOf(buttonName).primarySlot, 0);
    EXPECT_EQ(faceOf(buttonName).primary()->name, "button-new-game");
}

TEST_F(ButtonWorld, ASingleTextureFaceAndTheOtherQuadsAreLeftAlone) {
    addButton(ButtonTypes::none);
    auto sprite = world().findEntity(buttonName)->getComponent<SpriteC>(ComponentTypes::sprite);
    // Only slot 0 is left, so switching to a hover face would point past the end of the textures.
    sprite->quads.front().textures.resize(1);
    // A further quad on the same sprite: hovering may change the face of the first quad only.
    sprite->addQuad();
    sprite->quads.back().addTexture();
    addPointer();
    enter();
    EXPECT_EQ(sprite->quads.front().primarySlot, 0);
    EXPECT_EQ(sprite->quads.back().primarySlot, 0);
    EXPECT_EQ(takeSent(), std::vector<std::string>{overSound}) << "the hover sound plays all the same";
}

TEST_F(ButtonWorld, WithoutAGameHoverWorksAndNothingIsClicked) {
    auto button = addButton(ButtonTypes::exit);
    addPointer();
    pointAt(0.0f, 0.0f);
    // Physics alone is stepped, with no time passing, so that the touch is known but the button
    // has not reacted to it yet. The update() below is then the first to see it.
    physics.step(0.0);
    globals().game = nullptr;
    button->update();
    // The game is missing only during that one update; it is put back before the checks and the
    // teardown of the fixture.
    globals().game = game.get();
    EXPECT_TRUE(button->hovered);
    EXPECT_EQ(takeSent(), std::vector<std::string>{overSound});
    EXPECT_TRUE(game->running);
}

// The stored form by type: which values a record holds, and that they read back.
namespace {
// Values are listed in the order they are written, with the type always first among the ints.
struct StoredCase {
    int type;
    std::vector<int> ints;
    std::vector<std::string> strings;
};
const StoredCase storedCases[] = {
    {0, {0}, {}},
    {1, {1}, {}}, // the level name of type 1 is not stored
    {2, {2}, {"options-menu.lvl"}},
    {3, {3}, {}},
    {4, {4, 1024, 640}, {}},
    {5, {5}, {}},
    {8, {8}, {}},
    {9, {9}, {"options-menu.lvl"}},
    {INT_MAX, {INT_MAX}, {}},
};
} // namespace

// Every row starts from the same fully filled button, so a field its type does not store shows up
// as missing from the record and as a default after reading.
TEST(ButtonStoredForm, EachTypeStoresItsOwnFields) {
    for (const StoredCase& row : storedCases) {
        SCOPED_TRACE("type " + std::to_string(row.type));
        ButtonC written;
        written.type = row.type;
        written.param1 = 1024;
        written.param2 = 640;
        written.levelName = "options-menu.lvl";
        // Set so that the last check can tell that hovering is not carried over by the record.
        written.hovered = true;
        VirtualFile file;
        VirtualWriter out(&file);
        written.write(out);
        EXPECT_EQ(std::vector<int>(file.ints.begin(), file.ints.end()), row.ints);
        EXPECT_EQ(std::vector<std::string>(file.strings.begin(), file.strings.end()), row.strings);
        EXPECT_TRUE(file.floats.empty() && file.bools.empty() && file.unsigneds.empty() &&
                    file.doubles.empty());

        ButtonC read;
        VirtualReader in(&file);
        read.read(in, 0);
        EXPECT_FALSE(in.failed());
        // Reading takes values out of the file, so anything left over would mean that read() and
        // write() disagree about the fields of this type.
        EXPECT_TRUE(file.empty()) << "the record is read to its end";
        EXPECT_EQ(read.type, row.type);
        EXPECT_EQ(read.levelName, ButtonTypes::namesALevel(row.type) ? "options-menu.lvl" : "");
        // Only type 4 gets its numbers back, from the record 4, 1024, 640; for the others the 1024
        // and 640 set above were never written.
        EXPECT_EQ(read.param1, row.type == ButtonTypes::windowSize ? 1024 : 0);
        EXPECT_EQ(read.param2, row.type == ButtonTypes::windowSize ? 640 : 0);
        EXPECT_FALSE(read.hovered);
    }
}

TEST(ButtonStoredForm, ATruncatedRecordFailsQuietly) {
    VirtualFile file;
    // A window size record needs three ints, and the last one is cut off here.
    file.ints = {4, 1024};
    ButtonC read;
    VirtualReader in(&file);
    read.read(in, 0);
    EXPECT_TRUE(in.failed());
    // What was read before the end is kept: type 4 and 1024 arrive, while the missing second
    // parameter stays 0 and the reader reports the failure.
    EXPECT_EQ(read.type, 4);
    EXPECT_EQ(read.param1, 1024);
    EXPECT_EQ(read.param2, 0);
}
