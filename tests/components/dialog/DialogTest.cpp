// The dialog in the running world: solved while every live word is on, re-evaluated every frame; its
// sleep spread to its words and its own entity and taken back on waking, also for dialogs that list
// themselves; "add word" without the toolkit; the stored form, and a level file holding a dialog read
// back and unloaded; the shipped templates and start-up registration.
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "DialogWorld.h"
#include "app/StartUp.h"
#include "io/TextReader.h"
#include "io/TextWriter.h"
#include "io/VirtualFile.h"

namespace {

// Builds dialogs and their words in a running world, changes the words, and checks what the dialog
// makes of them after a direct update, a frame, a sleep or a reload. A dialog refers to its words
// weakly while the world owns the entities, so much of the checking is about words that are dying,
// gone or not yet made. Stored forms are tested by writing, unloading, reading and writing again,
// and comparing the two results. The last test needs no world: it compares the shipped template
// files with the types and templates registered at start-up.
constexpr const char* levelReason = "level"; // what the office's steps sleep and wake with

class Dialog : public DialogWorld {
protected:
    void SetUp() override {
        DialogWorld::SetUp();
        // An entity with a transform and nothing else, which stands in a dialog's list where a
        // word is expected.
        addTemplate("plainE", "transformC");
    }
    bool visible(const std::string& name) { return spriteOf(name)->visible; }
};

// Each word of a row is "on", "off", "gone" (off, its level unloaded), "dying" (off, killed in this
// frame, not yet swept) or "bare" (an entity without a "wordC").
struct SolvedCase {
    const char* label;
    std::vector<std::string> words;
    bool solved;
};

TEST_F(Dialog, SolvedWhileEveryLiveWordIsOn) {
    // Words that are gone, dying or bare drop out of the decision instead of counting as off: "on,
    // dying" is solved although the dying word is off, while "bare, off" is not, because the off
    // word still counts. With nothing left to count, the dialog is solved.
    const SolvedCase rows[] = {
        {"no words", {}, true},
        {"one on", {"on"}, true},
        {"one off", {"off"}, false},
        {"one off among ons", {"on", "off", "on"}, false},
        {"all on", {"on", "on", "on"}, true},
        {"the only word removed", {"gone"}, true},
        {"an off word removed between ons", {"on", "gone", "on"}, true},
        {"an off word killed", {"on", "dying"}, true},
        {"a word without its component", {"bare"}, true},
        {"one without and one off", {"bare", "off"}, false},
    };
    for (const SolvedCase& row : rows) {
        SCOPED_TRACE(row.label);
        auto dialog = addDialog("coffee");
        std::vector<std::shared_ptr<Entity>> dying;
        int number = 0;
        for (const std::string& kind : row.words) {
            const std::string name = "word" + std::to_string(number++);
            if (kind == "bare") {
                dialog->words.push_back(world().spawnEntity("plainE", name, levelName));
                continue;
            }
            // Every kind except "on" starts off, so a gone or dying word that was still counted
            // would leave the dialog unsolved and fail its row.
            addWord(name, Point(0, 0, 0), dialog.get())->on = kind == "on";
            // Moved to a level of its own, so that the unload below removes this word and leaves
            // the dialog and the other words alone.
            if (kind == "gone") world().findEntity(name)->levelName = "gone.lvl";
            if (kind == "dying") dying.push_back(world().findEntity(name));
        }
        world().unloadLevel("gone.lvl");
        // Killed last, with nothing between the kill and the update, so that the dialog meets
        // words that are marked dead but still present.
        for (const auto& entity : dying)
            entity->kill();
        dialog->update(); // in the frame of the kill, before the sweep
        EXPECT_EQ(dialog->solved, row.solved);
        // The same answer is expected once the dead entities have really left the world.
        frame();
        EXPECT_EQ(dialog->solved, row.solved) << "after the sweep";
        // Clears the office so that the next row can use the names "coffee" and "word0" again.
        world().unloadLevel(levelName);
    }
}

// The solved flag is a result and not a latch: it falls back when a word goes off, and a value
// written from outside lasts only until the next frame.
TEST_F(Dialog, EachFrameDecidesAfresh) {
    auto dialog = addDialog("coffee");
    auto first = addWord("first", Point(0, 0, 0), dialog.get());
    auto second = addWord("second", Point(1, 0, 0), dialog.get());
    first->on = second->on = true;
    frame();
    EXPECT_TRUE(dialog->solved);
    second->on = false;
    frame();
    EXPECT_FALSE(dialog->solved);
    dialog->solved = true; // as the editor's "done" box may set it
    frame();
    EXPECT_FALSE(dialog->solved);
}

TEST_F(Dialog, SleepingTheDialogSleepsAndHidesItsWordsAndWakingShowsThem) {
    auto dialog = addDialog("coffee");
    const Point leftAt(-0.6f, 0, 0), rightAt(0.6f, 0, 0);
    auto left = addWord("left", leftAt, dialog.get());
    addWord("right", rightAt, dialog.get());
    // Gives "right" a reason that does not come from the dialog, to show later that waking the
    // dialog takes back only what the dialog spread.
    world().sleepEntity(levelReason, "right"); // asleep for a reason of its own before

    world().sleepEntity(levelReason, "coffee");
    // The dialog's component shows the reason it was put to sleep with. The rest of its entity
    // shows "parentSleeping", the reason the dialog spreads, and so do all components of "left",
    // which was never put to sleep directly.
    const std::vector<std::string> dialogAsleep = {"dialogC:level", "dragC:parentSleeping",
                                                   "physicsC:parentSleeping", "spriteC:parentSleeping",
                                                   "transformC:parentSleeping"};
    const std::vector<std::string> wordAsleep = {"dragC:parentSleeping", "physicsC:parentSleeping",
                                                 "spriteC:parentSleeping", "transformC:parentSleeping",
                                                 "wordC:parentSleeping"};
    EXPECT_EQ(sleepOf("coffee"), dialogAsleep);
    EXPECT_EQ(sleepOf("left"), wordAsleep);
    for (const char* name : {"coffee", "left", "right"})
        EXPECT_FALSE(visible(name)) << name;
    click(pixel(leftAt));
    EXPECT_FALSE(left->on) << "a sleeping word takes no click";

    world().wakeEntity(levelReason, "coffee");
    const std::vector<std::string> dialogAwake = {"dialogC:awake", "dragC:awake", "physicsC:awake",
                                                  "spriteC:awake", "transformC:awake"};
    EXPECT_EQ(sleepOf("coffee"), dialogAwake);
    EXPECT_EQ(sleepOf("left"), (std::vector<std::string>{"dragC:awake", "physicsC:awake", "spriteC:awake",
                                                         "transformC:awake", "wordC:awake"}));
    // The sprites of all three show again, even that of "right", although the next check finds it
    // still asleep.
    for (const char* name : {"coffee", "left", "right"})
        EXPECT_TRUE(visible(name)) << name;
    EXPECT_EQ(sleepOf("right").front(), "dragC:level") << "only its own reason wakes it";
    frame(); // the pointer finds the word again
    click(pixel(leftAt));
    EXPECT_TRUE(left->on);
}

// A spread that followed the lists without noticing where it had been would never end here: "self"
// leads to itself, and "first" and "second" lead to each other. Waking has to undo the whole
// round, including what came back to the dialog that started it.
TEST_F(Dialog, DialogsThatListThemselvesOrEachOtherSleepAndWakeOnce) {
    auto self = addDialog("self");
    self->words.push_back(world().findEntity("self"));
    auto first = addDialog("first");
    auto second = addDialog("second");
    first->words.push_back(world().findEntity("second"));
    second->words.push_back(world().findEntity("first"));

    for (const char* name : {"self", "first"})
        world().sleepEntity(levelReason, name);
    // Not one component may be awake, whatever its reason. "second" is reached only through the
    // list of "first".
    for (const char* name : {"self", "first", "second"})
        for (const std::string& state : sleepOf(name))
            EXPECT_EQ(state.find(":awake"), std::string::npos) << name << " " << state;
    // The states are listed by component name, so the dialog's own comes first.
    EXPECT_EQ(sleepOf("second").front(), "dialogC:parentSleeping");

    for (const char* name : {"self", "first"})
        world().wakeEntity(levelReason, name);
    for (const char* name : {"self", "first", "second"})
        for (const std::string& state : sleepOf(name))
            EXPECT_NE(state.find(":awake"), std::string::npos) << name << " " << state;
}

TEST_F(Dialog, AddWordAppendsAWordOfTheDialogsLevelAndRebuildsThePanel) {
    auto dialog = addDialog("coffee");
    addWord("first", Point(0, 0, 0), dialog.get())->on = true;
    std::vector<std::string> rebuilt;
    // The hook is shared by all dialogs and this lambda refers to a local vector, so it must be
    // cleared before the test ends. Clearing it also sets up the later call, which has no panel to
    // rebuild.
    DialogC::rebuildSidePanelHook = [&](const std::shared_ptr<Entity>& e) { rebuilt.push_back(e->name); };
    dialog->editorAddWord();
    DialogC::rebuildSidePanelHook = nullptr;
    EXPECT_EQ(rebuilt, std::vector<std::string>{"coffee"});
    ASSERT_EQ(dialog->words.size(), 2u);
    auto added = dialog->words.back().lock();
    ASSERT_TRUE(added);
    // Tests only that the name begins with "unnamed"; what follows is left open.
    EXPECT_EQ(added->name.rfind("unnamed", 0), 0u) << added->name;
    EXPECT_EQ(added->templateName, ShippedTemplates::word);
    EXPECT_EQ(added->levelName, levelName);
    ASSERT_TRUE(added->getComponent<WordC>(ComponentTypes::word));
    frame();
    // The first word is on, so only the added one can make the dialog unsolved, which shows that
    // it counts from the next frame.
    EXPECT_FALSE(dialog->solved) << "the new word starts off";

    dialog->editorAddWord(); // no side panel to rebuild
    EXPECT_EQ(dialog->words.size(), 3u);
    DialogC loose; // without an entity to take a level from
    loose.editorAddWord();
    // Without an entity the dialog still gets its word, placed in the fallback level.
    ASSERT_EQ(loose.words.size(), 1u);
    EXPECT_EQ(loose.words.front().lock()->levelName, DialogC::fallbackLevel);
}

// A record in stored order: a count, then names (as many as given, whatever the count says).
std::string record(unsigned count, std::initializer_list<std::string> names) {
    TextWriter out;
    // The count is passed apart from the names so that a record can claim more than it holds.
    out.write(count);
    for (const std::string& name : names)
        out.write(name);
    return out.text();
}

std::vector<std::string> namesOf(const DialogC& dialog) {
    std::vector<std::string> names;
    for (const auto& word : dialog.words) {
        auto entity = word.lock();
        names.push_back(entity ? entity->name : "<gone>");
    }
    return names;
}

TEST_F(Dialog, TheStoredFormListsTheLiveWordsByName) {
    auto dialog = addDialog("coffee");
    addWord("first", Point(0, 0, 0), dialog.get());
    addWord("lost", Point(0, 0, 0), dialog.get());
    addWord("last", Point(0, 0, 0), dialog.get());
    // Only killed, not swept: the entity is still there, and the dialog must leave it out of the
    // count as well as the names, giving 2 and not 3.
    world().findEntity("lost")->kill();
    TextWriter out;
    dialog->write(out);
    EXPECT_EQ(out.text(), record(2, {"first", "last"}));

    struct Row {
        const char* label;
        std::string record;
        unsigned version;
        std::vector<std::string> words;
    };
    // Version 0 is read and version 1 is refused, which leaves the list as it was. Where the count
    // exceeds the names, reading has to stop at the end of the record: a count of 3 with one name
    // gives one word, and 4,000,000,000 with no names gives an empty list, without a loop or an
    // allocation of that size.
    const Row rows[] = {
        {"a word there and one to make", record(2, {"first", "made"}), 0, {"first", "made"}},
        {"from the future: nothing read", record(1, {"first"}), 1, {"last"}},
        {"fewer names than counted", record(3, {"first"}), 0, {"first"}},
        {"a count of billions", record(4'000'000'000u, {}), 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Starting from "last", which no record names, tells a list left alone from one that was
        // replaced or emptied.
        dialog->words = {world().findEntity("last")}; // a record read over a live dialog replaces its list
        TextReader in = TextReader::fromText(row.record);
        dialog->read(in, row.version);
        EXPECT_EQ(namesOf(*dialog), row.words);
    }
    // No entity had this name before the first row was read, so the reading itself must have
    // spawned it, and the world keeps it although the dialog refers to it only weakly.
    auto made = world().findEntity("made");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->templateName, ShippedTemplates::word);
    EXPECT_EQ(made->levelName, levelName) << "the dialog's level, so the word leaves with it";
}

// The dialog's names are read before the words' own records, so each word may exist before its
// record arrives. The record must then fill that entity, on state included, and not add a second
// one.
TEST_F(Dialog, ALevelWithADialogReadsBackAndTakesItsWordsAlongWhenUnloaded) {
    // "coffee" sorts before its words, so the level reader meets the dialog's names first.
    auto dialog = addDialog("coffee");
    // One word on and one off, so that a reload which lost the states or set them all alike would
    // be noticed.
    addWord("word1", Point(-0.6f, 0, 0), dialog.get())->on = true;
    addWord("word2", Point(0.6f, 0, 0), dialog.get());
    ASSERT_TRUE(world().saveLevel(levelName));
    auto bytes = [] {
        std::ifstream file(levelName);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    const std::string saved = bytes();

    // Empties the level first, so that everything checked below comes from the file.
    world().unloadLevel(levelName);
    ASSERT_TRUE(world().loadLevel(levelName));
    EXPECT_EQ(namesOf(*dialogOf("coffee")), (std::vector<std::string>{"word1", "word2"}));
    EXPECT_TRUE(wordOf("word1")->on);
    EXPECT_FALSE(wordOf("word2")->on);
    for (const char* name : {"word1", "word2"})
        EXPECT_EQ(world().findEntity(name)->levelName, levelName) << name;
    ASSERT_TRUE(world().saveLevel(levelName));
    // Comparing the whole file also catches what the checks above do not look at, such as a
    // doubled entity or a changed order.
    EXPECT_EQ(bytes(), saved);

    // Words made or filled by the reload must belong to the dialog's level, or they would stay
    // behind here.
    world().unloadLevel(levelName);
    for (const char* name : {"coffee", "word1", "word2"})
        EXPECT_FALSE(world().findEntity(name)) << name;
}

// A dialog may list an entity that is no word of its own level: one of another template, or, in a
// snapshot, of another level. Its record comes after the dialog's, which meets the name first.
TEST_F(Dialog, AWordOfAnotherTemplateOrLevelReadsBackAsItsOwnRecordSays) {
    struct Row {
        const char* label;
        const char* plaqueLevel;
        bool snapshot;
    };
    const Row rows[] = {
        {"level file, another template", levelName, false},
        {"snapshot, another template and level", "hall.lvl", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        auto dialog = addDialog("coffee");
        addWord("word1", Point(0, 0, 0), dialog.get());
        // The dialog lists the plaque like a word, so on reading it meets a name whose record,
        // with another template and perhaps another level, is still to come.
        dialog->words.push_back(world().spawnEntity("plainE", "plaque", row.plaqueLevel));
        // A snapshot's queues are used up by reading it, so each comparison takes a fresh one.
        const auto stored = [&] {
            VirtualFile snapshot;
            world().writeSnapshot(snapshot);
            EXPECT_TRUE(world().saveLevel(levelName));
            std::ifstream file(levelName);
            std::stringstream text;
            text << file.rdbuf();
            return std::make_pair(snapshot, text.str());
        };
        auto before = stored();
        // Both levels go, since in the second row the plaque lives in "hall.lvl"; the count that
        // follows proves that nothing is left for the reload to find.
        world().unloadLevel(levelName);
        world().unloadLevel("hall.lvl");
        ASSERT_EQ(world().entityCount(), 2u) << "the pointer and the camera";
        // A copy is read, because reading uses up the queues and the original is still needed for
        // the comparison.
        VirtualFile read = before.first;
        ASSERT_TRUE(row.snapshot ? world().readSnapshot(read) : world().loadLevel(levelName));

        auto plaque = world().findEntity("plaque");
        ASSERT_TRUE(plaque);
        EXPECT_EQ(plaque->templateName, "plainE");
        EXPECT_EQ(plaque->levelName, row.plaqueLevel);
        // A plaque that had been made as a word first and then only added to would still carry the
        // word's components; one component means that its record decided alone.
        EXPECT_EQ(plaque->components.size(), 1u) << "its record's transform, nothing of a word";
        EXPECT_EQ(namesOf(*dialogOf("coffee")), (std::vector<std::string>{"word1", "plaque"}));
        const auto after = stored();
        EXPECT_TRUE(after.first == before.first) << "the same snapshot after one reload";
        EXPECT_EQ(after.second, before.second) << "the same level file after one reload";
        // The next row spawns the same names again, so both levels are emptied once more.
        world().unloadLevel(levelName);
        world().unloadLevel("hall.lvl");
    }
}

TEST(DialogStartUp, TheShippedTemplatesAndTheTypesFitThePuzzle) {
    struct Row {
        const char* type;
        const char* templateName;
        std::vector<std::string> needs; // a word is picked by its body and shows its state on its sprite
        std::function<bool(const Component*)> isItsClass;
    };
    // Each row ties a type name to its shipped template, the components that template must list
    // beside the type, and the class its prototype must have.
    const Row rows[] = {
        {ComponentTypes::dialog,
         ShippedTemplates::dialog,
         {"spriteC"},
         [](const Component* c) { return dynamic_cast<const DialogC*>(c) != nullptr; }},
        {ComponentTypes::word,
         ShippedTemplates::word,
         {"spriteC", "physicsC", "transformC"},
         [](const Component* c) { return dynamic_cast<const WordC*>(c) != nullptr; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        // Read from the data source folder, not from a test's own template. A missing file gives
        // an empty list, so the checks below fail and do not pass unnoticed.
        std::ifstream file(std::filesystem::path(OMBRISLE_DATA_SOURCE) / "Config" /
                           (std::string(row.templateName) + ".txt"));
        std::vector<std::string> listed;
        for (std::string word; file >> word;)
            listed.push_back(word);
        for (const std::string& needed : row.needs)
            EXPECT_NE(std::find(listed.begin(), listed.end(), needed), listed.end()) << needed;
        EXPECT_NE(std::find(listed.begin(), listed.end(), row.type), listed.end());
        const auto& types = componentTypes();
        auto it = std::find_if(types.begin(), types.end(),
                               [&](const ComponentType& t) { return std::string(t.typeName) == row.type; });
        // Stops the test here, because the lines below dereference the iterator.
        ASSERT_NE(it, types.end());
        EXPECT_STREQ(it->systemName, SystemNames::componentManager);
        // Checks the class of the object that is made, which a type name registered with the wrong
        // prototype would not reveal.
        EXPECT_TRUE(row.isItsClass(it->makePrototype().get()));
    }
    // A template file alone is not enough: its name must also be in the start-up list.
    const auto& names = templateNames();
    for (const char* name : {ShippedTemplates::dialog, ShippedTemplates::word})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

} // namespace
