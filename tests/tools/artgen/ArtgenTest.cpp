// Runs artgen into a fresh folder and checks its output the way the game reads it: the asset list,
// every picture and frame-sheet description, and the properties gameplay and level files depend on
// (blank textures, distinct splash cards, hover faces, the telescope's aim arc, steady feet).

#include <cairo.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Pixel {
    int r, g, b, a;
    double luminance() const { return 0.2126 * r + 0.7152 * g + 0.0722 * b; }
};

class Picture {
public:
    explicit Picture(const fs::path& path)
        : surface(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy) {}

    bool loaded() const { return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS; }
    cairo_format_t format() const { return cairo_image_surface_get_format(surface.get()); }
    int width() const { return cairo_image_surface_get_width(surface.get()); }
    int height() const { return cairo_image_surface_get_height(surface.get()); }

    std::uint32_t raw(int x, int y) const {
        const unsigned char* row = cairo_image_surface_get_data(surface.get()) +
                                   static_cast<size_t>(y) * cairo_image_surface_get_stride(surface.get());
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }

    // Straight (not premultiplied) colour.
    Pixel at(int x, int y) const {
        std::uint32_t p = raw(x, y);
        int a = static_cast<int>(p >> 24);
        auto channel = [a](std::uint32_t c) { return a == 0 ? 0 : static_cast<int>((c * 255 + a / 2) / a); };
        return {channel((p >> 16) & 0xff), channel((p >> 8) & 0xff), channel(p & 0xff), a};
    }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
};

struct Description {
    bool valid = false;
    int rows = 0, columns = 0, loops = 0, frameCount = 0;
    std::vector<double> durations;
    double scale = 1.0;   // "scale S" after the durations, for art stored smaller than it is drawn
    std::string mirrorOf; // "mirror NAME" after them, for an image that is another one's mirror
    std::string reverseOf; // "reverse NAME", for one whose frames are another one's, last to first
};

Description readDescription(const fs::path& path) {
    Description d;
    std::ifstream in(path);
    if (!(in >> d.rows >> d.columns >> d.loops >> d.frameCount)) return d;
    double seconds;
    while (in >> seconds)
        d.durations.push_back(seconds);
    if (!in.eof()) {
        in.clear();
        std::string word;
        while (in >> word) {
            if (word == "scale" && in >> d.scale) continue;
            if (word == "mirror" && in >> d.mirrorOf) continue;
            if (word == "reverse" && in >> d.reverseOf) continue;
            return d; // nothing else may follow
        }
    }
    d.valid = in.eof();
    return d;
}

struct Cell {
    int x0, y0, w, h;
};

Cell cellOf(const Picture& p, const Description& d, int frame) {
    int w = p.width() / d.columns, h = p.height() / d.rows;
    return {(frame % d.columns) * w, (frame / d.columns) * h, w, h};
}

fs::path freshFolder(const char* tag) {
    std::string pattern = (fs::temp_directory_path() / (std::string("artgen-") + tag + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

struct RunResult {
    int exitCode = -1;
    std::string errors;
};

RunResult runArtgen(const std::string& arguments, const fs::path& scratch) {
    const fs::path errors = scratch / "stderr.txt";
    std::string command = std::string("'") + ARTGEN_PATH + "' " + arguments + " 2>'" + errors.string() + "'";
    int status = std::system(command.c_str());
    RunResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    result.errors = text.str();
    return result;
}

std::string quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

const char* const playerSheets[] = {"player-idle", "player-walk", "player-telescope", "player-aim",
                                    "player-put-away"};

// The player's cell and the point the game aims the telescope from (half a world unit above the
// cell centre at size 1), in cell pixels with y down.
// The options buttons, which also have "-on" faces.
const char* const settingButtons[] = {"button-size-1280", "button-size-1024", "button-full-screen",
                                      "button-mute"};

// The sheets are stored at three quarters of the figure's 256 x 448 drawing cell.
constexpr double playerSheetScale = 0.75;
constexpr int figureCellWidth = 256;
constexpr int figureCellHeight = 448;
constexpr int playerCellWidth = 192;
constexpr int playerCellHeight = 336;

// Large level art (a megabyte or more decoded at the size it is drawn at) is stored at three quarters
// of that size, and a blank at the smallest scale a description may give. The places, regions and pixel
// counts the tests below name are at the drawn size; Stored maps them onto the stored pixels.
constexpr double largeArtScale = 0.75;
constexpr double blankScale = 1.0 / 16;
constexpr double aimPivotX = 128 * playerSheetScale;
constexpr double aimPivotY = 96 * playerSheetScale;

// The game picks aim frame f = trunc(theta * 75 / 133) for an aim theta degrees below the upper limit.
constexpr double aimBinDegrees = 133.0 / 75.0;

// Door pictures (drawn size): the leaf fills columns 128 to 384 (the hinge is its left edge) down to the
// bottom edge, which stands on the floor; the passage of "door-frame" has the leaf's outline.
constexpr int doorSide = 512;
constexpr int leafLeft = 128;
constexpr int leafRight = 384;
// Well inside the doorway, below the round top: wood when shut, darkness when open.
constexpr int middleX0 = 200, middleX1 = 312, middleY0 = 250, middleY1 = 450;

// Prompts: the key cap's top face on the left, the word on the right.
constexpr int promptWidth = 256;
constexpr int promptHeight = 128;
constexpr int capX0 = 25, capX1 = 91, capY0 = 27, capY1 = 93;
constexpr int wordX0 = 110, wordX1 = 246, wordY0 = 30, wordY1 = 100;

// The clock's hands, each drawn pointing straight up from the picture's centre, about which the game
// turns it: how far up it reaches and how wide it is a little above the hub (pixels).
struct HandLook {
    const char* name;
    double reach, widthNearBase;
};
const HandLook clockHands[] = {{"second-hand", 100, 3.5}, {"minute-hand", 88, 9}, {"hour-hand", 58, 14.5}};
constexpr int clockSide = 256;
constexpr double clockRim = 122; // radius of the clock's outline

// Hint plaques: the plaque leaves a clear band round the picture; the letters stay inside the border.
constexpr int hintWidth = 512;
constexpr int hintHeight = 192;
constexpr int plaqueInset = 6;
constexpr int letterX0 = 24, letterX1 = 488, letterY0 = 24, letterY1 = 168;
const char* const hintNames[] = {"hint-lanterns", "hint-lanes",  "hint-keys", "hint-faint-door",
                                 "hint-shy-key",  "hint-clocks", "hint-lift", "hint-panel",
                                 "hint-belts",    "hint-attic"};

// The lift car's pictures, which the car switches between in place.
constexpr int carSide = 512;
constexpr int liftFrames = 8;

// The conveyer belt (drawn size): its top run, where the cleats travel, away from the drums at the ends.
constexpr int beltWidth = 1024;
constexpr int beltHeight = 128;
constexpr int beltFrames = 8;
constexpr int beltRunX0 = 80, beltRunX1 = 944, beltRunY0 = 30, beltRunY1 = 58;

// Sorting signs: inside their white border.
constexpr int signSide = 256;
constexpr int signFieldX0 = 28, signFieldX1 = 228;

bool isBrass(const Pixel& p) {
    return p.a >= 200 && p.r >= 130 && p.r - p.b >= 95 && p.g >= 0.5 * p.r && p.g <= 0.9 * p.r;
}

} // namespace

class ArtgenOutput : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dataDir = new fs::path(freshFolder("out"));
        run = new RunResult(runArtgen(quoted(*dataDir), *dataDir));
        tokens = new std::vector<std::string>;
        std::ifstream list(*dataDir / "Assets" / "Assets.txt");
        std::string token;
        while (list >> token)
            tokens->push_back(token);
    }

    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(*dataDir, ignored);
        delete dataDir;
        delete run;
        delete tokens;
    }

    void SetUp() override {
        ASSERT_EQ(run->exitCode, 0) << run->errors;
        ASSERT_FALSE(tokens->empty());
    }

    static std::string nameOf(const std::string& token) { return token.substr(token.rfind('\\') + 1); }
    static fs::path fileOf(const std::string& name, const char* extension) {
        return *dataDir / "Assets" / (name + extension);
    }
    static Picture picture(const std::string& name) { return Picture(fileOf(name, ".png")); }
    static Description description(const std::string& name) { return readDescription(fileOf(name, ".txt")); }
    static std::set<std::string> names() {
        std::set<std::string> all;
        for (const std::string& t : *tokens)
            all.insert(nameOf(t));
        return all;
    }
    static bool isBlank(const std::string& name) { return name.ends_with("-alpha"); }
    static bool isFontAtlas(const std::string& name) { return fs::exists(fileOf(name, ".glyphs")); }

    static fs::path* dataDir;
    static RunResult* run;
    static std::vector<std::string>* tokens;
};

fs::path* ArtgenOutput::dataDir = nullptr;
RunResult* ArtgenOutput::run = nullptr;
std::vector<std::string>* ArtgenOutput::tokens = nullptr;

TEST_F(ArtgenOutput, ListsEachImageOnceAsABackslashPathWithoutExtension) {
    std::set<std::string> seen;
    for (const std::string& token : *tokens) {
        SCOPED_TRACE(token);
        EXPECT_TRUE(token.starts_with("Assets\\"));
        EXPECT_EQ(token.find('/'), std::string::npos);
        EXPECT_EQ(nameOf(token).find('.'), std::string::npos);
        EXPECT_TRUE(seen.insert(nameOf(token)).second) << "listed twice";
    }
}

TEST_F(ArtgenOutput, EveryListedImageLoadsAsRgbaAndMatchesItsDescription) {
    for (const std::string& token : *tokens) {
        const std::string name = nameOf(token);
        SCOPED_TRACE(name);
        // The loader opens the token with backslashes turned into slashes, plus the extension.
        std::string path = token;
        std::replace(path.begin(), path.end(), '\\', '/');
        ASSERT_TRUE(fs::is_regular_file(*dataDir / (path + ".png")));
        ASSERT_TRUE(fs::is_regular_file(*dataDir / (path + ".txt")));
        Picture p = picture(name);
        ASSERT_TRUE(p.loaded());
        EXPECT_EQ(p.format(), CAIRO_FORMAT_ARGB32);
        EXPECT_LE(p.width(), 4096);
        EXPECT_LE(p.height(), 4096);
        Description d = description(name);
        ASSERT_TRUE(d.valid);
        ASSERT_GE(d.rows, 1);
        ASSERT_GE(d.columns, 1);
        EXPECT_GE(d.frameCount, 1);
        EXPECT_LE(d.frameCount, d.rows * d.columns);
        EXPECT_EQ(static_cast<int>(d.durations.size()), d.frameCount);
        for (double seconds : d.durations)
            EXPECT_GT(seconds, 0);
        EXPECT_EQ(p.width() % d.columns, 0);
        EXPECT_EQ(p.height() % d.rows, 0);
    }
}

struct Expected {
    std::string name;
    int frameWidth, frameHeight; // the size a cell is drawn at; 0: any
    int frames;                  // 0: any
    int loops;                   // -1: either
    double scale = 1.0;          // stored pixels per drawn pixel
};

// The places of the story after the intro, each with its own back wall, floor and side wall.
const std::vector<std::string> roomPlaces = {"hall",  "house",   "garden", "pit",   "sorting",
                                             "clock", "credits", "attic",  "office"};

TEST_F(ArtgenOutput, ImagesTheGameNamesHaveTheirSizesAndLayouts) {
    std::vector<Expected> table = {
        {"128x128-alpha", 128, 128, 1, -1, blankScale},
        {"128x256-alpha", 128, 256, 1, -1, blankScale},
        {"512x512-alpha", 512, 512, 1, -1, blankScale},
        {"2048x512-alpha", 2048, 512, 1, -1, blankScale},
        {"1280x1280-alpha", 1280, 1280, 1, -1, blankScale},
        {"default", 0, 0, 1, -1},
        {"box_interior", 0, 0, 1, -1},
        {"zk-splash", 1280, 800, 1, -1},
        {"Q9-splash", 1280, 800, 1, -1},
        {"main-menu-bg", 1280, 800, 1, -1},
        {"options-menu-bg", 1280, 800, 1, -1},
        {"pause-menu-bg", 1280, 800, 1, -1},
        {"intro-sky", 0, 0, 0, -1, largeArtScale},
        {"intro-ground", 0, 0, 0, -1, largeArtScale},
        {"intro-wall", 0, 0, 0, -1},
        {"intro-wall-alt", 0, 0, 0, -1},
        {"intro-tree", 0, 0, 0, -1, largeArtScale},
        {"intro-tree-alt", 0, 0, 0, -1, largeArtScale},
        {"intro-rock", 0, 0, 0, -1},
        {"intro-rock-alt", 0, 0, 0, -1},
        {"intro-lamp", 0, 0, 0, -1},
        {"telescope", 0, 0, 1, -1},
        {"telescope-view", 0, 0, 0, -1, largeArtScale},
        // Every door picture has the size of the blank that hides a door, so a door switches between
        // them, and shows through the telescope while hidden, without its quad changing size; all are
        // stored at one scale, so the switch shows no jump either.
        {"door", doorSide, doorSide, 1, -1, largeArtScale},
        {"locked-door", doorSide, doorSide, 1, -1, largeArtScale},
        {"opening-door", doorSide, doorSide, 0, 0, largeArtScale},
        {"closing-door", doorSide, doorSide, 0, 0, largeArtScale},
        {"door-frame", doorSide, doorSide, 1, -1, largeArtScale},
        {"key", 0, 0, 1, -1},
        {"telescope-ground", 0, 0, 1, -1},
        {"open", promptWidth, promptHeight, 1, -1},
        {"pick-up", promptWidth, promptHeight, 1, -1},
        {"clock-face", clockSide, clockSide, 1, -1},
        {"broken-clock", clockSide, clockSide, 1, -1},
        {"radio", 256, 256, 1, -1},
        {"lantern", 128, 256, 1, -1},
        {"lantern-glow", 256, 256, 1, -1},
        {"ghost-wall", 256, 512, 1, -1},
        {"ward-gate", 256, 512, 1, -1},
        {"juniper", 256, 384, 1, -1},
        {"night-sky", 1024, 256, 1, -1, largeArtScale},
        {"house-window", 256, 256, 1, -1},
        {"closed-elevator", carSide, carSide, 1, -1, largeArtScale},
        {"elevator-opening", carSide, carSide, liftFrames, 0, largeArtScale},
        {"open-elevator", carSide, carSide, 1, -1, largeArtScale},
        {"elevator-closing", carSide, carSide, liftFrames, 0, largeArtScale},
        {"lift-shaft", 512, 1024, 1, -1, largeArtScale},
        {"conveyer-belt", beltWidth, beltHeight, beltFrames, 1, largeArtScale},
        {"blue-panel-a", signSide, signSide, 1, -1},
        {"blue-panel-b", signSide, signSide, 1, -1},
        {"blue-panel-c", signSide, signSide, 1, -1},
        {"red-panel", signSide, signSide, 1, -1},
        {"sorting-chart", 512, 256, 1, -1},
        {"crate", 256, 256, 1, -1},
        // The office: the furniture and its boss's twins, the machines, the boss and his signs.
        {"desk", 1280, 1280, 1, -1, largeArtScale},
        {"boss-desk", 1280, 1280, 1, -1, largeArtScale},
        {"lamp", 128, 256, 1, -1},
        {"boss-lamp", 128, 256, 1, -1},
        {"picture", 128, 128, 1, -1},
        {"boss-picture", 128, 128, 1, -1},
        {"office-clock", 256, 256, 1, -1},
        {"office-clock-at-five", 256, 256, 1, -1},
        {"game-screen", 256, 256, 1, -1},
        {"work-screen", 256, 256, 1, -1},
        {"printer", 512, 256, 1, -1},
        {"cyan", 64, 128, 1, -1},
        {"magenta", 64, 128, 1, -1},
        {"yellow", 64, 128, 1, -1},
        {"unplugged", 256, 128, 1, -1},
        {"plugged", 256, 128, 1, -1},
        {"coffee-machine", 256, 256, 1, -1},
        {"coffee-word-off", 256, 64, 1, -1},
        {"coffee-word-on", 256, 64, 1, -1},
        {"speech-bubble", 768, 192, 1, -1},
        {"note-board", 512, 256, 1, -1},
        {"boss", 256, 512, 1, -1},
        {"anger-cloud", 256, 128, 1, -1},
        {"closed-sign", 256, 512, 1, -1},
        {"attic-trunk", 512, 256, 1, -1},
        {"attic-boxes", 256, 256, 1, -1},
        {"attic-cobweb", 256, 256, 1, -1},
        {"ending-card", 1280, 800, 1, -1},
    };
    for (const char* floor : {"1", "2", "3"}) {
        table.push_back({std::string("panel-floor-") + floor, 256, 256, 1, -1});
        table.push_back({std::string("floor-sign-") + floor, 256, 128, 1, -1});
    }
    for (const HandLook& hand : clockHands)
        table.push_back({hand.name, clockSide, clockSide, 1, -1});
    for (const char* hint : hintNames)
        table.push_back({hint, hintWidth, hintHeight, 1, -1});
    for (const char* button : {"button-new-game", "button-options", "button-quit", "button-size-1280",
                               "button-size-1024", "button-full-screen", "button-mute", "button-back",
                               "button-resume", "button-main-menu", "button-attic"}) {
        table.push_back({button, 512, 128, 1, -1});
        table.push_back({std::string(button) + "-hover", 512, 128, 1, -1});
    }
    for (const std::string& place : roomPlaces) {
        table.push_back({"room-" + place + "-back", 1024, 256, 1, -1, largeArtScale});
        table.push_back({"room-" + place + "-floor", 1024, 128, 1, -1});
        table.push_back({"room-" + place + "-side", 256, 512, 1, -1});
    }
    table.push_back({"credits-card", 1280, 800, 1, -1});
    for (const char* button : settingButtons) {
        table.push_back({std::string(button) + "-on", 512, 128, 1, -1});
        table.push_back({std::string(button) + "-on-hover", 512, 128, 1, -1});
    }
    for (const char* side : {"right2", "left2"}) {
        auto named = [side](const char* sheet) { return std::string(sheet) + "-" + side; };
        // The player's sheets are drawn at the full cell's size though stored at three quarters of it.
        for (const auto& [sheet, frames, loops] :
             {std::tuple{"player-idle", 0, 1}, std::tuple{"player-walk", 0, 1},
              std::tuple{"player-telescope", 0, 0}, std::tuple{"player-aim", 75, -1},
              std::tuple{"player-put-away", 0, 0}})
            table.push_back(
                {named(sheet), figureCellWidth, figureCellHeight, frames, loops, playerSheetScale});
    }
    const std::set<std::string> listed = names();
    for (const Expected& e : table) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(listed.count(e.name));
        Picture p = picture(e.name);
        Description d = description(e.name);
        ASSERT_TRUE(p.loaded() && d.valid);
        EXPECT_EQ(d.scale, e.scale);
        // A cell holds the drawn size times the scale, in whole pixels.
        if (e.frameWidth) {
            EXPECT_EQ(p.width() / d.columns, e.frameWidth * e.scale);
        }
        if (e.frameHeight) {
            EXPECT_EQ(p.height() / d.rows, e.frameHeight * e.scale);
        }
        if (e.frames) {
            EXPECT_EQ(d.frameCount, e.frames);
        }
        if (e.loops >= 0) {
            EXPECT_EQ(d.loops != 0, e.loops != 0);
        }
    }
}

// Memory: no picture keeps a megabyte or more of pixels (4 bytes each, decoded) at its full drawn size
// but those shown 1:1 on a full screen and the font atlas; every other scaled picture is a blank or at
// three quarters, and every scale gives a whole drawn size.
TEST_F(ArtgenOutput, OnlyFullScreenPicturesKeepAMegabyteAtTheirDrawnSize) {
    const std::set<std::string> fullScreen = {"zk-splash",       "Q9-splash",     "main-menu-bg",
                                              "options-menu-bg", "pause-menu-bg", "credits-card",
                                              "ending-card"};
    for (const std::string& name : names()) {
        SCOPED_TRACE(name);
        Picture p = picture(name);
        Description d = description(name);
        ASSERT_TRUE(p.loaded() && d.valid);
        const long bytes = 4L * p.width() * p.height();
        if (d.scale == 1.0) {
            if (bytes >= 1L << 20) {
                EXPECT_TRUE(fullScreen.count(name) || isFontAtlas(name)) << bytes << " bytes";
            }
            continue;
        }
        EXPECT_FALSE(fullScreen.count(name) || isFontAtlas(name)) << "shown 1:1, yet scaled";
        if (isBlank(name)) {
            EXPECT_EQ(d.scale, blankScale);
        } else {
            EXPECT_TRUE(d.scale == largeArtScale || d.scale == playerSheetScale) << d.scale;
        }
        for (double drawn : {p.width() / d.columns / d.scale, p.height() / d.rows / d.scale})
            EXPECT_EQ(drawn, std::round(drawn));
    }
}

TEST_F(ArtgenOutput, BlankTexturesAreFullyTransparentAndSizedByTheirNames) {
    int blanks = 0;
    for (const std::string& name : names()) {
        if (!isBlank(name)) continue;
        SCOPED_TRACE(name);
        ++blanks;
        Picture p = picture(name);
        ASSERT_TRUE(p.loaded());
        int w = 0, h = 0;
        ASSERT_EQ(std::sscanf(name.c_str(), "%dx%d-alpha", &w, &h), 2);
        // Drawn at the size the name gives, from the fewest pixels a description allows.
        const Description d = description(name);
        ASSERT_TRUE(d.valid);
        EXPECT_EQ(d.scale, blankScale);
        EXPECT_EQ(p.width(), w * blankScale);
        EXPECT_EQ(p.height(), h * blankScale);
        int visible = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                visible += p.at(x, y).a != 0;
        EXPECT_EQ(visible, 0);
    }
    EXPECT_EQ(blanks, 5);
}

TEST_F(ArtgenOutput, EveryFrameOfEveryOtherImageShowsSomething) {
    for (const std::string& name : names()) {
        // A hand is a thin line over a big square, and a font atlas has cells as small as a full stop
        // or as empty as a space; each is checked by its own test below.
        if (isBlank(name) || name.ends_with("-hand") || isFontAtlas(name)) continue;
        SCOPED_TRACE(name);
        Picture p = picture(name);
        Description d = description(name);
        ASSERT_TRUE(p.loaded() && d.valid);
        for (int frame = 0; frame < d.frameCount; ++frame) {
            Cell c = cellOf(p, d, frame);
            long opaque = 0;
            for (int y = c.y0; y < c.y0 + c.h; ++y)
                for (int x = c.x0; x < c.x0 + c.w; ++x)
                    opaque += p.at(x, y).a >= 200;
            EXPECT_GE(opaque, static_cast<long>(c.w) * c.h / 50) << "frame " << frame;
        }
    }
}

// A room's back wall and floor, and the garden's sky, are what the player sees behind the walk: no hole
// may show the clear colour.
TEST_F(ArtgenOutput, RoomBackWallsFloorsAndTheNightSkyCoverEveryPixel) {
    std::vector<std::string> backgrounds = {"night-sky"};
    for (const std::string& place : roomPlaces)
        for (const char* part : {"-back", "-floor"})
            backgrounds.push_back("room-" + place + part);
    for (const std::string& name : backgrounds) {
        SCOPED_TRACE(name);
        Picture p = picture(name);
        ASSERT_TRUE(p.loaded());
        long holes = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                holes += p.at(x, y).a < 250;
        EXPECT_EQ(holes, 0);
    }
}

TEST_F(ArtgenOutput, SplashCardsDifferInColourAndLayout) {
    Picture studio = picture("zk-splash");
    Picture title = picture("Q9-splash");
    ASSERT_TRUE(studio.loaded() && title.loaded());
    int samples = 0, different = 0;
    double lumaGap = 0;
    for (int gy = 0; gy < 10; ++gy)
        for (int gx = 0; gx < 16; ++gx) {
            int x = 40 + gx * 80, y = 40 + gy * 80;
            Pixel a = studio.at(x, y), b = title.at(x, y);
            ++samples;
            different += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 120;
            lumaGap += std::abs(a.luminance() - b.luminance());
        }
    EXPECT_GE(different, samples * 6 / 10);
    EXPECT_GE(lumaGap / samples, 60);
}

TEST_F(ArtgenOutput, HoverButtonFacesAreBrighterWithABrightLegibleLabel) {
    std::vector<std::string> faces = {
        "button-new-game",    "button-options", "button-quit", "button-size-1280", "button-size-1024",
        "button-full-screen", "button-mute",    "button-back", "button-resume",    "button-main-menu"};
    for (const char* button : settingButtons)
        faces.push_back(std::string(button) + "-on");
    for (const std::string& button : faces) {
        SCOPED_TRACE(button);
        Picture normal = picture(button);
        Picture hover = picture(button + "-hover");
        ASSERT_TRUE(normal.loaded() && hover.loaded());
        auto faceLuma = [](const Picture& p) {
            double sum = 0;
            int n = 0;
            for (int y = 30; y < 98; ++y)
                for (int x = 30; x < 482; ++x)
                    if (p.at(x, y).a >= 200) sum += p.at(x, y).luminance(), ++n;
            return n ? sum / n : 0.0;
        };
        EXPECT_GT(faceLuma(hover), faceLuma(normal) + 20);
        for (const Picture* p : {&normal, &hover}) {
            // Label: many near-white pixels in the middle band, on a face much darker than the label.
            int bright = 0;
            for (int y = 40; y < 90; ++y)
                for (int x = 100; x < 412; ++x)
                    bright += p->at(x, y).luminance() > 215;
            EXPECT_GE(bright, 400);
            EXPECT_LT(p->at(40, 64).luminance(), 140);
        }
    }
}

// A settings button shows its state in a mark left of the label: empty while off, filled with lit
// brass while on, on the normal and on the hover face alike; the label is the same on both.
TEST_F(ArtgenOutput, SettingButtonsLightTheirMarkWhileOn) {
    auto litInMark = [](const Picture& p) {
        int lit = 0;
        for (int y = 44; y < 84; ++y)
            for (int x = 54; x < 94; ++x)
                lit += p.at(x, y).luminance() > 170;
        return lit;
    };
    auto label = [](const Picture& p) {
        int bright = 0;
        for (int y = 40; y < 90; ++y)
            for (int x = 150; x < 480; ++x)
                bright += p.at(x, y).luminance() > 215;
        return bright;
    };
    for (const char* button : settingButtons) {
        for (const char* hover : {"", "-hover"}) {
            SCOPED_TRACE(std::string(button) + hover);
            Picture off = picture(std::string(button) + hover);
            Picture on = picture(std::string(button) + "-on" + hover);
            ASSERT_TRUE(off.loaded() && on.loaded());
            // The filled mark is about twice the lit area of its outline, hover glow or not.
            EXPECT_GT(litInMark(on), 2 * litInMark(off));
            EXPECT_GT(litInMark(on), litInMark(off) + 250);
            EXPECT_NEAR(label(on), label(off), label(off) / 20 + 1);
        }
    }
}

// Direction, in degrees counter-clockwise from +x with y up, from the aim pivot to the middle of the
// telescope's brass in one frame; false when the frame shows too little brass to tell.
bool telescopeDirection(const Picture& p, const Cell& c, double* degrees, double* centroidY) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = c.y0; y < c.y0 + c.h; ++y)
        for (int x = c.x0; x < c.x0 + c.w; ++x)
            if (isBrass(p.at(x, y))) sx += x - c.x0 + 0.5, sy += y - c.y0 + 0.5, ++n;
    if (n < 150) return false;
    *centroidY = sy / n;
    *degrees = std::atan2(-(sy / n - aimPivotY), sx / n - aimPivotX) * 180 / M_PI;
    return true;
}

TEST_F(ArtgenOutput, AimFramesPointTheTelescopeAlongTheArcFromTopToBottom) {
    const double tolerance = 2.5; // degrees: the brass centroid sits slightly off the tube's axis
    for (bool right : {true, false}) {
        const std::string name = right ? "player-aim-right2" : "player-aim-left2";
        SCOPED_TRACE(name);
        Picture p = picture(name);
        Description d = description(name);
        ASSERT_TRUE(p.loaded() && d.valid);
        ASSERT_EQ(d.frameCount, 75);
        double firstY = 0, lastY = 0;
        for (int f = 0; f < 75; ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            double angle = 0, cy = 0;
            ASSERT_TRUE(telescopeDirection(p, cellOf(p, d, f), &angle, &cy));
            if (f == 0) firstY = cy;
            if (f == 74) lastY = cy;
            if (right) {
                // Right arc: 44 degrees down to -89; frame f covers [44 - (f+1) bin, 44 - f bin].
                EXPECT_GE(angle, 44 - (f + 1) * aimBinDegrees - tolerance);
                EXPECT_LE(angle, 44 - f * aimBinDegrees + tolerance);
            } else {
                // Left arc: 136 degrees round through 180 to 269; frame f covers [136 + f bin, 136 + (f+1)
                // bin].
                if (angle < 0) angle += 360;
                EXPECT_GE(angle, 136 + f * aimBinDegrees - tolerance);
                EXPECT_LE(angle, 136 + (f + 1) * aimBinDegrees + tolerance);
            }
        }
        EXPECT_LT(firstY, lastY - 50) << "frame 0 must aim high and frame 74 low";
    }
}

TEST_F(ArtgenOutput, TheLiftClosingIsTheOpeningPlayedBackwards) {
    Picture opening = picture("elevator-opening"), closing = picture("elevator-closing");
    Description dOpen = description("elevator-opening"), dClose = description("elevator-closing");
    ASSERT_TRUE(opening.loaded() && closing.loaded() && dOpen.valid && dClose.valid);
    EXPECT_EQ(dClose.reverseOf, "elevator-opening") << "the game shares the opening sheet's image";
    EXPECT_EQ(dOpen.reverseOf, "");
    ASSERT_EQ(dOpen.frameCount, dClose.frameCount);
    ASSERT_EQ(opening.width(), closing.width());
    ASSERT_EQ(opening.height(), closing.height());
    long mismatches = 0;
    for (int f = 0; f < dClose.frameCount; ++f) {
        const Cell c = cellOf(closing, dClose, f), o = cellOf(opening, dOpen, dOpen.frameCount - 1 - f);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                mismatches += closing.raw(c.x0 + x, c.y0 + y) != opening.raw(o.x0 + x, o.y0 + y);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(ArtgenOutput, LeftAnimationsArePixelMirrorsOfRightOnes) {
    for (const char* sheet : playerSheets) {
        const std::string right = std::string(sheet) + "-right2", left = std::string(sheet) + "-left2";
        SCOPED_TRACE(left);
        Picture r = picture(right), l = picture(left);
        Description dr = description(right), dl = description(left);
        ASSERT_TRUE(r.loaded() && l.loaded() && dr.valid && dl.valid);
        ASSERT_EQ(r.width(), l.width());
        ASSERT_EQ(r.height(), l.height());
        EXPECT_EQ(dr.rows, dl.rows);
        EXPECT_EQ(dr.columns, dl.columns);
        EXPECT_EQ(dr.loops, dl.loops);
        EXPECT_EQ(dr.durations, dl.durations);
        EXPECT_EQ(dl.mirrorOf, right) << "the game shares the right sheet's image";
        EXPECT_EQ(dr.mirrorOf, "");
        long mismatches = 0;
        for (int f = 0; f < dr.frameCount; ++f) {
            Cell c = cellOf(r, dr, f);
            for (int y = c.y0; y < c.y0 + c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    mismatches += r.raw(c.x0 + x, y) != l.raw(c.x0 + c.w - 1 - x, y);
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST_F(ArtgenOutput, PlayerFeetRestOnOneGroundLineInEveryFrame) {
    std::map<int, std::string> lowestRows; // lowest visible row -> one frame that has it
    for (const char* sheet : playerSheets)
        for (const char* side : {"-right2", "-left2"}) {
            const std::string name = std::string(sheet) + side;
            Picture p = picture(name);
            Description d = description(name);
            ASSERT_TRUE(p.loaded() && d.valid) << name;
            for (int f = 0; f < d.frameCount; ++f) {
                Cell c = cellOf(p, d, f);
                int lowest = -1;
                for (int y = c.y0 + c.h - 1; y >= c.y0 && lowest < 0; --y)
                    for (int x = c.x0; x < c.x0 + c.w; ++x)
                        if (p.at(x, y).a >= 128) {
                            lowest = y - c.y0;
                            break;
                        }
                lowestRows[lowest] = name + " frame " + std::to_string(f);
            }
        }
    ASSERT_FALSE(lowestRows.empty());
    EXPECT_LE(lowestRows.rbegin()->first - lowestRows.begin()->first, 1)
        << "highest " << lowestRows.begin()->second << ", lowest " << lowestRows.rbegin()->second;
    // The soles stand 150 drawing pixels below the cell centre (0.59 units at size 1), where the camera
    // of a level still shows them.
    EXPECT_NEAR(lowestRows.begin()->first, playerCellHeight / 2 + 150 * playerSheetScale, 3)
        << "the soles' row";
}

struct Region {
    int x0, y0, x1, y1; // cell pixels, end exclusive
};

// A picture's drawn-size places, regions and pixel counts in its stored pixels, by its description's
// scale.
struct Stored {
    double scale = 1.0;

    int at(double drawn) const { return static_cast<int>(std::lround(drawn * scale)); }
    Region region(Region drawn) const { return {at(drawn.x0), at(drawn.y0), at(drawn.x1), at(drawn.y1)}; }
    // A whole cell of this drawn size at the sheet's top left.
    Cell cell(int drawnWidth, int drawnHeight) const { return {0, 0, at(drawnWidth), at(drawnHeight)}; }
    // A count of pixels of so much drawn area.
    long pixels(double drawnArea) const { return std::lround(drawnArea * scale * scale); }
};

Stored storedBy(const Description& d) {
    return {d.scale};
}

struct RegionStats {
    int pixels = 0, opaque = 0, dark = 0, light = 0;
    double luminance = 0; // mean over the opaque pixels
};

// Counts over one region of one frame: opaque (alpha >= 200), and among those dark (luminance < 40)
// and light (luminance > 200).
RegionStats statsOf(const Picture& p, const Cell& c, Region r) {
    RegionStats s;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            Pixel px = p.at(c.x0 + x, c.y0 + y);
            ++s.pixels;
            if (px.a < 200) continue;
            ++s.opaque;
            s.luminance += px.luminance();
            s.dark += px.luminance() < 40;
            s.light += px.luminance() > 200;
        }
    if (s.opaque) s.luminance /= s.opaque;
    return s;
}

// Pixels of two frames whose colour or alpha differ by more than `tolerance` in some channel.
long differingPixels(const Picture& a, const Cell& ca, const Picture& b, const Cell& cb, int tolerance) {
    long n = 0;
    for (int y = 0; y < ca.h; ++y)
        for (int x = 0; x < ca.w; ++x) {
            Pixel pa = a.at(ca.x0 + x, ca.y0 + y), pb = b.at(cb.x0 + x, cb.y0 + y);
            int gap = std::abs(pa.a - pb.a);
            if (pa.a >= 16 && pb.a >= 16)
                gap = std::max({gap, std::abs(pa.r - pb.r), std::abs(pa.g - pb.g), std::abs(pa.b - pb.b)});
            n += gap > tolerance;
        }
    return n;
}

TEST_F(ArtgenOutput, TheShutLeafFillsItsColumnsFromTheHingeDownToTheFloor) {
    for (const char* name : {"door", "opening-door", "closing-door"}) {
        SCOPED_TRACE(name);
        Picture p = picture(name);
        Description d = description(name);
        ASSERT_TRUE(p.loaded() && d.valid);
        // "door" and the last closing frame are the shut leaf; the first opening frame is still close.
        const int frame = std::string(name) == "closing-door" ? d.frameCount - 1 : 0;
        const Cell c = cellOf(p, d, frame);
        const Stored stored = storedBy(d);
        int minX = c.w, maxX = -1, maxY = -1;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                if (p.at(c.x0 + x, c.y0 + y).a > 0) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x), maxY = std::max(maxY, y);
                }
        EXPECT_NEAR(minX, stored.at(leafLeft), 2) << "the hinge side";
        EXPECT_NEAR(maxX + 1, stored.at(leafRight), 2) << "the far side";
        EXPECT_EQ(maxY, c.h - 1) << "the leaf stands on the bottom edge";
        RegionStats middle = statsOf(p, c, stored.region({middleX0, middleY0, middleX1, middleY1}));
        EXPECT_EQ(middle.opaque, middle.pixels);
    }
    Picture door = picture("door");
    const Stored stored = storedBy(description("door"));
    ASSERT_TRUE(door.loaded());
    EXPECT_GT(statsOf(door, stored.cell(doorSide, doorSide),
                      stored.region({middleX0, middleY0, middleX1, middleY1}))
                  .luminance,
              45)
        << "the shut leaf is lit wood, not the dark of the passage";
}

TEST_F(ArtgenOutput, TheFrameShowsStoneJambsBesideADarkPassage) {
    Picture p = picture("door-frame");
    const Stored stored = storedBy(description("door-frame"));
    ASSERT_TRUE(p.loaded());
    const Cell c{0, 0, p.width(), p.height()};
    RegionStats passage = statsOf(p, c, stored.region({middleX0, middleY0, middleX1, middleY1}));
    EXPECT_EQ(passage.opaque, passage.pixels) << "the passage hides whatever stands behind the door";
    EXPECT_LT(passage.luminance, 30);
    for (Region jamb :
         {Region{leafLeft - 56, 300, leafLeft - 8, 470}, Region{leafRight + 8, 300, leafRight + 56, 470}}) {
        RegionStats stone = statsOf(p, c, stored.region(jamb));
        EXPECT_GE(stone.opaque, stone.pixels * 8 / 10);
        EXPECT_GT(stone.luminance, 80);
    }
}

TEST_F(ArtgenOutput, OpeningRevealsMoreOfThePassageEveryFrameAndClosingLess) {
    const Region leaf{leafLeft, 100, leafRight, doorSide};
    for (bool opening : {true, false}) {
        const std::string name = opening ? "opening-door" : "closing-door";
        SCOPED_TRACE(name);
        Picture p = picture(name);
        Description d = description(name);
        ASSERT_TRUE(p.loaded() && d.valid);
        ASSERT_GE(d.frameCount, 4);
        const Stored stored = storedBy(d);
        int previous = -1;
        for (int f = 0; f < d.frameCount; ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            const int dark = statsOf(p, cellOf(p, d, f), stored.region(leaf)).dark;
            if (f > 0) {
                if (opening)
                    EXPECT_GT(dark, previous + stored.pixels(500));
                else
                    EXPECT_LT(dark, previous - stored.pixels(500));
            }
            previous = dark;
        }
        // Open is the doorway's darkness in the middle, as dark as the frame's passage.
        const int open = opening ? d.frameCount - 1 : 0;
        RegionStats middle =
            statsOf(p, cellOf(p, d, open), stored.region({middleX0, middleY0, middleX1, middleY1}));
        EXPECT_EQ(middle.opaque, middle.pixels);
        EXPECT_LT(middle.luminance, 30);
    }
}

TEST_F(ArtgenOutput, ClosingEndsOnTheShutDoorAndTheLockedDoorShowsItsLock) {
    Picture door = picture("door"), closing = picture("closing-door"), locked = picture("locked-door");
    Description d = description("closing-door");
    ASSERT_TRUE(door.loaded() && closing.loaded() && locked.loaded() && d.valid);
    // The stills and the sheet share one scale, so a switch between them keeps every pixel in its place.
    const Stored stored = storedBy(d);
    for (const char* still : {"door", "locked-door"})
        ASSERT_EQ(description(still).scale, stored.scale) << still;
    const Cell whole = stored.cell(doorSide, doorSide);
    // The door switches from the last closing frame to "door": no visible jump.
    EXPECT_LE(differingPixels(closing, cellOf(closing, d, d.frameCount - 1), door, whole, 24),
              stored.pixels(doorSide * 4));
    // The lock hangs in the middle of the leaf and the chains reach out to the jambs.
    const Region lock = stored.region({leafLeft + 80, 330, leafRight - 80, 420});
    long changed = 0;
    for (int y = lock.y0; y < lock.y1; ++y)
        for (int x = lock.x0; x < lock.x1; ++x) {
            Pixel a = door.at(x, y), b = locked.at(x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90;
        }
    EXPECT_GE(changed, (lock.x1 - lock.x0) * (lock.y1 - lock.y0) / 3);
    const Region besideTheLeaf = stored.region({0, 200, leafLeft - 8, doorSide});
    EXPECT_GT(statsOf(locked, whole, besideTheLeaf).opaque,
              statsOf(door, whole, besideTheLeaf).opaque + stored.pixels(400));
}

// The car's sprite plays a door sheet and then shows the still it ends on, and starts a sheet from the
// still it showed: no jump at either end. Shut and open must really differ, in the doorway.
TEST_F(ArtgenOutput, LiftDoorSheetsRunFromOneStillOfTheCarToTheOther) {
    const struct {
        const char *sheet, *first, *last;
    } rows[] = {{"elevator-opening", "closed-elevator", "open-elevator"},
                {"elevator-closing", "open-elevator", "closed-elevator"}};
    const Stored stored = storedBy(description("closed-elevator"));
    const Cell whole = stored.cell(carSide, carSide);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sheet);
        Picture sheet = picture(row.sheet), first = picture(row.first), last = picture(row.last);
        Description d = description(row.sheet);
        ASSERT_TRUE(sheet.loaded() && first.loaded() && last.loaded() && d.valid);
        for (const char* still : {row.first, row.last})
            ASSERT_EQ(description(still).scale, d.scale) << still;
        EXPECT_EQ(differingPixels(sheet, cellOf(sheet, d, 0), first, whole, 2), 0) << "first frame";
        EXPECT_EQ(differingPixels(sheet, cellOf(sheet, d, d.frameCount - 1), last, whole, 2), 0)
            << "last frame";
    }
    Picture shut = picture("closed-elevator"), open = picture("open-elevator");
    ASSERT_TRUE(shut.loaded() && open.loaded());
    EXPECT_GE(differingPixels(shut, whole, open, whole, 60), stored.pixels(200 * 400 / 2))
        << "the doors move aside";
}

// Pixels of the belt's top run that differ between frame `to` and frame `from` moved `shift` stored
// pixels toward +x.
long beltMismatch(const Picture& p, const Description& d, int from, int to, int shift) {
    const Cell a = cellOf(p, d, from), b = cellOf(p, d, to);
    const Region run = storedBy(d).region({beltRunX0, beltRunY0, beltRunX1, beltRunY1});
    long n = 0;
    for (int y = run.y0; y < run.y1; ++y)
        for (int x = run.x0; x < run.x1; ++x) {
            Pixel moved = p.at(a.x0 + x - shift, a.y0 + y), target = p.at(b.x0 + x, b.y0 + y);
            n += std::max({std::abs(moved.a - target.a), std::abs(moved.r - target.r),
                           std::abs(moved.g - target.g), std::abs(moved.b - target.b)}) > 24;
        }
    return n;
}

// Every frame of the belt is the one before moved the same few pixels toward +x, the first frame
// included after the last: the loop never jumps and never stands still.
TEST_F(ArtgenOutput, TheConveyerBeltRunsTowardPlusXAndLoopsWithoutAJump) {
    Picture p = picture("conveyer-belt");
    Description d = description("conveyer-belt");
    ASSERT_TRUE(p.loaded() && d.valid);
    ASSERT_EQ(d.frameCount, beltFrames);
    const long area = storedBy(d).pixels((beltRunX1 - beltRunX0) * (beltRunY1 - beltRunY0));
    std::set<int> steps;
    for (int f = 0; f < d.frameCount; ++f) {
        const int next = (f + 1) % d.frameCount;
        SCOPED_TRACE("frame " + std::to_string(f) + " to " + std::to_string(next));
        int best = 0;
        for (int shift = 1; shift <= 32; ++shift)
            if (beltMismatch(p, d, f, next, shift) < beltMismatch(p, d, f, next, best)) best = shift;
        EXPECT_GT(best, 0) << "the belt moves toward +x";
        EXPECT_LE(beltMismatch(p, d, f, next, best), area / 200);
        EXPECT_GE(beltMismatch(p, d, f, next, 0), area / 20) << "the frames differ";
        steps.insert(best);
    }
    EXPECT_EQ(steps.size(), 1u) << "one speed all round the loop";
}

// Separate marks of light enamel inside a sign's border, ignoring specks.
int whiteMarks(const Picture& p) {
    const int x0 = signFieldX0, size = signFieldX1 - signFieldX0;
    std::vector<char> seen(static_cast<size_t>(size) * size, 0);
    auto white = [&](int x, int y) {
        const Pixel px = p.at(x0 + x, x0 + y);
        return px.a >= 200 && std::min({px.r, px.g, px.b}) >= 200;
    };
    int marks = 0;
    for (int start = 0; start < size * size; ++start) {
        if (seen[start] || !white(start % size, start / size)) continue;
        std::vector<int> stack = {start};
        seen[start] = 1;
        long pixels = 0;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++pixels;
            const int x = at % size, y = at / size;
            for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= size || ny >= size) continue;
                const int n = ny * size + nx;
                if (!seen[n] && white(nx, ny)) seen[n] = 1, stack.push_back(n);
            }
        }
        marks += pixels >= 100;
    }
    return marks;
}

// The checker of the sorting hall reads the panels by name; the player reads them by the crates on them.
TEST_F(ArtgenOutput, TheBluePanelsShowOneTwoAndThreeCrates) {
    const std::pair<const char*, int> panels[] = {
        {"blue-panel-a", 1}, {"blue-panel-b", 2}, {"blue-panel-c", 3}};
    for (const auto& [name, crates] : panels) {
        SCOPED_TRACE(name);
        Picture p = picture(name);
        ASSERT_TRUE(p.loaded());
        EXPECT_EQ(whiteMarks(p), crates);
    }
}

TEST_F(ArtgenOutput, PromptsShowADarkEOnALightKeyCapBesideALightWord) {
    Picture open = picture("open"), pickUp = picture("pick-up");
    ASSERT_TRUE(open.loaded() && pickUp.loaded());
    const Cell whole{0, 0, promptWidth, promptHeight};
    for (const Picture* p : {&open, &pickUp}) {
        RegionStats cap = statsOf(*p, whole, {capX0, capY0, capX1, capY1});
        EXPECT_EQ(cap.opaque, cap.pixels);
        EXPECT_GE(cap.dark, 350) << "the letter";
        EXPECT_GE(cap.light, cap.pixels / 2) << "the cap's face";
        RegionStats word = statsOf(*p, whole, {wordX0, wordY0, wordX1, wordY1});
        EXPECT_GE(word.light, 500) << "the word's letters";
        EXPECT_GE(word.dark, word.pixels / 3) << "the plate behind them";
        // Shown above the player's head over any scenery: the picture's corners are clear.
        for (auto [x, y] : {std::pair{0, 0}, std::pair{promptWidth - 1, 0}, std::pair{0, promptHeight - 1},
                            std::pair{promptWidth - 1, promptHeight - 1}})
            EXPECT_EQ(p->at(x, y).a, 0);
    }
    const Cell word{wordX0, wordY0, wordX1 - wordX0, wordY1 - wordY0};
    EXPECT_GE(differingPixels(open, word, pickUp, word, 60), 800) << "the two prompts say different words";
}

TEST_F(ArtgenOutput, PickUpsAreBrassOnClearGround) {
    for (const char* name : {"key", "telescope-ground"}) {
        SCOPED_TRACE(name);
        Picture p = picture(name);
        ASSERT_TRUE(p.loaded());
        int brass = 0, clear = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) {
                brass += isBrass(p.at(x, y));
                clear += p.at(x, y).a == 0;
            }
        EXPECT_GE(brass, 1500);
        EXPECT_GE(clear, p.width() * p.height() / 3);
    }
}

// The game turns each hand about the picture's centre, so the hand must grow out of that point and point
// straight up at angle 0: mirror symmetric about the centre column, opaque where it meets the centre.
TEST_F(ArtgenOutput, ClockHandsPointStraightUpFromThePictureCentre) {
    const int c = clockSide / 2;
    for (const HandLook& hand : clockHands) {
        SCOPED_TRACE(hand.name);
        Picture p = picture(hand.name);
        ASSERT_TRUE(p.loaded());
        for (auto [x, y] :
             {std::pair{c - 1, c - 1}, std::pair{c, c - 1}, std::pair{c - 1, c}, std::pair{c, c}})
            EXPECT_GE(p.at(x, y).a, 250) << "centre pixel " << x << "," << y;
        long above = 0, below = 0, unmirrored = 0;
        int top = clockSide, bottom = -1;
        for (int y = 0; y < clockSide; ++y)
            for (int x = 0; x < clockSide; ++x) {
                const int a = p.at(x, y).a;
                (y < c ? above : below) += a >= 200;
                if (a >= 128) top = std::min(top, y), bottom = std::max(bottom, y);
                unmirrored += std::abs(a - p.at(clockSide - 1 - x, y).a) > 8;
            }
        EXPECT_GT(above, below);
        EXPECT_EQ(unmirrored, 0) << "off the vertical through the centre";
        EXPECT_NEAR(c - top, hand.reach, 4) << "the tip";
        EXPECT_LE(bottom - c, hand.reach / 2) << "only a short tail below the centre";
        double width = 0; // coverage of the row a little above the largest hub
        for (int x = 0; x < clockSide; ++x)
            width += p.at(x, c - 14).a / 255.0;
        EXPECT_NEAR(width, hand.widthNearBase, 2);
    }
}

// The broken clock replaces the face in place: both fill the same rim circle and nothing outside it.
// The face shows no hands (they are quads of their own), only its dark boss at the centre.
TEST_F(ArtgenOutput, TheBrokenClockKeepsTheFaceOutlineAndTheFaceHasNoHands) {
    Picture face = picture("clock-face"), broken = picture("broken-clock");
    ASSERT_TRUE(face.loaded() && broken.loaded());
    const double c = clockSide / 2.0;
    long outside = 0, rimGaps = 0, changed = 0, handPixels = 0;
    for (int y = 0; y < clockSide; ++y)
        for (int x = 0; x < clockSide; ++x) {
            const double r = std::hypot(x + 0.5 - c, y + 0.5 - c);
            for (const Picture* p : {&face, &broken}) {
                if (r > clockRim + 1) outside += p->at(x, y).a != 0;
                if (r > clockRim - 16 && r < clockRim - 2) rimGaps += p->at(x, y).a < 250;
            }
            Pixel a = face.at(x, y), b = broken.at(x, y);
            changed +=
                r < clockRim - 18 && std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90;
            handPixels += r > 12 && r < 70 && a.luminance() < 100;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(rimGaps, 0);
    EXPECT_GE(changed, static_cast<long>(M_PI * 104 * 104 / 8)) << "the damage shows";
    EXPECT_EQ(handPixels, 0);
    EXPECT_LT(face.at(clockSide / 2, clockSide / 2).luminance(), 60) << "the boss";
}

// The glow is laid over the lantern with both centres on the glass: dark glass in the lantern, bright
// glass in the glow, at the same place; and the glow's halo is gone before the square edge of its quad.
TEST_F(ArtgenOutput, TheLanternGlowLightsTheLanternsGlassAndFadesBeforeItsEdge) {
    Picture lantern = picture("lantern"), lit = picture("lantern-glow");
    ASSERT_TRUE(lantern.loaded() && lit.loaded());
    const Region glass{64 - 26, 128 - 36, 64 + 26, 128 + 36}; // inside the 60 x 80 pane
    const int shift = (lit.width() - lantern.width()) / 2;
    RegionStats unlit = statsOf(lantern, {0, 0, lantern.width(), lantern.height()}, glass);
    RegionStats glowing = statsOf(lit, {shift, 0, lantern.width(), lantern.height()}, glass);
    EXPECT_EQ(unlit.opaque, unlit.pixels);
    EXPECT_LT(unlit.luminance, 60);
    EXPECT_EQ(glowing.opaque, glowing.pixels);
    EXPECT_GT(glowing.luminance, 150);
    long edge = 0;
    for (int y = 0; y < lit.height(); ++y)
        for (int x = 0; x < lit.width(); ++x)
            edge +=
                std::hypot(x + 0.5 - lit.width() / 2.0, y + 0.5 - lit.height() / 2.0) > 118 && lit.at(x, y).a;
    EXPECT_EQ(edge, 0);
}

// Each hint is a solid plaque with a clear band round it, and two lines of light letters that stay
// inside its border.
TEST_F(ArtgenOutput, HintPlaquesKeepTwoLinesOfLettersInsideTheBorder) {
    for (const char* name : hintNames) {
        SCOPED_TRACE(name);
        Picture p = picture(name);
        ASSERT_TRUE(p.loaded());
        long clearBand = 0, plaqueHoles = 0, strayLetters = 0, upper = 0, lower = 0;
        for (int y = 0; y < hintHeight; ++y)
            for (int x = 0; x < hintWidth; ++x) {
                const Pixel px = p.at(x, y);
                const bool band = x < plaqueInset - 1 || x > hintWidth - plaqueInset || y < plaqueInset - 1 ||
                                  y > hintHeight - plaqueInset;
                clearBand += band && px.a != 0;
                plaqueHoles += x >= 40 && x < hintWidth - 40 && y >= 8 && y < hintHeight - 8 && px.a < 250;
                if (px.a < 250 || std::min({px.r, px.g, px.b}) <= 200) continue;
                if (x < letterX0 || x >= letterX1 || y < letterY0 || y >= letterY1) ++strayLetters;
                (y < hintHeight / 2 ? upper : lower) += 1;
            }
        EXPECT_EQ(clearBand, 0);
        EXPECT_EQ(plaqueHoles, 0);
        EXPECT_EQ(strayLetters, 0);
        EXPECT_GE(upper, 1500) << "the first line";
        EXPECT_GE(lower, 1500) << "the second line";
    }
}

// The office swaps these pictures on a sprite in place (the telescope's click, the end of the day):
// the outline stays pixel for pixel, so nothing jumps, and what is inside it plainly changes.
TEST_F(ArtgenOutput, PicturesThatSwapInPlaceKeepTheirOutline) {
    const std::pair<const char*, const char*> pairs[] = {{"office-clock", "office-clock-at-five"},
                                                         {"game-screen", "work-screen"},
                                                         {"picture", "boss-picture"},
                                                         {"cyan", "magenta"},
                                                         {"cyan", "yellow"}};
    for (const auto& [first, second] : pairs) {
        SCOPED_TRACE(std::string(first) + " and " + second);
        Picture a = picture(first), b = picture(second);
        ASSERT_TRUE(a.loaded() && b.loaded());
        ASSERT_EQ(a.width(), b.width());
        ASSERT_EQ(a.height(), b.height());
        long outlineMoved = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                outlineMoved += std::abs(a.at(x, y).a - b.at(x, y).a) > 8;
        EXPECT_EQ(outlineMoved, 0);
        const Cell whole{0, 0, a.width(), a.height()};
        EXPECT_GE(differingPixels(a, whole, b, whole, 60), a.width() * a.height() / 100);
    }
}

// The opaque extent of a picture: columns minX..maxX and rows minY..maxY (alpha >= 128).
struct Extent {
    int minX, maxX, minY, maxY;
};

Extent extentOf(const Picture& p) {
    Extent e{p.width(), -1, p.height(), -1};
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (p.at(x, y).a >= 128)
                e = {std::min(e.minX, x), std::max(e.maxX, x), std::min(e.minY, y), std::max(e.maxY, y)};
    return e;
}

// Things that stand on the floor (or on the desk's top) are placed by their picture's bottom edge.
// The two desks also share their footprint: centred, and their tops 45% of the picture's height up.
TEST_F(ArtgenOutput, StandingPropsRestOnTheBottomEdge) {
    for (const char* name :
         {"desk", "boss-desk", "lamp", "boss-lamp", "boss", "closed-sign", "attic-trunk", "attic-boxes"}) {
        SCOPED_TRACE(name);
        Picture p = picture(name);
        ASSERT_TRUE(p.loaded());
        EXPECT_GE(extentOf(p).maxY, p.height() - 2);
    }
    Picture desk = picture("desk"), bossDesk = picture("boss-desk");
    ASSERT_TRUE(desk.loaded() && bossDesk.loaded());
    const Extent plain = extentOf(desk), grand = extentOf(bossDesk);
    EXPECT_NEAR(plain.minY, desk.height() * 0.55, desk.height() / 100.0) << "the top";
    EXPECT_NEAR(plain.minX + plain.maxX, desk.width(), 4) << "centred";
    EXPECT_NEAR(grand.minY, plain.minY, 2);
    EXPECT_NEAR(grand.minX, plain.minX, 2);
    EXPECT_NEAR(grand.maxX, plain.maxX, 2);
}

// The game writes light text over these grounds (words on the chips, the boss's lines, notes, the
// credits, the ending): where it writes, every pixel is opaque, dark and of nearly one shade.
TEST_F(ArtgenOutput, GroundsForTextStayDarkAndPlainWhereTheGameWrites) {
    const std::pair<const char*, Region> grounds[] = {
        {"coffee-word-off", {48, 12, 240, 52}},  {"coffee-word-on", {48, 12, 240, 52}},
        {"speech-bubble", {40, 20, 728, 144}},   {"note-board", {24, 24, 488, 232}},
        {"credits-card", {192, 120, 1088, 680}}, {"ending-card", {0, 440, 1280, 800}},
    };
    for (const auto& [name, r] : grounds) {
        SCOPED_TRACE(name);
        Picture p = picture(name);
        ASSERT_TRUE(p.loaded());
        ASSERT_LE(r.x1, p.width());
        ASSERT_LE(r.y1, p.height());
        long seeThrough = 0;
        double darkest = 255, lightest = 0;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) {
                const Pixel px = p.at(x, y);
                seeThrough += px.a < 255;
                darkest = std::min(darkest, px.luminance());
                lightest = std::max(lightest, px.luminance());
            }
        EXPECT_EQ(seeThrough, 0);
        EXPECT_LT(lightest, 100);
        EXPECT_LT(lightest - darkest, 40);
    }
}

TEST_F(ArtgenOutput, AltVariantsShowTheSameShapeInAnotherPalette) {
    const std::pair<const char*, const char*> pairs[] = {{"intro-tree", "intro-tree-alt"},
                                                         {"intro-rock", "intro-rock-alt"},
                                                         {"intro-wall", "intro-wall-alt"},
                                                         {"intro-sky", "telescope-view"}};
    for (const auto& [plain, alt] : pairs) {
        SCOPED_TRACE(alt);
        Picture a = picture(plain), b = picture(alt);
        ASSERT_TRUE(a.loaded() && b.loaded());
        ASSERT_EQ(a.width(), b.width());
        ASSERT_EQ(a.height(), b.height());
        long both = 0, either = 0;
        double colourGap = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                Pixel pa = a.at(x, y), pb = b.at(x, y);
                bool inA = pa.a >= 200, inB = pb.a >= 200;
                either += inA || inB;
                if (!(inA && inB)) continue;
                ++both;
                colourGap += std::abs(pa.r - pb.r) + std::abs(pa.g - pb.g) + std::abs(pa.b - pb.b);
            }
        ASSERT_GT(both, 0);
        EXPECT_GE(static_cast<double>(both) / either, 0.75) << "the silhouettes should mostly coincide";
        EXPECT_GE(colourGap / both, 90) << "the palettes should differ clearly";
    }
}

// The glyph table of the text font, read the way the game reads it.
struct FontTable {
    bool valid = false;
    int originX = 0, baseline = 0, line = 0;
    unsigned long replacement = 0;
    struct Entry {
        int frame, backFrame, advance;
    };
    std::map<unsigned long, Entry> glyphs;
};

FontTable readFontTable(const fs::path& path) {
    FontTable table;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#') continue;
        if (keyword == "origin") {
            words >> table.originX >> table.baseline;
        } else if (keyword == "line") {
            words >> table.line;
        } else if (keyword == "replacement") {
            words >> table.replacement;
        } else if (keyword == "glyph") {
            unsigned long code = 0;
            FontTable::Entry entry{};
            words >> code >> entry.frame >> entry.backFrame >> entry.advance;
            if (!words || !table.glyphs.emplace(code, entry).second) return table;
        } else {
            return table;
        }
        if (!words) return table;
    }
    table.valid = true;
    return table;
}

// Every character a text needs has a cell for its letter and one for its backing; the letter is light
// and lies on the dark backing, which covers it with an outline all round; no ink reaches the edge of a
// cell, where filtering would pull it into the next one.
TEST_F(ArtgenOutput, TheTextFontHasALightLetterOnADarkBackingForEveryCharacter) {
    const std::string name = "text-font";
    ASSERT_TRUE(isFontAtlas(name));
    const FontTable table = readFontTable(fileOf(name, ".glyphs"));
    ASSERT_TRUE(table.valid);
    const Picture p = picture(name);
    const Description d = description(name);
    ASSERT_TRUE(p.loaded() && d.valid);
    EXPECT_EQ(table.line, 47);
    ASSERT_TRUE(table.glyphs.count(table.replacement));
    for (unsigned long code : {0x20ul, 0x41ul, 0x7eul, 0xe9ul, 0xfcul, 0x2019ul, 0x20acul, 0xfffdul})
        EXPECT_TRUE(table.glyphs.count(code)) << "code point " << code;
    std::set<int> frames;
    for (const auto& [code, glyph] : table.glyphs) {
        SCOPED_TRACE("code point " + std::to_string(code));
        ASSERT_LT(glyph.frame, d.frameCount);
        ASSERT_LT(glyph.backFrame, d.frameCount);
        EXPECT_TRUE(frames.insert(glyph.frame).second && frames.insert(glyph.backFrame).second);
        EXPECT_GT(glyph.advance, 0);
        const Cell letter = cellOf(p, d, glyph.frame), backing = cellOf(p, d, glyph.backFrame);
        EXPECT_GT(letter.w, table.originX + glyph.advance);
        int letterInk = 0, uncovered = 0, atTheEdge = 0, backingInk = 0;
        for (int y = 0; y < letter.h; ++y)
            for (int x = 0; x < letter.w; ++x) {
                const Pixel front = p.at(letter.x0 + x, letter.y0 + y);
                const Pixel back = p.at(backing.x0 + x, backing.y0 + y);
                const bool edge = x == 0 || y == 0 || x == letter.w - 1 || y == letter.h - 1;
                atTheEdge += edge && (front.a > 0 || back.a > 0);
                backingInk += back.a >= 200 && back.luminance() < 40;
                if (front.a < 128) continue;
                ++letterInk;
                EXPECT_GT(front.luminance(), 220);
                // The backing reaches at least two pixels round every letter pixel.
                for (int dx : {-2, 2})
                    uncovered +=
                        p.at(backing.x0 + std::clamp(x + dx, 0, letter.w - 1), backing.y0 + y).a < 200;
            }
        EXPECT_EQ(atTheEdge, 0);
        EXPECT_EQ(uncovered, 0);
        if (code == 0x20 || code == 0xa0) {
            EXPECT_EQ(letterInk, 0);
            continue;
        }
        // The soft hyphen is as small as a hyphen; everything else has a body of ink.
        EXPECT_GE(letterInk, 12);
        EXPECT_GT(backingInk, letterInk);
    }
}

TEST_F(ArtgenOutput, ASecondRunWritesIdenticalBytes) {
    const fs::path again = freshFolder("again");
    RunResult second = runArtgen(quoted(again), again);
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    std::set<std::string> first, repeat;
    for (const auto& e : fs::directory_iterator(*dataDir / "Assets"))
        first.insert(e.path().filename().string());
    for (const auto& e : fs::directory_iterator(again / "Assets"))
        repeat.insert(e.path().filename().string());
    EXPECT_EQ(first, repeat);
    auto bytes = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    for (const std::string& file : first)
        EXPECT_TRUE(bytes(*dataDir / "Assets" / file) == bytes(again / "Assets" / file)) << file;
    std::error_code ignored;
    fs::remove_all(again, ignored);
}

TEST(ArtgenCommandLine, FailsWithAMessageWhenTheFolderCannotBeWritten) {
    const fs::path scratch = freshFolder("blocked");
    const fs::path blocker = scratch / "blocker";
    std::ofstream(blocker) << "a file where a folder is needed";
    RunResult blocked = runArtgen(quoted(blocker / "data"), scratch);
    EXPECT_NE(blocked.exitCode, 0);
    EXPECT_NE(blocked.errors.find("artgen:"), std::string::npos) << blocked.errors;

    RunResult bare = runArtgen("", scratch);
    EXPECT_NE(bare.exitCode, 0);
    EXPECT_NE(bare.errors.find("usage"), std::string::npos) << bare.errors;
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}
