/*
 * Passes each tick to the focus and takes the menu's entities out and back in around a covering
 * state. chooseForm has to run before a load, since filePath() depends on the sourcePath it sets.
 */
#include "states/MenuState.h"

#include "core/Globals.h"
#include "core/SystemManager.h"
#include "core/TickData.h"

MenuState::MenuState(std::string levelFile, std::string continueForm)
    : SystemState(StateKind::menu, std::move(levelFile)), continueForm(std::move(continueForm)) {
    chooseForm();
}

void MenuState::chooseForm() {
    if (continueForm.empty()) return;
    // An empty path makes filePath() fall back to levelFile.
    sourcePath = globals().lastStoryLevel.empty() ? "" : continueForm;
}

void MenuState::update() {
    if (system != nullptr) focus.update(*system, levelFile, tickData());
}

void MenuState::covered() {
    focus.clear();
    system->unloadLevel(levelFile);
}
void MenuState::uncovered() {
    chooseForm();
    system->loadLevel(filePath(), levelFile);
    loadProblem = system->loadProblem();
}
