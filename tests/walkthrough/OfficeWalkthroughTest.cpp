// The office played by its walkthrough, one objective after another: each bubble shows when the one
// before is done and hides when its own is, the furniture gives way to the boss's, and the exit, locked
// all day, opens on the ending. Besides: the exit stays locked while work remains, and the coffee words
// are not lit by a drag.
#include <gtest/gtest.h>

#include "Playthrough.h"

#include "components/SwingingDoorLogicC.h"
#include "components/WordC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "graphics/SpriteC.h"
#include "levels/LevelChain.h"
#include "levels/LevelFiles.h"
#include "levels/OfficeLevel.h"
#include "levels/OfficeNames.h"

namespace {
using namespace OfficeNames;

const char* const coffeeWords[] = {"coffeeWord0", "coffeeWord1", "coffeeWord2", "coffeeWord3"};

class OfficeWalkthrough : public Playthrough {
protected:
    void SetUp() override {
        Playthrough::SetUp();
        playLevel(LevelFiles::office);
    }
};
} // namespace

TEST_F(OfficeWalkthrough, OneWorkingDayFromClockingInToTheEnding) {
    ASSERT_NE(dynamic_cast<OfficeLevel*>(game->topState()), nullptr);
    EXPECT_TRUE(shown(bossTalk)) << "the boss says nothing on arrival";
    for (const char* later : {needCoffee, madeCoffee, wordShield, printerBroken, reportDone, bossDesk})
        EXPECT_FALSE(shown(later)) << later << " shows before its time";

    // 1. Clock in: the raised telescope on the time clock.
    ASSERT_TRUE(clockIn());
    EXPECT_TRUE(shown(madeCoffee));

    // 2. Coffee: every word of the order clicked on.
    ASSERT_TRUE(makeTheCoffee());
    EXPECT_FALSE(shown(needCoffee));
    EXPECT_FALSE(shown(madeCoffee));
    EXPECT_FALSE(shown(coffeeWords[0])) << "the words stay after their order left";

    // 3. The report on the screen.
    ASSERT_TRUE(printTheReport());
    EXPECT_EQ(shownTexture(desk), "desk") << "the click on the screen reached the desk";
    EXPECT_FALSE(shown(wordShield));
    EXPECT_TRUE(shown(needInk));

    // 4. The plug; 5. the cartridges.
    ASSERT_TRUE(plugInThePrinter());
    EXPECT_TRUE(shown(colorAnswer));
    EXPECT_FALSE(shown(printerBroken));
    ASSERT_TRUE(setTheCartridges());
    for (const char* done : {confused, colorAnswer, needInk, blocking})
        EXPECT_FALSE(shown(done)) << done << " still shows after the ink";
    EXPECT_TRUE(exitLocked(OfficeNames::exit));

    // 6. Five o'clock.
    ASSERT_TRUE(clockOut());

    // 7. Out with the desk, the lamp and the picture; the boss's own take their places.
    ASSERT_TRUE(clearAwayTheFurniture());
    EXPECT_TRUE(shown(anger)) << "the boss calmed down before his things moved in";
    ASSERT_TRUE(until([&] { return !exitLocked(OfficeNames::exit); }, stepSeconds))
        << "the day is done and the exit stays locked";
    EXPECT_FALSE(shown(anger));
    ASSERT_TRUE(lowerTelescope());

    // 8. Home.
    ASSERT_TRUE(leaveBy(Chain::office));
    EXPECT_EQ(topLevelFile(), LevelFiles::ending);
}
