#pragma once

// One objective step of a level's queue: started when it becomes current, updated every tick until it
// sets finished, then finished and removed.
class LevelState {
public:
    virtual ~LevelState() = default;
    virtual void start() {}
    virtual void update() {}
    virtual void finish() {}

    bool finished = false;
};
