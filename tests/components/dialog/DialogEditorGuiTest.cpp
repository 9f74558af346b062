// The dialog's and the word's editor pages on real toolkit controls: the word's "on"; the dialog's
// "add word" button and "done", then one sub-page per word bound to that word's "on", following it even
// after the word's entity is gone; "add word" appending a word that the rebuilt page shows. Run through
// tests/gui/with-xvfb.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/treebook.h>

#include "support/EditorRows.h"
#include "support/ToolkitTestRun.h"

#include "components/DialogC.h"
#include "components/WordC.h"
#include "core/ComponentManager.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "editor/EditPanel.h"

namespace {

constexpr const char* levelName = "office.lvl";

// A registry of words and dialogs in a scratch working directory, and a frame whose tree book holds
// the page of one component, built anew by build.
class DialogPages : public ::testing::Test {
protected:
    void SetUp() override {
        previousDir = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() / ("ombrisle-dialog-gui-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Config");
        std::filesystem::current_path(dir);
        std::ofstream("Config/wordE.txt") << ComponentTypes::word;
        std::ofstream("Config/dialogE.txt") << ComponentTypes::dialog;
        components.registerSystem(SystemNames::componentManager, world);
        world.registerPrototype(ComponentTypes::word, std::make_unique<WordC>());
        world.registerPrototype(ComponentTypes::dialog, std::make_unique<DialogC>());
        for (const char* type : {ComponentTypes::word, ComponentTypes::dialog})
            world.mapComponentType(type, SystemNames::componentManager);
        for (const char* name : {"wordE", "dialogE"})
            world.loadTemplate(name);

        frame = new wxFrame(nullptr, wxID_ANY, "dialog pages", wxPoint(0, 0), wxSize(600, 400));
        book = new wxTreebook(frame, wxID_ANY);
        frame->Show();
    }
    void TearDown() override {
        frame->Destroy();
        waitFor([] { return wxTopLevelWindows.IsEmpty(); });
        std::filesystem::current_path(previousDir);
        std::filesystem::remove_all(dir);
    }

    EditPanel* build(Component& component, const char* typeName) {
        book->DeleteAllPages();
        page = new EditPanel(book);
        book->AddPage(page, typeName, true);
        component.buildEditor(page, book);
        return page;
    }
    // The sub-pages of the component's page, as "title: rows".
    std::vector<std::string> subPages() {
        std::vector<std::string> pages;
        for (std::size_t i = 1; i < book->GetPageCount(); ++i) {
            std::string text = book->GetPageText(i).ToStdString() + ":";
            for (const std::string& row : rowsOf(book->GetPage(i)))
                text += " " + row;
            pages.push_back(text + (book->GetPageParent(i) == 0 ? "" : " (not under the dialog)"));
        }
        return pages;
    }
    void clickButton(const std::string& label) {
        for (wxWindow* child : page->GetChildren()) {
            auto* button = dynamic_cast<wxButton*>(child);
            if (!button || button->GetLabel() != label) continue;
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->ProcessWindowEvent(click);
            return;
        }
        ADD_FAILURE() << "no button " << label;
    }
    std::shared_ptr<WordC> addWord(DialogC& dialog, const std::string& name, bool on) {
        auto entity = world.spawnEntity("wordE", name, levelName);
        dialog.words.push_back(entity);
        auto word = entity->getComponent<WordC>(ComponentTypes::word);
        word->on = on;
        return word;
    }

    std::filesystem::path previousDir, dir;
    ComponentManager components;
    SystemManager world;
    wxFrame* frame = nullptr;
    wxTreebook* book = nullptr;
    EditPanel* page = nullptr;
    // A word of no entity: a member, so that it outlives the page, whose refresh reads it until TearDown
    // has seen the frame go.
    WordC looseWord;
};

TEST_F(DialogPages, TheWordEditsItsOn) {
    WordC& word = looseWord;
    word.on = true;
    build(word, "wordC");
    EXPECT_EQ(rowsOf(page), std::vector<std::string>{"on on"});
    word.on = false;
    EXPECT_TRUE(waitFor([&] { return rowsOf(page) == std::vector<std::string>{"on off"}; }));
}

TEST_F(DialogPages, TheDialogShowsItsWordsAndAddWordShowsANewOne) {
    auto entity = world.spawnEntity("dialogE", "coffee", levelName);
    auto dialog = entity->getComponent<DialogC>(ComponentTypes::dialog);
    auto first = addWord(*dialog, "first", true);
    addWord(*dialog, "second", false);
    dialog->solved = true;

    build(*dialog, "dialogC");
    EXPECT_EQ(rowsOf(page), (std::vector<std::string>{" ?", "done on"}));
    EXPECT_EQ(subPages(), (std::vector<std::string>{"word0: on on", "word1: on off"}));
    first->on = false;
    EXPECT_TRUE(waitFor([&] { return subPages().front() == "word0: on off"; }));
    dialog->solved = false;
    EXPECT_TRUE(waitFor([&] { return rowsOf(page).back() == "done off"; }));

    DialogC::rebuildSidePanelHook = [&](const std::shared_ptr<Entity>& e) {
        build(*e->getComponent(ComponentTypes::dialog), "dialogC");
    };
    clickButton("add word");
    DialogC::rebuildSidePanelHook = nullptr;
    EXPECT_EQ(dialog->words.size(), 3u);
    EXPECT_EQ(subPages(), (std::vector<std::string>{"word0: on off", "word1: on off", "word2: on off"}));
}

TEST_F(DialogPages, AWordsPageKeepsItsFieldAfterTheWordIsRemoved) {
    auto entity = world.spawnEntity("dialogE", "coffee", levelName);
    auto dialog = entity->getComponent<DialogC>(ComponentTypes::dialog);
    std::weak_ptr<WordC> word = addWord(*dialog, "first", true);
    build(*dialog, "dialogC");
    world.unloadLevel(levelName);
    entity.reset();
    ASSERT_FALSE(word.expired()) << "held by the page";
    word.lock()->on = false;
    EXPECT_TRUE(waitFor([&] { return subPages() == std::vector<std::string>{"word0: on off"}; }));
    book->DeleteAllPages();
    EXPECT_TRUE(word.expired()) << "let go with the page";
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    return runTestsUnderToolkit(argc, argv); // on the X server of tests/gui/with-xvfb
}
