// Which textures the renderer keeps loaded as levels come and go on the state stack, and the background
// reader that loads them. Headless: the records carry no GL names.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "GraphicsWorld.h"
#include "graphics/AssetList.h"
#include "graphics/TextureDecoder.h"
#include "graphics/TextureResidency.h"

namespace {

using Names = std::vector<std::string>;

// Says that its entity's sprite may switch to "tree", as a door says it may show its opening animation;
// while offering is off it says nothing, as the player without the telescope.
class TreeSwitcherC : public Component {
public:
    static inline bool offering = true;
    void listTextures(std::vector<std::string>& names) const override {
        if (offering) names.push_back("tree");
    }
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override {
        return makeFor<TreeSwitcherC>(owner);
    }
};

class TextureResidencyTest : public GraphicsWorld {
protected:
    static constexpr const char* shared = "hero";

    // An image of one frame, 16 x 8 unless told, under Assets/ in the working directory.
    static void writeImage(const std::string& name, int width = 16, int height = 8) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        EXPECT_EQ(IMG_SavePNG(surface, ("Assets/" + name + ".png").c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(surface);
        writeFile("Assets/" + name + ".txt", "1 1 0 1 1");
    }

    void SetUp() override {
        GraphicsWorld::SetUp();
        std::filesystem::create_directories("Assets");
        std::string list;
        for (const char* name : {"hero", "menu-bg", "menu-button", "sky", "tree", "pause-bg"}) {
            writeImage(name);
            list += std::string("Assets\\") + name + " ";
        }
        writeFile("Assets/broken.png", "not an image at all");
        writeFile("Assets/broken.txt", "1 1 0 1 1");
        // Mirrors: the tree's has no image file of its own; the other mirrors what is not there.
        writeFile("Assets/tree-left.txt", "1 1 0 1 1 mirror tree");
        writeFile("Assets/ghost-left.txt", "1 1 0 1 1 mirror missing");
        list += "Assets\\broken Assets\\missing Assets\\tree-left Assets\\ghost-left";
        writeFile(AssetList::fileName, list);
        renderer.setTextureCatalogue(AssetList::read());
        renderer.keepTexturesResident({shared});

        world.registerPrototype("treeSwitcherC", std::make_unique<TreeSwitcherC>());
        world.mapComponentType("treeSwitcherC", SystemNames::componentManager);
        writeFile("Config/switcherE.txt", "transformC spriteC treeSwitcherC");
        world.loadTemplate("switcherE");

        writeLevel("menu.lvl", {"menu-bg", "menu-button"});
        writeLevel("intro.lvl", {"sky", "tree"});
        writeLevel("pause.lvl", {"pause-bg"});
        writeLevel("bad.lvl", {"broken", "missing", "sky"});
        writeLevel("switch.lvl", {"sky"}, "switcherE");
        writeLevel("mirror.lvl", {"tree-left", "ghost-left", "sky"});
        addCamera();
    }

    // One entity of the template per texture, each named after its level and texture.
    void writeLevel(const std::string& file, const Names& textures,
                    const std::string& templateName = "staticE") {
        for (const std::string& texture : textures)
            world.spawnEntity(templateName, file + ":" + texture, "draft")
                ->getComponent<SpriteC>(ComponentTypes::sprite)
                ->setTexture(texture);
        ASSERT_TRUE(world.saveLevel(file));
        world.unloadLevel("draft");
    }

    // One frame of the renderer with these levels on the stack, then its background uploads.
    void showFrame(const Names& stack, bool uploads = true) {
        TickData inputs = frame();
        inputs.stackLevels = stack;
        renderer.drawn.clear();
        renderer.walkFrame(inputs);
        if (uploads) renderer.uploadReady(0);
    }

    Names resident() const {
        Names names;
        for (const char* name :
             {"hero", "menu-bg", "menu-button", "sky", "tree", "tree-left", "pause-bg", "broken", "missing"})
            if (renderer.findTexture(name) != nullptr) names.push_back(name);
        std::sort(names.begin(), names.end());
        return names;
    }

    Names drawnTextures() const {
        Names names;
        for (const DrawnQuad& quad : renderer.drawn)
            names.push_back(quad.texture);
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The game's moves, as the state stack makes them: a covered menu unloads its entities but stays on the
// stack, so its textures stay for when it is uncovered; a popped level's textures go.
struct StackStep {
    const char* move;
    Names unload, load;
    Names stack;
    Names resident; // sorted
};

TEST_F(TextureResidencyTest, OnlyTheStacksLevelsAndTheSharedTexturesStayResident) {
    const StackStep steps[] = {
        {"main menu", {}, {"menu.lvl"}, {"menu.lvl"}, {"hero", "menu-bg", "menu-button"}},
        {"new game",
         {"menu.lvl"},
         {"intro.lvl"},
         {"menu.lvl", "intro.lvl"},
         {"hero", "menu-bg", "menu-button", "sky", "tree"}},
        {"pause",
         {},
         {"pause.lvl"},
         {"menu.lvl", "intro.lvl", "pause.lvl"},
         {"hero", "menu-bg", "menu-button", "pause-bg", "sky", "tree"}},
        {"resume",
         {"pause.lvl"},
         {},
         {"menu.lvl", "intro.lvl"},
         {"hero", "menu-bg", "menu-button", "sky", "tree"}},
        {"back to the menu", {"intro.lvl"}, {"menu.lvl"}, {"menu.lvl"}, {"hero", "menu-bg", "menu-button"}},
        {"level opened alone", {"menu.lvl"}, {"intro.lvl"}, {"intro.lvl"}, {"hero", "sky", "tree"}},
    };
    for (const StackStep& step : steps) {
        for (const std::string& level : step.unload)
            world.unloadLevel(level);
        for (const std::string& level : step.load)
            ASSERT_TRUE(world.loadLevel(level));
        showFrame(step.stack);
        EXPECT_EQ(resident(), step.resident) << "after " << step.move;
    }
}

// The frame of a level just pushed draws every sprite of it; a covered level's textures arrive through
// the background reads, not in the frame's wait.
TEST_F(TextureResidencyTest, ALevelsFirstFrameHasItsTexturesTheCoveredOnesComeAfter) {
    ASSERT_TRUE(world.loadLevel("intro.lvl"));
    showFrame({"menu.lvl", "intro.lvl"}, false);
    EXPECT_EQ(drawnTextures(), (Names{"sky", "tree"}));
    EXPECT_EQ(renderer.findTexture("menu-bg"), nullptr); // menu.lvl has not been loaded: nothing known yet
    EXPECT_EQ(renderer.findTexture(shared), nullptr);
    renderer.uploadReady(0);
    EXPECT_NE(renderer.findTexture(shared), nullptr);
}

// Urgency first (live, then the stack from the top down, then the shared ones), and within each group
// the largest image first; an image whose file gives no size goes last in its group.
TEST_F(TextureResidencyTest, TheLargestImagesOfEachGroupLoadFirst) {
    writeImage("sky", 64, 64);
    writeImage("menu-button", 32, 32);
    writeImage("hero", 8, 8);
    writeImage("pause-bg", 16, 16);
    writeImage("crowd", 48, 48);
    writeImage("badge", 40, 40);
    writeFile("Assets/crowd.txt", "1 1 0 1 1");
    writeFile("Assets/badge.txt", "1 1 0 1 1");
    TextureResidency residency;
    residency.setCatalogue(AssetList::parse("Assets\\hero Assets\\menu-bg Assets\\menu-button Assets\\sky "
                                            "Assets\\tree Assets\\pause-bg Assets\\missing Assets\\crowd "
                                            "Assets\\badge"));
    residency.keepAlways({"hero", "badge"});
    residency.noteLevelTextures("menu.lvl", {"menu-bg", "menu-button"});
    residency.noteLevelTextures("pause.lvl", {"pause-bg", "crowd"});
    residency.setStackLevels({"menu.lvl", "pause.lvl"});

    Names order;
    for (const AssetEntry& entry : residency.loadOrder({"tree", "missing", "sky"}, {"crowd"}))
        order.push_back(entry.name);
    EXPECT_EQ(order, (Names{"sky", "tree", "missing", "pause-bg", "menu-button", "menu-bg", "badge", "hero"}));
    EXPECT_EQ(residency.storedPixels(*residency.entry("sky")), 64u * 64u);
    EXPECT_EQ(residency.storedPixels(*residency.entry("missing")), 0u);
}

TEST_F(TextureResidencyTest, BrokenAndMissingImagesAreLeftOutQuietlyAndNotTriedAgain) {
    ASSERT_TRUE(world.loadLevel("bad.lvl"));
    for (int frameNumber = 0; frameNumber < 2; ++frameNumber) {
        showFrame({"bad.lvl"});
        EXPECT_EQ(drawnTextures(), (Names{"sky"})) << "frame " << frameNumber;
    }
    EXPECT_TRUE(renderer.textureResidency().failed("broken"));
    EXPECT_TRUE(renderer.textureResidency().failed("missing"));
    EXPECT_FALSE(renderer.textureResidency().failed("sky"));
    EXPECT_EQ(resident(), (Names{"hero", "sky"}));
}

// A mirror shows the image of the texture it mirrors, flipped: that one comes in with it (the mirror's own
// image file is never read) and stays while the mirror does, though nothing else wants it; a mirror of
// what cannot be loaded is left out quietly.
TEST_F(TextureResidencyTest, AMirrorBringsInTheImageItMirrorsAndKeepsItWhileItStays) {
    ASSERT_TRUE(world.loadLevel("mirror.lvl"));
    showFrame({"mirror.lvl"});
    EXPECT_EQ(drawnTextures(), (Names{"sky", "tree-left"}));
    EXPECT_EQ(resident(), (Names{"hero", "sky", "tree", "tree-left"}));
    const Texture* tree = renderer.findTexture("tree");
    const Texture* mirror = renderer.findTexture("tree-left");
    ASSERT_TRUE(tree && mirror);
    EXPECT_EQ(mirror->imageOf, "tree");
    EXPECT_EQ(tree->imageOf, "");
    EXPECT_EQ(mirror->frameWidth, 16.0f);
    EXPECT_EQ(mirror->imageHeight, 8.0f);
    EXPECT_TRUE(renderer.textureResidency().failed("ghost-left"));

    ASSERT_TRUE(world.loadLevel("pause.lvl")); // a new stack: what is wanted is worked out afresh
    showFrame({"mirror.lvl", "pause.lvl"});
    EXPECT_EQ(resident(), (Names{"hero", "pause-bg", "sky", "tree", "tree-left"}));
    world.unloadLevel("mirror.lvl");
    world.unloadLevel("pause.lvl");
    showFrame({});
    EXPECT_EQ(resident(), (Names{"hero"}));
}

// What a component says its sprite may switch to is loaded with the level, before the switch; a name
// nobody listed (a message's picture, an edit) is loaded on the frame that first shows it.
TEST_F(TextureResidencyTest, SwitchedToTexturesAreThereAtTheSwitch) {
    ASSERT_TRUE(world.loadLevel("switch.lvl"));
    showFrame({"switch.lvl"});
    EXPECT_EQ(resident(), (Names{"hero", "sky", "tree"}));
    auto sprite = world.findEntity("switch.lvl:sky")->getComponent<SpriteC>(ComponentTypes::sprite);
    sprite->setTexture("tree");
    showFrame({"switch.lvl"});
    EXPECT_EQ(drawnTextures(), (Names{"tree"}));
    sprite->setTexture("pause-bg");
    showFrame({"switch.lvl"});
    EXPECT_EQ(drawnTextures(), (Names{"pause-bg"}));
}

// A large image offered by a component is uploaded a strip at a time over the frames that follow, and
// entered when whole; a sprite switching to it meanwhile has it finished at once; a level that goes while
// its image is on the way takes the upload with it, and the image comes again with the level.
TEST_F(TextureResidencyTest, ALargeImageArrivesOverSeveralFramesOrAtOnceWhenShown) {
    writeImage("tree", 1536, 1536); // 9 MB decoded: read in strips
    ASSERT_TRUE(world.loadLevel("switch.lvl"));
    const auto framesUntilTree = [&] {
        int frames = 0;
        for (; frames < 1000 && renderer.findTexture("tree") == nullptr; ++frames) {
            showFrame({"switch.lvl"}, false);
            renderer.uploadReady(1e-9); // a strip a frame
        }
        return frames;
    };
    EXPECT_GT(framesUntilTree(), 3);
    const Texture* tree = renderer.findTexture("tree");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->frameWidth, 1536.0f);

    world.unloadLevel("switch.lvl");
    showFrame({});
    ASSERT_EQ(renderer.findTexture("tree"), nullptr);
    ASSERT_TRUE(world.loadLevel("switch.lvl"));
    showFrame({"switch.lvl"}, false);
    renderer.uploadReady(1e-9);
    ASSERT_EQ(renderer.findTexture("tree"), nullptr) << "on its way";
    auto sprite = world.findEntity("switch.lvl:sky")->getComponent<SpriteC>(ComponentTypes::sprite);
    sprite->setTexture("tree");
    showFrame({"switch.lvl"}, false);
    EXPECT_EQ(drawnTextures(), (Names{"tree"})) << "finished for the frame that shows it";
    sprite->setTexture("sky");
    sprite.reset(); // the sprite goes with its level

    world.unloadLevel("switch.lvl");
    showFrame({});
    ASSERT_TRUE(world.loadLevel("switch.lvl"));
    showFrame({"switch.lvl"}, false);
    renderer.uploadReady(1e-9);
    ASSERT_EQ(renderer.findTexture("tree"), nullptr) << "on its way";
    world.unloadLevel("switch.lvl");
    showFrame({"menu.lvl"}); // the upload goes with the level
    renderer.uploadReady(0);
    EXPECT_EQ(renderer.findTexture("tree"), nullptr);
    EXPECT_FALSE(renderer.textureResidency().failed("tree"));
    ASSERT_TRUE(world.loadLevel("switch.lvl"));
    EXPECT_GT(framesUntilTree(), 3) << "read again from its start";
}

// A component's list is read again every few frames: what it newly offers is read in the background
// without any sprite showing it.
TEST_F(TextureResidencyTest, WhatAComponentNewlyOffersIsLoadedWithinAFewFrames) {
    TreeSwitcherC::offering = false;
    world.spawnEntity("switcherE", "loose", "scene")
        ->getComponent<SpriteC>(ComponentTypes::sprite)
        ->setTexture("sky");
    showFrame({});
    EXPECT_EQ(resident(), (Names{"hero", "sky"}));
    TreeSwitcherC::offering = true;
    for (int frameNumber = 0; frameNumber < 60 && renderer.findTexture("tree") == nullptr; ++frameNumber)
        showFrame({});
    EXPECT_EQ(resident(), (Names{"hero", "sky", "tree"}));
    EXPECT_EQ(drawnTextures(), (Names{"sky"}));
}

TEST_F(TextureResidencyTest, TexturesEnteredByHandAreNeverReleased) {
    addTexture("solid");
    ASSERT_TRUE(world.loadLevel("intro.lvl"));
    showFrame({"intro.lvl"});
    world.unloadLevel("intro.lvl");
    showFrame({});
    EXPECT_NE(renderer.findTexture("solid"), nullptr);
    EXPECT_EQ(resident(), (Names{"hero"}));
}

// The worker reads in the background; a take waits for a read in progress or does a queued one itself.
TEST_F(TextureResidencyTest, TheDecoderReadsInTheBackgroundAndHandsEachReadOnce) {
    const auto entries = AssetList::read();
    const auto named = [&](const std::string& name) {
        return *std::find_if(entries.begin(), entries.end(),
                             [&](const AssetEntry& e) { return e.name == name; });
    };
    TextureDecoder decoder;
    decoder.startWorker();
    decoder.request({named("sky"), named("tree"), named("broken"), named("menu-bg")});
    auto tree = decoder.take(named("tree"));
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->width, 16);
    std::map<std::string, bool> usable;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (usable.size() < 3 && std::chrono::steady_clock::now() < deadline) {
        if (auto decoded = decoder.takeReady()) {
            EXPECT_EQ(usable.count(decoded->entry.name), 0u) << decoded->entry.name << " handed twice";
            usable[decoded->entry.name] = decoded->source.has_value();
        } else {
            std::this_thread::yield();
        }
    }
    EXPECT_EQ(usable, (std::map<std::string, bool>{{"broken", false}, {"menu-bg", true}, {"sky", true}}));
    EXPECT_FALSE(decoder.busy());
}

} // namespace
