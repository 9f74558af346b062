#pragma once
// The world the fuzz targets read into: a registry with component types whose fields cover every kind
// of stored value and several versions, as the real component types have.
#include <memory>

#include "core/ComponentManager.h"
#include "core/SystemManager.h"

struct FuzzWorld {
    FuzzWorld();
    ~FuzzWorld();

    SystemManager world;
    ComponentManager components;
};

// A folder of the process's own that the targets write their files into; made once, entered once.
void enterScratchFolder();
