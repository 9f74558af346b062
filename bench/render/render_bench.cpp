// The renderer's costs under the software GL of the test machines: one frame of 200 sprites, one frame of
// 50 lines of text in the game's font, and loading one texture (decode, conversion to RGBA, upload) for
// the two common image sizes. Needs an X display: run it under tests/gui/with-xvfb. The frames' CPU time
// is the whole process's: the software rasteriser does most of its work on threads of its own.
#include <GL/glew.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>

#include "core/ComponentManager.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "graphics/AssetList.h"
#include "graphics/CameraC.h"
#include "graphics/GraphicsManager.h"
#include "graphics/RgbaImage.h"
#include "graphics/SpriteC.h"
#include "graphics/TextC.h"
#include "graphics/Texture.h"
#include "graphics/TextureLoader.h"
#include "scene/TransformC.h"

namespace fs = std::filesystem;

namespace {

// Smooth art like the generated assets: gradients with a translucent disc.
void writeImage(const fs::path& path, int width, int height) {
    // RGBA32 is SDL's byte-order format: red, green, blue and alpha lie in that order in memory on
    // any machine, so p[0] to p[3] below need no swapping.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows are stepped by the surface's pitch, in bytes, since SDL may pad a row beyond
            // width * 4.
            Uint8* p = pixels + y * surface->pitch + x * 4;
            // The disc repeats every 512 columns: the 2048 wide image gets four, centred at x =
            // 256, 768, 1280 and 1792, the 512 wide one a single disc at 256.
            const int dx = x % 512 - 256, dy = y - height / 2;
            p[0] = static_cast<Uint8>(x * 255 / width);
            p[1] = static_cast<Uint8>(y * 255 / height);
            p[2] = static_cast<Uint8>((x + y) & 0xff);
            // Inside a radius of 200 the pixel is opaque, outside it half transparent: the corner
            // (0, 0) of the small image has dx = dy = -256, 131072 against 40000, so alpha 128.
            p[3] = dx * dx + dy * dy < 200 * 200 ? 255 : 128;
        }
    IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
}

void writeText(const fs::path& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anyone reads it.
    std::ofstream(path, std::ios::binary) << text;
}

struct Scene {
    fs::path dir;
    std::unique_ptr<SystemManager> world;
    std::unique_ptr<ComponentManager> components;
    wxFrame* frame = nullptr;
    GraphicsManager* canvas = nullptr;
};

// Benchmark functions receive only their State, so they reach the scene through this pointer;
// buildScene must have run before any of them does.
Scene* scene = nullptr;

void buildScene(const fs::path& shaderDir) {
    scene = new Scene;
    // The process id keeps two runs at the same time out of each other's folder; main deletes the
    // folder at the end.
    scene->dir = fs::temp_directory_path() / ("ombrisle-render-bench-" + std::to_string(::getpid()));
    fs::create_directories(scene->dir / "Assets");
    fs::create_directories(scene->dir / "Config");
    fs::copy(shaderDir, scene->dir / "Shaders", fs::copy_options::recursive);
    writeImage(scene->dir / "Assets/tile512.png", 512, 512);
    writeText(scene->dir / "Assets/tile512.txt", "1 1 0 1 1\n");
    writeImage(scene->dir / "Assets/wide2048.png", 2048, 512);
    writeText(scene->dir / "Assets/wide2048.txt", "1 4 1 4 0.1 0.1 0.1 0.1\n");
    for (const char* extension : {".png", ".txt", ".glyphs"})
        fs::copy_file(fs::path(OMBRISLE_FONT_DIR) / (std::string(TextC::fontTexture) + extension),
                      scene->dir / "Assets" / (std::string(TextC::fontTexture) + extension));
    // Entries are spelled with backslashes, as are the tokens given to LoadTexture.
    writeText(scene->dir / "Assets/Assets.txt",
              "Assets\\tile512 Assets\\wide2048 Assets\\" + std::string(TextC::fontTexture) + "\n");
    writeText(scene->dir / "Config/staticE.txt", "transformC spriteC");
    writeText(scene->dir / "Config/cameraE.txt", "transformC cameraC");
    writeText(scene->dir / "Config/labelE.txt", "transformC textC");
    // From here relative paths resolve in the scene's folder, as DecodeImage's "Assets/..." needs.
    // The shader and font folders were copied before, while a relative path to them still held.
    fs::current_path(scene->dir);

    scene->world = std::make_unique<SystemManager>();
    globals().system = scene->world.get();
    scene->components = std::make_unique<ComponentManager>();
    scene->frame = new wxFrame(nullptr, wxID_ANY, "render bench");
    scene->frame->SetClientSize(1280, 800);
    scene->canvas = new GraphicsManager(scene->frame);
    SystemManager& world = *scene->world;
    scene->components->registerSystem(SystemNames::componentManager, world);
    scene->canvas->registerSystem(SystemNames::graphicsManager, world);
    world.registerPrototype(ComponentTypes::transform, std::make_unique<TransformC>());
    world.registerPrototype(ComponentTypes::sprite, std::make_unique<SpriteC>());
    world.registerPrototype(ComponentTypes::camera, std::make_unique<CameraC>());
    world.registerPrototype(ComponentTypes::text, std::make_unique<TextC>());
    world.mapComponentType(ComponentTypes::transform, SystemNames::componentManager);
    world.mapComponentType(ComponentTypes::sprite, SystemNames::graphicsManager);
    world.mapComponentType(ComponentTypes::camera, SystemNames::graphicsManager);
    world.mapComponentType(ComponentTypes::text, SystemNames::graphicsManager);
    world.loadTemplate("staticE");
    world.loadTemplate("cameraE");
    world.loadTemplate("labelE");
    scene->frame->Show();
    // Nobody runs an event loop here, so the events that put the window on screen are handled by
    // hand. The wait comes before the first drawFrame because a GL canvas can be made current only
    // once it is shown.
    while (!scene->canvas->IsShownOnScreen())
        wxTheApp->Yield(true);

    // 200 sprites spread over the view at 20 depths, half of them animated, each a quarter unit wide.
    for (int i = 0; i < 200; ++i) {
        auto entity = world.spawnEntity("staticE", "sprite" + std::to_string(i), "bench");
        auto transform = entity->getComponent<TransformC>(ComponentTypes::transform);
        // Twenty columns by ten rows, the depth cycling through seven values from 0 to 0.6: sprite
        // 45 is in column 5, row 2, at (-1.0, -0.6, 0.3).
        transform->position =
            Point(static_cast<float>(i % 20) * 0.2f - 2.0f, static_cast<float>(i / 20) * 0.2f - 1.0f,
                  static_cast<float>(i % 7) * 0.1f);
        transform->sizeX = transform->sizeY = 0.5f;
        entity->getComponent<SpriteC>(ComponentTypes::sprite)->setTexture(i % 2 ? "wide2048" : "tile512");
    }
    auto camera = world.spawnEntity("cameraE", WellKnown::camera, "bench");
    camera->getComponent<TransformC>(ComponentTypes::transform)->position = Point(0, 0, 3);
    // Drawing once here keeps the set-up out of the timed loops. It is also the only frame sure to
    // precede LoadTexture when a filter selects that benchmark alone.
    scene->canvas->drawFrame(TickData{}); // set-up: shaders, buffers, textures
}

void FrameOf200Sprites(benchmark::State& state) {
    TickData inputs;
    inputs.topStateKind = 2;
    inputs.frameSeconds = 0.008;
    for (auto _ : state) {
        scene->canvas->drawFrame(inputs);
        // Waits until GL has finished the frame, so its rasterising is charged to this iteration
        // and not to a later one.
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
// Process CPU time adds up all threads and can exceed the wall time; the rates and the choice of
// iteration count go by wall time.
BENCHMARK(FrameOf200Sprites)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// Finds the sprites by the names buildScene gave them and flips only their visibility, so they
// stay in the world for the next benchmark; a name not found is skipped.
void showSprites(bool shown) {
    for (int i = 0; i < 200; ++i)
        if (auto entity = scene->world->findEntity("sprite" + std::to_string(i)))
            entity->getComponent<SpriteC>(ComponentTypes::sprite)->visible = shown;
}

// 50 lines of 24 characters at size 1 in rows down the view, at 5 depths, with the sprites hidden: 2400
// glyph quads (a backing and a letter per character).
void FrameOf50TextLines(benchmark::State& state) {
    showSprites(false);
    for (int i = 0; i < 50; ++i) {
        auto entity = scene->world->spawnEntity("labelE", "line" + std::to_string(i), "benchText");
        entity->getComponent<TransformC>(ComponentTypes::transform)->position =
            Point(static_cast<float>(i % 2) * 1.6f - 2.0f, static_cast<float>(i / 2) * 0.09f - 1.1f,
                  static_cast<float>(i % 5) * 0.1f);
        entity->getComponent<TextC>(ComponentTypes::text)->text =
            "Lantern " + std::to_string(10 + i) + " burns low.";
        // "Lantern 10 burns low." has 21 characters, and the number has two digits for all 50
        // lines (10 to 59), so each gets three dots.
        entity->getComponent<TextC>(ComponentTypes::text)->text.resize(24, '.');
    }
    TickData inputs;
    inputs.topStateKind = 2;
    inputs.frameSeconds = 0.008;
    for (auto _ : state) {
        scene->canvas->drawFrame(inputs);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * 50);
    // The library may call this function several times while it settles the iteration count, so
    // the lines, in a level of their own, must go before their names are spawned again. The
    // sprites return for FrameOf200Sprites.
    scene->world->unloadLevel("benchText");
    showSprites(true);
}
BENCHMARK(FrameOf50TextLines)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void LoadTexture(benchmark::State& state, const char* token) {
    const AssetEntry entry{AssetList::filePath(token), AssetList::textureName(token)};
    for (auto _ : state) {
        auto texture = TextureLoader::load(entry);
        // The upload has to finish inside the iteration that began it. The release below is timed
        // too, and keeps textures from piling up over the iterations.
        glFinish();
        if (!texture)
            state.SkipWithError("texture did not load");
        else
            TextureLoader::release(*texture);
    }
}
BENCHMARK_CAPTURE(LoadTexture, png512x512, "Assets\\tile512")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadTexture, png2048x512, "Assets\\wide2048")->Unit(benchmark::kMillisecond);

// The decoding and conversion alone, without GL.
void DecodeImage(benchmark::State& state, const char* file) {
    for (auto _ : state) {
        std::string error;
        auto image = RgbaImage::load(file, error);
        // Keeps the compiler from dropping a result nobody reads; the image is freed at the end of
        // each iteration, within the measured time.
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK_CAPTURE(DecodeImage, png512x512, "Assets/tile512.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeImage, png2048x512, "Assets/wide2048.png")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The toolkit is shown only the program name, so it does not parse arguments left over from
    // the benchmark library.
    int wxArgc = 1;
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(wxArgc, argv)) return 1;
    buildScene(OMBRISLE_SHADER_DIR);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    scene->frame->Destroy();
    // Destroy only queues a top-level window for deletion, so pending events are handled here,
    // while the world the canvas registered with still exists.
    wxTheApp->Yield(true);
    scene->world.reset();
    // Steps out of the scene's folder before deleting it.
    fs::current_path("/");
    fs::remove_all(scene->dir);
    wxEntryCleanup();
    return 0;
}
