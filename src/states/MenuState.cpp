/*
 * Unloads the menu's level file when covered, loads it again when uncovered.
 */
#include "states/MenuState.h"

#include "core/SystemManager.h"

void MenuState::covered() {
    system->unloadLevel(levelFile);
}
void MenuState::uncovered() {
    system->loadLevel(levelFile);
}
