// The juniper garden played by its walkthrough: the key fades as the view comes near it, so it cannot
// be taken by walking up to it, nor by passing it, nor with the telescope aimed along the ground or up
// at it; aimed down at the ground the telescope takes the view away, the key is solid again and E takes
// it, and the key opens the exit.
#include <gtest/gtest.h>

#include "Playthrough.h"

#include "core/Entity.h"
#include "core/Names.h"
#include "core/TickData.h"
#include "components/PromptC.h"
#include "support/ViewPixels.h"
#include "graphics/CameraC.h"
#include "graphics/SpriteC.h"
#include "levels/LevelChain.h"
#include "physics/PhysicsC.h"

namespace {
constexpr double aimSeconds = 4.0; // the view takes about a second to rise; a player looks longer

class GardenWalkthrough : public Playthrough {
protected:
    void SetUp() override {
        Playthrough::SetUp();
        playLevel(Chain::fadingKey.file);
    }
    std::shared_ptr<Entity> key() { return entity(WellKnown::key); }
    float keyOpacity() {
        return key() ? key()->getComponent<SpriteC>(ComponentTypes::sprite)->opacity : -1.0f;
    }
    bool keySolid() { return key() && key()->getComponent<PhysicsC>(ComponentTypes::physics)->collidable; }
};
} // namespace

TEST_F(GardenWalkthrough, AimedAtTheGroundTheTelescopeLetsTheShyKeyBeTaken) {
    EXPECT_GT(keyOpacity(), 0.9f) << "the key is not seen from the start";
    ASSERT_TRUE(walkTo(centreOf(WellKnown::key).x));
    frames(120); // the view settles over the player
    EXPECT_LT(keyOpacity(), 0.05f);
    EXPECT_FALSE(keySolid());

    ASSERT_TRUE(takeTheShyKey()) << "the key's opacity is " << keyOpacity();

    ASSERT_TRUE(unlockExit(Chain::fadingKey));
    ASSERT_TRUE(leaveBy(Chain::fadingKey));
}

// Aimed down, the view leans below the player's head, where the prompt would stand: it stands at the
// view's top edge instead, in sight, while the key can be taken.
TEST_F(GardenWalkthrough, AimedAtTheGroundThePromptStaysInView) {
    ASSERT_TRUE(walkTo(centreOf(WellKnown::key).x));
    ASSERT_TRUE(raiseTelescope());
    game->onMotion(640.0f, 798.0f);
    ASSERT_TRUE(until([this] { return shownTexture(WellKnown::prompt) == PromptTextures::pickUp; }, 3.0))
        << "the key never became takeable";
    frames(30); // the view at rest
    ASSERT_EQ(shownTexture(WellKnown::prompt), PromptTextures::pickUp);
    const Point above = playerPosition() + Point(0, PromptC::heightAbovePlayer, 0, 0);
    const Point camera = renderer.liveCamera()->position();
    EXPECT_LT(pixelOver(above, camera).y, 0.0f) << "the head's place is in view: the case shows nothing";
    const Point shownAt = pixelOver(centreOf(WellKnown::prompt), camera);
    EXPECT_GT(shownAt.y, 0.0f);
    EXPECT_LT(shownAt.y, 200.0f) << "the prompt is not at the top edge";
    EXPECT_NEAR(shownAt.x, pixelOver(playerPosition(), camera).x, 2.0f) << "nor above the player";
}

// Every other way a player might try: standing at the key, walking past it in both directions with E
// pressed all the while, and the telescope aimed along the ground either side.
TEST_F(GardenWalkthrough, TheKeyCannotBeTakenWithoutLookingAway) {
    const float keyX = centreOf(WellKnown::key).x;
    ASSERT_TRUE(walkTo(keyX));
    EXPECT_FALSE(pressUntilTaken(2.0, 640.0f, 400.0f)) << "taken standing at it";

    for (float x : {keyX + 2.5f, keyX - 0.8f, keyX + 2.5f}) {
        const float from = playerPosition().x;
        const int walkKey = x > from ? 68 /* D */ : 65 /* A */;
        game->onKeyDown(walkKey);
        const bool taken = until(
            [&] {
                press(Keys::interact);
                frames(2);
                return !key() || (x > from ? playerPosition().x >= x : playerPosition().x <= x);
            },
            6.0);
        game->onKeyUp(walkKey);
        ASSERT_TRUE(taken);
        ASSERT_TRUE(key()) << "taken walking towards " << x;
    }

    ASSERT_TRUE(walkTo(keyX));
    ASSERT_TRUE(raiseTelescope());
    struct Aim {
        float x, y;
    };
    for (Aim aim : {Aim{0.0f, 480.0f}, Aim{1279.0f, 480.0f}, Aim{640.0f, 2.0f}})
        ASSERT_FALSE(pressUntilTaken(aimSeconds, aim.x, aim.y))
            << "taken aiming at pixel " << aim.x << ", " << aim.y;
}
