// The office: one working day in one long room. The boss's notes and speech bubbles say what he wants
// next; each appears when the one before is done, and the exit opens only at the end of the day.
//
// Walkthrough (everything stands in view from the middle of the room, where the player arrives; the
// raised telescope draws the view towards where it points):
//  1. The boss's first bubble: raise the telescope (right button) and point it at the time clock on the
//     west wall. The boss then wants coffee; lower the telescope (right button).
//  2. On the order board above the coffee machine, click each of the four words ("hot", "black",
//     "strong", "no sugar") with the left button until all four are lit.
//  3. The boss sees cards on the computer: raise the telescope, point it at the screen on the desk and
//     click: the screen shows the report.
//  4. The printer is dead: with the telescope on the plug on the floor beside the printer, click: the
//     plug goes into the socket.
//  5. The cartridges are mixed up: inside the telescope's view a cartridge shows the colour a click
//     gives it. Point at each in turn and click until it shows the colour of the letter under its slot
//     (C cyan, M magenta, Y yellow; the note above the printer says so).
//  6. The report is done: click the time clock through the telescope: it shows five o'clock.
//  7. The boss wants his own things: click the lamp, the picture and the desk through the telescope;
//     each is cleared away and the boss's own takes its place, and the storm over his head clears.
//  8. The exit by the west wall unlocks: lower the telescope, walk west to it and press E. The working
//     day is over.
#include <string>
#include <vector>

#include "LevelBuilder.h"
#include "Levels.h"
#include "Places.h"
#include "components/DialogC.h"
#include "components/SwingingDoorLogicC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "graphics/SpriteC.h"
#include "graphics/TextC.h"
#include "levels/OfficeNames.h"
#include "physics/PhysicsC.h"

namespace {
using namespace OfficeNames;

// World units. A compact room: from where the player starts, in its middle, the boss's bubbles and every
// station are in view, and the raised telescope reaches the far ends. The exit is by the west wall, where
// a walk west ends at the door.
constexpr float halfWidth = 5.0f;
constexpr float startX = 0.0f;
constexpr float exitX = -halfWidth + 0.5f; // the hinge; the leaf reaches east of it
constexpr float clockX = -2.6f;
constexpr float bossX = -1.5f;
constexpr float coffeeX = -0.45f;
constexpr float boardX = 0.55f;
constexpr float deskX = 1.95f;
constexpr float printerX = 3.55f;

// Two places for what the boss says, high over the room: the first bubble stays in the west one all day;
// each later one shows in the east one once the one before it has gone.
constexpr float westBubbleX = -1.3f;
constexpr float eastBubbleX = 1.3f;
constexpr float bubbleY = 1.62f;
constexpr float bubbleZ = -0.6f;
constexpr float bubbleSize = 0.75f;
constexpr float noteSize = 0.6f;
// From a bubble's or a note's centre to the left end of its first line's baseline, at size 1.
constexpr float bubbleTextX = -1.3f;
constexpr float bubbleTextY = 0.19f;
constexpr float noteTextX = -0.82f;
constexpr float noteTextY = 0.22f;

std::string lines(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += TextC::lineBreak;
        text += part;
    }
    return text;
}

// A picture that shows and hides as a whole with its text: a dialog without words, whose sleep hides
// its sprite and whose waking shows it again; the text goes with the sprite.
std::shared_ptr<Entity> addSaying(LevelBuilder& level, const std::string& name, const std::string& picture,
                                  Point at, float size, Point textAt, const std::vector<std::string>& text) {
    auto entity = level.addPicture("dialogE", name, picture, at, size);
    if (text.empty()) return entity;
    auto& words = level.attach<TextC>(*entity, ComponentTypes::text);
    words.text = lines(text);
    words.local = Point(textAt.x * size, textAt.y * size, 0, 0);
    return entity;
}

std::shared_ptr<Entity> addBubble(LevelBuilder& level, const std::string& name, float x,
                                  const std::vector<std::string>& text) {
    return addSaying(level, name, "speech-bubble", Point(x, bubbleY, bubbleZ), bubbleSize,
                     Point(bubbleTextX, bubbleTextY, 0), text);
}

std::shared_ptr<Entity> addNote(LevelBuilder& level, const std::string& name, Point at,
                                const std::vector<std::string>& text) {
    return addSaying(level, name, "note-board", at, noteSize, Point(noteTextX, noteTextY, 0), text);
}

// Scenery the telescope turns through its pictures in order, with a thin box for the pointer's ray.
std::shared_ptr<Entity> addTurning(LevelBuilder& level, const std::string& name,
                                   const std::vector<std::string>& pictures, Point at, float size,
                                   float width, float height) {
    auto entity = level.addPicture("staticE", name, pictures.front(), at, size);
    for (std::size_t i = 1; i < pictures.size(); ++i)
        revealWith(*entity, pictures[i]);
    addBox(*entity, width * size, height * size, 0.05f);
    return entity;
}

// The coffee order: a board with four words the player lights by clicking them, hung above the
// player's head so that the pointer reaches every word past the player.
void addCoffeeOrder(LevelBuilder& level) {
    constexpr float boardSize = 0.8f, wordSize = 0.7f;
    const Point boardAt(boardX, 0.95f, -0.68f);
    auto board = addSaying(level, madeCoffee, "note-board", boardAt, boardSize, Point(-0.8f, 0.3f, 0),
                           {"The boss's coffee:"});
    auto& order = *board->getComponent<DialogC>(ComponentTypes::dialog);
    const char* words[] = {"hot", "black", "strong", "no sugar"};
    for (int i = 0; i < 4; ++i) {
        const Point at(boardAt.x - 0.36f + 0.72f * static_cast<float>(i % 2),
                       boardAt.y + 0.02f - 0.24f * static_cast<float>(i / 2), boardAt.z + 0.04f);
        auto word = level.addPicture("wordE", std::string("coffeeWord") + std::to_string(i),
                                     "coffee-word-off", at, wordSize);
        revealWith(*word, "coffee-word-on");
        addBox(*word, wordSize, wordSize / 4, 0.05f);
        auto& label = level.attach<TextC>(*word, ComponentTypes::text);
        label.text = words[i];
        label.local = Point(-0.31f * wordSize, -0.045f * wordSize, 0, 0);
        order.words.push_back(word);
    }
}

// Stored asleep for the office's steps: a dialog hides itself (and its words) as it goes to sleep; any
// other entity is hidden here.
void storeAsleep(SystemManager& world, const std::string& name) {
    auto entity = world.findEntity(name);
    if (!entity) return;
    if (!entity->getComponent<DialogC>(ComponentTypes::dialog))
        if (auto sprite = entity->getComponent<SpriteC>(ComponentTypes::sprite)) sprite->visible = false;
    world.sleepEntity(reason, name);
}

void addFurniture(LevelBuilder& level) {
    // The desk picture is 5 units square at size 1, the desk in its lower part with its top at 45 % of
    // its height. Its box covers its front only, below the top the screen and the lamp stand on, so that
    // a click on either never reaches the desk behind it.
    constexpr float deskSize = 0.4f;
    const float deskCentreY = groundTopY + 2.5f * deskSize, deskTopY = groundTopY + 0.45f * 5.0f * deskSize;
    auto desk =
        level.addPicture("staticE", OfficeNames::desk, "desk", Point(deskX, deskCentreY, -0.8f), deskSize);
    revealWith(*desk, deskBlank);
    addBox(*desk, 1.6f, 0.55f, 0.05f, Point(0, deskTopY - 0.33f - deskCentreY, 0.05f, 1));
    level.addPicture("staticE", OfficeNames::bossDesk, "boss-desk", Point(deskX, deskCentreY, -0.82f),
                     deskSize);

    const Point screenAt(deskX - 0.35f, deskTopY + 0.25f, -0.72f),
        lampAt(deskX + 0.5f, deskTopY + 0.2f, -0.72f);
    addTurning(level, compScreen, {"game-screen", "work-screen"}, screenAt, 0.5f, 0.9f, 0.9f);
    addTurning(level, OfficeNames::lamp, {"lamp", lampBlank}, lampAt, 0.4f, 0.5f, 1.0f);
    level.addPicture("staticE", bossLamp, "boss-lamp", Point(lampAt.x, lampAt.y, lampAt.z - 0.02f), 0.4f);
    const Point pictureAt(deskX + 0.35f, 1.0f, -0.9f);
    addTurning(level, OfficeNames::picture, {"picture", pictureBlank}, pictureAt, 0.8f, 0.5f, 0.5f);
    level.addPicture("staticE", bossPicture, "boss-picture", Point(pictureAt.x, pictureAt.y, -0.92f), 0.8f);
}

void addPrinter(LevelBuilder& level) {
    constexpr float size = 0.7f;
    const Point at(printerX, groundTopY + 0.5f * size, -0.7f); // in front of the desk's end
    level.addPicture("staticE", "printer", "printer", at, size);
    // Each cartridge stands in its slot (C, M, Y from the left), showing another colour to begin with; the
    // telescope turns it through the three.
    const std::vector<std::string> colours = {cyan, magenta, yellow};
    const float slotX[] = {-0.3125f, 0.0f, 0.3125f};
    for (int slot = 0; slot < 3; ++slot) {
        std::vector<std::string> pictures;
        for (int k = 1; k <= 3; ++k)
            pictures.push_back(colours[(slot + k) % 3]);
        addTurning(level, colours[slot], pictures,
                   Point(at.x + slotX[slot] * size, at.y + 0.094f * size, at.z + 0.04f), size, 0.22f, 0.45f);
    }
    addTurning(level, plug, {"unplugged", plugged}, Point(printerX - 0.7f, groundTopY + 0.12f, -0.55f), 0.5f,
               1.0f, 0.5f);
}
} // namespace

bool writeOffice(SystemManager& world) {
    LevelBuilder level(world, LevelFiles::office);
    addLevelCamera(level, startX);
    addRoomShell(level, "office", "", 0.0f, halfWidth);

    addTurning(level, timeClock, {"office-clock", clockAtFive}, Point(clockX, 0.95f, -0.9f), 0.7f, 0.9f,
               0.9f);
    level.addPicture("staticE", "boss", "boss", Point(bossX, groundTopY + 0.8f, -0.7f), 0.8f);
    addSaying(level, anger, "anger-cloud", Point(bossX, 1.13f, -0.68f), 0.45f, Point(0, 0, 0), {});
    level.addPicture("staticE", "coffeeMachine", "coffee-machine", Point(coffeeX, 0.05f, -0.9f), 0.7f);
    addCoffeeOrder(level);
    addFurniture(level);
    addPrinter(level);

    addBubble(level, bossTalk, westBubbleX,
              {"Morning. Clock in before anything else:", "raise the telescope (right button)",
               "and look at the time clock."});
    addBubble(level, needCoffee, eastBubbleX,
              {"Coffee. Now. Exactly as I take it:", "click every word of my order on."});
    addBubble(
        level, wordShield, eastBubbleX,
        {"Cards on your screen? Not on my watch.", "Telescope on the screen, click:", "show me the report."});
    addBubble(level, printerBroken, eastBubbleX,
              {"The printer is dead. Again.", "Plug it in: telescope on the plug, click."});
    addNote(level, needInk, Point(printerX, 1.15f, -0.85f), {"PRINTER:", "no power,", "no ink."});
    addBubble(level, confused, eastBubbleX,
              {"Who put these cartridges in? Click each", "through the telescope until it matches",
               "the letter below it."});
    addNote(level, colorAnswer, Point(printerX, 0.6f, -0.85f), {"C = cyan", "M = magenta", "Y = yellow"});
    addBubble(level, reportDone, eastBubbleX,
              {"Report printed. Set the clock to five,", "clear out your desk, lamp and picture,",
               "then go home. My own things move in."});
    level.addPicture("staticE", blocking, "closed-sign", Point(exitX + 0.5f, groundTopY + 0.9f, -0.45f),
                     0.9f);

    addSwingingDoor(level, OfficeNames::exit, exitX, true);
    addPlayer(level, startX, true);

    for (const char* name :
         {bossTalk, needCoffee, madeCoffee, blocking, wordShield, printerBroken, needInk, confused,
          colorAnswer, reportDone, OfficeNames::bossDesk, OfficeNames::bossLamp, OfficeNames::bossPicture})
        storeAsleep(world, name);
    return level.save();
}
