#include "states/SplashState.h"

#include "app/Game.h"
#include "core/Globals.h"
#include "core/SystemManager.h"

SplashState::SplashState(std::string levelFile_, double duration_)
    : SystemState(StateKind::splash, std::move(levelFile_)), duration(duration_) {}

void SplashState::enter() {
    timer.start();
}

void SplashState::update() {
    const Game* game = globals().game;
    bool skipped = game != nullptr && (game->leftPressed || game->rightPressed ||
                                       game->keyTriggered(Keys::space) || game->keyTriggered(Keys::enter));
    if (skipped || timer.elapsed() > duration) finished = true;
}

void SplashState::covered() {
    system->unloadLevel(levelFile);
}

void SplashState::uncovered() {
    timer.start();
    system->loadLevel(levelFile);
}
