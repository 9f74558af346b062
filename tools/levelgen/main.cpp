// levelgen <dataDir>: writes the game's level files into its data folder through the game's own
// registry and level writer, so every file is valid by construction. The data folder must already hold
// the template lists and component defaults ("Config/"), and the art: the screens of text set their lines
// by the font's glyph table.
#include <exception>
#include <filesystem>
#include <iostream>

#include "Levels.h"
#include "app/StartUp.h"
#include "core/ComponentManager.h"
#include "core/Globals.h"
#include "core/SystemManager.h"
#include "io/TextWriter.h"
#include "physics/PhysicsC.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: levelgen <dataDir>\n";
        return 2;
    }
    std::error_code error;
    std::filesystem::current_path(argv[1], error);
    if (error) {
        std::cerr << "levelgen: cannot enter " << argv[1] << ": " << error.message() << '\n';
        return 1;
    }
    // Every new body starts from this file; writing the built-in defaults through the component's own
    // writer keeps it in step with the stored form.
    {
        std::filesystem::remove(PhysicsC::defaultsFile, error); // the built-in values, not last build's file
        TextWriter defaults(PhysicsC::defaultsFile);
        PhysicsC().write(defaults);
        if (!defaults.finish()) {
            std::cerr << "levelgen: cannot write " << PhysicsC::defaultsFile << '\n';
            return 1;
        }
    }
    // Stand-ins for every system: components need a system to exist, none of them runs here.
    ComponentManager graphics, sound, components, input, physics;
    SystemManager world;
    globals().system = &world;
    registerWorld(world, Systems{&graphics, &sound, &components, &input, &physics});

    bool written = false;
    try {
        written = writeConfig(world) && writeSplash(world, LevelFiles::studioSplash, "zk-splash") &&
                  writeSplash(world, LevelFiles::titleSplash, "Q9-splash") && writeMainMenu(world) &&
                  writeMainMenuContinue(world) && writePauseMenu(world) && writeOptionsMenu(world) &&
                  writeIntro(world) && writeFadingIntro(world) && writeHalfFadedDoor(world) &&
                  writeFadingKey(world) && writePit(world) && writeSortingHall(world) &&
                  writeClockRooms(world) && writeCredits(world) && writeAttic(world) && writeOffice(world) &&
                  writeEnding(world);
    } catch (const std::exception& problem) {
        std::cerr << "levelgen: " << problem.what() << '\n';
    }
    return written ? 0 : 1;
}
