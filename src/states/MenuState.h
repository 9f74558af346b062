#pragma once
#include "states/MenuFocus.h"
#include "states/SystemState.h"

// A menu screen: its buttons are the entities of its level file, removed while a state covers it. The
// keyboard moves a focus through them (MenuFocus); a menu covered and shown again starts without one.
//
// A menu with a Continue form (the main menu) is read from that file instead, under its own name, while
// there is a game to continue (globals' lastStoryLevel); the form is chosen when the menu is pushed and
// each time it shows again.
class MenuState : public SystemState {
public:
    explicit MenuState(std::string levelFile, std::string continueForm = "");

    void update() override;
    void covered() override;
    void uncovered() override;

    MenuFocus focus;
    std::string continueForm;

private:
    void chooseForm();
};
