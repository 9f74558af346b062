/*
 * Plays the game's levels as a player would, by walking, pressing E and clicking through the
 * telescope, and checks the steps by what the game then shows. Control enters at solve, which
 * picks the way through one level; a test may also call the smaller steps singly, as the pit's
 * does. Steps return an AssertionResult, and a failed one is handed straight up, so the test sees
 * the message of the step that stopped. The steps share the running game: where the last one left
 * the player, how many keys are carried and whether the telescope is raised decide if the next can
 * work, so their order matters.
 */
#include "Playthrough.h"

#include <utility>

#include "components/ClockC.h"
#include "components/ConveyerC.h"
#include "components/DoorBase.h"
#include "components/PickUp.h"
#include "components/PromptC.h"
#include "components/SwingingDoorLogicC.h"
#include "components/WordC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/TickData.h"
#include "graphics/SpriteC.h"
#include "levels/LevelFiles.h"
#include "levels/OfficeNames.h"
#include "scene/TransformC.h"

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

namespace {
constexpr double promptSeconds = 1.0; // a prompt shows within a frame of the player's arrival
constexpr double takeSeconds = 1.0;   // a pick-up or an unlock is seen within a few frames
constexpr double shyKeySeconds = 4.0; // the garden's view takes about a second to rise; a player looks longer
constexpr float hiddenAimingRoom = 2.0f; // how far east of a hidden item the player stands to aim down at it
constexpr float ghostWallApproach = 1.5f, ghostWallBeyond = 1.0f; // the hall: before and after the wall
constexpr float gateApproach = 1.5f; // the hall: either side of the gate of light
constexpr float clockInRoom = 1.0f;  // the office: east of the time clock, with the clock in the view
// The bound on clickUntilShown's loop: a texture that never comes up ends in a failure after four
// clicks instead of clicking for ever.
constexpr int panelClicks = 4;       // a panel or a cartridge goes round in fewer clicks
const char* const coffeeWords[] = {"coffeeWord0", "coffeeWord1", "coffeeWord2", "coffeeWord3"};
} // namespace

// The chain is asked first, then the three screens left by a button. A file known to neither gives
// an empty string. The button targets here must agree with those in solve.
std::string Playthrough::leadsTo(const std::string& levelFile) {
    if (const ChainLink* link = Chain::linkOf(levelFile)) return link->next;
    if (levelFile == LevelFiles::mainMenu) return LevelFiles::intro;
    if (levelFile == LevelFiles::credits) return LevelFiles::attic;
    if (levelFile == LevelFiles::ending) return LevelFiles::mainMenu;
    return "";
}

// The level must already be the top state: nothing here loads it, and a solution played in another
// level would fail later with a less telling message.
AssertionResult Playthrough::solve(const std::string& levelFile) {
    if (topLevelFile() != levelFile)
        return AssertionFailure() << "the top state is " << topLevelFile() << ", not " << levelFile;
    // Member function pointers by level file, so a level with steps of its own needs an entry
    // here. One found neither here nor among the three button screens below ends in the failure at
    // the bottom.
    const std::map<std::string, AssertionResult (Playthrough::*)()> solutions = {
        {LevelFiles::intro, &Playthrough::solveIntro},
        {LevelFiles::fadingIntro, &Playthrough::solveHall},
        {LevelFiles::halfFadedDoor, &Playthrough::solveHouse},
        {LevelFiles::fadingKey, &Playthrough::solveGarden},
        {LevelFiles::pit, &Playthrough::solvePit},
        {LevelFiles::twoKeyPuzzle, &Playthrough::solveSortingHall},
        {LevelFiles::clockOtherRoom, &Playthrough::solveClockRooms},
        {LevelFiles::attic, &Playthrough::solveAttic},
        {LevelFiles::office, &Playthrough::solveOffice},
    };
    if (auto solution = solutions.find(levelFile); solution != solutions.end())
        return (this->*solution->second)();
    if (levelFile == LevelFiles::mainMenu) return pressButtonTo("newGameButton", LevelFiles::intro);
    if (levelFile == LevelFiles::credits) return pressButtonTo("atticButton", LevelFiles::attic);
    if (levelFile == LevelFiles::ending) return pressButtonTo("mainMenuButton", LevelFiles::mainMenu);
    return AssertionFailure() << "no way on is known from " << levelFile;
}

// Turns a timed wait into a result that carries a message. The condition is what ends the wait
// early; the seconds are only the upper limit.
AssertionResult Playthrough::within(const std::function<bool()>& condition, double seconds,
                                    const std::string& what) {
    if (until(condition, seconds)) return AssertionSuccess();
    return AssertionFailure() << what;
}

// Has no step of its own to raise or lower the telescope: the caller sets that first. If the aim
// fails, no click is sent.
AssertionResult Playthrough::clickOn(const std::string& entityName) {
    if (auto aimed = aimAt(entityName); !aimed) return aimed;
    clickThroughTelescope();
    return AssertionSuccess();
}

AssertionResult Playthrough::pressButtonTo(const std::string& button, const std::string& opens) {
    if (auto clicked = clickOn(button); !clicked) return clicked;
    return within([&] { return topLevelFile() == opens; }, stepSeconds,
                  button + " did not open " + opens + "; the top state is " + topLevelFile());
}

// Serves for keys and for the telescope alike. What the player holds is noted before the walk, and
// the take is seen as a higher key count or a changed telescope state: with 0 keys at the start, a
// count of 1 ends the wait.
AssertionResult Playthrough::take(const std::string& item) {
    const int keys = keysCarried();
    const bool telescope = hasTelescope();
    if (auto walked = walkTo(centreOf(item).x); !walked) return walked;
    // E is pressed only once, so the prompt has to offer the pick-up first.
    if (!until([this] { return shownTexture(WellKnown::prompt) == PromptTextures::pickUp; }, promptSeconds))
        return AssertionFailure() << item << " offers nothing to take; the prompt shows "
                                  << shownTexture(WellKnown::prompt);
    press(Keys::interact);
    return within([&] { return keysCarried() > keys || hasTelescope() != telescope; }, takeSeconds,
                  item + " was not taken");
}

// Only spends the key; leaveBy must follow to go out. The count has to fall by exactly one, from 1
// to 0 with a single key. With none carried the awaited count would be -1, so a key must be in
// hand beforehand.
AssertionResult Playthrough::unlockExit(const ChainLink& link) {
    const int keys = keysCarried();
    if (auto walked = walkTo(centreOf(link.exitDoor).x); !walked) return walked;
    press(Keys::interact);
    return within([&] { return keysCarried() == keys - 1; }, takeSeconds, "the exit took no key");
}

AssertionResult Playthrough::leaveBy(const ChainLink& link) {
    if (auto walked = walkTo(centreOf(link.exitDoor).x); !walked) return walked;
    // The prompt to open tells that the door is ready to be used, so a locked or hidden exit is
    // reported here and not as a level change that never came.
    if (!until([this] { return shownTexture(WellKnown::prompt) == PromptTextures::open; }, promptSeconds))
        return AssertionFailure() << "the exit offers no way out; the prompt shows "
                                  << shownTexture(WellKnown::prompt);
    press(Keys::interact);
    return within([&] { return topLevelFile() == link.next; }, doorSeconds,
                  std::string("the exit did not lead to ") + link.next + "; the top state is " +
                      topLevelFile());
}

// The texture is looked at before each click, so one that shows already costs no click and is not
// switched past. If the third click brings it up, the loop stops there with one click unused.
AssertionResult Playthrough::clickUntilShown(const std::string& name, const std::string& texture) {
    for (int click = 0; click < panelClicks && shownTexture(name) != texture; ++click) {
        if (auto clicked = clickOn(name); !clicked) return clicked;
        // A few frames let the click take effect before the texture is read again; read too early,
        // the old one would bring a further click and turn the panel past the wanted face.
        frames(3);
    }
    // The loop ends either on the wanted texture or on the last click, so the texture is read once
    // more to tell the two apart.
    if (shownTexture(name) == texture) return AssertionSuccess();
    return AssertionFailure() << name << " shows " << shownTexture(name) << ", not " << texture;
}

// Does nothing when the telescope is down already, so a step can begin with it whichever way the
// step before ended.
AssertionResult Playthrough::putTelescopeAway() {
    return aiming() ? lowerTelescope() : AssertionSuccess();
}

// The intro.

AssertionResult Playthrough::takeTheTelescope() {
    // Without this check, a telescope held from the start would let a later look at hasTelescope
    // pass though nothing had been picked up.
    if (hasTelescope()) return AssertionFailure() << "the player holds the telescope already";
    if (auto taken = take("telescope"); !taken) return taken;
    // take is also content with a new key, so the telescope itself is asked for here.
    return hasTelescope() ? AssertionSuccess() : AssertionFailure() << "E did not take the telescope";
}

// Ends with the telescope raised and on the door. The click that follows and the lowering are left
// to the caller.
AssertionResult Playthrough::aimAtTheIntroDoor() {
    const std::string door = Chain::intro.exitDoor;
    if (auto walked = walkTo(centreOf(door).x - lookingDistance); !walked) return walked;
    // Read before the telescope is raised, so the door is known to be hidden until the player
    // looks for it.
    if (shownTexture(door) != DoorTextures::hidden)
        return AssertionFailure() << "the intro's door shows " << shownTexture(door) << " before it is found";
    if (auto raised = raiseTelescope(); !raised) return raised;
    return aimAt(door);
}

AssertionResult Playthrough::solveIntro() {
    if (auto taken = takeTheTelescope(); !taken) return taken;
    if (auto aimed = aimAtTheIntroDoor(); !aimed) return aimed;
    clickThroughTelescope();
    if (auto lowered = lowerTelescope(); !lowered) return lowered;
    // No unlockExit comes before this: the intro's door is found, not unlocked with a key.
    return leaveBy(Chain::intro);
}

// The hall of lanterns.

AssertionResult Playthrough::walkThroughTheGhostWall() {
    // The wall's place is read once and both walks are measured from it: for a wall at x 10 the
    // player goes to 8.5 and then to 11. Arriving at the second point is the proof that the wall
    // lets the player through.
    const float wall = centreOf("ghostWall").x;
    if (auto near = walkTo(wall - ghostWallApproach); !near) return near;
    return walkTo(wall + ghostWallBeyond);
}

AssertionResult Playthrough::passTheGateOfLight() {
    const float gate = centreOf("lightGate").x;
    // The player stops short of the gate, changes depth to the front of the hall, and only then
    // crosses, so the whole passage from 1.5 before to 1.5 beyond is made along the front.
    if (auto before = walkTo(gate - gateApproach); !before) return before;
    if (auto front = walkToZ(frontOfTheHall); !front) return front;
    return walkTo(gate + gateApproach);
}

AssertionResult Playthrough::solveHall() {
    if (auto through = walkThroughTheGhostWall(); !through) return through;
    if (auto passed = passTheGateOfLight(); !passed) return passed;
    return leaveBy(Chain::fadingIntro);
}

// The house.

bool Playthrough::inRoomB() {
    // Both rooms lie in one level, set apart along x, so a single bound tells them apart. The
    // house and the clock rooms both use it.
    return playerPosition().x > roomsApart;
}

// The player must start in the other room: on the wanted side already, the condition would hold
// without any passage.
AssertionResult Playthrough::goThrough(const std::string& door, bool toRoomB) {
    if (auto walked = walkTo(centreOf(door).x); !walked) return walked;
    press(Keys::interact);
    return within([&] { return inRoomB() == toRoomB; }, doorSeconds, door + " did not carry the player");
}

// Takes two presses of E: the first spends the key, and the second, inside goThrough, passes the
// door.
AssertionResult Playthrough::unlockAndGoThrough(const std::string& door) {
    const int keys = keysCarried();
    if (auto walked = walkTo(centreOf(door).x); !walked) return walked;
    press(Keys::interact);
    if (auto unlocked = within([&] { return keysCarried() == keys - 1; }, takeSeconds, door + " took no key");
        !unlocked)
        return unlocked;
    // The room is read before the passage, so the goal is the opposite one: from room A inRoomB is
    // false and the goal is room B.
    return goThrough(door, !inRoomB());
}

// Reveals the item but does not take it; take has to follow. The texture is checked on both sides
// of the click, hidden before and a key after, so the click is shown to be what made the
// difference.
AssertionResult Playthrough::findHidden(const std::string& item) {
    if (auto walked = walkTo(centreOf(item).x + hiddenAimingRoom); !walked) return walked;
    if (shownTexture(item) != PickUp::hiddenTexture)
        return AssertionFailure() << item << " shows " << shownTexture(item) << " before it is found";
    if (auto raised = raiseTelescope(); !raised) return raised;
    if (auto aimed = aimAt(item); !aimed) return aimed;
    clickThroughTelescope();
    if (auto lowered = lowerTelescope(); !lowered) return lowered;
    if (shownTexture(item) != "key")
        return AssertionFailure() << "the click through the telescope did not find " << item << "; it shows "
                                  << shownTexture(item);
    return AssertionSuccess();
}

// Starting with no key, the count goes 1 with the first key, 0 at door A, 1 with the hidden key
// and 0 at the exit. Door A stays unlocked, so the second passage through it is a plain goThrough.
AssertionResult Playthrough::solveHouse() {
    if (auto taken = take("key"); !taken) return taken;
    if (auto inB = unlockAndGoThrough("doorA"); !inB) return inB;
    if (auto inA = goThrough("doorB", false); !inA) return inA;
    if (auto found = findHidden("hiddenKey"); !found) return found;
    if (auto taken = take("hiddenKey"); !taken) return taken;
    if (auto inB = goThrough("doorA", true); !inB) return inB;
    if (auto unlocked = unlockExit(Chain::halfFadedDoor); !unlocked) return unlocked;
    return leaveBy(Chain::halfFadedDoor);
}

// The juniper garden: E pressed every tenth of a second while the pointer is held at the pixel; while
// the telescope is raised the key is the player's at once, and its sound plays once it is lowered.

bool Playthrough::pressUntilTaken(double seconds, float pointerX, float pointerY) {
    return until(
        [&] {
            // The pointer is set again before each press, so the aim holds through all the tries.
            game->onMotion(pointerX, pointerY);
            press(Keys::interact);
            frames(5);
            // The sign of success is that the key's entity is gone, not the key count, which
            // takeTheShyKey waits for only after lowering the telescope.
            return !entity(WellKnown::key);
        },
        seconds);
}

AssertionResult Playthrough::takeTheShyKey() {
    if (auto walked = walkTo(centreOf(WellKnown::key).x); !walked) return walked;
    if (auto raised = raiseTelescope(); !raised) return raised;
    if (!pressUntilTaken(shyKeySeconds, 640.0f, 798.0f))
        return AssertionFailure() << "aimed at the ground, the key stays out of reach";
    if (auto lowered = lowerTelescope(); !lowered) return lowered;
    // The count is compared with 1 and not with an earlier count, so the player must come into the
    // garden with no key.
    return within([this] { return keysCarried() == 1; }, takeSeconds, "the key never reached the player");
}

AssertionResult Playthrough::solveGarden() {
    if (auto taken = takeTheShyKey(); !taken) return taken;
    if (auto unlocked = unlockExit(Chain::fadingKey); !unlocked) return unlocked;
    return leaveBy(Chain::fadingKey);
}

// The pit.

AssertionResult Playthrough::rideDown() {
    // E is pressed twice at the same spot, first to open the lift and then to board it. The open
    // texture is awaited in between, so the second press meets an open lift. The ride is over once
    // the player's x is past the bottom's bound.
    if (auto walked = walkTo(centreOf(WellKnown::elevator).x); !walked) return walked;
    press(Keys::interact);
    if (auto opened = within([this] { return shownTexture(WellKnown::elevator) == "open-elevator"; },
                             doorSeconds, "the lift did not open");
        !opened)
        return opened;
    press(Keys::interact);
    if (auto arrived = within([this] { return playerPosition().x > liftBottomFrom; }, rideSeconds,
                              "the ride did not arrive");
        !arrived)
        return arrived;
    return AssertionSuccess();
}

// The floor number becomes part of the texture's name, so 2 waits for panel-floor-2. The panel
// must be set before throughLiftDoor, since it decides where the door leads. The telescope is down
// again on success.
AssertionResult Playthrough::setLiftPanel(int floor) {
    if (auto walked = walkTo(centreOf("liftPanel").x - 1.0f); !walked) return walked;
    if (auto raised = raiseTelescope(); !raised) return raised;
    if (auto set = clickUntilShown("liftPanel", "panel-floor-" + std::to_string(floor)); !set) return set;
    return lowerTelescope();
}

// The destination is judged by x alone, so the player must start short of the bound given, which
// is the case at the foot of the lift for both floors.
AssertionResult Playthrough::throughLiftDoor(float arriveBeyond) {
    if (auto walked = walkTo(centreOf("liftDoor").x); !walked) return walked;
    press(Keys::interact);
    return within([&] { return playerPosition().x > arriveBeyond; }, doorSeconds,
                  "the lift door led elsewhere");
}

AssertionResult Playthrough::backToTheLiftDoor(const std::string& floorDoor) {
    if (auto walked = walkTo(centreOf(floorDoor).x); !walked) return walked;
    press(Keys::interact);
    // The bound of throughLiftDoor's first trip read the other way: being short of floor one again
    // means that the player has left it.
    return within([&] { return playerPosition().x < liftFloorOneFrom; }, doorSeconds,
                  floorDoor + " did not lead back to the lift door");
}

AssertionResult Playthrough::solvePit() {
    if (auto down = rideDown(); !down) return down;
    holdKey(PlayerKeys::right, 0.5); // the player walks again after the ride
    if (auto set = setLiftPanel(1); !set) return set;
    if (auto there = throughLiftDoor(liftFloorOneFrom); !there) return there;
    if (auto taken = take("key"); !taken) return taken;
    // The key lies on floor one and the exit on floor two, so the way goes back to the lift door
    // and its panel between them.
    if (auto back = backToTheLiftDoor("floor1Door"); !back) return back;
    if (auto set = setLiftPanel(2); !set) return set;
    if (auto there = throughLiftDoor(liftFloorTwoFrom); !there) return there;
    if (auto unlocked = unlockExit(Chain::pit); !unlocked) return unlocked;
    return leaveBy(Chain::pit);
}

// The sorting hall.

float Playthrough::heightOf(const std::string& name) {
    // An entity that is missing or has no transform gives 0, the same as one lying at y 0.
    auto found = entity(name);
    auto transform = found ? found->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    return transform ? transform->position.y : 0.0f;
}

bool Playthrough::beltRunning(const std::string& belt) {
    // A missing belt, or one without a conveyer, counts as standing still.
    auto found = entity(belt);
    auto conveyer = found ? found->getComponent<ConveyerC>(ComponentTypes::conveyer) : nullptr;
    return conveyer && conveyer->working;
}

// Around the first belt along the front, and back onto it by the key, which the belt then carries the
// player away from.
AssertionResult Playthrough::takeTheKeyOnTheBelt() {
    if (auto front = walkToZ(frontOfTheHall); !front) return front;
    if (auto walked = walkTo(centreOf("key").x); !walked) return walked;
    if (auto back = walkToZ(backOfTheHall); !back) return back;
    // E follows the step back at once, with no wait for the prompt as in take, because the belt is
    // already moving the player off. The count of 1 supposes that no key was carried before.
    press(Keys::interact);
    return within([this] { return keysCarried() == 1; }, takeSeconds, "the first key was not taken");
}

// The belt's own entity shows the panel, so its name serves both for the walk and for the clicks.
// The player comes along the front and stands slightly east of its centre.
AssertionResult Playthrough::setBeltPanel(const std::string& belt, const std::string& wanted) {
    if (auto front = walkToZ(frontOfTheHall); !front) return front;
    if (auto walked = walkTo(centreOf(belt).x + 0.3f); !walked) return walked;
    if (auto raised = raiseTelescope(); !raised) return raised;
    if (auto set = clickUntilShown(belt, wanted); !set) return set;
    return lowerTelescope();
}

// The first E spends a key and the second goes through. The count must have fallen before the
// second press, and as the player still stands at the door no second walk is needed.
AssertionResult Playthrough::throughTheInnerDoor() {
    const int keys = keysCarried();
    if (auto walked = walkTo(centreOf("innerDoor").x); !walked) return walked;
    press(Keys::interact);
    if (auto unlocked =
            within([&] { return keysCarried() == keys - 1; }, takeSeconds, "the inner door took no key");
        !unlocked)
        return unlocked;
    press(Keys::interact);
    return within([this] { return playerPosition().x > sortingBayFrom; }, doorSeconds,
                  "the inner door did not lead to the bay");
}

// Both keys are in hand before the inner door: the count goes 1, then 2, then 1 at the inner door
// and 0 at the exit.
AssertionResult Playthrough::solveSortingHall() {
    if (auto taken = takeTheKeyOnTheBelt(); !taken) return taken;
    // Read before either panel is switched, so it is the height from which the drop is measured.
    const float high = heightOf(WellKnown::key);
    if (auto set = setBeltPanel("belt1", "blue-panel-b"); !set) return set;
    if (auto set = setBeltPanel("belt2", "blue-panel-c"); !set) return set;
    // The third belt must be running and the key must have fallen by more than 1.4 at the same
    // moment: from a height of 3.0 it has to be below 1.6. Only then is it walked to, so its place
    // is read after the fall.
    if (auto dropped = within([&] { return beltRunning("belt3") && heightOf(WellKnown::key) < high - 1.4f; },
                              doorSeconds, "the raised belt did not drop the key");
        !dropped)
        return dropped;
    if (auto taken = take(WellKnown::key); !taken) return taken;
    if (auto bay = throughTheInnerDoor(); !bay) return bay;
    if (auto unlocked = unlockExit(Chain::twoKeyPuzzle); !unlocked) return unlocked;
    return leaveBy(Chain::twoKeyPuzzle);
}

// The clock rooms.

AssertionResult Playthrough::clickClock(const std::string& name) {
    // There is no walk here: the clock is clicked from where the player stands, so the caller
    // brings the player within view of it. Two frames pass before the telescope goes down, so the
    // click is handled while it is still raised.
    if (auto raised = raiseTelescope(); !raised) return raised;
    if (auto clicked = clickOn(name); !clicked) return clicked;
    frames(2);
    return lowerTelescope();
}

AssertionResult Playthrough::intoRoomB() {
    if (auto walked = walkTo(centreOf("doorA").x); !walked) return walked;
    press(Keys::interact);
    return within([this] { return inRoomB(); }, doorSeconds, "door A did not lead to room B");
}

AssertionResult Playthrough::solveClockRooms() {
    if (auto broken = clickClock("clockA"); !broken) return broken;
    if (auto inB = intoRoomB(); !inB) return inB;
    // This walk is itself the check that clicking the first clock cleared the way.
    if (auto walked = walkTo(centreOf("clockB").x); !walked)
        return walked << " (the frozen ward still bars the way)";
    if (auto mended = clickClock("clockB"); !mended) return mended;
    return leaveBy(Chain::clockOtherRoom);
}

// The attic.

AssertionResult Playthrough::solveAttic() {
    // The key has to be found before take can be offered it, and the exit then spends it.
    if (auto found = findHidden("atticKey"); !found) return found;
    if (auto taken = take("atticKey"); !taken) return taken;
    if (auto unlocked = unlockExit(Chain::attic); !unlocked) return unlocked;
    return leaveBy(Chain::attic);
}

// The office.

bool Playthrough::shown(const std::string& name) {
    // True only for an entity that exists, has a sprite and has it visible; the first two missing
    // give false and not an error.
    auto found = entity(name);
    auto sprite = found ? found->getComponent<SpriteC>(ComponentTypes::sprite) : nullptr;
    return sprite && sprite->visible;
}

bool Playthrough::shownSoon(const std::string& name) {
    return until([&] { return shown(name); }, stepSeconds);
}

bool Playthrough::exitLocked(const std::string& door) {
    // A door that is not found, or has no swinging logic, reads as not locked.
    auto found = entity(door);
    auto logic = found ? found->getComponent<SwingingDoorLogicC>(ComponentTypes::swingingDoorLogic) : nullptr;
    return logic && logic->locked;
}

AssertionResult Playthrough::soon(const std::string& name, const std::string& otherwise) {
    // The stream operator binds tighter than the conditional, so the text goes to the failure
    // alone.
    return shownSoon(name) ? AssertionSuccess() : AssertionFailure() << otherwise;
}

// There is no click: aiming at the clock is enough, and the coffee bubble is the sign of it. The
// telescope is left raised, so the next step begins by putting it away.
AssertionResult Playthrough::clockIn() {
    using namespace OfficeNames;
    if (auto walked = walkTo(centreOf(timeClock).x + clockInRoom); !walked) return walked;
    if (auto raised = raiseTelescope(); !raised) return raised;
    if (auto aimed = aimAt(timeClock); !aimed) return aimed;
    return soon(needCoffee, "looking at the clock did not clock in");
}

AssertionResult Playthrough::makeTheCoffee() {
    using namespace OfficeNames;
    if (auto away = putTelescopeAway(); !away) return away;
    if (auto walked = walkTo(centreOf(madeCoffee).x); !walked) return walked;
    // The words are clicked in the order of the array, and each has to light before the next is
    // tried, so a failure names the word that stayed dark.
    for (const char* word : coffeeWords) {
        if (!shown(word)) return AssertionFailure() << word << " is hidden with its order showing";
        if (auto clicked = clickOn(word); !clicked) return clicked;
        const auto lit = [&] {
            auto found = entity(word);
            // The word's state and its texture must agree, so a word that is on but still drawn as
            // off does not pass.
            return found && found->getComponent<WordC>(ComponentTypes::word)->on &&
                   shownTexture(word) == "coffee-word-on";
        };
        if (auto on = within(lit, stepSeconds, std::string(word) + " did not light"); !on) return on;
    }
    return soon(wordShield, "the lit order did not bring the next bubble");
}

AssertionResult Playthrough::printTheReport() {
    using namespace OfficeNames;
    if (auto walked = walkTo(centreOf(compScreen).x); !walked) return walked;
    if (auto raised = raiseTelescope(); !raised) return raised;
    if (auto report = clickUntilShown(compScreen, workScreen); !report) return report;
    return soon(printerBroken, "the report on the screen did not bring the printer's bubble");
}

AssertionResult Playthrough::plugInThePrinter() {
    using namespace OfficeNames;
    if (auto away = putTelescopeAway(); !away) return away;
    // The cartridge in the middle of the list is the standing place for this step and the next:
    // setTheCartridges neither walks nor raises the telescope, so it has to come straight after.
    if (auto walked = walkTo(centreOf(magenta).x); !walked) return walked;
    if (auto raised = raiseTelescope(); !raised) return raised;
    // The qualified name is needed: the variable declared here is also called plugged and is in
    // scope in its own initialiser, so the short name would mean the variable.
    if (auto plugged = clickUntilShown(plug, OfficeNames::plugged); !plugged) return plugged;
    return soon(confused, "the plugged printer did not bring the cartridges' bubble");
}

AssertionResult Playthrough::setTheCartridges() {
    using namespace OfficeNames;
    // A cartridge's name is also the name of the texture it shows when set right, hence the same
    // argument twice. One that is right already is not clicked.
    for (const char* cartridge : {cyan, magenta, yellow})
        if (auto set = clickUntilShown(cartridge, cartridge); !set) return set;
    return soon(reportDone, "the cartridges set did not finish the report");
}

AssertionResult Playthrough::clockOut() {
    using namespace OfficeNames;
    if (auto away = putTelescopeAway(); !away) return away;
    if (auto walked = walkTo(centreOf(timeClock).x + clockInRoom); !walked) return walked;
    if (auto raised = raiseTelescope(); !raised) return raised;
    // The same clock as in clockIn, but now clicked until it shows the wanted time; looking at it
    // is not enough here.
    return clickUntilShown(timeClock, clockAtFive);
}

AssertionResult Playthrough::clearAwayTheFurniture() {
    using namespace OfficeNames;
    if (auto away = putTelescopeAway(); !away) return away;
    if (auto walked = walkTo(centreOf(desk).x); !walked) return walked;
    if (auto raised = raiseTelescope(); !raised) return raised;
    // Each piece is paired with the one that must replace it. All are clicked from the desk's
    // place, and a piece has to be gone before the next is clicked.
    for (auto [piece, own] :
         {std::pair{lamp, bossLamp}, std::pair{picture, bossPicture}, std::pair{desk, bossDesk}}) {
        if (auto clicked = clickOn(piece); !clicked) return clicked;
        // Before C++20 a lambda cannot capture a structured binding, so the condition below uses
        // this copy.
        const std::string name = piece;
        // A piece counts as cleared when it is no longer found, or is found but no longer alive.
        if (auto cleared = within([&] { return !entity(name) || !entity(name)->isAlive(); }, stepSeconds,
                                  name + " is still there, showing " + shownTexture(name));
            !cleared)
            return cleared;
        if (!shown(own)) return AssertionFailure() << own << " did not take the place of " << piece;
    }
    return AssertionSuccess();
}

// The steps hand the telescope's state on to each other, and most wait for the bubble that opens
// the next, so they cannot be reordered.
AssertionResult Playthrough::solveOffice() {
    if (auto step = clockIn(); !step) return step;
    if (auto step = makeTheCoffee(); !step) return step;
    if (auto step = printTheReport(); !step) return step;
    if (auto step = plugInThePrinter(); !step) return step;
    if (auto step = setTheCartridges(); !step) return step;
    if (auto step = clockOut(); !step) return step;
    if (auto step = clearAwayTheFurniture(); !step) return step;
    // No key is used in the office: the exit unlocks as a result of the steps above, so the lock
    // is watched in place of a key count.
    if (auto unlocked = within([this] { return !exitLocked(OfficeNames::exit); }, stepSeconds,
                               "the day is done and the exit stays locked");
        !unlocked)
        return unlocked;
    // The last step leaves the telescope raised on the desk, and it is lowered before the walk to
    // the exit.
    if (auto lowered = lowerTelescope(); !lowered) return lowered;
    return leaveBy(Chain::office);
}
