// The control panel steering its door in the running world, by the slot its sprite shows: the first
// frame applies the slot shown, a change of slot retargets the door once, a slot without a floor leaves
// the door alone; "Add Floor" without the toolkit; and the stored form.
#include <gtest/gtest.h>

#include "LiftWorld.h"
#include "io/TextReader.h"
#include "io/TextWriter.h"

namespace {

constexpr const char* storedTarget = "stored"; // the target the level gave the door

class ControlPanel : public LiftWorld {
protected:
    // The door "liftDoor" and a panel steering it with a picture per slot and the given floors.
    std::shared_ptr<ControlPanelC> addPanel(int slotShown, std::deque<std::string> floors) {
        addDoor(ShippedTemplates::door, "liftDoor", Point(0, 0, -1), false, storedTarget);
        auto entity = world().spawnEntity(ShippedTemplates::controlPanel, "panel", levelName);
        auto sprite = entity->getComponent<SpriteC>(ComponentTypes::sprite);
        sprite->quads.clear();
        Quad quad = Quad::makeDefault();
        quad.textures.clear();
        for (const char* picture : {"floor-1", "floor-2", "floor-3"})
            quad.textures.push_back(TextureData{0.0, 0, picture});
        quad.primarySlot = slotShown;
        quad.deriveSecondarySlot();
        sprite->quads.push_back(quad);
        auto panel = entity->getComponent<ControlPanelC>(ComponentTypes::controlPanel);
        panel->doorName = "liftDoor";
        panel->floors = std::move(floors);
        return panel;
    }
    std::string doorTarget() { return doorOf("liftDoor")->target; }
    void showSlot(int slot) {
        auto& quad =
            world().findEntity("panel")->getComponent<SpriteC>(ComponentTypes::sprite)->quads.front();
        quad.primarySlot = slot;
        quad.deriveSecondarySlot();
    }
};

TEST_F(ControlPanel, TheFirstFrameAppliesTheSlotShownUnlessItHasNoFloor) {
    struct Row {
        int slot;
        std::string target;
        int lastSlot;
    };
    for (const Row& row :
         {Row{0, "doorF1", 0}, Row{1, "doorF2", 1}, Row{2, storedTarget, ControlPanelC::noSlot}}) {
        SCOPED_TRACE(row.slot);
        auto panel = addPanel(row.slot, {"doorF1", "doorF2"});
        tick();
        EXPECT_EQ(doorTarget(), row.target);
        EXPECT_EQ(panel->lastSlot, row.lastSlot);
        world().unloadLevel(levelName);
        tick();
    }
}

TEST_F(ControlPanel, OnlyAChangeOfSlotRetargetsTheDoor) {
    auto panel = addPanel(0, {"doorF1", "doorF2"});
    tick();
    doorOf("liftDoor")->target = "elsewhere"; // set by other means: stays while the slot stays
    tick(3);
    EXPECT_EQ(doorTarget(), "elsewhere");
    showSlot(1);
    tick();
    EXPECT_EQ(doorTarget(), "doorF2");
    doorOf("liftDoor")->target = "elsewhere";
    tick(3);
    EXPECT_EQ(doorTarget(), "elsewhere");

    showSlot(2); // no floor yet: tried again every frame until there is one
    tick(3);
    EXPECT_EQ(doorTarget(), "elsewhere");
    panel->floors.push_back("doorF3");
    tick();
    EXPECT_EQ(doorTarget(), "doorF3");
}

TEST_F(ControlPanel, AddFloorAppendsAFloorWithoutADoorAndRebuildsThePanel) {
    auto panel = addPanel(0, {"doorF1"});
    std::vector<std::string> rebuilt;
    ControlPanelC::rebuildSidePanelHook = [&](const std::shared_ptr<Entity>& e) {
        rebuilt.push_back(e->name);
    };
    panel->editorAddFloor();
    ControlPanelC::rebuildSidePanelHook = nullptr;
    EXPECT_EQ(panel->floors, (std::deque<std::string>{"doorF1", ""}));
    EXPECT_EQ(rebuilt, std::vector<std::string>{"panel"});
    panel->editorAddFloor(); // no side panel to rebuild
    EXPECT_EQ(panel->floors.size(), 3u);
}

// A record in stored order: the door, a count, then names (as many as given, whatever the count says).
std::string record(const std::string& door, unsigned count, std::initializer_list<std::string> names) {
    TextWriter out;
    out.write(door);
    out.write(count);
    for (const std::string& name : names)
        out.write(name);
    return out.text();
}

TEST(ControlPanelStoredForm, VersionZeroHoldsTheDoorAndTheFloorsInOrder) {
    struct Row {
        const char* label;
        std::string record;
        unsigned version;
        std::string doorName;
        std::deque<std::string> floors;
    };
    const Row rows[] = {
        {"whole", record("liftDoor", 3, {"hall", "", "attic"}), 0, "liftDoor", {"hall", "", "attic"}},
        {"from the future", record("liftDoor", 1, {"hall"}), 1, "", {}},
        {"fewer names than counted",
         record("liftDoor", 3, {"hall", "attic"}),
         0,
         "liftDoor",
         {"hall", "attic"}},
        {"a count of billions", record("liftDoor", 4'000'000'000u, {}), 0, "liftDoor", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        ControlPanelC panel;
        TextReader in = TextReader::fromText(row.record);
        panel.read(in, row.version);
        EXPECT_EQ(panel.doorName, row.doorName);
        EXPECT_EQ(panel.floors, row.floors);
    }

    ControlPanelC written;
    written.doorName = "liftDoor";
    written.floors = {"hall", "", "attic"};
    written.lastSlot = 2; // not stored
    TextWriter out;
    written.write(out);
    EXPECT_EQ(out.text(), rows[0].record);
    ControlPanelC read;
    TextReader in = TextReader::fromText(out.text());
    read.read(in, written.version());
    EXPECT_EQ(read.floors, written.floors);
    EXPECT_EQ(read.lastSlot, ControlPanelC::noSlot);
}

} // namespace
