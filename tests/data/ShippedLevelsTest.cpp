// Every level file the game ships loads and saves back to the same bytes through the game's own
// registry, and every texture a shipped sprite names is in the game's texture list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/StartUp.h"
#include "components/ButtonC.h"
#include "core/ComponentManager.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "graphics/SpriteC.h"
#include "levels/LevelFiles.h"
#include "physics/BoundingBox.h"
#include "physics/PhysicsC.h"
#include "scene/TransformC.h"

namespace {
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where two stored texts first differ, as "byte N: ...context...".
std::string firstDifference(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    auto context = [i](const std::string& s) {
        std::string part = s.substr(i < 20 ? 0 : i - 20, 40);
        for (char& c : part)
            if (c == '\0') c = '|';
        return part;
    };
    return "byte " + std::to_string(i) + ": '" + context(a) + "' vs '" + context(b) + "'";
}

class ShippedLevels : public ::testing::Test {
protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(OMBRISLE_DATA);
        resetGlobals();
        globals().system = &world;
        registerWorld(world, Systems{&graphics, &sound, &components, &input, &physics});
    }
    void TearDown() override {
        std::filesystem::current_path(previous);
        resetGlobals();
    }

    std::vector<std::filesystem::path> levels() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            if (entry.path().extension() == ".lvl") found.push_back(entry.path().filename());
        std::sort(found.begin(), found.end());
        return found;
    }

    std::filesystem::path previous;
    ComponentManager graphics, sound, components, input, physics;
    SystemManager world;
};
} // namespace

TEST_F(ShippedLevels, EachLoadsAndSavesToTheSameBytes) {
    const auto files = levels();
    ASSERT_GE(files.size(), 5u);
    const auto scratch =
        std::filesystem::temp_directory_path() / ("ombrisle-roundtrip-" + std::to_string(::getpid()));
    for (const auto& file : files) {
        ASSERT_TRUE(world.loadLevel(file.string())) << file;
        const auto saved = scratch.string() + ".lvl";
        ASSERT_TRUE(world.saveLevel(saved)) << file;
        const std::string original = readAll(file), again = readAll(saved);
        EXPECT_EQ(original, again) << file << " differs at " << firstDifference(original, again);
        world.unloadLevel(file.string());
        std::filesystem::remove(saved);
    }
}

TEST_F(ShippedLevels, EveryTextureTheyNameIsListed) {
    std::set<std::string> listed;
    std::ifstream list("Assets/Assets.txt");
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

namespace {
// A menu button's body on the screen plane: x and y extents, world units.
struct ButtonArea {
    std::string name;
    int type;
    float left, right, bottom, top;
    bool overlaps(const ButtonArea& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};
} // namespace

// A click that leaves a menu, repeated quickly, lands on the screen that comes next at the same place:
// there it must never find a button that ends the game. Each row: a menu, and a menu its buttons lead to.
TEST_F(ShippedLevels, NoQuitButtonSitsWhereAButtonOfTheScreenBeforeItWas) {
    auto buttonsOf = [this](const char* file) {
        std::vector<ButtonArea> areas;
        EXPECT_TRUE(world.loadLevel(file)) << file;
        for (const auto& [name, entity] : world.allEntities()) {
            auto button = entity->getComponent<ButtonC>(ComponentTypes::button);
            auto body = entity->getComponent<PhysicsC>(ComponentTypes::physics);
            auto transform = entity->getComponent<TransformC>(ComponentTypes::transform);
            if (!button || !body || !transform) continue;
            for (const auto& model : body->models) {
                const auto* box = dynamic_cast<const BoundingBox*>(model.get());
                if (!box) continue;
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
    };
    int quits = 0, leading = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.from) + " then " + step.to);
        const auto before = buttonsOf(step.from);
        const auto next = buttonsOf(step.to);
        for (const ButtonArea& clicked : before) {
            if (clicked.type != step.leadingType) continue;
            ++leading;
            for (const ButtonArea& quit : next) {
                if (quit.type != ButtonTypes::exit) continue;
                ++quits;
                EXPECT_FALSE(quit.overlaps(clicked)) << quit.name << " lies under " << clicked.name;
            }
        }
    }
    EXPECT_EQ(leading, 5);
    EXPECT_EQ(quits, 3) << "the main menu's Quit behind Back and Main menu, the pause menu's behind Back";
}
