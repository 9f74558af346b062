// The toolkit's application object: opens the window, runs the start-up sequence and drives the game
// from an 8 ms repeating timer, one frame tick per timer event.
#include <SDL.h>
#include <wx/app.h>
#include <wx/timer.h>

#include <memory>

#include "app/GLPanel.h"
#include "app/Game.h"
#include "app/GameFrame.h"
#include "app/StartUp.h"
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
    void onTick(wxTimerEvent&);

    std::unique_ptr<Game> game;
    std::unique_ptr<ComponentManager> components;
    std::unique_ptr<InputManager> input;
    std::unique_ptr<SoundManager> sound;
    std::unique_ptr<PhysicsManager> physics;
    wxTimer timer;
    GameFrame* frame = nullptr;
};

wxIMPLEMENT_APP(GameApp);

bool GameApp::OnInit() {
    // SDL would otherwise take SIGINT and SIGTERM for itself and the game would not end on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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
    frame->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        timer.Stop();
        game->running = false;
        frame = nullptr;
        globals().graphics = nullptr; // the canvas goes with the frame
        event.Skip();
    });
    frame->Show();
    graphics->SetFocus();
    timer.Bind(wxEVT_TIMER, &GameApp::onTick, this);
    timer.Start(8);
    return true;
}

void GameApp::onTick(wxTimerEvent&) {
    if (frame != nullptr && game->running) game->tick();
}

// The world goes before the systems its components are registered with.
int GameApp::OnExit() {
    timer.Stop();
    game.reset();
    physics.reset();
    sound.reset();
    input.reset();
    return wxApp::OnExit();
}
