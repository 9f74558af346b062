// The toolkit's application object: opens the window, runs the start-up sequence, drives the game's
// frame tick through a TickLoop and keeps the player's settings and progress between runs.
#include <SDL.h>
#include <malloc.h>
#include <wx/app.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/GLPanel.h"
#include "app/Game.h"
#include "app/GameFrame.h"
#include "app/GamepadDevice.h"
#include "app/GamepadInput.h"
#include "app/InputRecord.h"
#include "app/StartUp.h"
#include "app/TickLoop.h"
#include "app/UserSettings.h"
#include "audio/SoundManager.h"
#include "core/ComponentManager.h"
#include "core/Globals.h"
#include "graphics/GraphicsManager.h"
#include "input/InputManager.h"
#include "levels/LevelChain.h"
#include "physics/PhysicsManager.h"
#include "states/SystemState.h"

class GameApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;

private:
    void installTestHooks();
    void restoreSettings();
    Settings settingsInForce();
    Progress progressInForce() const;
    void keepSettingsAndProgress();
    void startGamepads();
    void readOptions();
    void writeRecording();

    std::unique_ptr<Game> game;
    std::unique_ptr<ComponentManager> components;
    std::unique_ptr<InputManager> input;
    std::unique_ptr<SoundManager> sound;
    std::unique_ptr<PhysicsManager> physics;
    std::unique_ptr<TickLoop> loop;
    GameFrame* frame = nullptr;

    // The settings file as read at the start; whether there was one to read.
    Settings saved;
    bool savedFound = false;
    FileKeeper<Settings> settings{{}, UserSettings::writeSettings};
    FileKeeper<Progress> progress{{}, UserSettings::writeProgress};
    // The size of the frame's client area when it was last seen windowed.
    wxSize windowedSize;
    wxTimer keepTimer;

    // --record FILE: every input and tick is taken down and written there when the game ends.
    // --replay FILE: the file's input is played instead of the devices', tick for tick.
    std::string recordFile;
    std::unique_ptr<InputRecorder> recorder;
    std::unique_ptr<InputReplayer> replayer;

    std::unique_ptr<GamepadDevice> gamepads;
    GamepadInput gamepadInput;
    wxTimer gamepadTimer;
    TickLoop::Clock::time_point gamepadRead;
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
    readOptions();
    const std::filesystem::path folder = UserSettings::folder();
    if (!folder.empty()) {
        const std::filesystem::path file = folder / UserSettings::settingsFile;
        std::error_code error;
        savedFound = std::filesystem::exists(file, error);
        saved = UserSettings::readSettings(file);
        settings = FileKeeper<Settings>(file, UserSettings::writeSettings);
        const std::filesystem::path progressFile = folder / UserSettings::progressFile;
        progress = FileKeeper<Progress>(progressFile, UserSettings::writeProgress);
        const Progress kept = UserSettings::readProgress(progressFile);
        progress.startFrom(kept);
        // Only a level of the story is taken: the main menu then offers Continue.
        if (Chain::linkOf(kept.lastLevel) != nullptr) globals().lastStoryLevel = kept.lastLevel;
    }
    frame = new GameFrame(*game, wxSize(globals().frameWidth, globals().frameHeight));
    // Without a settings file the frame keeps the size it starts with.
    if (savedFound) frame->SetClientSize(saved.windowWidth, saved.windowHeight);
    // A replay sees the view the recording was taken in: the pointer's pixels mean the same places.
    if (replayer) frame->SetClientSize(globals().viewWidth, globals().viewHeight);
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
    // A session's time is counted from here, where the start-up's timers begin.
    if (recorder) recorder->startsNow();
    if (replayer) {
        replayer->startsNow();
        game->onReplayLevel = [](const std::string& levelFile, std::size_t ticks) {
            if (!levelFile.empty())
                std::fprintf(stderr, "ombrisle: replay at tick %zu: %s\n", ticks, levelFile.c_str());
        };
        game->onReplayEnd = [this] {
            const SystemState* top = game->topState();
            std::fprintf(stderr, "ombrisle: the replay ended after %zu ticks on %s\n", replayer->played(),
                         top != nullptr && !top->levelFile.empty() ? top->levelFile.c_str() : "no level");
        };
    }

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
        keepSettingsAndProgress();
        writeRecording();
        keepTimer.Stop();
        gamepadTimer.Stop();
        loop->stop();
        game->running = false;
        frame = nullptr;
        globals().graphics = nullptr; // the canvas goes with the frame
        event.Skip();
    });
    frame->Show();
    restoreSettings();
    startGamepads();
    graphics->SetFocus();
    loop->start();
    return true;
}

// The options of ours; anything else on the command line is left alone. A recording that cannot be read
// is refused with a message, and the game starts as without it.
void GameApp::readOptions() {
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string option = argv[i].ToStdString();
        const std::string file = argv[i + 1].ToStdString();
        if (option == "--record") {
            recordFile = file;
            recorder = std::make_unique<InputRecorder>();
            game->recorder = recorder.get();
            ++i;
        } else if (option == "--replay") {
            std::string problem;
            if (std::optional<InputRecording> recording = InputRecords::read(file, problem)) {
                globals().viewWidth = recording->viewWidth;
                globals().viewHeight = recording->viewHeight;
                std::fprintf(stderr, "ombrisle: replaying %zu ticks of %s\n", recording->ticks.size(),
                             file.c_str());
                replayer = std::make_unique<InputReplayer>(std::move(*recording));
                game->replayer = replayer.get();
            } else {
                std::fprintf(stderr, "ombrisle: not replayed: %s\n", problem.c_str());
            }
            ++i;
        }
    }
}

void GameApp::writeRecording() {
    if (!recorder || recordFile.empty()) return;
    std::string problem;
    if (InputRecords::write(recordFile, recorder->recording, problem))
        std::fprintf(stderr, "ombrisle: recorded %zu ticks to %s\n", recorder->recording.ticks.size(),
                     recordFile.c_str());
    else
        std::fprintf(stderr, "ombrisle: the recording was not written: %s\n", problem.c_str());
    recordFile.clear();
}

// A controller is read as often as the game ticks, between ticks, as the toolkit hands over the keyboard
// and the mouse.
void GameApp::startGamepads() {
    gamepads = std::make_unique<GamepadDevice>();
    if (!gamepads->available()) return;
    gamepadRead = TickLoop::Clock::now();
    gamepadTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        const auto now = TickLoop::Clock::now();
        const double seconds = std::chrono::duration<double>(now - gamepadRead).count();
        gamepadRead = now;
        if (game && game->running) gamepadInput.apply(gamepads->poll(), std::min(seconds, 0.1), *game);
    });
    gamepadTimer.Start(static_cast<int>(TickLoop::period.count()));
}

// The sound and the window as the settings file has them; then what is in force is the start against
// which changes are written.
void GameApp::restoreSettings() {
    if (savedFound) {
        sound->restoreMaster(saved.masterVolume, saved.muted);
        if (saved.fullScreen) frame->showFullScreen();
    }
    windowedSize = savedFound ? wxSize(saved.windowWidth, saved.windowHeight) : frame->GetClientSize();
    settings.startFrom(settingsInForce());
    keepTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { keepSettingsAndProgress(); });
    keepTimer.Start(500);
}

Settings GameApp::settingsInForce() {
    Settings now;
    now.masterVolume = sound->masterVolume;
    now.muted = sound->muted;
    now.fullScreen = globals().fullScreen;
    if (frame != nullptr && !globals().fullScreen && !frame->IsFullScreen())
        windowedSize = frame->GetClientSize();
    now.windowWidth = std::clamp(windowedSize.GetWidth(), Settings::smallestWindow, Settings::largestWindow);
    now.windowHeight =
        std::clamp(windowedSize.GetHeight(), Settings::smallestWindow, Settings::largestWindow);
    return now;
}

// The game keeps the story level entered last.
Progress GameApp::progressInForce() const {
    return Progress{globals().lastStoryLevel};
}

void GameApp::keepSettingsAndProgress() {
    if (settings.file().empty() || frame == nullptr || !game) return;
    settings.keep(settingsInForce());
    if (Progress now = progressInForce(); !now.lastLevel.empty()) progress.keep(now);
}

// Hooks for the tests and for measuring, read from the environment by this shell only:
// OMBRISLE_TEST_SLOW_FRAME_MS=N makes every frame take at least N ms, as on a slow machine;
// OMBRISLE_TEST_TICK_RATE=1 prints "ticks per second: N, frames per second: M" to the standard error
// once a second (logic ticks, and frames drawn or skipped because nothing changed).
void GameApp::installTestHooks() {
    if (const char* slow = std::getenv("OMBRISLE_TEST_SLOW_FRAME_MS"))
        loop->minimumFrame = std::chrono::milliseconds(std::max(0, std::atoi(slow)));
    const char* rate = std::getenv("OMBRISLE_TEST_TICK_RATE");
    if (rate == nullptr || *rate == '\0' || *rate == '0') return;
    loop->afterFrame = [ticks = std::uint64_t{0}, frames = std::uint64_t{0}, since = TickLoop::Clock::now(),
                        this]() mutable {
        const auto now = TickLoop::Clock::now();
        if (now - since < std::chrono::seconds(1)) return;
        const double seconds = std::chrono::duration<double>(now - since).count();
        std::fprintf(stderr, "ticks per second: %.1f, frames per second: %.1f\n",
                     static_cast<double>(loop->ticks() - ticks) / seconds,
                     static_cast<double>(loop->frames() - frames) / seconds);
        ticks = loop->ticks();
        frames = loop->frames();
        since = now;
    };
}

// The world goes before the systems its components are registered with.
int GameApp::OnExit() {
    writeRecording();
    if (game) {
        game->recorder = nullptr;
        game->replayer = nullptr;
    }
    gamepadTimer.Stop();
    gamepads.reset();
    loop.reset();
    game.reset();
    physics.reset();
    sound.reset();
    input.reset();
    return wxApp::OnExit();
}
