// The office's script headless, on a small office of its own: what entering wakes, the furniture watch
// on every tick, steps whose condition already holds when they start, and the ink done without the
// player. Steps are finished by hand where their condition needs the telescope and the pointer (the
// shipped office's walkthrough plays those).
#include <gtest/gtest.h>

#include "components/DialogC.h"
#include "components/SwingingDoorLogicC.h"
#include "components/WordC.h"
#include "graphics/SpriteC.h"
#include "levels/OfficeLevel.h"
#include "levels/OfficeNames.h"
#include "levels/OfficeSteps.h"
#include "support/TestGame.h"

namespace {
using namespace OfficeNames;

const char* const revealed[] = {bossTalk,      needCoffee, madeCoffee, blocking,    wordShield,
                                printerBroken, needInk,    confused,   colorAnswer, reportDone};

class OfficeScript : public TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        registerType<SpriteC>(ComponentTypes::sprite, SystemNames::componentManager);
        registerType<DialogC>(ComponentTypes::dialog, SystemNames::componentManager);
        registerType<WordC>(ComponentTypes::word, SystemNames::componentManager);
        registerType<SwingingDoorLogicC>(ComponentTypes::swingingDoorLogic, SystemNames::componentManager);
        addTemplate("pictureE", "spriteC");
        addTemplate("sayingE", "spriteC dialogC");
        addTemplate("wordE", "spriteC wordC");
        addTemplate("exitE", "swingingDoorLogicC");
    }

    // The office as its level source stores it: the revealed entities asleep for "level" (the sayings hide
    // as they go to sleep), the boss's furniture hidden and asleep, the rest awake.
    void openOffice() {
        for (const char* name : revealed)
            world().spawnEntity("sayingE", name, LevelFiles::office);
        auto word = world().spawnEntity("wordE", "coffeeWord", LevelFiles::office);
        dialog(madeCoffee)->words.push_back(word);
        for (auto [name, picture] :
             {std::pair{desk, "desk"}, std::pair{lamp, "lamp"}, std::pair{picture, "picture"},
              std::pair{bossDesk, "boss-desk"}, std::pair{bossLamp, "boss-lamp"},
              std::pair{bossPicture, "boss-picture"}, std::pair{magenta, "cyan"}, std::pair{cyan, "yellow"},
              std::pair{yellow, "magenta"}})
            sprite(world().spawnEntity("pictureE", name, LevelFiles::office))->setTexture(picture);
        world().spawnEntity("exitE", OfficeNames::exit, LevelFiles::office);
        world().spawnEntity("pictureE", WellKnown::player, LevelFiles::office);
        for (const char* name : revealed)
            world().sleepEntity(reason, name);
        for (const char* name : {bossDesk, bossLamp, bossPicture}) {
            sprite(world().findEntity(name))->visible = false;
            world().sleepEntity(reason, name);
        }
        ASSERT_TRUE(world().saveLevel(LevelFiles::office));
        world().unloadLevel(LevelFiles::office);
        game->openLevel(LevelFiles::office);
        game->tick();
        office = dynamic_cast<OfficeLevel*>(game->topState());
        ASSERT_NE(office, nullptr);
    }

    std::shared_ptr<SpriteC> sprite(const std::shared_ptr<Entity>& entity) {
        return entity ? entity->getComponent<SpriteC>(ComponentTypes::sprite) : nullptr;
    }
    std::shared_ptr<DialogC> dialog(const std::string& name) {
        return world().findEntity(name)->getComponent<DialogC>(ComponentTypes::dialog);
    }
    bool alive(const std::string& name) {
        auto entity = world().findEntity(name);
        return entity && entity->isAlive();
    }
    bool awakeAndShown(const std::string& name) {
        auto entity = world().findEntity(name);
        if (!entity) return false;
        for (const auto& [type, component] : entity->components)
            if (component->isSleeping()) return false;
        return sprite(entity)->visible;
    }
    bool asleepAndHidden(const std::string& name) {
        auto entity = world().findEntity(name);
        if (!entity) return false;
        for (const auto& [type, component] : entity->components)
            if (!component->isSleeping()) return false;
        return !sprite(entity)->visible;
    }
    void show(const std::string& name, const std::string& texture) {
        sprite(world().findEntity(name))->setTexture(texture);
    }
    // The current step marked finished (its condition needs the telescope), then the tick that moves on.
    void finishCurrent() {
        ASSERT_FALSE(office->steps.empty());
        office->steps.front()->finished = true;
        game->tick();
    }
    std::size_t stepsLeft() const { return office->steps.size(); }

    OfficeLevel* office = nullptr;
};

} // namespace

TEST_F(OfficeScript, EnteringWakesTheBossAtOnceAndTheRestWaits) {
    openOffice();
    EXPECT_TRUE(awakeAndShown(bossTalk));
    for (int tick = 0; tick < 30; ++tick)
        game->tick();
    // Without a time clock the first step waits; nothing else shows.
    EXPECT_EQ(stepsLeft(), 8u);
    for (const char* name : revealed) {
        if (std::string(name) != bossTalk) {
            EXPECT_TRUE(asleepAndHidden(name)) << name;
        }
    }
}

// Coffee ordered right before its step: the step finishes at its first update. The word puzzle stayed
// unsolved while the order slept, and counts once it wakes.
TEST_F(OfficeScript, ACoffeeSolvedBeforeItsStepFinishesTheStepAtOnce) {
    openOffice();
    world().findEntity("coffeeWord")->getComponent<WordC>(ComponentTypes::word)->on = true;
    game->tick();
    EXPECT_FALSE(dialog(madeCoffee)->solved) << "a sleeping order is not read";
    EXPECT_EQ(stepsLeft(), 8u);

    finishCurrent(); // Start ends; Coffee starts and wakes its order
    EXPECT_TRUE(awakeAndShown(needCoffee));
    EXPECT_TRUE(awakeAndShown(madeCoffee));
    EXPECT_TRUE(awakeAndShown("coffeeWord")) << "the order's word stays hidden";
    EXPECT_TRUE(awakeAndShown(blocking));
    game->tick(); // the order is solved in this tick and the step sees it
    game->tick(); // and moves on
    EXPECT_EQ(stepsLeft(), 6u);
    EXPECT_TRUE(asleepAndHidden(needCoffee));
    EXPECT_TRUE(asleepAndHidden(madeCoffee));
    EXPECT_TRUE(awakeAndShown(wordShield));
}

// The lamp turned to its blank is removed on that tick and the boss's lamp shows, woken once: a later
// tick finds no lamp and does nothing more, even when the boss's lamp has been put to sleep again.
// The watch runs in the first step already.
TEST_F(OfficeScript, ALampTurnedBlankGivesWayToTheBosssLampOnce) {
    openOffice();
    show(lamp, lampBlank);
    game->tick();
    EXPECT_FALSE(alive(lamp));
    EXPECT_TRUE(awakeAndShown(bossLamp));
    EXPECT_TRUE(alive(desk));
    EXPECT_TRUE(asleepAndHidden(bossDesk));

    world().sleepEntity(reason, bossLamp);
    for (int tick = 0; tick < 5; ++tick)
        game->tick();
    EXPECT_TRUE(world().findEntity(bossLamp)->getComponent<SpriteC>(ComponentTypes::sprite)->isSleeping());
    EXPECT_EQ(stepsLeft(), 8u);
}

// With the three cartridges set right and the player gone, the ink step finishes and hides what it
// showed; the furniture, cleared long before its step, lets that step finish at once and the exit opens.
TEST_F(OfficeScript, InkNeedsNoPlayerAndFurnitureClearedEarlyUnlocksTheExit) {
    openOffice();
    for (auto [piece, blank] :
         {std::pair{desk, deskBlank}, std::pair{lamp, lampBlank}, std::pair{picture, pictureBlank}})
        show(piece, blank);
    game->tick();
    for (const char* piece : {desk, lamp, picture})
        EXPECT_FALSE(alive(piece));

    for (int step = 0; step < 4; ++step) // Start, Coffee, WordShield, Unplugged
        finishCurrent();
    ASSERT_EQ(stepsLeft(), 4u);
    world().findEntity(WellKnown::player)->kill();
    EXPECT_TRUE(awakeAndShown(confused));
    EXPECT_TRUE(awakeAndShown(needInk));
    for (int tick = 0; tick < 5; ++tick)
        game->tick();
    EXPECT_EQ(stepsLeft(), 4u) << "the ink finished with the cartridges mixed up";

    for (const char* colour : {magenta, cyan, yellow})
        show(colour, colour);
    ASSERT_FALSE(world().findEntity(WellKnown::player));
    game->tick();
    game->tick();
    ASSERT_EQ(stepsLeft(), 3u);
    for (const char* name : {confused, colorAnswer, needInk, blocking})
        EXPECT_TRUE(asleepAndHidden(name)) << name;
    EXPECT_TRUE(awakeAndShown(reportDone));

    auto exitLogic = world()
                         .findEntity(OfficeNames::exit)
                         ->getComponent<SwingingDoorLogicC>(ComponentTypes::swingingDoorLogic);
    EXPECT_TRUE(exitLogic->locked);
    finishCurrent(); // the clock; Furniture then starts, and finishes at its first update
    game->tick();
    game->tick();
    ASSERT_EQ(stepsLeft(), 1u) << "only LeaveWork stays";
    EXPECT_FALSE(exitLogic->locked);
    for (int tick = 0; tick < 5; ++tick)
        game->tick();
    EXPECT_EQ(stepsLeft(), 1u) << "LeaveWork never finishes";
}
