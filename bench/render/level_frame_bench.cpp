// What a frame of the game's own screens costs under the software GL: the splashes, the main menu and
// every shipped level, each as its first frame shows it, drawn in the game's window by the renderer
// (everything a drawn frame does, the swap included). The rasteriser of llvmpipe runs threads of its
// own, which do most of the work, so the cost is the processor time of the whole process per frame
// ("cpu_ms"), not the main thread's. Each screen's cost is also given as a share of the cost of the
// cheapest full-view picture measured in the same run ("vs_reference"): one opaque textured quad over
// the whole view, drawn with blending, the alpha test and the depth test off, nothing cleared, then
// swapped. "fps" is frames per second of wall-clock time. Run it under tests/gui/with-xvfb, for
// instance with LP_NUM_THREADS=2 for a two-core machine.
#include <GL/glew.h>

#include <time.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/evtloop.h>

#include "app/GLPanel.h"
#include "app/Game.h"
#include "app/GameFrame.h"
#include "app/StartUp.h"
#include "audio/SoundManager.h"
#include "core/ComponentManager.h"
#include "core/Globals.h"
#include "graphics/GraphicsManager.h"
#include "graphics/GraphicsState.h"
#include "input/InputManager.h"
#include "levels/Level.h"
#include "levels/LevelFiles.h"
#include "physics/PhysicsManager.h"
#include "states/MenuState.h"
#include "states/SplashState.h"

namespace {

struct Window {
    std::unique_ptr<Game> game;
    GameFrame* frame = nullptr;
    GraphicsManager* canvas = nullptr;
    InputManager input;
    ComponentManager components;
    PhysicsManager physics;
    SoundManager sound;
};

Window* window = nullptr;
double referenceCpuSeconds = 0.0; // per frame, once the reference has run

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void pump() {
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->DispatchTimeout(1);
    wxTheApp->ProcessPendingEvents();
}

void openWindow() {
    window = new Window;
    window->game = std::make_unique<Game>();
    Game& game = *window->game;
    window->frame = new GameFrame(game, wxSize(globals().frameWidth, globals().frameHeight));
    window->canvas = window->frame->view()->graphics();
    globals().graphics = window->canvas;
    game.inputManager = &window->input;
    Systems systems{window->canvas, &window->sound, &window->components, &window->input, &window->physics};
    startUp(game, systems);
    window->frame->Show();
    while (!window->canvas->IsShownOnScreen() || globals().viewWidth != window->canvas->GetSize().x)
        pump();
}

// The screen alone on the stack; its first frame is drawn (and, the first time, every texture loaded).
void show(std::shared_ptr<SystemState> screen) {
    Game& game = *window->game;
    while (game.stateCount() > 0)
        game.popState();
    game.pushState(std::move(screen));
    window->canvas->redrawNextFrame();
    window->canvas->drawFrame(game.thisTick);
}

// Every frame is drawn, though it shows what the last one did; no time passes between frames.
void measureFrames(benchmark::State& state, const std::function<void()>& drawOne) {
    const double cpuBefore = processCpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    for (auto _ : state) {
        drawOne();
        glFinish();
    }
    const double frames = static_cast<double>(state.iterations());
    const double cpu = (processCpuSeconds() - cpuBefore) / frames;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallBefore;
    state.counters["cpu_ms"] = cpu * 1e3;
    state.counters["fps"] = frames / wall.count();
    if (referenceCpuSeconds > 0.0) state.counters["vs_reference"] = cpu / referenceCpuSeconds;
}

void ScreenFrame(benchmark::State& state, const std::function<std::shared_ptr<SystemState>()>& make) {
    show(make());
    TickData inputs = window->game->thisTick;
    inputs.frameSeconds = 0.0;
    measureFrames(state, [&] {
        window->canvas->redrawNextFrame();
        window->canvas->drawFrame(inputs);
    });
}

// An opaque picture of 1024 x 1024 pixels in soft gradients, like the generated backgrounds.
GLuint makeOpaqueTexture() {
    constexpr int size = 1024;
    std::vector<unsigned char> pixels(4 * size * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            unsigned char* p = &pixels[4 * (static_cast<std::size_t>(y) * size + x)];
            p[0] = static_cast<unsigned char>(x / 4);
            p[1] = static_cast<unsigned char>(y / 4);
            p[2] = static_cast<unsigned char>((x + y) / 8);
            p[3] = 255;
        }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

// The floor of any frame that shows a picture over the whole view: the sprite program on one quad,
// no blending, no tests, no clear, then the swap. The renderer's state is put back afterwards.
void ReferenceQuad(benchmark::State& state) {
    show(std::make_shared<MenuState>(LevelFiles::mainMenu)); // the canvas is set up and current
    const GLuint texture = makeOpaqueTexture();
    const unsigned program = graphicsState().spriteProgram;
    measureFrames(state, [&] {
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glDisable(GL_BLEND);
        glDisable(GL_ALPHA_TEST);
        glDisable(GL_DEPTH_TEST);
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "tex"), 0);
        glUniform1f(glGetUniformLocation(program, "opacity"), 1.0f);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glBegin(GL_QUADS);
        glTexCoord2f(0, 1);
        glVertex2f(-1, 1);
        glTexCoord2f(0, 0);
        glVertex2f(-1, -1);
        glTexCoord2f(1, 0);
        glVertex2f(1, -1);
        glTexCoord2f(1, 1);
        glVertex2f(1, 1);
        glEnd();
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopAttrib();
        glFlush();
        window->canvas->SwapBuffers();
    });
    glUseProgram(graphicsState().currentProgram);
    glDeleteTextures(1, &texture);
    state.counters.erase("vs_reference"); // the share of an earlier run of itself says nothing
    referenceCpuSeconds = state.counters["cpu_ms"] / 1e3;
}

void registerScreens() {
    benchmark::RegisterBenchmark("ReferenceQuad", ReferenceQuad);
    const auto splash = [](const char* file) {
        return [file] { return std::make_shared<SplashState>(file, 2.0); };
    };
    benchmark::RegisterBenchmark("Frame/studio-splash", ScreenFrame, splash(LevelFiles::studioSplash));
    benchmark::RegisterBenchmark("Frame/title-splash", ScreenFrame, splash(LevelFiles::titleSplash));
    benchmark::RegisterBenchmark("Frame/main-menu", ScreenFrame,
                                 [] { return std::make_shared<MenuState>(LevelFiles::mainMenu); });
    for (const char* file :
         {LevelFiles::intro, LevelFiles::fadingIntro, LevelFiles::halfFadedDoor, LevelFiles::fadingKey,
          LevelFiles::pit, LevelFiles::twoKeyPuzzle, LevelFiles::clockOtherRoom, LevelFiles::credits,
          LevelFiles::attic, LevelFiles::office, LevelFiles::ending})
        benchmark::RegisterBenchmark((std::string("Frame/") + file).c_str(), ScreenFrame, [file] {
            return std::shared_ptr<SystemState>(window->game->makeLevel(file));
        });
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    int wxArgc = 1;
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(wxArgc, argv)) return 1;
    std::filesystem::current_path(OMBRISLE_GAME_DATA);
    openWindow();
    registerScreens();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    while (window->game->stateCount() > 0)
        window->game->popState();
    window->frame->Destroy();
    wxTheApp->Yield(true);
    globals().graphics = nullptr;
    window->game.reset();
    wxEntryCleanup();
    return 0;
}
