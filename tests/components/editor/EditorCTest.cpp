// The editor component on the real input system: selecting, reselecting, deselecting and deleting an
// entity build and clear the side panel through the window's hooks, which record here what they were
// asked, together with every other selection call of the entities, in the order they came.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/InputDoubles.h"

#include "components/EditorC.h"
#include "components/EditorConC.h"
#include "input/Focus.h"
#include "states/EditState.h"

namespace {

std::vector<std::string> calls;

// A sibling component that writes its selection calls into the same record as the hooks.
class SelectionLog : public Component {
public:
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& o) const override {
        return makeFor<SelectionLog>(o);
    }
    void onSelect() override { calls.push_back("select " + getOwner()->name + " " + typeName); }
    void onDeselect() override { calls.push_back("deselect " + getOwner()->name + " " + typeName); }
};

// Type names on both sides of "editorC" in ascending order.
constexpr const char* before = "aLogC";
constexpr const char* after = "zLogC";

class EditorSelection : public InputWorld {
protected:
    void SetUp() override {
        InputWorld::SetUp();
        calls.clear();
        registerType<EditorC>(ComponentTypes::editor, SystemNames::inputManager);
        registerType<EditorConC>(ComponentTypes::editorCon, SystemNames::componentManager);
        registerType<SelectionLog>(before, SystemNames::componentManager);
        registerType<SelectionLog>(after, SystemNames::componentManager);
        EditorC::buildEntityEditorHook = [](const std::shared_ptr<Entity>& e) {
            calls.push_back("build " + e->name);
        };
        EditorC::resetSidePanelHook = [] { calls.push_back("reset"); };
        pointer = addPointer();
        crate = makeEntity("crate", {after, ComponentTypes::editor, before});
        lamp = makeEntity("lamp", {ComponentTypes::editor, ComponentTypes::editorCon});
        plain = makeEntity("plain", {before});
        game->thisTick.topStateKind = StateKind::edit;
    }
    void TearDown() override {
        EditorC::buildEntityEditorHook = nullptr;
        EditorC::resetSidePanelHook = nullptr;
        InputWorld::TearDown();
    }

    // A left click with the pointer over entity (nothing: empty space), then the record since before it.
    std::vector<std::string> clickOn(const std::shared_ptr<Entity>& entity) {
        calls.clear();
        pointer->hovered = entity;
        game->onLeftDown(10, 10);
        game->onLeftUp(10, 10);
        frame();
        return calls;
    }
    bool panelShownOf(const std::shared_ptr<Entity>& entity) {
        return entity->getComponent<EditorC>(ComponentTypes::editor)->panelShown;
    }

    std::shared_ptr<FakePointer> pointer;
    std::shared_ptr<Entity> crate, lamp, plain;
};

using Calls = std::vector<std::string>;

TEST_F(EditorSelection, SelectingBuildsThePanelAmongTheOtherComponentsInTypeNameOrder) {
    EXPECT_EQ(clickOn(crate), (Calls{"select crate aLogC", "build crate", "select crate zLogC"}));
    EXPECT_TRUE(panelShownOf(crate));
    // The previous entity is told first, so its panel is gone before the next one is built.
    EXPECT_EQ(clickOn(lamp), (Calls{"deselect crate aLogC", "reset", "deselect crate zLogC", "build lamp"}));
    EXPECT_FALSE(panelShownOf(crate));
    EXPECT_TRUE(panelShownOf(lamp));
}

TEST_F(EditorSelection, AnEntityWithoutTheEditorComponentLeavesThePanelEmpty) {
    clickOn(crate);
    EXPECT_EQ(clickOn(plain),
              (Calls{"deselect crate aLogC", "reset", "deselect crate zLogC", "select plain aLogC"}));
    EXPECT_EQ(clickOn(lamp), (Calls{"deselect plain aLogC", "build lamp"}));
}

TEST_F(EditorSelection, SelectingTheSelectedEntityAgainNeitherRebuildsNorClears) {
    clickOn(crate);
    EXPECT_EQ(clickOn(crate), Calls{});
    input->selectEntity("crate");
    EXPECT_TRUE(calls.empty());
    // Even a stray second onSelect (a panel rebuilt by one of its own buttons keeps the flag) builds
    // nothing more.
    crate->getComponent(ComponentTypes::editor)->onSelect();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(panelShownOf(crate));
}

TEST_F(EditorSelection, AClickOnEmptySpaceClearsThePanel) {
    clickOn(crate);
    EXPECT_EQ(clickOn(nullptr), (Calls{"deselect crate aLogC", "reset", "deselect crate zLogC"}));
    EXPECT_EQ(clickOn(nullptr), Calls{});
}

TEST_F(EditorSelection, DeletingTheSelectedEntityClearsThePanelAtOnceAndTheEntityAtTheStepsEnd) {
    clickOn(crate);
    calls.clear();
    crate->kill(); // the panel's "delete"
    EXPECT_EQ(calls, (Calls{"deselect crate aLogC", "reset", "deselect crate zLogC"}));
    EXPECT_TRUE(world().findEntity("crate")); // still there until the sweep
    pointer->hovered.reset();
    frame();
    EXPECT_FALSE(world().findEntity("crate"));
    EXPECT_EQ(Focus::liveCount(), 1);
    EXPECT_EQ(clickOn(lamp), Calls{"build lamp"});
}

TEST_F(EditorSelection, LeavingTheEditorClearsThePanel) {
    game->pushState(std::make_unique<EditState>(nullptr));
    clickOn(crate);
    calls.clear();
    game->popState();
    EXPECT_EQ(calls, (Calls{"deselect crate aLogC", "reset", "deselect crate zLogC"}));
    EXPECT_FALSE(crate->hasFocus());
    EXPECT_TRUE(inputState().freeFocus);
}

TEST_F(EditorSelection, ClicksOutsideTheEditorBuildNothingButAnAsleepEditorStillShowsItsPanel) {
    game->thisTick.topStateKind = StateKind::level;
    EXPECT_EQ(clickOn(lamp), Calls{});
    game->thisTick.topStateKind = StateKind::edit;
    lamp->getComponent(ComponentTypes::editor)->sleep(modeChangeReason);
    EXPECT_EQ(clickOn(lamp), Calls{"build lamp"});
}

TEST_F(EditorSelection, AClonedEditorHasNotBuiltAPanel) {
    clickOn(crate);
    auto copy = crate->getComponent(ComponentTypes::editor)->clone(lamp);
    auto* editor = dynamic_cast<EditorC*>(copy.get());
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->panelShown);
    EXPECT_EQ(editor->getOwner(), lamp);
    auto marker = lamp->getComponent(ComponentTypes::editorCon)->clone(crate);
    EXPECT_NE(dynamic_cast<EditorConC*>(marker.get()), nullptr);
    EXPECT_EQ(marker->getOwner(), crate);
}

} // namespace
