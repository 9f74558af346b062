#pragma once
// The game in its real window on the shipped data, for the tests of the window under an X server: fresh
// process-wide values, the data folder as working folder, the systems started as the game starts them,
// and the intro pushed. closeWindow undoes all of it.
#include <chrono>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/toplevel.h>

#include "support/EditorRows.h"
#include "support/ToolkitTestRun.h"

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
#include "input/InputState.h"
#include "levels/IntroLevel.h"
#include "physics/PhysicsManager.h"

class GameWindowTest : public ::testing::Test {
protected:
    void openWindow() {
        resetGlobals();
        resetInputState();
        resetGraphicsState();
        previousDir = std::filesystem::current_path();
        std::filesystem::current_path(OMBRISLE_GAME_DATA);
        game = std::make_unique<Game>();
        frame = new GameFrame(*game, wxSize(globals().frameWidth, globals().frameHeight));
        globals().graphics = frame->view()->graphics();
        game->inputManager = &input;
        Systems systems{globals().graphics, &sound, &components, &input, &physics};
        startUp(*game, systems);
        frame->Show();
        game->pushState(std::make_unique<IntroLevel>());
    }

    void closeWindow() {
        frame->Destroy();
        waitFor([] { return wxTopLevelWindows.IsEmpty(); });
        globals().graphics = nullptr;
        game.reset();
        std::filesystem::current_path(previousDir);
        resetGraphicsState();
        resetInputState();
        resetGlobals();
    }

    // The drawn view has the size the canvas shows and a frame of this moment is on screen; no time
    // passes in it. A forced frame is drawn even when it would show what is on screen already.
    void drawSettled(bool forced = false) {
        GraphicsManager* canvas = frame->view()->graphics();
        ASSERT_TRUE(waitFor([&] { return globals().viewWidth == canvas->GetSize().x; }));
        TickData inputs = game->thisTick;
        inputs.frameSeconds = 0.0;
        for (int i = 0; i < 2; ++i) {
            if (forced) canvas->redrawNextFrame();
            canvas->drawFrame(inputs);
            waitFor([] { return false; }, std::chrono::milliseconds(0));
        }
    }

    std::unique_ptr<Game> game;
    GameFrame* frame = nullptr;
    InputManager input;
    ComponentManager components;
    PhysicsManager physics;
    SoundManager sound;
    std::filesystem::path previousDir;
};
