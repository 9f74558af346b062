#pragma once
#include "states/SystemState.h"

// A menu screen: its buttons are the entities of its level file, removed while a state covers it.
class MenuState : public SystemState {
public:
    explicit MenuState(std::string levelFile) : SystemState(StateKind::menu, std::move(levelFile)) {}

    void covered() override;
    void uncovered() override;
};
