// Buttons under the real pointer (the mouse follower's picking ray through the input, component and
// physics systems): a click acts on the button under the pointer at the moment of the click, also when
// the pointer reached it in that same frame, and even when the toolkit delivered the press alone.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../PointerWorld.h"

#include "components/ButtonC.h"

namespace {

class ButtonUnderPointer : public PointerWorld {
protected:
    void SetUp() override {
        PointerWorld::SetUp();
        registerType<ButtonC>(ComponentTypes::button, SystemNames::componentManager);
        addTemplate("buttonE", "transformC physicsC buttonC");
        world().registerRoot(GameCommands::mailbox, &game->mailbox);
        game->onQuit = [this] { quits.push_back("quit"); };
        addCamera(camera);
        addPointer();
        addButton("quit", ButtonTypes::exit, quitAt);
        addButton("options", ButtonTypes::openMenu, optionsAt)->levelName = "options-menu.lvl";
    }

    // A 2 x 0.5 menu button at z = 0, as the menus lay them out.
    std::shared_ptr<ButtonC> addButton(const std::string& name, int type, Point at) {
        auto entity = world().spawnEntity("buttonE", name, "test");
        transformOf(entity)->position = at;
        auto& box = static_cast<BoundingBox&>(*bodyOf(entity)->addModelOfKind(ModelKinds::box));
        box.width = 2.0f;
        box.height = 0.5f;
        box.depth = 0.05f;
        auto button = entity->getComponent<ButtonC>(ComponentTypes::button);
        button->type = type;
        return button;
    }
    Point pixel(Point at) const { return pixelOver(at, camera); }
    // The level file of the state on top ("" when none or when it has none).
    std::string top() const { return game->topState() ? game->topState()->levelFile : ""; }

    const Point camera{0, 0, 2};
    const Point optionsAt{0, 0.2f, 0}, quitAt{0, -0.6f, 0};
    std::vector<std::string> quits;
};

// Each row ends with a press at the Options button in the frame in which the pointer got there; the
// rows differ in how the pointer got there and what it was over before.
struct ArrivalCase {
    const char* name;
    bool overQuitFirst; // a frame with the pointer over Quit before
    bool motionCame;    // the motion to Options came before the press, or only the press
};

class ClickOnArrival : public ButtonUnderPointer, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(ClickOnArrival, OptionsOpensAndQuitDoesNothing) {
    const ArrivalCase& row = GetParam();
    const Point quit = pixel(quitAt), options = pixel(optionsAt);
    pointAt(row.overQuitFirst ? quit.x : 20.0f, row.overQuitFirst ? quit.y : 20.0f);
    frame();
    if (row.motionCame) pointAt(options.x, options.y);
    game->onLeftDown(options.x, options.y);
    frame();
    game->onLeftUp(options.x, options.y);
    frame(); // the "pushState" is carried out at the end of the next tick
    EXPECT_EQ(top(), "options-menu.lvl");
    EXPECT_TRUE(quits.empty());
    EXPECT_TRUE(game->running);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, ClickOnArrival,
                         ::testing::Values(ArrivalCase{"FromQuitWithItsMotion", true, true},
                                           ArrivalCase{"FromQuitPressOnly", true, false},
                                           ArrivalCase{"FromEmptySpaceWithItsMotion", false, true},
                                           ArrivalCase{"FromEmptySpacePressOnly", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving a button in the frame of the press: the press is not the button's any more.
TEST_F(ButtonUnderPointer, APressAfterLeavingTheButtonInTheSameFrameDoesNothing) {
    const Point quit = pixel(quitAt);
    pointAt(quit.x, quit.y);
    frame();
    game->onLeftDown(quit.x + 400.0f, quit.y);
    frame();
    game->onLeftUp(quit.x + 400.0f, quit.y);
    frame();
    EXPECT_TRUE(quits.empty());
    EXPECT_EQ(top(), "");
}

} // namespace
