// Saving and opening levels headless: the user's level folder, levels opened by a path outside the data
// folder, the file proposed for saving, the mark of unsaved edits and the question before they go.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/LevelFolders.h"
#include "levels/Level.h"
#include "levels/ScriptedLevel.h"
#include "states/EditHistory.h"
#include "support/TestGame.h"

namespace fs = std::filesystem;

// The two environment values are passed in as arguments, so this table leaves the process's
// environment alone. An absolute XDG_DATA_HOME wins, even without a home. Unset, empty or
// relative, it gives way to .local/share under an absolute home, and with neither usable the
// result is an empty path.
TEST(LevelFolders, TheUserFolderFollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/alice", "/home/alice", "/data/alice/ombrisle/levels"},
        {nullptr, "/home/alice", "/home/alice/.local/share/ombrisle/levels"},
        {"", "/home/alice", "/home/alice/.local/share/ombrisle/levels"},
        {"relative/data", "/home/alice", "/home/alice/.local/share/ombrisle/levels"},
        {"/data/alice", nullptr, "/data/alice/ombrisle/levels"},
        {nullptr, nullptr, ""},
        {"", "", ""},
        {nullptr, "not/absolute", ""},
    };
    for (const Case& c : cases) {
        // A null pointer cannot be made into a std::string, so an unset value is spelled out for
        // the trace.
        SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + " / " +
                     (c.home ? c.home : "(unset)"));
        EXPECT_EQ(LevelFolders::userFolder(c.xdgDataHome, c.home), fs::path(c.expected));
    }
}

// Marking as saved and ending are called here without a session having begun, and neither may
// leave a history that claims unsaved changes.
TEST(EditHistoryMark, NothingIsUnsavedWithoutASessionOrChangesLeftByOne) {
    EditHistory history;
    EXPECT_FALSE(history.unsaved()) << "no session yet";
    history.markSaved();
    history.end();
    EXPECT_FALSE(history.unsaved()) << "a session that never began leaves nothing";
}

namespace {
// A game in a scratch data folder whose user data folder (XDG_DATA_HOME) is a scratch folder beside it.
class LevelSaving : public TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        userData =
            fs::temp_directory_path() / ("ombrisle-user-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same process id would make files appear saved
        // before the test saves them.
        fs::remove_all(userData);
        fs::create_directories(userData);
        // Copied before setenv, which may invalidate the pointer getenv returned. The optional
        // keeps a variable that was unset apart from one set to an empty text.
        if (const char* old = std::getenv("XDG_DATA_HOME")) previousXdg = old;
        ::setenv("XDG_DATA_HOME", userData.c_str(), 1);
        writeLevel("room.lvl", {"door"});
        writeLevel("other.lvl", {"window"});
    }
    void TearDown() override {
        // The environment belongs to the whole process, so later tests would otherwise look for
        // levels in a folder that has been removed.
        if (previousXdg)
            ::setenv("XDG_DATA_HOME", previousXdg->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        TestGame::TearDown();
        fs::remove_all(userData);
    }

    // SetUp does not create this folder. Tests that need it make it themselves, and others check
    // that saving does.
    fs::path userLevels() const { return userData / "ombrisle" / "levels"; }

    // The room opened and edited: the door's label changed and recorded as one step.
    void editRoom() {
        game->openLevel("room.lvl");
        game->toggleEditing();
        // A failed ASSERT in a helper returns from the helper alone; the test that called it goes
        // on.
        ASSERT_EQ(game->thisTick.topStateKind, StateKind::edit);
        ASSERT_TRUE(probe("door"));
        probe("door")->label = "edited";
        // The changed label becomes a step of the history here, and the edits are then expected to
        // count as unsaved.
        game->editHistory.record();
        ASSERT_TRUE(game->unsavedEdits());
    }

    fs::path userData;
    std::optional<std::string> previousXdg;
};
} // namespace

// Files of the same name lie in both folders but hold different entities, so the entity found
// tells which file was read.
TEST_F(LevelSaving, ALevelOutsideTheDataFolderOpensFromItsOwnPathAndAStoryNameKeepsItsScript) {
    fs::create_directories(userLevels());
    const std::string mine = (userLevels() / "mine.lvl").string();
    const std::string story = (userLevels() / "intro.lvl").string();
    writeLevel(mine, {"rock"});
    writeLevel(story, {"tree"});
    writeLevel("mine.lvl", {"decoy"});
    writeLevel("intro.lvl", {"shipped"});

    game->openLevel(mine);
    ASSERT_TRUE(game->currentLevel());
    // The level keeps the full path for reading and saving, while levelFile and the entities'
    // levelName carry the bare file name.
    EXPECT_EQ(game->currentLevel()->filePath(), mine);
    EXPECT_EQ(game->currentLevel()->levelFile, "mine.lvl");
    ASSERT_TRUE(game->world().findEntity("rock"));
    EXPECT_EQ(game->world().findEntity("rock")->levelName, "mine.lvl");
    EXPECT_FALSE(game->world().findEntity("decoy")) << "read from the data folder's file of that name";
    EXPECT_EQ(game->proposedSavePath(), mine);

    game->openLevel(story);
    EXPECT_EQ(game->currentLevel()->filePath(), story);
    // The script goes with the name intro.lvl, wherever the file lies.
    EXPECT_NE(dynamic_cast<ScriptedLevel*>(game->currentLevel()), nullptr);
    EXPECT_TRUE(game->world().findEntity("tree"));
    EXPECT_FALSE(game->world().findEntity("shipped"));
    EXPECT_FALSE(game->world().findEntity("rock")) << "the previous level stays loaded";
    EXPECT_EQ(game->proposedSavePath(), story);

    // The shipped file, by its full path in the data folder, is read from there.
    game->openLevel((fs::current_path() / "intro.lvl").string());
    // A full path that leads into the data folder is shortened to the bare name, so the level
    // counts as a shipped one. Its proposed save path is then the user's folder, which here is the
    // same path as story.
    EXPECT_EQ(game->currentLevel()->filePath(), "intro.lvl");
    EXPECT_NE(dynamic_cast<ScriptedLevel*>(game->currentLevel()), nullptr);
    EXPECT_TRUE(game->world().findEntity("shipped"));
    EXPECT_EQ(game->proposedSavePath(), story) << "a shipped level is saved to the user's folder";
}

// Follows one level through two saves, an undo and a discard. It starts in the data folder, and
// after the first save the user's copy takes over as the file to open and to propose.
TEST_F(LevelSaving, ADataFolderLevelIsSavedToTheUserFolderWhichThenOpensAndIsProposedAgain) {
    editRoom();
    const fs::path saved = userLevels() / "room.lvl";
    // Proposed although neither the file nor its folder exists yet.
    EXPECT_EQ(game->proposedSavePath(), saved.string());
    EXPECT_EQ(game->windowTitle(), "Ombrisle - room.lvl *");
    EXPECT_EQ(game->openFolder(), fs::current_path().string()) << "the user folder holds no level yet";

    // With no chooseSavePath set, the proposed path is used without asking.
    ASSERT_TRUE(game->saveCommand());
    EXPECT_TRUE(fs::is_regular_file(saved)) << "the folder was made for it";
    EXPECT_FALSE(game->unsavedEdits());
    // The file name and the star show while edits are unsaved; after a save the title is bare even
    // though the editor is still up.
    EXPECT_EQ(game->windowTitle(), "Ombrisle");
    EXPECT_EQ(game->thisTick.topStateKind, StateKind::edit) << "saving ends the editing";
    EXPECT_TRUE(game->editHistory.canUndo()) << "saving ends the edit history";
    EXPECT_EQ(game->openFolder(), userLevels().string());

    probe("door")->label = "reworded";
    game->editHistory.record();
    EXPECT_EQ(game->windowTitle(), "Ombrisle - room.lvl *");
    ASSERT_TRUE(game->saveCommand());
    // The second save finds a file in its place and must leave a .bak beside it.
    EXPECT_TRUE(fs::is_regular_file(userLevels() / "room.lvl.bak"));

    // Undoing past the save is a change again.
    ASSERT_TRUE(game->editHistory.undo());
    // The saved mark stays at "reworded". Undo returns to "edited", which differs from the file
    // just written.
    EXPECT_TRUE(game->unsavedEdits());

    game->toggleEditing(); // discarded: the level is opened again from the file it was saved to
    ASSERT_TRUE(game->currentLevel());
    EXPECT_EQ(game->currentLevel()->filePath(), saved.string());
    EXPECT_EQ(game->proposedSavePath(), saved.string());
    ASSERT_TRUE(probe("door"));
    // "reworded" was in the second save, so the undone state was dropped and the file read again.
    EXPECT_EQ(probe("door")->label, "reworded");
}

TEST_F(LevelSaving, AFailedSaveIsReportedAndKeepsTheEditsUnsaved) {
    editRoom();
    // A folder with something in it stands where the file should go, so the save cannot succeed.
    const fs::path blocked = userData / "blocked.lvl";
    fs::create_directories(blocked / "inside");
    std::vector<std::string> reported;
    // Stands in for the save dialog: it is handed the proposed path and returns the chosen one,
    // with an empty text meaning cancelled.
    game->chooseSavePath = [&](const std::string&) { return blocked.string(); };
    game->onSaveFailed = [&](const std::string& path) { reported.push_back(path); };

    EXPECT_FALSE(game->saveCommand());
    EXPECT_EQ(reported, std::vector<std::string>{blocked.string()});
    EXPECT_TRUE(game->unsavedEdits());
    EXPECT_EQ(game->thisTick.topStateKind, StateKind::edit);
    EXPECT_EQ(probe("door")->label, "edited");
    EXPECT_NE(game->proposedSavePath(), blocked.string()) << "a failed path is not proposed again";

    reported.clear();
    game->chooseSavePath = [](const std::string&) { return std::string(); }; // the dialog cancelled
    EXPECT_FALSE(game->saveCommand());
    EXPECT_TRUE(reported.empty()) << "a cancelled save is no failure";
}

// Every way out of an edit session with unsaved changes, with every answer to the question.
TEST_F(LevelSaving, LeavingWithUnsavedEditsGoesOnOnlyWhenTheyAreSavedOrDiscarded) {
    // How to leave, and how to tell afterwards whether the leaving took place.
    struct Way {
        const char* name;
        std::function<void(Game&)> leave;
        std::function<bool(Game&)> wentOn;
    };
    const Way ways[] = {
        {"F2", [](Game& g) { g.toggleEditing(); },
         [](Game& g) { return g.thisTick.topStateKind == StateKind::level; }},
        {"Exit", [](Game& g) { g.exitCommand(); }, [](Game& g) { return !g.running; }},
        {"Open", [](Game& g) { g.openLevel("other.lvl"); },
         [](Game& g) { return g.currentLevel() && g.currentLevel()->levelFile == "other.lvl"; }},
    };
    struct Answer {
        const char* name;
        Game::UnsavedChoice choice;
        bool saveWorks;
        bool goesOn;
    };
    // Four answers for each of three ways make twelve cases. A save that fails must hold the
    // player back just as cancel does.
    const Answer answers[] = {
        {"cancel", Game::UnsavedChoice::cancel, true, false},
        {"discard", Game::UnsavedChoice::discard, true, true},
        {"save", Game::UnsavedChoice::save, true, true},
        {"save that fails", Game::UnsavedChoice::save, false, false},
    };
    const fs::path blocked = userData / "blocked.lvl";
    fs::create_directories(blocked / "inside");
    for (const Way& way : ways) {
        for (const Answer& answer : answers) {
            SCOPED_TRACE(std::string(way.name) + ", " + answer.name);
            game->running = true;
            // Copies saved by earlier cases go, so that a room.lvl found below was saved by this
            // case.
            fs::remove_all(userLevels());
            // Done before askUnsaved is set, so that opening the room cannot add a question to the
            // count.
            editRoom();
            std::vector<std::string> asked;
            int quits = 0;
            // This and the next two callbacks refer to locals of the loop body, which is why they
            // are taken off the game before the body ends.
            game->askUnsaved = [&](const std::string& file) {
                asked.push_back(file);
                return answer.choice;
            };
            game->chooseSavePath = [&](const std::string& proposed) {
                return answer.saveWorks ? proposed : blocked.string();
            };
            game->onQuit = [&] { ++quits; };

            way.leave(*game);
            // Asked exactly once, with the bare file name, whatever the answer.
            EXPECT_EQ(asked, std::vector<std::string>{"room.lvl"});
            EXPECT_EQ(way.wentOn(*game), answer.goesOn);
            // Of the four answers, just the save that works may leave a file; discard goes on
            // without one.
            EXPECT_EQ(fs::exists(userLevels() / "room.lvl"),
                      answer.choice == Game::UnsavedChoice::save && answer.saveWorks);
            if (!answer.goesOn) {
                EXPECT_EQ(game->thisTick.topStateKind, StateKind::edit);
                EXPECT_TRUE(game->unsavedEdits());
                EXPECT_EQ(probe("door")->label, "edited");
            }
            // onQuit is expected once when Exit goes on, and not at all for F2, Open or an Exit
            // held back.
            EXPECT_EQ(quits, std::string(way.name) == "Exit" && answer.goesOn ? 1 : 0);

            game->askUnsaved = nullptr;
            game->chooseSavePath = nullptr;
            game->onQuit = nullptr;
            game->running = true;
            // With askUnsaved gone, edits that a cancel or failed save kept are let go without a
            // question.
            game->openLevel("other.lvl"); // the next case starts from a fresh room
            // editRoom toggles editing on, so it has to start outside the editor; otherwise its
            // toggle would leave it.
            if (game->thisTick.topStateKind == StateKind::edit) game->toggleEditing();
        }
    }
}

// The label is noted before the edit, so the comparison at the end does not depend on what
// writeLevel puts there.
TEST_F(LevelSaving, DiscardingOnF2PlaysTheLevelAsItsFileHasIt) {
    game->openLevel("room.lvl");
    ASSERT_TRUE(probe("door"));
    const std::string inFile = probe("door")->label;
    editRoom();
    game->askUnsaved = [](const std::string&) { return Game::UnsavedChoice::discard; };
    // Discarding has to restore the level as well as leave the editor, since the edit was made on
    // the very entities that are played.
    game->toggleEditing();
    EXPECT_EQ(game->thisTick.topStateKind, StateKind::level);
    EXPECT_FALSE(game->unsavedEdits());
    EXPECT_EQ(game->windowTitle(), "Ombrisle");
    ASSERT_TRUE(probe("door"));
    EXPECT_EQ(probe("door")->label, inFile) << "the edit stayed in the level played";
}

TEST_F(LevelSaving, WithoutUnsavedEditsNothingIsAskedAndHeadlessEverythingGoesOn) {
    // The answer is cancel, so a question asked by mistake would show twice: in the count, and in
    // the editor staying up.
    int asked = 0;
    game->askUnsaved = [&](const std::string&) {
        ++asked;
        return Game::UnsavedChoice::cancel;
    };
    game->openLevel("room.lvl");
    // Into the editor and out again with nothing changed.
    game->toggleEditing();
    game->toggleEditing();
    EXPECT_EQ(game->thisTick.topStateKind, StateKind::level);
    EXPECT_EQ(asked, 0);

    game->askUnsaved = nullptr; // headless: unsaved edits are let go
    editRoom();
    // Unsaved edits with nobody to ask: the exit must go through, not wait or be refused.
    game->exitCommand();
    EXPECT_FALSE(game->running);
}
