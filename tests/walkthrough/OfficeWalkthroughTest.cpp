// The office played by its walkthrough, one objective after another: each bubble shows when the one
// before is done and hides when its own is, the furniture gives way to the boss's, and the exit, locked
// all day, opens on the ending. Besides: the exit stays locked while work remains, and the coffee words
// are not lit by a drag.
#include <gtest/gtest.h>

#include "LevelPlay.h"

#include "components/SwingingDoorLogicC.h"
#include "components/WordC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "graphics/SpriteC.h"
#include "levels/LevelFiles.h"
#include "levels/OfficeLevel.h"
#include "levels/OfficeNames.h"

namespace {
using namespace OfficeNames;

constexpr double stepSeconds = 1.0; // a step is seen within a frame or two; a second is plenty
constexpr double doorSeconds = 3.0;
const char* const coffeeWords[] = {"coffeeWord0", "coffeeWord1", "coffeeWord2", "coffeeWord3"};

class OfficeWalkthrough : public LevelPlay {
protected:
    void SetUp() override {
        LevelPlay::SetUp();
        playLevel(LevelFiles::office);
    }

    // Where the player stands to look at the clock: a little east of it, with the clock in the view.
    float timeClockApproach() { return centreOf(timeClock).x + 1.0f; }

    bool shown(const std::string& name) {
        auto found = entity(name);
        auto sprite = found ? found->getComponent<SpriteC>(ComponentTypes::sprite) : nullptr;
        return sprite && sprite->visible;
    }
    bool shownSoon(const std::string& name) {
        return until([&] { return shown(name); }, stepSeconds);
    }
    bool gone(const std::string& name) {
        return until([&] { return !entity(name) || !entity(name)->isAlive(); }, stepSeconds);
    }
    bool exitLocked() {
        auto door = entity(OfficeNames::exit);
        return door && door->getComponent<SwingingDoorLogicC>(ComponentTypes::swingingDoorLogic)->locked;
    }
    bool wordOn(const std::string& name) {
        auto word = entity(name);
        return word && word->getComponent<WordC>(ComponentTypes::word)->on;
    }

    // Clicks through the raised telescope at the entity until it shows the texture; a few tries at most.
    ::testing::AssertionResult clickUntilShown(const std::string& name, const std::string& texture) {
        for (int click = 0; click < 4; ++click) {
            if (shownTexture(name) == texture) return ::testing::AssertionSuccess();
            auto aimed = aimAt(name);
            if (!aimed) return aimed;
            clickThroughTelescope();
            frames(3);
        }
        if (shownTexture(name) == texture) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << name << " shows " << shownTexture(name) << ", not " << texture;
    }
    ::testing::AssertionResult clickAway(const std::string& name) {
        auto aimed = aimAt(name);
        if (!aimed) return aimed;
        clickThroughTelescope();
        if (gone(name)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << name << " is still there, showing " << shownTexture(name);
    }
};
} // namespace

TEST_F(OfficeWalkthrough, OneWorkingDayFromClockingInToTheEnding) {
    ASSERT_NE(dynamic_cast<OfficeLevel*>(game->topState()), nullptr);
    EXPECT_TRUE(shown(bossTalk)) << "the boss says nothing on arrival";
    for (const char* later : {needCoffee, madeCoffee, wordShield, printerBroken, reportDone, bossDesk})
        EXPECT_FALSE(shown(later)) << later << " shows before its time";

    // 1. Clock in: the raised telescope on the time clock.
    ASSERT_TRUE(walkTo(timeClockApproach()));
    ASSERT_TRUE(raiseTelescope());
    ASSERT_TRUE(aimAt(timeClock));
    ASSERT_TRUE(shownSoon(needCoffee)) << "looking at the clock did not clock in";
    EXPECT_TRUE(shown(madeCoffee));
    ASSERT_TRUE(lowerTelescope());

    // 2. Coffee: every word of the order clicked on.
    ASSERT_TRUE(walkTo(centreOf(madeCoffee).x));
    for (const char* word : coffeeWords) {
        ASSERT_TRUE(shown(word)) << word << " is hidden with its order showing";
        ASSERT_TRUE(aimAt(word));
        clickThroughTelescope();
        ASSERT_TRUE(until([&] { return wordOn(word); }, stepSeconds)) << word << " did not light";
        EXPECT_EQ(shownTexture(word), "coffee-word-on");
    }
    ASSERT_TRUE(shownSoon(wordShield));
    EXPECT_FALSE(shown(needCoffee));
    EXPECT_FALSE(shown(madeCoffee));
    EXPECT_FALSE(shown(coffeeWords[0])) << "the words stay after their order left";

    // 3. The report on the screen.
    ASSERT_TRUE(walkTo(centreOf(compScreen).x));
    ASSERT_TRUE(raiseTelescope());
    ASSERT_TRUE(clickUntilShown(compScreen, workScreen));
    EXPECT_EQ(shownTexture(desk), "desk") << "the click on the screen reached the desk";
    ASSERT_TRUE(shownSoon(printerBroken));
    EXPECT_FALSE(shown(wordShield));
    EXPECT_TRUE(shown(needInk));
    ASSERT_TRUE(lowerTelescope());

    // 4. The plug; 5. the cartridges.
    ASSERT_TRUE(walkTo(centreOf(magenta).x));
    ASSERT_TRUE(raiseTelescope());
    ASSERT_TRUE(clickUntilShown(plug, plugged));
    ASSERT_TRUE(shownSoon(confused));
    EXPECT_TRUE(shown(colorAnswer));
    EXPECT_FALSE(shown(printerBroken));
    for (const char* cartridge : {cyan, magenta, yellow})
        ASSERT_TRUE(clickUntilShown(cartridge, cartridge));
    ASSERT_TRUE(shownSoon(reportDone));
    for (const char* done : {confused, colorAnswer, needInk, blocking})
        EXPECT_FALSE(shown(done)) << done << " still shows after the ink";
    EXPECT_TRUE(exitLocked());
    ASSERT_TRUE(lowerTelescope());

    // 6. Five o'clock.
    ASSERT_TRUE(walkTo(timeClockApproach()));
    ASSERT_TRUE(raiseTelescope());
    ASSERT_TRUE(clickUntilShown(timeClock, clockAtFive));
    ASSERT_TRUE(lowerTelescope());

    // 7. Out with the desk, the lamp and the picture; the boss's own take their places.
    ASSERT_TRUE(walkTo(centreOf(desk).x));
    ASSERT_TRUE(raiseTelescope());
    for (auto [piece, own] :
         {std::pair{lamp, bossLamp}, std::pair{picture, bossPicture}, std::pair{desk, bossDesk}}) {
        ASSERT_TRUE(clickAway(piece));
        EXPECT_TRUE(shown(own)) << own << " did not take the place of " << piece;
    }
    EXPECT_TRUE(shown(anger)) << "the boss calmed down before his things moved in";
    ASSERT_TRUE(until([&] { return !exitLocked(); }, stepSeconds))
        << "the day is done and the exit stays locked";
    EXPECT_FALSE(shown(anger));
    ASSERT_TRUE(lowerTelescope());

    // 8. Home.
    ASSERT_TRUE(walkTo(centreOf(OfficeNames::exit).x));
    press(Keys::interact);
    EXPECT_TRUE(until([this] { return topLevelFile() == LevelFiles::ending; }, doorSeconds))
        << "the top state is " << topLevelFile();
}
