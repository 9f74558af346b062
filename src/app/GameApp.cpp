// The toolkit's application object: opens the window, runs the start-up sequence and drives the game's
// frame tick through a TickLoop.
#include <SDL.h>
#include <malloc.h>
#include <wx/app.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/GLPanel.h"
#include "app/Game.h"
#include "app/GameFrame.h"
#include "app/StartUp.h"
#include "app/TickLoop.h"
#include "audio/SoundManager.h"
#include "core/ComponentManager.h"
#include "core/Globals.h"
#include "graphics/GraphicsManager.h"
#include "input/InputManager.h"
#include "physics/PhysicsManager.h"

class GameApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;

private:
    void installTestHooks();

    std::unique_ptr<Game> game;
    std::unique_ptr<ComponentManager> components;
    std::unique_ptr<InputManager> input;
    std::unique_ptr<SoundManager> sound;
    std::unique_ptr<PhysicsManager> physics;
    std::unique_ptr<TickLoop> loop;
    GameFrame* frame = nullptr;
};

wxIMPLEMENT_APP(GameApp);

bool GameApp::OnInit() {
    // SDL would otherwise take SIGINT and SIGTERM for itself and the game would not end on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Decoded images (up to tens of megabytes each) come and go as screens change. With a fixed
    // threshold every such buffer is mapped on its own and goes back to the system when freed; the
    // allocator's adaptive threshold would instead keep them in its heap after the first one is freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    game = std::make_unique<Game>();
    frame = new GameFrame(*game, wxSize(globals().frameWidth, globals().frameHeight));
    GraphicsManager* graphics = frame->view()->graphics();
    globals().graphics = graphics;

    components = std::make_unique<ComponentManager>();
    input = std::make_unique<InputManager>();
    sound = std::make_unique<SoundManager>();
    physics = std::make_unique<PhysicsManager>();
    game->inputManager = input.get();
    Systems systems;
    systems.graphics = graphics;
    systems.components = components.get();
    systems.input = input.get();
    systems.sound = sound.get();
    systems.physics = physics.get();
    startUp(*game, systems);

    game->onQuit = [this] {
        if (frame != nullptr) frame->Close(true);
    };
    loop = std::make_unique<TickLoop>(*game);
    installTestHooks();
    // Closing the window asks about unsaved edits unless the game's Exit command asked already (it
    // closes the frame with force).
    frame->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        if (event.CanVeto() && !game->mayLeaveEdits()) {
            event.Veto();
            return;
        }
        loop->stop();
        game->running = false;
        frame = nullptr;
        globals().graphics = nullptr; // the canvas goes with the frame
        event.Skip();
    });
    frame->Show();
    graphics->SetFocus();
    loop->start();
    return true;
}

// Hooks for the tests and for measuring, read from the environment by this shell only:
// OMBRISLE_TEST_SLOW_FRAME_MS=N makes every frame take at least N ms, as on a slow machine;
// OMBRISLE_TEST_TICK_RATE=1 prints "ticks per second: N" to the standard error once a second.
void GameApp::installTestHooks() {
    if (const char* slow = std::getenv("OMBRISLE_TEST_SLOW_FRAME_MS"))
        loop->minimumFrame = std::chrono::milliseconds(std::max(0, std::atoi(slow)));
    const char* rate = std::getenv("OMBRISLE_TEST_TICK_RATE");
    if (rate == nullptr || *rate == '\0' || *rate == '0') return;
    loop->afterTick = [counted = std::uint64_t{0}, since = TickLoop::Clock::now(), this]() mutable {
        const auto now = TickLoop::Clock::now();
        if (now - since < std::chrono::seconds(1)) return;
        std::fprintf(stderr, "ticks per second: %.1f\n",
                     static_cast<double>(loop->ticks() - counted) /
                         std::chrono::duration<double>(now - since).count());
        counted = loop->ticks();
        since = now;
    };
}

// The world goes before the systems its components are registered with.
int GameApp::OnExit() {
    loop.reset();
    game.reset();
    physics.reset();
    sound.reset();
    input.reset();
    return wxApp::OnExit();
}
