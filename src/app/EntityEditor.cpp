/*
 * Builds the side panel that edits one entity while the game runs, and carries out what its
 * buttons ask. buildEntityEditor puts together a new panel with a page for each listed component;
 * its callbacks go through renameEntity, exportEntity and addComponentTo to the system manager in
 * the globals. Changes to the level are reported with noteEditCommitted, while exporting is not.
 * The component classes reach the builder through hooks, which connectSidePanel sets and
 * disconnectSidePanel clears.
 */
#include "app/EntityEditor.h"

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treebook.h>

#include "app/AddComponentDialog.h"
#include "app/GameFrame.h"
#include "components/ControlPanelC.h"
#include "components/DialogC.h"
#include "components/EditorC.h"
#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "editor/BoolEditor.h"
#include "editor/ButtonCaller.h"
#include "editor/EditPanel.h"
#include "editor/StringEditor.h"
#include "graphics/SpriteC.h"
#include "physics/PhysicsC.h"

namespace {
// The sleep reason of the panel's "sleep" and "wake": the level maker's own.
constexpr const char* panelSleepReason = "level";
const wxSize bookSize(340, 525);
constexpr int gap = 4;
const char* const refusedExport = "not saved: the name must be a plain file name (Config/<name>.ntt)";
const char* const shortcutHelp = "Ctrl+Z undo, Ctrl+Y / Ctrl+Shift+Z redo, Ctrl+N new, Ctrl+D duplicate, "
                                 "Ctrl+S save, Ctrl+O open, arrows pan, wheel zoom, Home back to the player, "
                                 "F2 play";
constexpr int helpWrapWidth = 330;

// The number with each window is its share of spare width: in {nameBox, 1}, {rename, 0} the button
// keeps its size and the box takes the rest.
wxBoxSizer* row(std::initializer_list<std::pair<wxWindow*, int>> cells) {
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    for (auto [window, proportion] : cells)
        line->Add(window, proportion, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    return line;
}

// One top-level page per component; its buildEditor may add sub-pages under it.
void addComponentPages(wxTreebook* book, Entity& entity) {
    for (auto& [typeName, component] : entity.components) {
        if (typeName == ComponentTypes::mouseFollowLogic) continue;
        auto* page = new EditPanel(book);
        book->AddPage(page, wxString::FromUTF8(typeName), false);
        // Comes after AddPage, because wxTreebook hangs a sub-page under the last top-level page;
        // called earlier, the sub-pages would land under the previous component.
        component->buildEditor(page, book);
        // Written straight into the flag: no onSleep or onWake, and the reason stays.
        page->addProperty("sleeping", new BoolEditor(page, "", component->sleepingFlag()));
    }
    // An entity may have no page at all, and then there is no page 0 to select.
    if (book->GetPageCount() > 0) book->SetSelection(0);
}

// Only words the status label; the file is written by writeTemplateFile from the bare export name,
// so the fallback to the template name has to agree with the one used there. An export name "lamp"
// gives Config/lamp.ntt.
std::string exportFileOf(const Entity& entity) {
    return "Config/" + (exportName().empty() ? entity.templateName : exportName()) + ".ntt";
}
} // namespace

std::string& exportName() {
    // One name for the whole process: it stays when the panel is rebuilt for another entity, and
    // its address stays valid for the StringEditor that edits it in place.
    static std::string name;
    return name;
}

void buildEntityEditor(GameFrame& frame, const std::shared_ptr<Entity>& entity) {
    frame.resetSidePanel();
    auto* panel = new wxPanel(&frame, wxID_ANY, wxPoint(1300, 0), wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    panel->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    auto* nameBox = new wxTextCtrl(panel, wxID_ANY, wxString::FromUTF8(entity->name), wxPoint(150, 0),
                                   wxDefaultSize, 0, wxDefaultValidator, "text");
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* book = new wxTreebook(panel, wxID_ANY, wxPoint(0, 30), bookSize);
    // The entity can die while its panel is still shown. The callbacks lock this at the click and
    // skip their work on the entity when it has gone, and the panel does not keep it alive.
    std::weak_ptr<Entity> held = entity;
    auto* rename = new ButtonCaller(
        panel, "rename",
        [held, nameBox](const std::string&) {
            // The plain pointer to nameBox is enough, since box and button are children of the
            // same panel and are destroyed with it.
            if (auto e = held.lock()) renameEntity(*e, *nameBox);
        },
        wxPoint(250, 0));
    column->Add(row({{nameBox, 1}, {rename, 0}}), 0, wxEXPAND | wxALL, gap);
    column->Add(book, 1, wxEXPAND | wxLEFT | wxRIGHT, gap);
    addComponentPages(book, *entity);

    // Made before the save button, whose callback writes the outcome of each export here.
    auto* status = new wxStaticText(panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, "exportStatus");
    auto* remove = new ButtonCaller(
        panel, "delete",
        [held](const std::string&) {
            if (auto e = held.lock()) {
                e->kill();
                noteEditCommitted();
            }
        },
        wxPoint(10, 555));
    auto* save = new ButtonCaller(
        panel, "save",
        [held, status](const std::string&) {
            auto e = held.lock();
            if (!e) return;
            status->SetLabel(exportEntity(*e) ? wxString::FromUTF8("saved " + exportFileOf(*e))
                                              : wxString(refusedExport));
        },
        wxPoint(90, 555));
    auto* nameOfExport = new StringEditor(panel, "", &exportName(), wxPoint(160, 555));
    nameOfExport->keepOutOfHistory(); // the export name is the editor's, not the level's
    const std::string entityName = entity->name;
    // Sleep and wake go by the entity's name at the click: a rename from this panel keeps them.
    using SleepCall = void (SystemManager::*)(const std::string&, const std::string&);
    // The two buttons differ only in the member function they pass in; both hand it the reason
    // first and the entity's name second.
    const auto sleepButton = [&](const char* label, SleepCall call, wxPoint at) {
        return new ButtonCaller(
            panel, label,
            [held, call](const std::string&) {
                if (auto e = held.lock()) (globals().system->*call)(panelSleepReason, e->name);
                noteEditCommitted();
            },
            at);
    };
    auto* sleep = sleepButton("sleep", &SystemManager::sleepEntity, wxPoint(10, 585));
    auto* wake = sleepButton("wake", &SystemManager::wakeEntity, wxPoint(90, 585));
    auto* add = new ButtonCaller(
        panel, "add C", [entityName](const std::string&) { addComponentTo(entityName); }, wxPoint(90, 615));
    // The frame's own commands, which also have keys; the frame outlives its panels.
    auto* made = new ButtonCaller(panel, "new", [&frame](const std::string&) { frame.newEntityCommand(); });
    auto* copy =
        new ButtonCaller(panel, "duplicate", [&frame](const std::string&) { frame.duplicateCommand(); });
    auto* help = new wxStaticText(panel, wxID_ANY, shortcutHelp, wxDefaultPosition, wxDefaultSize, 0, "help");
    // Static text does not break long lines by itself. Wrapping before the layout lets the sizer
    // reckon with the final height.
    help->Wrap(helpWrapWidth);
    column->Add(row({{remove, 0}, {save, 0}, {nameOfExport, 1}}), 0, wxEXPAND | wxALL, gap);
    column->Add(status, 0, wxEXPAND | wxLEFT | wxRIGHT, gap);
    column->Add(row({{sleep, 0}, {wake, 0}, {add, 0}}), 0, wxEXPAND | wxALL, gap);
    column->Add(row({{made, 0}, {copy, 0}}), 0, wxEXPAND | wxALL, gap);
    column->Add(help, 0, wxEXPAND | wxALL, gap);
    // The panel now owns the column and the rows nested in it. Once laid out, the sizers place the
    // controls, overriding the points given to their constructors.
    panel->SetSizer(column);
    frame.showSidePanel(panel);
}

// A name the system refuses changes nothing here and is not noted as an edit; the box keeps the
// typed text.
void renameEntity(Entity& entity, const wxTextCtrl& box) {
    if (globals().system != nullptr && globals().system->renameEntity(entity, box.GetValue().utf8_string()))
        noteEditCommitted();
}

bool exportEntity(const Entity& entity) {
    // An empty export name is passed on as it is. Without a system the result is false, which the
    // save button shows as a refusal.
    return globals().system != nullptr && globals().system->writeTemplateFile(exportName(), entity);
}

void addComponentTo(const std::string& entityName) {
    SystemManager* system = globals().system;
    // Checked before the dialog opens, so the player is not asked to choose a component for an
    // entity that no longer exists.
    if (system == nullptr || !system->findEntity(entityName)) return;
    AddComponentDialog dialog(system->listPrototypeNames());
    const bool chose = dialog.ShowModal() == wxID_OK;
    // The box keeps its text after Cancel too, so a type name alone does not mean a choice was
    // made; the test below needs chose as well.
    const std::string type = dialog.chosen();
    // The dialog waits for the player while the game goes on: the entity may be gone by now.
    auto entity = system->findEntity(entityName);
    // attachComponent stands last, so it runs only when all the other conditions hold, and the
    // edit is noted only if it succeeds.
    if (chose && !type.empty() && entity && system->attachComponent(type, *entity)) noteEditCommitted();
}

// The hooks are static, shared by all components of a class, and they capture the frame by
// reference. They may be called only while that frame exists, so disconnectSidePanel has to run
// before it is destroyed.
void connectSidePanel(GameFrame& frame) {
    auto rebuild = [&frame](const std::shared_ptr<Entity>& entity) { buildEntityEditor(frame, entity); };
    EditorC::buildEntityEditorHook = rebuild;
    EditorC::resetSidePanelHook = [&frame] { frame.resetSidePanel(); };
    PhysicsC::rebuildSidePanelHook = rebuild;
    ControlPanelC::rebuildSidePanelHook = rebuild;
    DialogC::rebuildSidePanelHook = rebuild;
    SpriteC::rebuildSidePanelHook = rebuild;
}

// Clears the same six hooks that connectSidePanel sets. A hook added there needs its line here
// too, or it would go on pointing to a frame that has gone.
void disconnectSidePanel() {
    EditorC::buildEntityEditorHook = nullptr;
    EditorC::resetSidePanelHook = nullptr;
    PhysicsC::rebuildSidePanelHook = nullptr;
    ControlPanelC::rebuildSidePanelHook = nullptr;
    DialogC::rebuildSidePanelHook = nullptr;
    SpriteC::rebuildSidePanelHook = nullptr;
}
