// Every level file the game ships loads and saves back to the same bytes through the game's own
// registry, and every texture a shipped sprite names is in the game's texture list; the shipped art is
// read back at the size levels draw it at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "app/StartUp.h"
#include "components/ButtonC.h"
#include "components/ConveyerC.h"
#include "components/ConveyerCheckerC.h"
#include "components/DoorBase.h"
#include "components/DoorLogicC.h"
#include "components/ElevatorC.h"
#include "components/KeyC.h"
#include "components/PlayerC.h"
#include "components/PromptC.h"
#include "components/SwingingDoorLogicC.h"
#include "components/TelescopeC.h"
#include "core/ComponentManager.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "graphics/AssetList.h"
#include "graphics/ShownArea.h"
#include "graphics/SpriteC.h"
#include "graphics/Texture.h"
#include "graphics/TextureSource.h"
#include "levels/LevelChain.h"
#include "levels/LevelFiles.h"
#include "physics/BoundingBox.h"
#include "physics/PhysicsC.h"
#include "scene/TransformC.h"

namespace {
// Binary mode keeps line ends as stored, which a comparison by bytes needs. A file that cannot be
// opened reads as an empty string.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where two stored texts first differ, as "byte N: ...context...".
std::string firstDifference(const std::string& a, const std::string& b) {
    // Ends as the length of the common start. When one text is the beginning of the other, that is
    // the shorter one's length.
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    auto context = [i](const std::string& s) {
        // Shows up to 40 bytes, starting 20 before the difference. For i = 50 that is bytes 30 to
        // 69; for i = 5 it starts at 0, as 5 - 20 would wrap round in an unsigned type. i never
        // exceeds either size, so substr() does not throw.
        std::string part = s.substr(i < 20 ? 0 : i - 20, 40);
        // Stored strings end in a zero byte, which would be invisible in the test output.
        for (char& c : part)
            if (c == '\0') c = '|';
        return part;
    };
    return "byte " + std::to_string(i) + ": '" + context(a) + "' vs '" + context(b) + "'";
}

// Sets up the game's own component registry inside its data folder, so the tests load levels under
// the relative names the game uses. The helpers collect level files, list entries and doors; tests
// load one level at a time and unload it before the next.
class ShippedLevels : public ::testing::Test {
protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        // Level files and asset lists are opened by relative path, so this has to come before any
        // of them is used.
        std::filesystem::current_path(OMBRISLE_DATA);
        resetGlobals();
        // Set after the reset, so the reset cannot undo it, and before the registration.
        globals().system = &world;
        registerWorld(world, Systems{&graphics, &sound, &components, &input, &physics});
    }
    void TearDown() override {
        // The working directory belongs to the whole process; left changed, it would affect the
        // tests that follow.
        std::filesystem::current_path(previous);
        // Runs while the fixture's members still exist, so the globals do not keep pointing at a
        // world that is about to be destroyed.
        resetGlobals();
    }

    std::vector<std::filesystem::path> levels() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            if (entry.path().extension() == ".lvl") found.push_back(entry.path().filename());
        // A directory is listed in no particular order; sorting gives the same sequence of levels
        // on each run.
        std::sort(found.begin(), found.end());
        return found;
    }

    // The names listed in one of the game's lists ("Assets/Assets.txt", "Assets/sounds.txt", ...): the
    // first word of each line, without the folder.
    static std::set<std::string> listed(const std::string& list) {
        std::set<std::string> names;
        std::ifstream in(list);
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string first;
            // find_last_of() gives npos when there is no folder, and npos + 1 is 0, so the whole
            // word is kept. "Assets\a.png 4 4" gives "a.png". A blank line adds nothing, and a
            // list that cannot be opened gives an empty set, which is why the caller asserts that
            // its sets are not empty.
            if (words >> first) names.insert(first.substr(first.find_last_of("\\/") + 1));
        }
        return names;
    }

    // The door components of the loaded world, of either kind.
    std::vector<std::pair<std::string, std::shared_ptr<DoorBase>>> doors() const {
        // Both kinds are fetched through their base class. The kind can still be told from the
        // component's typeName, which the tests below use.
        std::vector<std::pair<std::string, std::shared_ptr<DoorBase>>> found;
        for (const auto& [name, entity] : world.allEntities())
            for (const char* type : {ComponentTypes::doorLogic, ComponentTypes::swingingDoorLogic})
                if (auto door = entity->getComponent<DoorBase>(type)) found.emplace_back(name, door);
        return found;
    }

    std::filesystem::path previous;
    // Declared before the world so that they are destroyed after it, since the world is registered
    // with them.
    ComponentManager graphics, sound, components, input, physics;
    SystemManager world;
};
} // namespace

TEST_F(ShippedLevels, EachLoadsAndSavesToTheSameBytes) {
    const auto files = levels();
    // With a wrong or empty folder the loop below would check nothing and pass.
    ASSERT_GE(files.size(), 5u);
    // Outside the data folder, so a save cannot overwrite a shipped level or be picked up as one.
    // The process id keeps test runs at the same time apart.
    const auto scratch =
        std::filesystem::temp_directory_path() / ("ombrisle-roundtrip-" + std::to_string(::getpid()));
    for (const auto& file : files) {
        ASSERT_TRUE(world.loadLevel(file.string())) << file;
        const auto saved = scratch.string() + ".lvl";
        ASSERT_TRUE(world.saveLevel(saved)) << file;
        const std::string original = readAll(file), again = readAll(saved);
        // An expectation and not an assertion, so that a differing level is still unloaded, its
        // scratch file removed and the remaining levels compared.
        EXPECT_EQ(original, again) << file << " differs at " << firstDifference(original, again);
        // A save writes the entities of other loaded levels too, so one left loaded would end up
        // in the next level's file.
        world.unloadLevel(file.string());
        std::filesystem::remove(saved);
    }
}

TEST_F(ShippedLevels, EveryTextureTheyNameIsListed) {
    std::set<std::string> listed;
    std::ifstream list("Assets/Assets.txt");
    // Takes each word of the list, not just the first of a line, and cuts the folder at a
    // backslash. Numbers standing beside a name join the set as well and do no harm to the lookup.
    for (std::string token; list >> token;)
        listed.insert(token.substr(token.find_last_of('\\') + 1));
    ASSERT_FALSE(listed.empty());
    for (const auto& file : levels()) {
        ASSERT_TRUE(world.loadLevel(file.string())) << file;
        for (const auto& [name, entity] : world.allEntities()) {
            auto sprite = entity->getComponent<SpriteC>(ComponentTypes::sprite);
            if (!sprite) continue;
            for (const auto& quad : sprite->quads)
                for (const auto& texture : quad.textures)
                    EXPECT_TRUE(listed.count(texture.name))
                        << file << ": " << name << " shows " << texture.name;
        }
        world.unloadLevel(file.string());
    }
}

// The story can be walked: every level of the chain is shipped with its exit door, a swinging door, and
// leads to a shipped level; every door's target is a door of the same kind in the same level.
TEST_F(ShippedLevels, TheChainsDoorsAndTargetsAllExist) {
    for (const ChainLink& link : Chain::links()) {
        // Adds the level's file name to the failure messages in this round, including those of
        // assertions without text of their own.
        SCOPED_TRACE(link.file);
        ASSERT_TRUE(std::filesystem::exists(link.file));
        EXPECT_TRUE(std::filesystem::exists(link.next)) << link.next;
        ASSERT_TRUE(world.loadLevel(link.file));
        auto exit = world.findEntity(link.exitDoor);
        ASSERT_TRUE(exit) << "no exit door " << link.exitDoor;
        EXPECT_TRUE(exit->getComponent<SwingingDoorLogicC>(ComponentTypes::swingingDoorLogic))
            << link.exitDoor << " is not a swinging door";
        world.unloadLevel(link.file);
    }
    for (const auto& file : levels()) {
        ASSERT_TRUE(world.loadLevel(file.string())) << file;
        for (const auto& [name, door] : doors()) {
            if (door->target.empty()) continue; // an exit: the level leads on, not the door
            // A single level is loaded at this point, so a target in another level is not found
            // and counts as missing.
            auto target = world.findEntity(door->target);
            ASSERT_TRUE(target) << file << ": " << name << " leads to a missing " << door->target;
            EXPECT_TRUE(target->getComponent<DoorBase>(door->typeName))
                << file << ": " << name << " leads to " << door->target << ", not a door of its kind";
        }
        world.unloadLevel(file.string());
    }
}

// Every picture a component may show and every sound it may play is in the game's lists: the names the
// components send, the textures doors make from their type, the sounds doors store, the chain's music.
TEST_F(ShippedLevels, EveryTextureAndSoundTheGameNamesIsListed) {
    const std::set<std::string> textures = listed("Assets/Assets.txt");
    std::set<std::string> sounds = listed("Assets/sounds.txt");
    // Streamed and plain sounds go into one set: a name passes if either list has it.
    for (const std::string& stream : listed("Assets/streams.txt"))
        sounds.insert(stream);
    ASSERT_FALSE(textures.empty());
    ASSERT_FALSE(sounds.empty());

    // Names fixed in the code are gathered first. The loop over the levels adds those that depend
    // on a door's data, and the set reports a missing one once, however many doors use it.
    std::set<std::string> wantedTextures = {
        PromptTextures::open,      PromptTextures::pickUp,    PromptTextures::blank,
        DoorTextures::hidden,      DoorTextures::wideBlank,   PlayerAnimations::riding,
        ElevatorTextures::closed,  ElevatorTextures::opening, ElevatorTextures::open,
        ElevatorTextures::closing, ConveyerPanels::own,       ConveyerPanels::first,
        ConveyerPanels::second};
    std::set<std::string> wantedSounds = {ButtonC::hoverSound,
                                          ButtonC::clickSound,
                                          ConveyerNames::runningSound,
                                          DoorSounds::open,
                                          DoorSounds::locked,
                                          DoorSounds::unlock,
                                          DoorSounds::elevatorDoor,
                                          ElevatorSounds::doorOpen,
                                          ElevatorSounds::doorClose,
                                          KeyC::pickUpSound,
                                          TelescopeC::pickUpSound,
                                          SpriteC::telescopeShiftSound,
                                          PlayerSounds::takeOutTelescope,
                                          PlayerSounds::putAwayTelescope};
    for (const ChainLink& link : Chain::links()) {
        // Music and footsteps are C strings, and an empty one means the level has none.
        if (*link.music) wantedSounds.insert(link.music);
        // The chain stores just the middle of the file name: a value of "X" asks for
        // "footstepX.ogg".
        if (*link.footsteps) wantedSounds.insert(std::string("footstep") + link.footsteps + ".ogg");
    }
    for (const auto& file : levels()) {
        ASSERT_TRUE(world.loadLevel(file.string())) << file;
        for (const auto& [name, door] : doors()) {
            const std::string where = file.string() + ": " + name;
            // A door's type is itself the name of a picture, and the locked one is derived from
            // it.
            for (const std::string& texture : {door->type, door->lockedTexture()})
                wantedTextures.insert(texture);
            // Opening and closing pictures are asked for from this kind alone; a swinging door
            // needs none in the list.
            if (door->typeName == ComponentTypes::doorLogic) {
                wantedTextures.insert(door->openingTexture());
                wantedTextures.insert(door->closingTexture());
            }
            // Checked here and not with the collected names, so that the message can tell which
            // door in which level stores the name.
            for (const std::string& sound : {door->openingSound, door->lockedSound, door->unlockingSound})
                EXPECT_TRUE(sounds.count(sound)) << where << " names the sound " << sound;
        }
        world.unloadLevel(file.string());
    }
    for (const std::string& texture : wantedTextures)
        EXPECT_TRUE(textures.count(texture)) << "no picture " << texture;
    for (const std::string& sound : wantedSounds)
        EXPECT_TRUE(sounds.count(sound)) << "no sound " << sound;
}

namespace {
// A menu button's body on the screen plane: x and y extents, world units.
struct ButtonArea {
    std::string name;
    int type;
    // Kept in this order because buttonsOf() fills the struct by position.
    float left, right, bottom, top;
    // Two areas overlap when they do so on both axes. The comparisons are strict, so buttons that
    // merely touch do not count: 0 to 2 and 2 to 4 fail at 2 < 2.
    bool overlaps(const ButtonArea& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};
} // namespace

// A click that leaves a menu, or a screen of the story's end, repeated quickly, lands on the screen that
// comes next at the same place: there it must never find a button that ends the game. Each row: a screen
// with buttons, and a menu its buttons lead to.
TEST_F(ShippedLevels, NoQuitButtonSitsWhereAButtonOfTheScreenBeforeItWas) {
    // Loads a screen, collects the box of each button on it and unloads it again, so the two
    // screens of a step are never loaded together. The areas are copies and stay valid after the
    // unload.
    auto buttonsOf = [this](const char* file) {
        std::vector<ButtonArea> areas;
        // An ASSERT macro returns without a value, which a function that returns the areas cannot
        // do, so a failed load is recorded and gives no buttons.
        EXPECT_TRUE(world.loadLevel(file)) << file;
        for (const auto& [name, entity] : world.allEntities()) {
            auto button = entity->getComponent<ButtonC>(ComponentTypes::button);
            auto body = entity->getComponent<PhysicsC>(ComponentTypes::physics);
            auto transform = entity->getComponent<TransformC>(ComponentTypes::transform);
            if (!button || !body || !transform) continue;
            for (const auto& model : body->models) {
                // Other shapes have no width and height to compare and are passed over. A button
                // with several boxes gives one area for each.
                const auto* box = dynamic_cast<const BoundingBox*>(model.get());
                if (!box) continue;
                // The box is placed relative to its entity, so both positions are added. With a
                // centre at x = 10 and a width of 4 the area runs from 8 to 12.
                const Point centre = transform->position + box->position;
                areas.push_back({name, button->type, centre.x - box->width / 2, centre.x + box->width / 2,
                                 centre.y - box->height / 2, centre.y + box->height / 2});
            }
        }
        world.unloadLevel(file);
        return areas;
    };
    struct Step {
        const char* from;
        int leadingType; // of the buttons of `from` that lead to `to`
        const char* to;
    };
    const Step steps[] = {
        {LevelFiles::optionsMenu, ButtonTypes::back, LevelFiles::mainMenu},
        {LevelFiles::optionsMenu, ButtonTypes::back, LevelFiles::pauseMenu},
        {LevelFiles::pauseMenu, ButtonTypes::mainMenu, LevelFiles::mainMenu},
        {LevelFiles::mainMenu, ButtonTypes::openMenu, LevelFiles::optionsMenu},
        {LevelFiles::pauseMenu, ButtonTypes::openMenu, LevelFiles::optionsMenu},
        {LevelFiles::credits, ButtonTypes::mainMenu, LevelFiles::mainMenu},
        {LevelFiles::ending, ButtonTypes::mainMenu, LevelFiles::mainMenu},
    };
    int quits = 0, leading = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.from) + " then " + step.to);
        const auto before = buttonsOf(step.from);
        const auto next = buttonsOf(step.to);
        for (const ButtonArea& clicked : before) {
            // Other buttons of the screen do not lead to the next one, so an overlap with them
            // does not matter.
            if (clicked.type != step.leadingType) continue;
            ++leading;
            for (const ButtonArea& quit : next) {
                if (quit.type != ButtonTypes::exit) continue;
                // Counts pairs of a leading button and a quit button, not quit buttons alone.
                ++quits;
                EXPECT_FALSE(quit.overlaps(clicked)) << quit.name << " lies under " << clicked.name;
            }
        }
    }
    // The two totals keep the test from passing idly: if a button lost its type or its box, no
    // overlap would be found simply because nothing was compared. The seven steps have one leading
    // button each. Four of them lead to the main menu and one to the pause menu, with one quit
    // button each, which makes 5; the options menu adds none.
    EXPECT_EQ(leading, 7);
    EXPECT_EQ(quits, 5) << "the main menu's Quit behind Back and the three Main menu buttons, the pause "
                           "menu's behind Back";
}

namespace {
std::optional<TextureSource> shippedTexture(const std::string& name) {
    return TextureSource::read({std::string(OMBRISLE_DATA) + "/Assets/" + name, name});
}
} // namespace

// Art stored smaller than it is drawn is read back at the size it is drawn at, so a level shows it as
// large as ever: the size of each cell, in pixels of 256 to a world unit, from the shipped files.
TEST(ShippedArt, ScaledPicturesAreDrawnAtTheirFullSize) {
    struct Row {
        const char* name;
        float frameWidth, frameHeight;
        double scale;
    };
    const Row rows[] = {
        {"door", 512, 512, 0.75},           {"opening-door", 512, 512, 0.75},
        {"door-frame", 512, 512, 0.75},     {"elevator-opening", 512, 512, 0.75},
        {"open-elevator", 512, 512, 0.75},  {"lift-shaft", 512, 1024, 0.75},
        {"desk", 1280, 1280, 0.75},         {"conveyer-belt", 1024, 128, 0.75},
        {"intro-sky", 2048, 512, 0.75},     {"intro-tree", 512, 640, 0.75},
        {"room-pit-back", 1024, 256, 0.75}, {"night-sky", 1024, 256, 0.75},
        {"main-menu-bg", 1280, 800, 1},     {"player-aim-right2", 256, 448, 0.75},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto source = shippedTexture(row.name);
        ASSERT_TRUE(source);
        EXPECT_EQ(source->sheet.scale, row.scale);
        const auto record = source->record();
        EXPECT_EQ(record->frameWidth, row.frameWidth);
        EXPECT_EQ(record->frameHeight(), row.frameHeight);
    }
}

// The blanks, stored at a sixteenth, hide a picture by showing nothing at the size their name gives:
// the renderer finds no part of any cell to draw.
TEST(ShippedArt, BlanksAreDrawnAtTheirNamedSizeAndShowNothing) {
    for (const auto& [name, width, height] :
         {std::tuple{"128x128-alpha", 128, 128}, std::tuple{"128x256-alpha", 128, 256},
          std::tuple{"512x512-alpha", 512, 512}, std::tuple{"2048x512-alpha", 2048, 512},
          std::tuple{"1280x1280-alpha", 1280, 1280}}) {
        SCOPED_TRACE(name);
        const auto source = shippedTexture(name);
        ASSERT_TRUE(source);
        EXPECT_EQ(source->sheet.scale, 1.0 / 16);
        EXPECT_EQ(source->width, width);
        EXPECT_EQ(source->height, height);
        // What the loader gives the record when it uploads the image.
        EXPECT_FALSE(source->image.opaque());
        const auto shown = ShownArea::ofCells(source->image, source->sheet.rows, source->sheet.columns);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].empty());
    }
}
