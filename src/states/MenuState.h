#pragma once
#include "states/MenuFocus.h"
#include "states/SystemState.h"

// A menu screen: its buttons are the entities of its level file, removed while a state covers it. The
// keyboard moves a focus through them (MenuFocus); a menu covered and shown again starts without one.
class MenuState : public SystemState {
public:
    explicit MenuState(std::string levelFile) : SystemState(StateKind::menu, std::move(levelFile)) {}

    void update() override;
    void covered() override;
    void uncovered() override;

    MenuFocus focus;
};
