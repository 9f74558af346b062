#include "states/MenuState.h"

#include "core/SystemManager.h"
#include "core/TickData.h"

void MenuState::update() {
    if (system != nullptr) focus.update(*system, levelFile, tickData());
}

void MenuState::covered() {
    focus.clear();
    system->unloadLevel(levelFile);
}
void MenuState::uncovered() {
    system->loadLevel(levelFile);
}
