// Words under the real pointer (the mouse follower's picking ray through the input, component and
// physics systems): a click on a word turns it on or off, a press and release more than 5 pixels apart
// do not, only the topmost word under the pointer takes the click, and the sprite shows the state.
#include <gtest/gtest.h>

#include "DialogWorld.h"

namespace {

class WordClick : public DialogWorld {
protected:
    void SetUp() override {
        DialogWorld::SetUp();
        left = addWord("left", leftAt);
        right = addWord("right", rightAt);
    }
    const Point leftAt{-0.6f, 0, 0}, rightAt{0.6f, 0, 0};
    std::shared_ptr<WordC> left, right;
};

TEST_F(WordClick, AClickTogglesTheWordUnderThePointerUnlessThePointerMovedTooFar) {
    struct Row {
        const char* label;
        Point press, release; // view pixels
        bool leftOn, rightOn;
    };
    const Point overLeft = pixel(leftAt), overRight = pixel(rightAt);
    const Row rows[] = {
        {"on the word", overLeft, overLeft, true, false},
        {"released 5 pixels away", overLeft, overLeft + Point(3, 4, 0, 0), true, false},
        {"released 6 pixels away", overLeft, overLeft + Point(6, 0, 0, 0), false, false},
        {"pressed on one word, released on the other", overLeft, overRight, false, false},
        {"beside the words", Point(640, 700, 0), Point(640, 700, 0), false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        left->on = right->on = false;
        click(row.press, row.release);
        EXPECT_EQ(left->on, row.leftOn);
        EXPECT_EQ(right->on, row.rightOn);
    }
}

TEST_F(WordClick, TheReleaseTogglesAndTheSpriteShowsTheState) {
    const Point overRight = pixel(rightAt);
    game->onLeftDown(overRight.x, overRight.y);
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_FALSE(right->on) << "a held button is no click yet";
    EXPECT_EQ(pictureOf("right"), wordOffPicture);
    game->onLeftUp(overRight.x, overRight.y);
    frame();
    EXPECT_TRUE(right->on);
    EXPECT_EQ(pictureOf("right"), wordOnPicture);
    EXPECT_EQ(spriteOf("right")->quads.front().secondarySlot, WordC::offSlot);

    click(overRight);
    EXPECT_FALSE(right->on);
    EXPECT_EQ(pictureOf("right"), wordOffPicture);
    right->on = true; // as the editor's box sets it
    frame();
    EXPECT_EQ(pictureOf("right"), wordOnPicture);
    EXPECT_EQ(pictureOf("left"), wordOffPicture);
}

TEST_F(WordClick, OnlyTheTopmostWordTakesTheClick) {
    auto front = addWord("front", Point(leftAt.x, leftAt.y, 0.5f));
    click(pixel(leftAt));
    EXPECT_TRUE(front->on);
    EXPECT_FALSE(left->on);
}

TEST_F(WordClick, WithoutThePointersFollowerNothingToggles) {
    world().unloadLevel("test"); // the pointer and the camera
    click(Point(640, 400, 0));
    left->update();
    EXPECT_FALSE(left->on);
}

} // namespace
