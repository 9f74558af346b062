// Draws scenes with the real renderer in a real window and checks pixels at known places. One scenario
// per run (the first argument); exit code 0 when every check holds. Each run works in a fresh temporary
// folder with the game's shaders and a tiny generated Assets folder, and saves its last picture to the
// shot folder (name-FAILED.png when a check failed).
#include <algorithm>
#include <GL/glew.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/treebook.h>

#include "core/ComponentManager.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "editor/EditPanel.h"
#include "graphics/CameraC.h"
#include "graphics/GraphicsManager.h"
#include "graphics/GraphicsState.h"
#include "graphics/SpriteC.h"
#include "graphics/TextC.h"
#include "graphics/TextLayout.h"
#include "scene/TransformC.h"

namespace fs = std::filesystem;

namespace {

struct Colour {
    int r, g, b;
};
constexpr Colour black{0, 0, 0}, white{255, 255, 255}, red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0},
    yellow{255, 255, 0}, magenta{255, 0, 255};

// What the telescope's lens makes of a colour: outside its cone the light is dimmed, inside it lightly
// tinted (as the telescope program does it).
Colour outsideTheLens(const Colour& c) {
    const auto dim = [](int v) { return static_cast<int>(std::lround(v * 0.62)); };
    return {dim(c.r), dim(c.g), dim(c.b)};
}

Colour insideTheLens(const Colour& c) {
    const auto tint = [](int v, float factor, float lift) {
        const float x = v / 255.0f;
        const float tinted = x + (x * factor + lift - x) * 0.7f;
        return static_cast<int>(std::lround(std::clamp(tinted, 0.0f, 1.0f) * 255.0f));
    };
    return {tint(c.r, 0.9f, 0.03f), tint(c.g, 1.0f, 0.05f), tint(c.b, 1.12f, 0.08f)};
}

std::string describe(const Colour& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// One picture read back from the canvas before its swap; rows bottom first as GL gives them.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    // x, y in window pixels from the top left.
    Colour at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }

    bool save(const std::string& path) const {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface == nullptr) return false;
        for (int y = 0; y < height; ++y)
            std::memcpy(static_cast<unsigned char*>(surface->pixels) + y * surface->pitch,
                        &rgba[static_cast<std::size_t>(height - 1 - y) * width * 4],
                        static_cast<std::size_t>(width) * 4);
        const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
        SDL_FreeSurface(surface);
        return saved;
    }
};

// The renderer with a look at every picture it presents; optionally it draws every quad through the
// telescope program with fixed telescope values.
class CapturingCanvas : public GraphicsManager {
public:
    using GraphicsManager::GraphicsManager;

    std::vector<Picture> pictures;
    bool forceTelescope = false;
    TelescopeValues telescope;

protected:
    void present() override {
        Picture picture;
        picture.width = screenWidth;
        picture.height = screenHeight;
        picture.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
        pictures.push_back(std::move(picture));
        GraphicsManager::present();
    }
    void drawQuad(const QuadDraw& draw) override {
        if (!forceTelescope) return GraphicsManager::drawQuad(draw);
        QuadDraw changed = draw;
        changed.program = SpriteProgram::telescope;
        changed.telescope = &telescope;
        GraphicsManager::drawQuad(changed);
    }
};

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
}

// An image of cells side by side, each filled with one colour.
void writeImage(const fs::path& path, int cellWidth, int height, const std::vector<Colour>& cells) {
    const int width = cellWidth * static_cast<int>(cells.size());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SDL_Rect rect{static_cast<int>(i) * cellWidth, 0, cellWidth, height};
        SDL_FillRect(surface, &rect,
                     SDL_MapRGBA(surface->format, static_cast<Uint8>(cells[i].r),
                                 static_cast<Uint8>(cells[i].g), static_cast<Uint8>(cells[i].b), 255));
    }
    IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
}

// The working folder: shaders of the game, four textures, the component defaults and two templates.
void writeGameFolder(const fs::path& dir) {
    fs::create_directories(dir / "Assets" / "Art");
    fs::create_directories(dir / "Config");
    fs::copy(OMBRISLE_SHADER_DIR, dir / "Shaders", fs::copy_options::recursive);
    writeImage(dir / "Assets/Art/red.png", 256, 256, {red});
    writeText(dir / "Assets/Art/red.txt", "1 1 0 1 1.0\n");
    writeImage(dir / "Assets/Art/blue.png", 256, 256, {blue});
    writeText(dir / "Assets/Art/blue.txt", "1 1 0 1 1.0\n");
    writeImage(dir / "Assets/green.png", 256, 256, {green});
    writeText(dir / "Assets/green.txt", "1 1 0 1 1.0\n");
    writeImage(dir / "Assets/anim.png", 256, 256, {yellow, magenta});
    writeText(dir / "Assets/anim.txt", "1 2 1 2 0.1 0.1\n");
    writeText(dir / "Assets/anim-back.txt", "1 2 1 2 0.1 0.1 reverse anim\n"); // description only
    writeImage(dir / "Assets/undescribed.png", 256, 256, {white}); // no .txt: left out
    // Red on its left half, clear on its right; its mirror has a description only.
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect left{0, 0, 128, 256};
        SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
        IMG_SavePNG(surface, (dir / "Assets/half.png").string().c_str());
        SDL_FreeSurface(surface);
    }
    writeText(dir / "Assets/half.txt", "1 1 0 1 1.0\n");
    writeText(dir / "Assets/half-left.txt", "1 1 0 1 1.0 mirror half\n");
    // Large enough to be uploaded a strip of rows at a time: blue above, green below, and a clear left
    // quarter; stored at 8 pixels per drawn pixel, so it is drawn one unit by half a unit.
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2048, 1024, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect top{512, 0, 1536, 512}, bottom{512, 512, 1536, 512};
        SDL_FillRect(surface, &top, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
        SDL_FillRect(surface, &bottom, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
        IMG_SavePNG(surface, (dir / "Assets/large.png").string().c_str());
        SDL_FreeSurface(surface);
    }
    writeText(dir / "Assets/large.txt", "1 1 0 1 1.0 scale 8\n");
    // Two sheets of 2 x 2 cells of 256 pixels, mostly clear, so both are packed: in "sparse" cell 0 has a
    // red square near its top left; in "sparse-other" a yellow one near its bottom right. The other cells
    // hold green, blue and magenta squares, which a cell read outside its shown part would show.
    auto sparse = [&](const char* name, SDL_Rect first, Colour colour) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_RGBA32);
        const SDL_Rect others[3] = {{300, 20, 200, 200}, {20, 300, 200, 200}, {300, 300, 200, 200}};
        const Colour fills[3] = {green, blue, magenta};
        SDL_FillRect(surface, &first, SDL_MapRGBA(surface->format, Uint8(colour.r), Uint8(colour.g), Uint8(colour.b), 255));
        for (int i = 0; i < 3; ++i)
            SDL_FillRect(surface, &others[i],
                         SDL_MapRGBA(surface->format, Uint8(fills[i].r), Uint8(fills[i].g), Uint8(fills[i].b), 255));
        IMG_SavePNG(surface, (dir / "Assets" / (std::string(name) + ".png")).string().c_str());
        SDL_FreeSurface(surface);
        writeText(dir / "Assets" / (std::string(name) + ".txt"), "2 2 0 4 100 100 100 100\n");
    };
    sparse("sparse", {40, 40, 60, 60}, red);
    sparse("sparse-other", {150, 150, 60, 60}, yellow);
    writeText(dir / "Assets/Assets.txt",
              "Assets\\Art\\red Assets\\Art\\blue\nAssets\\green Assets\\anim "
              "Assets\\undescribed Assets\\missing Assets\\half Assets\\half-left Assets\\large "
              "Assets\\sparse Assets\\sparse-other Assets\\anim-back\n");
    writeText(dir / "Config/staticE.txt", "transformC spriteC");
    writeText(dir / "Config/cameraE.txt", "transformC cameraC");
    writeText(dir / "Config/labelE.txt", "transformC textC");
}

// The game's own font atlas, as the art generator made it, listed after the other textures.
void addGameFont(const fs::path& dir) {
    for (const char* extension : {".png", ".txt", ".glyphs"})
        fs::copy_file(fs::path(OMBRISLE_FONT_DIR) / (std::string(TextC::fontTexture) + extension),
                      dir / "Assets" / (std::string(TextC::fontTexture) + extension));
    std::ofstream(dir / "Assets/Assets.txt", std::ios::app) << "Assets\\" << TextC::fontTexture << "\n";
}

class Harness : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;

private:
    void waitForWindow(wxTimerEvent&);
    bool run(const std::string& scenario);

    // Scene building and checks.
    std::shared_ptr<Entity> sprite(const std::string& name, Point at, const std::string& texture,
                                   float size = 1);
    void camera(Point at);
    // Draws one frame, also if it shows what the last one did; the pictures presented before it are kept
    // unless clear is set.
    Picture draw(double frameSeconds = 0.0, bool clear = true);
    // Walks one frame as a world step does: presented only if it differs from what is on screen, and
    // only if drawn (a tick catching up with the clock is not). How many pictures it presented.
    std::size_t stepFrame(double frameSeconds = 0.0, bool drawn = true);
    bool expect(const Picture& picture, int x, int y, Colour expected, const std::string& what);
    bool expectAny(const Picture& picture, int x0, int x1, int y, Colour expected, const std::string& what);
    bool pumpUntil(const std::function<bool()>& done);

    bool placement();
    bool depthOrder();
    bool equalDepth();
    bool animation();
    bool mirror();
    bool streamed();
    bool packed();
    bool debugShapes();
    bool loadingScreen();
    bool resize();
    bool unchanged();
    bool telescopeShader();
    bool editorPages();
    bool textAt1280();
    bool textAt1024();
    std::shared_ptr<TextC> text(const std::string& name, Point at, const std::string& line, float size = 1);
    void textScene();
    void checkTextScene(const Picture& p);

    std::string scenario;
    fs::path previousDir, dir;
    wxFrame* frame = nullptr;
    CapturingCanvas* canvas = nullptr;
    std::unique_ptr<SystemManager> world;
    std::unique_ptr<ComponentManager> components;
    wxTimer startTimer;
    Picture last;
    int failures = 0;
};

bool Harness::OnInit() {
    if (argc < 2) {
        std::cerr << "usage: graphics_gui_check SCENARIO" << std::endl;
        return false;
    }
    scenario = argv[1].ToStdString();
    previousDir = fs::current_path();
    dir = fs::temp_directory_path() / ("ombrisle-gui-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    writeGameFolder(dir);
    if (scenario.starts_with("text")) addGameFont(dir);
    fs::current_path(dir);

    resetGlobals();
    resetGraphicsState();
    world = std::make_unique<SystemManager>();
    globals().system = world.get();
    components = std::make_unique<ComponentManager>();
    frame = new wxFrame(nullptr, wxID_ANY, "graphics check", wxPoint(0, 0), wxDefaultSize);
    frame->SetClientSize(1280, 800);
    canvas = new CapturingCanvas(frame);
    globals().graphics = canvas;
    components->registerSystem(SystemNames::componentManager, *world);
    canvas->registerSystem(SystemNames::graphicsManager, *world);
    world->registerPrototype(ComponentTypes::transform, std::make_unique<TransformC>());
    world->registerPrototype(ComponentTypes::sprite, std::make_unique<SpriteC>());
    world->registerPrototype(ComponentTypes::camera, std::make_unique<CameraC>());
    world->registerPrototype(ComponentTypes::text, std::make_unique<TextC>());
    world->mapComponentType(ComponentTypes::transform, SystemNames::componentManager);
    world->mapComponentType(ComponentTypes::sprite, SystemNames::graphicsManager);
    world->mapComponentType(ComponentTypes::camera, SystemNames::graphicsManager);
    world->mapComponentType(ComponentTypes::text, SystemNames::graphicsManager);
    world->loadTemplate("staticE");
    world->loadTemplate("cameraE");
    world->loadTemplate("labelE");
    frame->Show();

    startTimer.Bind(wxEVT_TIMER, &Harness::waitForWindow, this);
    startTimer.Start(20);
    return true;
}

void Harness::waitForWindow(wxTimerEvent&) {
    if (!canvas->IsShownOnScreen()) return;
    startTimer.Stop();
    const bool passed = run(scenario) && failures == 0;
    const fs::path shots = OMBRISLE_SHOT_DIR;
    fs::create_directories(shots);
    if (last.width > 0) last.save((shots / (scenario + (passed ? ".png" : "-FAILED.png"))).string());
    std::cout << scenario << (passed ? ": passed" : ": FAILED") << std::endl;
    frame->Destroy();
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->Exit(passed ? 0 : 1);
}

int Harness::OnExit() {
    world.reset();
    fs::current_path(previousDir);
    fs::remove_all(dir);
    return wxApp::OnExit();
}

bool Harness::run(const std::string& name) {
    const std::map<std::string, bool (Harness::*)()> scenarios = {{"placement", &Harness::placement},
                                                                  {"depth", &Harness::depthOrder},
                                                                  {"equal-depth", &Harness::equalDepth},
                                                                  {"animation", &Harness::animation},
                                                                  {"mirror", &Harness::mirror},
                                                                  {"streamed", &Harness::streamed},
                                                                  {"packed", &Harness::packed},
                                                                  {"debug-shapes", &Harness::debugShapes},
                                                                  {"loading-screen", &Harness::loadingScreen},
                                                                  {"resize", &Harness::resize},
                                                                  {"unchanged", &Harness::unchanged},
                                                                  {"telescope", &Harness::telescopeShader},
                                                                  {"editor-pages", &Harness::editorPages},
                                                                  {"text", &Harness::textAt1280},
                                                                  {"text-1024", &Harness::textAt1024}};
    auto found = scenarios.find(name);
    if (found == scenarios.end()) {
        std::cerr << "unknown scenario " << name << std::endl;
        return false;
    }
    return (this->*found->second)();
}

std::shared_ptr<Entity> Harness::sprite(const std::string& name, Point at, const std::string& texture,
                                        float size) {
    auto entity = world->spawnEntity("staticE", name, "scene");
    auto transform = entity->getComponent<TransformC>(ComponentTypes::transform);
    transform->position = at;
    transform->sizeX = transform->sizeY = size;
    entity->getComponent<SpriteC>(ComponentTypes::sprite)->setTexture(texture);
    return entity;
}

void Harness::camera(Point at) {
    auto entity = world->spawnEntity("cameraE", WellKnown::camera, "scene");
    entity->getComponent<TransformC>(ComponentTypes::transform)->position = at;
}

Picture Harness::draw(double frameSeconds, bool clear) {
    if (clear) canvas->pictures.clear();
    TickData inputs;
    inputs.frameSeconds = frameSeconds;
    canvas->redrawNextFrame();
    canvas->drawFrame(inputs);
    last = canvas->pictures.empty() ? Picture{} : canvas->pictures.back();
    return last;
}

std::size_t Harness::stepFrame(double frameSeconds, bool drawn) {
    canvas->pictures.clear();
    TickData inputs;
    inputs.frameSeconds = frameSeconds;
    inputs.frameDrawn = drawn;
    canvas->drawFrame(inputs);
    if (!canvas->pictures.empty()) last = canvas->pictures.back();
    return canvas->pictures.size();
}

bool Harness::expect(const Picture& picture, int x, int y, Colour expected, const std::string& what) {
    if (picture.width == 0) {
        std::cerr << what << ": nothing was drawn" << std::endl;
        ++failures;
        return false;
    }
    const Colour seen = picture.at(x, y);
    const bool near = std::abs(seen.r - expected.r) <= 8 && std::abs(seen.g - expected.g) <= 8 &&
                      std::abs(seen.b - expected.b) <= 8;
    std::cout << "  " << (near ? "ok  " : "FAIL") << " " << what << " at (" << x << ", " << y
              << "): " << describe(seen) << (near ? "" : " expected " + describe(expected)) << std::endl;
    if (!near) ++failures;
    return near;
}

bool Harness::expectAny(const Picture& picture, int x0, int x1, int y, Colour expected,
                        const std::string& what) {
    for (int x = x0; x <= x1; ++x) {
        const Colour seen = picture.at(x, y);
        if (std::abs(seen.r - expected.r) <= 40 && std::abs(seen.g - expected.g) <= 40 &&
            std::abs(seen.b - expected.b) <= 40) {
            std::cout << "  ok   " << what << " at (" << x << ", " << y << ")" << std::endl;
            return true;
        }
    }
    std::cout << "  FAIL " << what << ": no " << describe(expected) << " in x " << x0 << ".." << x1 << ", y "
              << y << std::endl;
    ++failures;
    return false;
}

// Bounded by time, not by a count of rounds, so a loaded machine gets as long as an idle one.
bool Harness::pumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        wxTheApp->Yield(true);
        wxMilliSleep(2);
    }
    return done();
}

// Camera 2 units in front of the sprite: the view is 2 tan 30 = 1.1547 units high over 800 pixels, so a
// unit is 346.4 pixels and a 256-pixel frame at size 1 spans 640 +- 173 by 400 +- 173.
bool Harness::placement() {
    sprite("square", Point(0, 0, 0), "red");
    camera(Point(0, 0, 2));
    const Picture p = draw();
    expect(p, 640, 400, red, "centre of the quad");
    expect(p, 470, 400, red, "just inside the left edge (466.8)");
    expect(p, 810, 400, red, "just inside the right edge (813.2)");
    expect(p, 460, 400, black, "just outside the left edge");
    expect(p, 820, 400, black, "just outside the right edge");
    expect(p, 640, 230, red, "just inside the top edge (226.8)");
    expect(p, 640, 220, black, "just outside the top edge");
    expect(p, 640, 580, black, "just outside the bottom edge (573.2)");
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (viewport[2] != 1280 || viewport[3] != 800) {
        std::cout << "  FAIL viewport " << viewport[2] << " x " << viewport[3] << std::endl;
        ++failures;
    }
    const GraphicsState& state = graphicsState();
    for (unsigned program : {state.spriteProgram, state.geometryProgram, state.telescopeProgram}) {
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) {
            std::cout << "  FAIL program " << program << " did not link" << std::endl;
            ++failures;
        }
    }
    // Of the four usable textures of the asset list only the one the scene shows is loaded.
    if (canvas->textureCount() != 1 || canvas->findTexture("red") == nullptr) {
        std::cout << "  FAIL " << canvas->textureCount() << " textures loaded, expected only red"
                  << std::endl;
        ++failures;
    }
    return true;
}

// Blue at z = 1 (1 unit from the camera: 692.8 pixels a unit) spans x 501..1194; red at z = 0 spans
// 363..709. Blue is added first, red second: the depth order, not the arrival, puts blue on top.
bool Harness::depthOrder() {
    sprite("nearBlue", Point(0.3f, 0, 1), "blue");
    sprite("farRed", Point(-0.3f, 0, 0), "red");
    camera(Point(0, 0, 2));
    const Picture p = draw();
    expect(p, 600, 400, blue, "overlap: the nearer sprite covers the farther one");
    expect(p, 400, 400, red, "the farther sprite outside the overlap");
    expect(p, 1000, 400, blue, "the nearer sprite outside the overlap");
    return true;
}

// Two sprites at the same depth overlapping at the centre: the one added later is drawn over.
bool Harness::equalDepth() {
    sprite("first", Point(-0.2f, 0, 0), "green");
    sprite("second", Point(0.2f, 0, 0), "red");
    camera(Point(0, 0, 2));
    Picture p = draw();
    expect(p, 640, 400, red, "overlap shows the later arrival");
    expect(p, 450, 400, green, "the earlier one outside the overlap");
    world->unloadLevel("scene");
    sprite("first2", Point(-0.2f, 0, 0), "red");
    sprite("second2", Point(0.2f, 0, 0), "green");
    camera(Point(0, 0, 2));
    p = draw();
    expect(p, 640, 400, green, "added the other way round");
    return true;
}

// "anim" has two frames of 0.1 s (yellow, magenta) and loops.
bool Harness::animation() {
    sprite("flag", Point(0, 0, 0), "anim");
    camera(Point(0, 0, 2));
    expect(draw(0.0), 640, 400, yellow, "frame 0 before any time passed");
    expect(draw(0.05), 640, 400, yellow, "0.05 s: still frame 0");
    expect(draw(0.1), 640, 400, magenta, "0.15 s > 0.1 s: frame 1");
    expect(draw(0.15), 640, 400, yellow, "looped back to frame 0");
    expect(last, 470, 400, yellow, "one frame is one unit wide (256 of 512 pixels)");
    expect(last, 460, 400, black, "and no wider");
    // Its reverse shares its image and plays its frames last to first.
    sprite("back", Point(1, 0, 0), "anim-back");
    const Picture both = draw(0.0);
    expect(both, 640, 400, yellow, "the flag still on frame 0");
    expect(both, 990, 400, magenta, "the reverse's frame 0 is the flag's last");
    expect(draw(0.15), 990, 400, yellow, "its frame 1 is the flag's first");
    return true;
}

// A mirror shows the image it mirrors flipped left to right, drawn over the part of its cell that shows
// (the sprite program) and over the whole quad (the telescope program) alike.
bool Harness::mirror() {
    auto flag = sprite("flag", Point(0, 0, 0), "half");
    camera(Point(0, 0, 2));
    expect(draw(), 560, 400, red, "the image's left half");
    expect(last, 720, 400, black, "its clear right half");
    flag->getComponent<SpriteC>(ComponentTypes::sprite)->setTexture("half-left");
    expect(draw(), 720, 400, red, "the mirror's right half");
    expect(last, 560, 400, black, "the mirror's clear left half");
    canvas->forceTelescope = true;
    expect(draw(), 720, 400, red, "the mirror's right half through the telescope program");
    expect(last, 560, 400, black, "its clear left half through the telescope program");
    return true;
}

// An image uploaded in strips lands where a whole upload would put it: each strip at its own rows, the
// clear part left out, at the size its scale gives.
bool Harness::streamed() {
    sprite("poster", Point(0, 0, 0), "large");
    camera(Point(0, 0, 2));
    // A unit is 347 pixels across here: the quad spans x 467 to 813 and y 313 to 487.
    const Picture p = draw();
    expect(p, 700, 330, blue, "the upper half, from the first strips");
    expect(p, 700, 470, green, "the lower half, from the last strips");
    expect(p, 510, 400, black, "the clear left quarter");
    expect(p, 600, 400, green, "right of the clear quarter");
    expect(p, 700, 300, black, "above the half unit it is drawn");
    expect(p, 830, 400, black, "right of the unit it is drawn");
    return true;
}

// A one-unit box around the quad's outline and a dot: invisible until "switchDebugDraw" true arrives.
bool Harness::debugShapes() {
    sprite("square", Point(0, 0, 0), "blue", 0.5f);
    camera(Point(0, 0, 2));
    const Point outline(0, 1, 0, 1);
    canvas->debugBox(1, 1, 0, Point(0, 0, 0), outline);
    Picture p = draw();
    expect(p, 813, 400, black, "no box while debug drawing is off");
    ::Dispatch on(GraphicsMessages::switchDebugDraw, "harness"); // wxApp has a Dispatch of its own
    on.addBool(true);
    on.addTarget(SystemNames::graphicsManager);
    on.send();
    world->step(); // delivers the message; the renderer takes it after its frame
    canvas->debugBox(1, 1, 0, Point(0, 0, 0), outline);
    canvas->debugDot(Point(0, 0.3f, 0), Point(1, 1, 0, 1));
    p = draw();
    expectAny(p, 808, 818, 400, green, "right side of the box");
    expectAny(p, 462, 472, 300, green, "left side of the box");
    expectAny(p, 636, 644, 296, yellow, "the dot");
    expect(p, 640, 400, blue, "the sprite under the shapes");
    const Picture withShapes = p;
    p = draw();
    expect(p, 813, 400, black, "shapes are gone the next frame");
    last = withShapes;
    return true;
}

// The first frame after set-up that waits for textures shows the loading screen first: white block
// letters "LOAD" with their left edge at a quarter of the width, a turning square at an eighth, on black.
// It is drawn at a bounded rate, not once per texture: three textures loaded at once show it once.
bool Harness::loadingScreen() {
    sprite("left", Point(-0.5f, 0, 0), "red", 0.5f);
    sprite("middle", Point(0, 0, 0), "green", 0.5f);
    sprite("right", Point(0.5f, 0, 0), "blue", 0.5f);
    camera(Point(0, 0, 2));
    canvas->initialised = false; // the window's first paint has set up already: set up once more
    draw();
    if (canvas->textureCount() != 3 || canvas->pictures.size() != 2) {
        std::cout << "  FAIL " << canvas->pictures.size() << " pictures for " << canvas->textureCount()
                  << " textures, expected the loading screen and the frame" << std::endl;
        ++failures;
    }
    expect(canvas->pictures.back(), 640, 400, green, "the frame after the loading screen");
    last = canvas->pictures.front();
    const Picture& p = last;
    expect(p, 315, 400, white, "the L's upright (x 295..335)");
    expect(p, 400, 480, white, "the L's foot");
    expect(p, 460, 400, black, "between L and O");
    expect(p, 552, 400, black, "inside the O");
    expect(p, 500, 400, white, "the O's left side");
    expect(p, 665, 320, white, "the A's top bar (y 300..340)");
    expect(p, 975, 400, white, "the D's right side (x 955..995)");
    expect(p, 160, 400, white, "the centre of the square");
    expect(p, 160, 250, black, "above the square");
    return true;
}

// A size event of 1000 wide: the canvas becomes 1000 x 625, the next frame sets up a 1000 x 625 viewport
// and draws with the textures it has: no loading screen comes between the two sizes, every picture
// shows the scene. The quad keeps its share of the view (a unit is 270.6 pixels).
bool Harness::resize() {
    sprite("square", Point(0, 0, 0), "red");
    camera(Point(0, 0, 2));
    draw();
    canvas->pictures.clear(); // a paint while waiting may already set up for the new size
    canvas->SetSize(1000, 900);
    if (!pumpUntil([this] { return canvas->GetSize() == wxSize(1000, 625); })) {
        std::cout << "  FAIL canvas is " << canvas->GetSize().x << " x " << canvas->GetSize().y << std::endl;
        ++failures;
    }
    const Picture p = draw(0.0, false);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    std::cout << "  " << (viewport[2] == 1000 && viewport[3] == 625 ? "ok  " : "FAIL") << " viewport "
              << viewport[2] << " x " << viewport[3] << std::endl;
    if (viewport[2] != 1000 || viewport[3] != 625) ++failures;
    for (const Picture& shown : canvas->pictures)
        expect(shown, shown.width / 2, shown.height / 2, red, "the scene in a picture since the resize");
    expect(p, 500, 312, red, "centre of the quad");
    expect(p, 370, 312, red, "inside the left edge (364.7)");
    expect(p, 360, 312, black, "outside the left edge");
    expect(p, 630, 312, red, "inside the right edge (635.3)");
    expect(p, 640, 312, black, "outside the right edge");
    return true;
}

// Frames that show what is on screen are not drawn; a moved sprite, an animation's next frame and a
// repaint the window asks for are. "anim" changes frame after 0.1 s. The frames of ticks that catch up
// with the clock are walked (the flag's animation goes on) but not drawn; the tick after them is.
bool Harness::unchanged() {
    auto square = sprite("square", Point(0, 0, 0), "red");
    sprite("flag", Point(0.8f, 0, 0), "anim", 0.25f);
    camera(Point(0, 0, 2));
    expect(draw(), 640, 400, red, "the first frame");
    const auto expectPictures = [this](std::size_t presented, std::size_t expected, const std::string& what) {
        const bool ok = presented == expected;
        std::cout << "  " << (ok ? "ok  " : "FAIL") << " " << what << ": " << presented << " pictures"
                  << std::endl;
        if (!ok) ++failures;
    };
    expectPictures(stepFrame(0.05), 0, "nothing changed (the flag is half way through its frame)");
    expectPictures(stepFrame(0.0), 0, "nothing changed again");
    expectPictures(stepFrame(0.06), 1, "the flag's next frame");
    expect(last, 917, 400, magenta, "the flag shows its second frame");
    expectPictures(stepFrame(0.0), 0, "nothing changed since");
    square->getComponent<TransformC>(ComponentTypes::transform)->position.x = -0.5f;
    expectPictures(stepFrame(0.0), 1, "the square moved");
    // Half a unit to the left: x 294..640 instead of 467..813.
    expect(last, 630, 400, red, "the square's right part");
    expect(last, 300, 400, red, "the square's new left part");
    expect(last, 700, 400, black, "where the square's right part was");
    canvas->redrawNextFrame();
    expectPictures(stepFrame(0.0), 1, "a repaint asked for");
    expect(last, 300, 400, red, "the repainted square");

    square->getComponent<TransformC>(ComponentTypes::transform)->position.x = 0.0f;
    expectPictures(stepFrame(0.0, false), 0, "a catch-up tick after the square moved back");
    expectPictures(stepFrame(0.15, false), 0, "a catch-up tick in which the flag changes frame");
    expectPictures(stepFrame(0.0), 1, "the drawn tick after the catch-up");
    expect(last, 700, 400, red, "the square back in place");
    expect(last, 300, 400, black, "nothing left where the square was");
    expect(last, 917, 400, yellow, "the flag's frame of the catch-up");
    return true;
}

// Packed sheets show each cell's own part where the sheet has it and nothing of the cells packed beside
// it, through both programs; the telescope program reads the secondary sheet at its own cell.
bool Harness::packed() {
    auto entity = sprite("card", Point(0, 0, 0), "sparse");
    auto spriteC = entity->getComponent<SpriteC>(ComponentTypes::sprite);
    Quad& quad = spriteC->quads.front();
    quad.textures.push_back(TextureData{0, 0, "sparse-other"});
    quad.deriveSecondarySlot();
    camera(Point(0, 0, 2));
    // A cell is one unit, 347 pixels across, centred: x 467 to 813, y 227 to 573; 1.355 pixels a texel.
    const Picture p = draw();
    for (const char* name : {"sparse", "sparse-other"}) {
        const Texture* texture = canvas->findTexture(name);
        if (texture == nullptr || !texture->packed) {
            std::cout << "  FAIL " << name << " is not packed" << std::endl;
            ++failures;
        }
    }
    expect(p, 562, 322, red, "cell 0's red square");
    expect(p, 711, 471, black, "cell 0 is clear where the other sheet has its square");
    expect(p, 790, 250, black, "cell 0 is clear at its top right");
    expect(p, 480, 560, black, "and at its bottom left");
    canvas->forceTelescope = true;
    // The cone from the left edge of the window along the row, nearly a half-plane wide: the whole
    // card lies inside it and shows the secondary sheet.
    canvas->telescope.playerPos[0] = 0;
    canvas->telescope.playerPos[1] = 400;
    canvas->telescope.PtoM[0] = 1;
    canvas->telescope.PtoM[1] = 0;
    canvas->telescope.angle = canvas->telescope.horizAngle = 1.5f;
    expect(draw(), 711, 471, insideTheLens(yellow), "inside the cone: the other sheet's square at its own place");
    expect(last, 562, 322, black, "inside the cone: none of the red square");
    // Everywhere else in the cell, where its coordinates fall on the texels of cells packed beside it.
    int stray = 0;
    for (int y = 230; y < 571; y += 4)
        for (int x = 470; x < 811; x += 4) {
            const bool square = x >= 665 && x <= 757 && y >= 425 && y <= 517;
            const Colour c = last.at(x, y);
            if (!square && c.r + c.g + c.b > 0) ++stray;
        }
    if (stray > 0) {
        std::cout << "  FAIL inside the cone, " << stray << " pixels of the card show outside the square" << std::endl;
        ++failures;
    }
    // Aimed the other way: the card lies behind the player and shows the primary sheet.
    canvas->telescope.PtoM[0] = -1;
    expect(draw(), 562, 322, outsideTheLens(red), "outside the cone: the red square");
    expect(last, 711, 471, black, "outside the cone: none of the yellow square");
    expect(last, 480, 560, black, "outside the cone: cell 0 is clear at its bottom left");
    return true;
}

// A quad covering the view, red outside the telescope's cone and blue inside it, dimmed outside and
// tinted inside by the lens, with a pale rim along the edge; the cone starts at the window centre and
// opens to the right with a half-angle of 15 degrees.
bool Harness::telescopeShader() {
    auto entity = sprite("wall", Point(0, 0, 0), "red", 4);
    auto spriteC = entity->getComponent<SpriteC>(ComponentTypes::sprite);
    Quad& quad = spriteC->quads.front();
    quad.textures.push_back(TextureData{0, 0, "blue"});
    quad.deriveSecondarySlot();
    camera(Point(0, 0, 2));
    canvas->forceTelescope = true;
    canvas->telescope.playerPos[0] = 640;
    canvas->telescope.playerPos[1] = 400;
    canvas->telescope.PtoM[0] = 1;
    canvas->telescope.PtoM[1] = 0;
    canvas->telescope.angle = canvas->telescope.horizAngle = 0.2617994f;
    const Picture p = draw();
    expect(p, 900, 400, insideTheLens(blue), "on the aim: inside the cone");
    expect(p, 1200, 300, insideTheLens(blue), "near the upper edge, inside (11 degrees)");
    expect(p, 900, 250, outsideTheLens(red), "above the cone (30 degrees)");
    expect(p, 300, 400, outsideTheLens(red), "behind the player");
    // Across the upper edge the colours mix over a few pixels.
    const int edgeY = 400 - static_cast<int>(std::lround(560 * std::tan(0.2617994)));
    const Colour middle = p.at(1200, edgeY);
    std::cout << "  edge at (1200, " << edgeY << "): " << describe(middle) << std::endl;
    if (!(middle.r > 40 && middle.b > 40)) {
        std::cout << "  FAIL the edge is not soft" << std::endl;
        ++failures;
    }
    // The lens's rim: a pale light along the edge, where neither picture has any green.
    if (!(middle.g > 80)) {
        std::cout << "  FAIL no rim along the cone's edge" << std::endl;
        ++failures;
    }
    return true;
}

// The pages: one row per field in stored order, bound to the live field; one sub-page per quad.
bool Harness::editorPages() {
    auto entity = sprite("lamp", Point(0, 0, 0), "red");
    auto transform = entity->getComponent<TransformC>(ComponentTypes::transform);
    auto spriteC = entity->getComponent<SpriteC>(ComponentTypes::sprite);
    spriteC->addQuad();
    auto* book = new wxTreebook(frame, wxID_ANY, wxPoint(0, 0), wxSize(340, 525));
    auto labelsOf = [](wxWindow* page) {
        std::vector<std::string> labels;
        for (wxWindow* child : page->GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(child))
                labels.push_back(text->GetLabel().ToStdString());
        return labels;
    };
    auto* transformPage = new EditPanel(book);
    book->AddPage(transformPage, ComponentTypes::transform, false);
    transform->buildEditor(transformPage, book);
    const std::vector<std::string> transformRows = {"PositionX", "PositionY", "PositionZ",
                                                    "SizeX",     "SizeY",     "SizeZ"};
    bool ok = labelsOf(transformPage) == transformRows;
    std::cout << "  " << (ok ? "ok  " : "FAIL") << " transform page rows" << std::endl;
    if (!ok) ++failures;

    // Typing into "SizeY" and pressing Enter changes the live field.
    wxTextCtrl* sizeY = nullptr;
    int editors = 0;
    for (wxWindow* child : transformPage->GetChildren())
        if (auto* box = dynamic_cast<wxTextCtrl*>(child))
            if (++editors == 5) sizeY = box;
    if (sizeY != nullptr) {
        sizeY->ChangeValue("2.5");
        sizeY->MarkDirty();
        wxCommandEvent enter(wxEVT_TEXT_ENTER, sizeY->GetId());
        enter.SetEventObject(sizeY);
        sizeY->GetEventHandler()->ProcessEvent(enter);
    }
    ok = transform->sizeY == 2.5f;
    std::cout << "  " << (ok ? "ok  " : "FAIL") << " SizeY edit reached the field (" << transform->sizeY
              << ")" << std::endl;
    if (!ok) ++failures;

    auto* spritePage = new EditPanel(book);
    book->AddPage(spritePage, ComponentTypes::sprite, false);
    spriteC->buildEditor(spritePage, book);
    const std::vector<std::string> spriteRows = {"visible", "rotationX", "rotationY", "rotationZ", ""};
    ok = labelsOf(spritePage) == spriteRows && book->GetPageCount() == 4 && book->GetPageText(2) == "Quad1" &&
         book->GetPageText(3) == "Quad2" && book->GetPageParent(3) == 1;
    std::cout << "  " << (ok ? "ok  " : "FAIL") << " sprite page rows and quad sub-pages" << std::endl;
    if (!ok) ++failures;
    const std::vector<std::string> quadRows = {
        "spriteRotationX", "spriteRotationY", "spriteRotationZ", "X",         "Y", "Z",
        "localRotationX",  "localRotationY",  "localRotationZ",  "textures1", "",  ""};
    ok = labelsOf(book->GetPage(2)) == quadRows;
    std::cout << "  " << (ok ? "ok  " : "FAIL") << " quad page rows" << std::endl;
    if (!ok) ++failures;
    book->Destroy();
    camera(Point(0, 0, 2));
    draw();
    return true;
}

std::shared_ptr<TextC> Harness::text(const std::string& name, Point at, const std::string& line, float size) {
    auto entity = world->spawnEntity("labelE", name, "scene");
    auto transform = entity->getComponent<TransformC>(ComponentTypes::transform);
    transform->position = at;
    transform->sizeX = transform->sizeY = size;
    auto label = entity->getComponent<TextC>(ComponentTypes::text);
    label->text = line;
    return label;
}

// The lines of the text scenes, world units; the camera stands 2 units in front of them.
const Point firstLine(-0.9f, 0.3f, 0), secondLine(-0.9f, -0.3f, 0);
const char* const firstWords = "Ombrisle HI";
const char* const secondWords = "Text 2x";
constexpr float secondSize = 2;
const Point occluderAt(-0.8f, -0.35f, 0.3f);
constexpr float occluderSize = 0.25f;

// A blue backdrop, a green plaque at the depth of two lines of text (so the lines must be drawn after the
// plaque to be seen), a red square in front of the second line, and a line behind the backdrop.
void Harness::textScene() {
    sprite("backdrop", Point(0, 0, -0.2f), "blue", 8);
    sprite("plaque", Point(0, 0, 0), "green", 2);
    text("first", firstLine, firstWords);
    text("second", secondLine, secondWords, secondSize);
    sprite("occluder", occluderAt, "red", occluderSize);
    text("hidden", Point(-1.5f, -0.5f, -0.5f), "HIDDEN BEHIND");
    camera(Point(0, 0, 2));
}

bool isLetter(const Colour& c) {
    return c.r > 200 && c.g > 195 && c.b > 180;
}
bool isBacking(const Colour& c) {
    return c.r < 60 && c.g < 60 && c.b < 80;
}
bool isNear(const Colour& c, const Colour& expected) {
    return std::abs(c.r - expected.r) <= 8 && std::abs(c.g - expected.g) <= 8 &&
           std::abs(c.b - expected.b) <= 8;
}

struct PixelBox {
    int x0, y0, x1, y1;
    bool holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// Where the text stands, from the glyph table the renderer loaded: each glyph of both lines has letter
// pixels in its own column and some backing, the I's stem is the letter colour, the space has no letter;
// the red square covers the second line; and no pixel outside the lines' boxes is anything but plaque or
// backdrop (the line behind the backdrop never shows). Window pixels scale with the view's width.
void Harness::checkTextScene(const Picture& p) {
    const GlyphTable* table = canvas->findGlyphs(TextC::fontTexture);
    if (table == nullptr) {
        std::cout << "  FAIL the font's glyph table was not loaded" << std::endl;
        ++failures;
        return;
    }
    const float scale = static_cast<float>(p.width) / 1280.0f;
    const float unit =
        400.0f / std::tan(30.0f * 3.14159265f / 180.0f) / 2.0f * scale; // pixels a world unit at z 0
    const float perAtlasPixel = TextC::lineHeight / table->lineHeight * unit;
    auto screenX = [&](float x) { return 640.0f * scale + x * unit; };
    auto screenY = [&](float y) { return 400.0f * scale - y * unit; };
    std::vector<PixelBox> allowed;

    struct Line {
        const char* words;
        Point at;
        float size;
    };
    for (const Line& line : {Line{firstWords, firstLine, 1}, Line{secondWords, secondLine, secondSize}}) {
        const TextLine set = TextLine::layOut(line.words, *table);
        const float px = perAtlasPixel * line.size;
        const float left = screenX(line.at.x), baseline = screenY(line.at.y);
        const int top = static_cast<int>(baseline - 44 * px), bottom = static_cast<int>(baseline + 14 * px);
        allowed.push_back(
            {static_cast<int>(left - 6 * px), top, static_cast<int>(left + (set.width + 6) * px), bottom});
        std::size_t index = 0;
        for (const TextLine::Placed& placed : set.glyphs) {
            const char letter = line.words[index++];
            const int x0 = static_cast<int>(left + placed.penX * px),
                      x1 = static_cast<int>(left + (placed.penX + placed.glyph->advance) * px);
            int letters = 0, backing = 0;
            for (int y = top; y <= bottom; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const Colour c = p.at(x, y);
                    letters += isLetter(c) && (x > x0 + 2 || letter != ' ');
                    backing += isBacking(c);
                }
            const bool covered = line.size == secondSize && index == 1; // the red square stands on the T
            const bool ok = letter == ' ' ? letters == 0 : (covered || (letters >= 10 && backing >= 10));
            std::cout << "  " << (ok ? "ok  " : "FAIL") << " '" << letter << "' in x " << x0 << ".." << x1
                      << ": " << letters << " letter and " << backing << " backing pixels" << std::endl;
            if (!ok) ++failures;
            if (letter == 'I' && line.size == 1) {
                const int stemX = static_cast<int>(left + (placed.penX + placed.glyph->advance / 2) * px);
                expect(p, stemX, static_cast<int>(baseline - 14 * px), Colour{251, 246, 234},
                       "the middle of the I's stem");
            }
        }
    }
    const float nearUnit = unit * 2.0f / (2.0f - occluderAt.z), half = occluderSize * nearUnit / 2 + 2;
    const float ox = 640.0f * scale + occluderAt.x * nearUnit, oy = 400.0f * scale - occluderAt.y * nearUnit;
    allowed.push_back({static_cast<int>(ox - half), static_cast<int>(oy - half), static_cast<int>(ox + half),
                       static_cast<int>(oy + half)});
    expect(p, static_cast<int>(ox), static_cast<int>(oy - half + 6), red,
           "the red square over the second line");

    // The plaque's edges blend green into blue over a pixel or two.
    const float plaque = unit, plaqueX = 640.0f * scale, plaqueY = 400.0f * scale;
    auto onPlaqueEdge = [&](int x, int y) {
        return std::abs(std::abs(x - plaqueX) - plaque) < 3 || std::abs(std::abs(y - plaqueY) - plaque) < 3;
    };
    int strays = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            if (onPlaqueEdge(x, y) ||
                std::any_of(allowed.begin(), allowed.end(), [&](const PixelBox& b) { return b.holds(x, y); }))
                continue;
            const Colour c = p.at(x, y);
            if (!isNear(c, blue) && !isNear(c, green) && strays++ < 5)
                std::cout << "  stray " << describe(c) << " at (" << x << ", " << y << ")" << std::endl;
        }
    std::cout << "  " << (strays == 0 ? "ok  " : "FAIL") << " " << strays
              << " pixels outside the text's place show anything but plaque or backdrop" << std::endl;
    if (strays != 0) ++failures;
}

bool Harness::textAt1280() {
    textScene();
    checkTextScene(draw());
    return true;
}

// The same scene after the canvas is made 1024 wide: the text keeps its share of the view.
bool Harness::textAt1024() {
    textScene();
    draw();
    canvas->SetSize(1024, 900);
    if (!pumpUntil([this] { return canvas->GetSize() == wxSize(1024, 640); })) {
        std::cout << "  FAIL canvas is " << canvas->GetSize().x << " x " << canvas->GetSize().y << std::endl;
        ++failures;
    }
    const Picture p = draw();
    if (p.width != 1024 || p.height != 640) {
        std::cout << "  FAIL the picture is " << p.width << " x " << p.height << std::endl;
        ++failures;
        return true;
    }
    checkTextScene(p);
    return true;
}

} // namespace

wxIMPLEMENT_APP(Harness);
