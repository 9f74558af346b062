#pragma once
// The world the fuzz targets read into: the game's own registry, filled as start-up fills it (every
// component type, the real component, input and physics systems, the renderer's frame pass without GL,
// a sound system that only records what it is told, the shipped entity templates), with texture records
// of the game's frame-sheet descriptions from the texture corpus, in a scratch folder of the process's
// own. Nothing here opens a window, a GL context or an audio device.
#include <memory>

#include "support/FramePass.h"
#include "support/SoundRecorder.h"

#include "core/ComponentManager.h"
#include "core/SystemManager.h"
#include "core/TickData.h"
#include "input/InputManager.h"
#include "physics/PhysicsManager.h"

struct FuzzWorld {
    FuzzWorld();
    ~FuzzWorld();
    FuzzWorld(const FuzzWorld&) = delete;
    FuzzWorld& operator=(const FuzzWorld&) = delete;

    // The world of the process, made at the first call and kept to its end: making the registry costs
    // more than reading a small level, so every input is read into the same world, emptied before.
    static FuzzWorld& shared();
    // Every entity removed, the messages they left delivered or dropped, the clock back at 0: the
    // world as it was made.
    void empty();

    // Whether this world, saved, loads back as another world: the pointer's sprite (an entity named
    // SpriteC::mouseEntityName) takes the pointer's picture at every load, whatever was saved. Such a
    // world saves the same bytes from its second reload on, not from its first.
    bool loadChangesIt() const;

    // World steps of a level in play at 60 frames a second: the player holds right and presses E at the
    // second step, so the components that act on keys run their key paths too.
    void play(int steps);

    // The systems outlive the registry, which goes first.
    ComponentManager components;
    PhysicsManager physics;
    FramePass renderer;
    SoundRecorder sound;
    InputManager input;
    TickData tick;
    SystemManager world;
};

// A folder of the process's own that the targets write their files into, holding a copy of the game's
// entity templates and component defaults ("Config/"); made once, entered once, removed at exit.
// Corpus folders must be given as absolute paths, since the target works in this folder.
void enterScratchFolder();
