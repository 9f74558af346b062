// The edit session's undo history on the shipped intro in the game's own registry (start-up's types,
// systems and templates, a renderer running the frame pass without GL, the pointer and camera of
// "config.lvl"), the data folder as the working directory: every change a level maker commits is one
// step that undo takes back and redo puts again, exactly.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/FramePass.h"
#include "support/GameFixture.h"
#include "support/SoundRecorder.h"

#include "app/StartUp.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "levels/Level.h"
#include "levels/LevelFiles.h"
#include "physics/PhysicsManager.h"
#include "scene/TransformC.h"

namespace {

constexpr const char* panelSleepReason = "level"; // the reason the panel's "sleep" and "wake" use

// Public: the rows of the command table act on it from outside.
class EditHistoryTest : public GameFixture {
public:
    using GameFixture::game;
    using GameFixture::world;

    // The order is fixed by what each step needs: the input manager has to exist before
    // registerWorld takes it, and the configuration level brings the camera before the intro is
    // pushed on top. Leaving the set-up in the editor means every test starts with a history that
    // holds one state, the level as opened.
    void SetUp() override {
        openWorldIn(OMBRISLE_DATA);
        addInputManager();
        game->inputManager = input.get();
        registerWorld(world(), Systems{&renderer, &sound, &components, input.get(), &physics});
        ASSERT_TRUE(world().loadLevel(LevelFiles::config));
        game->pushState(game->makeLevel(LevelFiles::intro));
        game->toggleEditing();
        ASSERT_TRUE(game->editing());
        // Takes the first entity that belongs to the intro itself, not to the configuration level.
        // It must have a transform because typeX uses that component without checking for null.
        for (const auto& [name, entity] : world().allEntities()) {
            if (entity->levelName == LevelFiles::intro && entity->getComponent(ComponentTypes::editor) &&
                entity->getComponent(ComponentTypes::transform)) {
                // The name is kept and not the pointer. Undo may put another object under the same
                // name, so each helper looks the entity up again when it is called.
                editable = name;
                break;
            }
        }
        ASSERT_FALSE(editable.empty()) << "no editable entity in the intro";
    }
    void TearDown() override { closeWorld(); }

    // Writes the whole world into memory. Comparing two of these files is how the tests decide
    // that undo and redo are exact, so a side effect on another entity also fails them.
    VirtualFile worldNow() const {
        VirtualFile file;
        game->world().writeSnapshot(file);
        return file;
    }
    std::shared_ptr<Entity> entity(const std::string& name) const { return game->world().findEntity(name); }
    std::shared_ptr<TransformC> transform(const std::string& name) const {
        auto found = entity(name);
        return found ? found->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    }
    void select(const std::string& name) { input->selectEntity(name); }
    // The selection is held weakly: an entity that is gone reads the same as no selection at all.
    std::string selected() const {
        auto held = inputState().selectedEntity.lock();
        return held ? held->name : "";
    }
    // A committed field edit as the panel's x box makes it: the field, then the report.
    void typeX(const std::string& name, float x) {
        // Starts from the present position so that y and z stay as they are. The report has to
        // follow the change, because each report records the world as it stands; two calls in a
        // row therefore make two steps.
        Point at = transform(name)->position;
        at.x = x;
        transform(name)->setPosition(at);
        noteEditCommitted();
    }

    std::string editable;
    ComponentManager components;
    PhysicsManager physics;
    SoundRecorder sound;
    FramePass renderer;
};

// prepare, when there is one, is a step of its own before the change.
struct Change {
    const char* what;
    // A fatal assertion inside one of these functions leaves only that function, not the test. The
    // loop's own check that the world changed is what then stops the run.
    std::function<void(EditHistoryTest&, const std::string&)> make;
    std::function<void(EditHistoryTest&, const std::string&)> prepare = nullptr;
};

void sleepFromPanel(EditHistoryTest& t, const std::string& e);

// Serves both as the change of the "sleep" row and as the preparation of the "wake" row, which
// needs an entity already asleep for the same reason.
void sleepFromPanel(EditHistoryTest& t, const std::string& e) {
    t.game->world().sleepEntity(panelSleepReason, e);
    noteEditCommitted();
}

TEST_F(EditHistoryTest, EveryCommandIsOneStepThatUndoTakesBackAndRedoPutsAgain) {
    const Change changes[] = {
        {"field edit", [](EditHistoryTest& t, const std::string& e) { t.typeX(e, 4.25f); }},
        {"delete",
         [](EditHistoryTest& t, const std::string& e) {
             // No tick runs before the next snapshot, so the row passes only if a killed entity
             // already makes a difference there, ahead of the sweep.
             t.entity(e)->kill();
             noteEditCommitted();
         }},
        {"rename",
         [](EditHistoryTest& t, const std::string& e) {
             ASSERT_TRUE(t.game->world().renameEntity(*t.entity(e), "renamedByTest"));
             noteEditCommitted();
         }},
        {"add component",
         [](EditHistoryTest& t, const std::string& e) {
             // The component must be missing at first, otherwise attaching it would not be the
             // change under test.
             ASSERT_FALSE(t.entity(e)->getComponent(ComponentTypes::editorCon));
             ASSERT_TRUE(t.game->world().attachComponent(ComponentTypes::editorCon, *t.entity(e)));
             noteEditCommitted();
         }},
        {"sleep", sleepFromPanel},
        {"wake",
         [](EditHistoryTest& t, const std::string& e) {
             t.game->world().wakeEntity(panelSleepReason, e);
             noteEditCommitted();
         },
         sleepFromPanel},
        {"new entity",
         [](EditHistoryTest& t, const std::string&) { ASSERT_TRUE(t.game->newEntity("editorE")); }},
        {"duplicate",
         [](EditHistoryTest& t, const std::string& e) {
             // Duplication works on the selection, not on a name. Neither this row nor "new
             // entity" reports a commit: those two calls have to record their own step.
             t.select(e);
             ASSERT_TRUE(t.game->duplicateSelected());
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // The preparation is committed as its own step, so one undo after the change must stop at
        // the prepared world and not go back past it.
        if (change.prepare) change.prepare(*this, editable);
        const VirtualFile before = worldNow();
        change.make(*this, editable);
        const VirtualFile after = worldNow();
        // A change that did nothing would let the comparisons below pass without proving anything.
        ASSERT_FALSE(after == before);
        game->tick(); // the world runs on between the change and the undo: the sweep, the systems
        EXPECT_TRUE(game->undoEdit());
        EXPECT_TRUE(worldNow() == before) << "undo did not give the world before the change back";
        EXPECT_TRUE(game->redoEdit());
        EXPECT_TRUE(worldNow() == after) << "redo did not give the changed world back";
        EXPECT_FALSE(game->redoEdit()) << "redo past the latest change";
        // A second undo shows that a step put back by redo can be taken back again.
        EXPECT_TRUE(game->undoEdit());
        EXPECT_TRUE(worldNow() == before);
        // The "wake" row still has its preparing sleep to undo here. Going down to the first state
        // gives every row the same untouched entity, under its old name and awake.
        while (game->undoEdit()) {
        }
        ASSERT_TRUE(entity(editable));
        game->editHistory.begin(world(), LevelFiles::intro); // the next row starts from here
    }
}

TEST_F(EditHistoryTest, UndoReselectsTheEntityOfTheSameNameAndANewChangeDropsWhatWasUndone) {
    select(editable);
    const float x0 = transform(editable)->position.x;
    typeX(editable, x0 + 1.0f);
    // The history now holds x0, x0 + 1 and x0 + 2, with the last one current.
    typeX(editable, x0 + 2.0f);
    ASSERT_TRUE(game->undoEdit());
    EXPECT_EQ(transform(editable)->position.x, x0 + 1.0f);
    EXPECT_EQ(selected(), editable) << "the restored entity is selected again";
    EXPECT_TRUE(game->editHistory.canRedo());
    // Committed while x0 + 1 is current, so x0 + 2 is dropped and the states are x0, x0 + 1, x0 +
    // 3. The undo below therefore lands on x0 + 1.
    typeX(editable, x0 + 3.0f);
    EXPECT_FALSE(game->redoEdit()) << "the undone step outlived a new change";
    EXPECT_EQ(transform(editable)->position.x, x0 + 3.0f);
    ASSERT_TRUE(game->undoEdit());
    EXPECT_EQ(transform(editable)->position.x, x0 + 1.0f);
}

TEST_F(EditHistoryTest, ACommitThatChangesNothingIsNoStepAndNothingHappensOutsideTheEditor) {
    // The world equals the state already recorded, so the count stays at the one the session began
    // with and there is nothing to undo.
    noteEditCommitted();
    EXPECT_EQ(game->editHistory.stateCount(), 1u);
    EXPECT_FALSE(game->undoEdit());
    typeX(editable, 9.0f);
    game->editHistory.markSaved(); // leaving with nothing unsaved asks nothing and keeps the level as edited
    game->toggleEditing();         // play
    ASSERT_FALSE(game->editing());
    // A step does exist, from the edit to 9. It is refused because the game is playing, and the
    // position checked below shows that it was left alone.
    EXPECT_FALSE(game->undoEdit());
    EXPECT_FALSE(game->newEntity("editorE"));
    EXPECT_EQ(transform(editable)->position.x, 9.0f);
}

TEST_F(EditHistoryTest, NewAndDuplicatedEntitiesHaveUniqueNamesAndBelongToTheEditedLevel) {
    auto camera = transform(WellKnown::camera);
    ASSERT_TRUE(camera);
    const std::string names[] = {"editorE2", "editorE3", "editorE4"};
    for (const std::string& name : names) {
        auto made = game->newEntity("editorE");
        ASSERT_TRUE(made);
        EXPECT_EQ(made->name, name);
        EXPECT_EQ(made->levelName, LevelFiles::intro);
        EXPECT_EQ(selected(), name);
        EXPECT_EQ(transform(name)->position.x, camera->position.x);
        EXPECT_EQ(transform(name)->position.y, camera->position.y);
    }
    EXPECT_FALSE(game->newEntity("noSuchTemplate"));

    select("editorE3");
    // Written on this one entity, so the copy has to take its values from the entity and not from
    // the template.
    transform("editorE3")->sizeX = 2.5f;
    auto copy = game->duplicateSelected();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "editorE5") << "the copy of editorE3 is the next free editorE<n>";
    EXPECT_EQ(selected(), copy->name);
    EXPECT_EQ(copy->levelName, LevelFiles::intro);
    EXPECT_EQ(transform(copy->name)->sizeX, 2.5f);
    EXPECT_GT(transform(copy->name)->position.x, transform("editorE3")->position.x);
    EXPECT_EQ(transform(copy->name)->position.y, transform("editorE3")->position.y);
    std::vector<std::string> types, copiedTypes;
    for (const auto& [type, component] : entity("editorE3")->components)
        types.push_back(type);
    for (const auto& [type, component] : copy->components)
        copiedTypes.push_back(type);
    // Compared as lists: the copy must have the same component types, and in the same order.
    EXPECT_EQ(copiedTypes, types);

    // Leaving the editor and unloading the level takes them all with it.
    game->toggleEditing();
    game->popState();
    for (const char* name : {"editorE2", "editorE3", "editorE4", "editorE5"})
        EXPECT_FALSE(entity(name)) << name;
}

TEST_F(EditHistoryTest, UnsavedUntilTheSavedStateIsBackAndAfterTheSavedStateIsDropped) {
    EXPECT_FALSE(game->editHistory.unsaved());
    typeX(editable, 1.0f);
    EXPECT_TRUE(game->editHistory.unsaved());
    game->editHistory.markSaved();
    EXPECT_FALSE(game->editHistory.unsaved());
    // The states are the start, 1 (saved) and 2. One undo reaches the saved state; the next goes
    // below it, which counts as unsaved again.
    typeX(editable, 2.0f);
    EXPECT_TRUE(game->editHistory.unsaved());
    ASSERT_TRUE(game->undoEdit());
    EXPECT_FALSE(game->editHistory.unsaved()) << "back at the saved state";
    ASSERT_TRUE(game->undoEdit());
    EXPECT_TRUE(game->editHistory.unsaved()) << "before the saved state";
    typeX(editable, 3.0f); // the saved state was undone and is now dropped
    EXPECT_TRUE(game->editHistory.unsaved());
    // Only the start and 3 are left. The start was the saved state once, but markSaved moved that
    // mark to 1, which is gone, so no undo or redo can reach a saved state.
    ASSERT_TRUE(game->undoEdit());
    EXPECT_TRUE(game->editHistory.unsaved());

    // Leaving asks first; kept in the editor, the changes are still unsaved.
    game->askUnsaved = [](const std::string&) { return Game::UnsavedChoice::cancel; };
    game->toggleEditing();
    EXPECT_TRUE(game->editing());
    EXPECT_TRUE(game->editHistory.unsaved());
}

TEST_F(EditHistoryTest, AtMostTheCapOfStatesIsKeptTheOldestGoingFirst) {
    const float x0 = transform(editable)->position.x;
    // With a cap of M, M + 5 changes and the start make M + 6 states, so the six oldest go. The
    // oldest one kept is x0 + 6, which is changes - M + 1 in the check below.
    const std::size_t changes = EditHistory::maxStates + 5;
    for (std::size_t i = 1; i <= changes; ++i)
        typeX(editable, x0 + static_cast<float>(i));
    EXPECT_EQ(game->editHistory.stateCount(), EditHistory::maxStates);
    std::size_t undone = 0;
    while (game->undoEdit())
        ++undone;
    // M states have M - 1 steps between them.
    EXPECT_EQ(undone, EditHistory::maxStates - 1);
    EXPECT_EQ(transform(editable)->position.x, x0 + static_cast<float>(changes - EditHistory::maxStates + 1));
    EXPECT_TRUE(game->editHistory.unsaved()) << "the saved first state was dropped";
}

} // namespace
