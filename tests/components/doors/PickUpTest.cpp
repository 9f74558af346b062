// Keys and the telescope taken with E through the real input, component and physics systems; the
// prompt above the player frame by frame; and the shipped templates and start-up registration of the
// door, pick-up and prompt types.
#include <cmath>

#include <gtest/gtest.h>

#include <algorithm>

#include "DoorWorld.h"
#include "app/StartUp.h"

namespace {

struct PickUpCase {
    const char* label;
    const char* templateName;
    std::string sound; // "file from sender"
    std::function<bool(const PlayerC&)> given;
};

const PickUpCase pickUpCases[] = {
    {"Key", ShippedTemplates::key, "keyPickup.wav from keyC", [](const PlayerC& p) { return p.keys == 1; }},
    {"Telescope", ShippedTemplates::telescope, "telescopePickup.wav from TelescopeC",
     [](const PlayerC& p) { return p.hasTelescope && p.keys == 0; }},
};

void PrintTo(const PickUpCase& row, std::ostream* out) {
    *out << row.label;
}

class PickUpKind : public DoorWorld, public ::testing::WithParamInterface<PickUpCase> {};

TEST_P(PickUpKind, ETakesItOnceWhileThePlayerTouchesIt) {
    const PickUpCase& row = GetParam();
    auto player = addPlayer(Point(0, 0, 0));
    addPickUp(row.templateName, "thing", Point(0, 0, 0));
    tick(2);
    sound.clear();
    pressE();
    tick(3);
    EXPECT_FALSE(world().findEntity("thing")) << "removed from the level";
    EXPECT_TRUE(row.given(*player));
    EXPECT_EQ(sound.plays, std::vector<std::string>{row.sound});
    pressE();
    tick(3);
    EXPECT_TRUE(row.given(*player)) << "a second press finds nothing to take";
}

TEST_P(PickUpKind, EWhileNotTouchingTakesNothing) {
    const PickUpCase& row = GetParam();
    auto player = addPlayer(Point(0, 0, 0));
    addPickUp(row.templateName, "thing", Point(3, 0, 0));
    tick(2);
    pressE();
    tick(3);
    EXPECT_TRUE(world().findEntity("thing"));
    EXPECT_FALSE(row.given(*player));
    EXPECT_TRUE(sound.plays.empty());
}

// A "thePlayer" without a "playerC" cannot take anything: the object stays.
TEST_P(PickUpKind, APlayerWithoutPlayerCTakesNothing) {
    addTemplate("bodyE", "transformC spriteC physicsC inputC");
    auto body = world().spawnEntity("bodyE", WellKnown::player, "test");
    bodyOf(body)->isStatic = false;
    addBox(*bodyOf(body), 0.5f, 1.1f, 0.3f);
    addPickUp(GetParam().templateName, "thing", Point(0, 0, 0));
    tick(2);
    ASSERT_TRUE(touches("thing"));
    pressE();
    tick(3);
    EXPECT_TRUE(world().findEntity("thing"));
    EXPECT_TRUE(sound.plays.empty());
}

// Shown blank, a pick-up is hidden: no prompt and E takes nothing, until the telescope's click shows
// its picture.
TEST_P(PickUpKind, AHiddenOneGivesNoPromptAndIsTakenOnlyOnceShown) {
    const PickUpCase& row = GetParam();
    addPrompt();
    auto player = addPlayer(Point(0, 0, 0));
    addPickUp(row.templateName, "thing", Point(0, 0, 0));
    auto sprite = world().findEntity("thing")->getComponent<SpriteC>(ComponentTypes::sprite);
    Quad& quad = sprite->quads.front();
    const std::string picture = quad.primary()->name;
    quad.primary()->name = PickUp::hiddenTexture;
    quad.textures.push_back(TextureData{0.0, 0, picture});
    quad.deriveSecondarySlot();
    tick(3);
    ASSERT_TRUE(touches("thing"));
    EXPECT_EQ(promptShows(), PromptTextures::blank);
    pressE();
    tick(3);
    EXPECT_TRUE(world().findEntity("thing"));
    EXPECT_FALSE(row.given(*player));

    quad.cycleSlots(); // the telescope's click
    tick(3);
    EXPECT_EQ(promptShows(), PromptTextures::pickUp);
    // Found, it is real: the blank is gone, so the telescope's cone shows its picture too.
    ASSERT_EQ(sprite->quads.front().textures.size(), 1u);
    EXPECT_EQ(sprite->quads.front().secondary()->name, picture);
    pressE();
    tick(3);
    EXPECT_FALSE(world().findEntity("thing"));
    EXPECT_TRUE(row.given(*player));
}

// One shown first, with the blank as its other picture, keeps the blank: the telescope hides it.
TEST_P(PickUpKind, OneNeverSeenHiddenKeepsItsBlank) {
    const PickUpCase& row = GetParam();
    addPlayer(Point(3, 0, 0));
    addPickUp(row.templateName, "thing", Point(0, 0, 0));
    auto sprite = world().findEntity("thing")->getComponent<SpriteC>(ComponentTypes::sprite);
    Quad& quad = sprite->quads.front();
    quad.textures.push_back(TextureData{0.0, 0, PickUp::hiddenTexture});
    quad.deriveSecondarySlot();
    tick(3);
    EXPECT_EQ(sprite->quads.front().textures.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Both, PickUpKind, ::testing::ValuesIn(pickUpCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DoorWorld, OnePressAtTwoKeysTakesBoth) {
    auto player = addPlayer(Point(0, 0, 0));
    addPickUp(ShippedTemplates::key, "key1", Point(-0.2f, 0, 0));
    addPickUp(ShippedTemplates::key, "key2", Point(0.2f, 0, 0));
    tick(2);
    pressE();
    tick(3);
    EXPECT_EQ(player->keys, 2);
    EXPECT_FALSE(world().findEntity("key1"));
    EXPECT_FALSE(world().findEntity("key2"));
    EXPECT_EQ(sound.plays, (std::vector<std::string>{"keyPickup.wav from keyC", "keyPickup.wav from keyC"}));
}

TEST_F(DoorWorld, AKeyOnTheFloorAtThePlayerAddsExactlyOneKey) {
    addFloor();
    auto player = addPlayer(Point(0, 0, 0));
    addPickUp(ShippedTemplates::key, "key", Point(0.1f, -0.45f, 0));
    tick(2);
    auto contacts = bodyOf(world().findEntity("key"))->contacts;
    ASSERT_TRUE(std::any_of(contacts.begin(), contacts.end(),
                            [](const Contact& c) { return c.otherName == "floor"; }));
    ASSERT_TRUE(touches("key"));
    pressE();
    tick(3);
    EXPECT_EQ(player->keys, 1);
    EXPECT_EQ(sound.plays.size(), 1u);
}

// A key sends its prompt in every frame the player touches it, and the prompt is delivered in the next
// world step, where the prompt first blanks itself and then shows what it was sent: so it shows
// "pick-up" one unit above the player up to the frame after the key last saw the player, and is blank
// from the frame after that.
TEST_F(DoorWorld, ThePromptShowsPickUpAtAKeyAndBlanksInTheFirstFrameAfterThePlayerLeft) {
    addPrompt();
    addPlayer(Point(4, 0, 0));
    addPickUp(ShippedTemplates::key, "key", Point(0, 0, 0));
    tick(3);
    EXPECT_EQ(promptShows(), PromptTextures::blank);

    transformOf(playerEntity())->position = Point(0, 0, 0);
    ASSERT_TRUE(tickUntil([&] { return promptShows() == PromptTextures::pickUp; }, 4));
    EXPECT_EQ(transformOf(world().findEntity(WellKnown::prompt))->position, Point(0, 1, 0, 1));
    tick(5);
    EXPECT_EQ(promptShows(), PromptTextures::pickUp) << "every frame while the player stays";

    transformOf(playerEntity())->position = Point(4, 0, 0);
    tick(); // the physics step finds the player gone; the key still saw it
    ASSERT_FALSE(touches("key"));
    EXPECT_EQ(promptShows(), PromptTextures::pickUp);
    tick(); // the key sends nothing; its last prompt is shown
    EXPECT_EQ(promptShows(), PromptTextures::pickUp);
    tick(); // nothing arrived
    EXPECT_EQ(promptShows(), PromptTextures::blank);
    tick(3);
    EXPECT_EQ(promptShows(), PromptTextures::blank);
}

// A door prompts "open"; a hidden door prompts nothing.
TEST_F(DoorWorld, ThePromptShowsOpenAtADoorUnlessTheDoorIsHidden) {
    for (const char* kind : ShippedTemplates::all) {
        if (std::string(kind) != ShippedTemplates::door &&
            std::string(kind) != ShippedTemplates::swingingDoor)
            continue;
        SCOPED_TRACE(kind);
        addPrompt();
        addPlayer(Point(0.5f, 0, 0));
        auto door = addDoor(kind, "doorA", Point(0.5f, 0, 0), true, "nowhere");
        tick(4);
        EXPECT_EQ(promptShows(), PromptTextures::open);
        EXPECT_EQ(transformOf(world().findEntity(WellKnown::prompt))->position, Point(0.5f, 1, 0, 1));
        door->showTexture(DoorTextures::hidden);
        tick(3);
        EXPECT_EQ(promptShows(), PromptTextures::blank);
        world().unloadLevel(levelName);
        world().unloadLevel("test");
        tick();
    }
}

// A prompt message without "thePlayer" shows nothing: there is nobody to stand above.
// Where the head's place lies beyond the view's top edge, the prompt stands at the edge, above the player.
TEST_F(DoorWorld, ThePromptStaysInsideTheView) {
    addPrompt();
    addPlayer(Point(0.5f, 2, 0));
    addDoor(ShippedTemplates::door, "doorA", Point(0.5f, 2, 0), true, "nowhere");
    tick(4);
    ASSERT_EQ(promptShows(), PromptTextures::open);
    auto camera = world().findEntity(WellKnown::camera);
    ASSERT_TRUE(camera) << "no camera: the case shows nothing";
    const Point eye = transformOf(camera)->position;
    const Point shown = transformOf(world().findEntity(WellKnown::prompt))->position;
    EXPECT_EQ(shown.x, 0.5f);
    EXPECT_LT(shown.y, 3.0f);
    EXPECT_NEAR(shown.y, eye.y + (eye.z - shown.z) * std::tan(30.0f * 3.14159265f / 180.0f) - PromptC::viewMarginUp,
                1e-4f);
}

TEST_F(DoorWorld, WithoutAPlayerThePromptStaysBlank) {
    addPrompt();
    Dispatch message(PromptMessages::pickUpPrompt, "test");
    message.addString(PromptTextures::pickUp);
    message.addTarget(WellKnown::prompt);
    message.appendTarget(ComponentTypes::prompt);
    message.send();
    tick();
    EXPECT_EQ(promptShows(), PromptTextures::blank);
    EXPECT_EQ(transformOf(world().findEntity(WellKnown::prompt))->position, Point(0, 0, 0, 1));
}

// The templates the game ships give each kind of entity the components it works with.
TEST_F(DoorWorld, TheShippedTemplatesHoldTheComponentsTheirKindNeeds) {
    const std::pair<const char*, std::vector<const char*>> needs[] = {
        {ShippedTemplates::door, {"transformC", "spriteC", "physicsC", "inputC", "doorLogicC"}},
        {ShippedTemplates::swingingDoor,
         {"transformC", "spriteC", "physicsC", "inputC", "swingingDoorLogicC"}},
        {ShippedTemplates::key, {"transformC", "spriteC", "physicsC", "inputC", "keyC"}},
        {ShippedTemplates::telescope, {"transformC", "spriteC", "physicsC", "inputC", "telescopeC"}},
        {ShippedTemplates::prompt, {"transformC", "spriteC", "promptC"}},
    };
    for (const auto& [name, types] : needs) {
        SCOPED_TRACE(name);
        auto entity = world().spawnEntity(name, std::string("a ") + name, levelName);
        for (const char* type : types)
            EXPECT_TRUE(entity->getComponent(type)) << type;
    }
}

// Start-up gives each of these types its class and the plain component system.
TEST(DoorStartUp, TheTypesAreRegisteredWithTheComponentSystem) {
    const std::pair<const char*, std::function<bool(const Component*)>> expected[] = {
        {ComponentTypes::doorLogic, [](const Component* c) { return dynamic_cast<const DoorLogicC*>(c); }},
        {ComponentTypes::swingingDoorLogic,
         [](const Component* c) { return dynamic_cast<const SwingingDoorLogicC*>(c); }},
        {ComponentTypes::key, [](const Component* c) { return dynamic_cast<const KeyC*>(c); }},
        {ComponentTypes::telescope, [](const Component* c) { return dynamic_cast<const TelescopeC*>(c); }},
        {ComponentTypes::prompt, [](const Component* c) { return dynamic_cast<const PromptC*>(c); }},
    };
    for (const auto& [name, isItsClass] : expected) {
        SCOPED_TRACE(name);
        const auto& types = componentTypes();
        auto it = std::find_if(types.begin(), types.end(),
                               [&](const ComponentType& t) { return std::string(t.typeName) == name; });
        ASSERT_NE(it, types.end());
        EXPECT_STREQ(it->systemName, SystemNames::componentManager);
        EXPECT_TRUE(isItsClass(it->makePrototype().get()));
    }
}

} // namespace
