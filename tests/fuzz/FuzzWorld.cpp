/*
 * Builds the small world that each fuzz run starts from: two component types and one template,
 * "thingE", that uses both. The constructor first makes sure the process is in its scratch folder,
 * because template files are found by relative path, then resets the globals and points them at
 * the new world. The globals are shared, so a second FuzzWorld takes them over from the first.
 */
#include "FuzzWorld.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Globals.h"
#include "io/ISO.h"
#include "io/OSO.h"

namespace {
// Fields of every kind; version 0 had only the name and flag, 1 added the numbers, 2 the point.
class AllKindsC : public Component {
public:
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& o) const override {
        return makeFor<AllKindsC>(o);
    }
    unsigned version() const override { return 2; }
    // The order must match read(), since the stored values are taken back in sequence.
    void write(OSO& out) const override {
        out.write(name);
        out.write(flag);
        out.write(count);
        out.write(offset);
        out.write(ratio);
        out.write(scale);
        out.write(where);
    }
    void read(ISO& in, unsigned storedVersion) override {
        // Data from a newer version is refused before anything is read, so the fields keep their
        // defaults.
        if (storedVersion > 2) return;
        in.read(name);
        in.read(flag);
        // Version 1 data, for example, fills everything up to scale and leaves where at (0, 0, 0,
        // 1).
        if (storedVersion >= 1) {
            in.read(count);
            in.read(offset);
            in.read(ratio);
            in.read(scale);
        }
        if (storedVersion >= 2) in.read(where);
    }

    std::string name = "thing";
    bool flag = false;
    unsigned count = 3;
    int offset = -2;
    double ratio = 0.5;
    float scale = 1.0f;
    Point where{0, 0, 0, 1};
};

class EmptyC : public Component {
public:
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& o) const override {
        return makeFor<EmptyC>(o);
    }
};
} // namespace

// Corpus folders must be given as absolute paths, since the target works in this folder.
void enterScratchFolder() {
    static bool entered = false;
    if (entered) return;
    // The process id keeps fuzzers running side by side out of each other's files.
    static const auto dir =
        std::filesystem::temp_directory_path() / ("ombrisle-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Config");
    std::filesystem::current_path(dir);
    std::atexit([] {
        std::error_code ignored;
        // The error_code overload reports failure without throwing, as an exception leaving an
        // exit handler would terminate the process.
        std::filesystem::remove_all(dir, ignored);
    });
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // constructor loads the template.
    std::ofstream("Config/thingE.txt") << "allKindsC emptyC";
    entered = true;
}

FuzzWorld::FuzzWorld() {
    enterScratchFolder();
    resetGlobals();
    globals().system = &world;
    components.registerSystem(SystemNames::componentManager);
    world.registerPrototype("allKindsC", std::make_unique<AllKindsC>());
    world.registerPrototype("emptyC", std::make_unique<EmptyC>());
    world.mapComponentType("allKindsC", SystemNames::componentManager);
    world.mapComponentType("emptyC", SystemNames::componentManager);
    world.loadTemplate("thingE");
}

FuzzWorld::~FuzzWorld() {
    // Runs before the members are destroyed, while world and components still exist.
    resetGlobals();
}
