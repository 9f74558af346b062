#include "app/GameFrame.h"

#include <wx/accel.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "app/AddComponentDialog.h"
#include "app/EntityEditor.h"
#include "app/GLPanel.h"
#include "app/Game.h"
#include "app/LevelFolders.h"
#include "app/ServerFrame.h"
#include "app/ViewLayout.h"
#include "core/Dispatch.h"
#include "core/Globals.h"
#include "core/SystemManager.h"
#include "editor/FloatEditor.h"
#include "editor/IntEditorBox.h"
#include "editor/StringEditor.h"
#include "graphics/GraphicsManager.h"

GameFrame::GameFrame(Game& game_, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, "Ombrisle", wxDefaultPosition, size), game(game_) {
    SetBackgroundColour(*wxBLACK);
    showGameIcon();
    sizer = new wxBoxSizer(wxHORIZONTAL);
    viewArea = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    viewArea->SetBackgroundColour(*wxBLACK);
    glPanel = new GLPanel(viewArea, game);
    sizer->Add(viewArea, 1, wxEXPAND);
    SetSizer(sizer);

    wxAcceleratorEntry keys[] = {{wxACCEL_CTRL, 'O', openId},
                                 {wxACCEL_CTRL, 'S', saveId},
                                 {wxACCEL_NORMAL, WXK_F2, editId},
                                 {wxACCEL_NORMAL, WXK_F3, debugId},
                                 {wxACCEL_CTRL, 'Z', undoId},
                                 {wxACCEL_CTRL, 'Y', redoId},
                                 {wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', redoId},
                                 {wxACCEL_CTRL, 'N', newEntityId},
                                 {wxACCEL_CTRL, 'D', duplicateId}};
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(keys)), keys));
    Bind(wxEVT_MENU, &GameFrame::onCommand, this);
    viewArea->Bind(wxEVT_SIZE, &GameFrame::onAreaSize, this);
    Bind(wxEVT_SIZE, &GameFrame::onFrameSize, this);
    Bind(wxEVT_IDLE, &GameFrame::onIdle, this);

    game.onWindowSize = [this](int width, int height) { showWindowed(width, height); };
    game.onFullScreen = [this] { showFullScreen(); };
    game.askUnsaved = [this](const std::string& fileName) { return askUnsaved(fileName); };
    game.chooseSavePath = [this](const std::string& proposed) { return chooseSavePath(proposed); };
    game.onSaveFailed = [this](const std::string& path) {
        wxMessageBox("The level could not be saved to " + wxString::FromUTF8(path) +
                         ".\nThe file and its backup are as they were.",
                     "Save level", wxOK | wxICON_ERROR, this);
    };
    connectSidePanel(*this);
}

// The icon in every size the data folder (the working directory) holds; a size whose file is missing or
// unreadable is left out quietly, and without any the window keeps the desktop's default icon.
void GameFrame::showGameIcon() {
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    wxIconBundle icons;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const wxString file = wxString::Format("Icons/ombrisle-%d.png", size);
        if (!wxFileName::FileExists(file)) continue;
        wxLogNull quiet; // a broken file gives no message box
        wxImage image;
        if (!image.LoadFile(file, wxBITMAP_TYPE_PNG) || image.GetWidth() != size) continue;
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap(image));
        icons.AddIcon(icon);
    }
    if (!icons.IsEmpty()) SetIcons(icons);
}

GameFrame::~GameFrame() {
    disconnectSidePanel();
    game.onWindowSize = nullptr;
    game.onFullScreen = nullptr;
    game.askUnsaved = nullptr;
    game.chooseSavePath = nullptr;
    game.onSaveFailed = nullptr;
}

void GameFrame::showWindowed(int width, int height) {
    globals().fullScreen = false;
    if (IsFullScreen()) ShowFullScreen(false, wxFULLSCREEN_ALL);
    if (IsMaximized()) Maximize(false); // a maximised frame would keep its size
    windowedSize = wxSize(width, height);
    windowedRequests = 0;
    holdWindowedSize();
}

void GameFrame::showFullScreen() {
    globals().fullScreen = true;
    windowedSize.reset();
    ShowFullScreen(true, wxFULLSCREEN_ALL);
}

void GameFrame::onIdle(wxIdleEvent& event) {
    holdWindowedSize();
    const wxString title = wxString::FromUTF8(game.windowTitle());
    if (GetTitle() != title) SetTitle(title);
    event.Skip();
}

// The toolkit leaves full screen asynchronously: the window manager drops the full-screen state when it
// gets to it, refuses a size asked for before that, and may then restore the size the window had before
// full screen. So the size is asked for once the server no longer shows the window full screen, and
// again whenever the toolkit reports another size, until the server shows it (three times at most: a
// window manager may insist on a size of its own). The toolkit reports a size asked for at once, so
// only the server tells when the window has it; then the view is laid out and drawn afresh.
void GameFrame::holdWindowedSize() {
    constexpr int maxRequests = 3;
    if (!windowedSize) return;
    const wxSize wanted = *windowedSize;
    const ServerFrame server = ServerFrame::of(glPanel->graphics()->GetXWindow());
    if (server.fullScreen) return;
    const bool onServer = !server.known || wxSize(server.width, server.height) == wanted;
    if (GetClientSize() == wanted) {
        if (!onServer) return; // asked for; the server has not answered yet
        windowedSize.reset();
        layoutView();
        glPanel->graphics()->Refresh(false);
        return;
    }
    if (windowedRequests == maxRequests) {
        windowedSize.reset();
        return;
    }
    ++windowedRequests;
    SetClientSize(wanted);
    // The sizer gives the view area the new client size now rather than when the toolkit reports the
    // resize, so the view and the renderer are sized before the next frame is drawn.
    Layout();
}

namespace {
void silence(wxWindow* window) {
    window->SetEvtHandlerEnabled(false);
    for (wxWindow* child : window->GetChildren())
        silence(child);
}
} // namespace

void GameFrame::resetSidePanel() {
    if (sidePanel == nullptr) return;
    wxPanel* retired = sidePanel;
    sidePanel = nullptr;
    sizer->Detach(retired);
    silence(retired);
    retired->Hide();
    Layout();
    // Pending calls of a destroyed frame are dropped; the panel then goes with the frame.
    CallAfter([retired] { retired->Destroy(); });
}

void GameFrame::showSidePanel(wxPanel* panel) {
    resetSidePanel();
    sidePanel = panel;
    sizer->Add(panel, 0, wxEXPAND);
    Layout();
}

void GameFrame::layoutView() {
    const wxSize area = viewArea->GetClientSize();
    const ViewRect view = fitView(area.GetWidth(), area.GetHeight());
    glPanel->SetSize(view.x, view.y, view.width, view.height);
}

void GameFrame::onAreaSize(wxSizeEvent& event) {
    layoutView();
    event.Skip();
}

// The remembered frame size sizes the editor's side panel.
void GameFrame::onFrameSize(wxSizeEvent& event) {
    globals().frameWidth = event.GetSize().GetWidth() + 20;
    globals().frameHeight = event.GetSize().GetHeight() + 100;
    event.Skip();
}

void GameFrame::onCommand(wxCommandEvent& event) {
    switch (event.GetId()) {
    case openId:
        openCommand();
        break;
    case saveId:
        saveCommand();
        break;
    case editId:
        game.toggleEditing();
        break;
    case undoId:
        undoCommand();
        break;
    case redoId:
        redoCommand();
        break;
    case newEntityId:
        newEntityCommand();
        break;
    case duplicateId:
        duplicateCommand();
        break;
    case wxID_EXIT:
        game.exitCommand();
        break;
    case debugId: {
        Dispatch toggle(GraphicsMessages::toggleDebugDraw, GameCommands::mailbox);
        toggle.addTarget(SystemNames::graphicsManager);
        toggle.send();
        break;
    }
    default:
        event.Skip();
    }
}

namespace {
wxString levelFiles() {
    return wxString::Format("Level files (%s)|%s|All files (*)|*", LevelFolders::wildcard,
                            LevelFolders::wildcard);
}
} // namespace

void GameFrame::openCommand() {
    wxFileDialog dialog(this, "Open level", wxString::FromUTF8(game.openFolder()), "", levelFiles(),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() == wxID_OK) game.openLevel(dialog.GetPath().utf8_string());
}

void GameFrame::saveCommand() {
    game.saveCommand();
}

// A name typed without an extension gets the level files' one while that filter is chosen. The overwrite
// prompt did not see that name; a file it replaces is kept as the backup all the same.
std::string GameFrame::chooseSavePath(const std::string& proposed) {
    const wxFileName file(wxString::FromUTF8(proposed));
    wxFileDialog dialog(this, "Save level", file.GetPath(), file.GetFullName(), levelFiles(),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return "";
    wxFileName chosen(dialog.GetPath());
    if (!chosen.HasExt() && dialog.GetFilterIndex() == 0)
        chosen.SetExt(wxString(LevelFolders::extension).Mid(1));
    return chosen.GetFullPath().utf8_string();
}

Game::UnsavedChoice GameFrame::askUnsaved(const std::string& fileName) {
    wxMessageDialog dialog(this, "Save the changes to " + wxString::FromUTF8(fileName) + "?",
                           "Unsaved changes", wxYES_NO | wxCANCEL | wxICON_WARNING);
    dialog.SetExtendedMessage("Unsaved changes are lost if you discard them.");
    dialog.SetYesNoCancelLabels("Save", "Discard", "Cancel");
    switch (dialog.ShowModal()) {
    case wxID_YES:
        return Game::UnsavedChoice::save;
    case wxID_NO:
        return Game::UnsavedChoice::discard;
    default:
        return Game::UnsavedChoice::cancel;
    }
}

// The keys reach the frame while a box of the panel has the focus, before the box has committed.
void GameFrame::commitPendingEdit() {
    wxWindow* focused = wxWindow::FindFocus();
    for (wxWindow* w = focused; w != nullptr && w != this; w = w->GetParent()) {
        if (auto* text = dynamic_cast<FloatEditor*>(w)) return text->commit();
        if (auto* text = dynamic_cast<StringEditor*>(w)) return text->commit();
        if (auto* spin = dynamic_cast<IntEditorBox*>(w)) return spin->commit();
    }
}

void GameFrame::undoCommand() {
    if (!game.editing()) return;
    commitPendingEdit();
    game.undoEdit();
}

void GameFrame::redoCommand() {
    if (!game.editing()) return;
    commitPendingEdit();
    game.redoEdit();
}

void GameFrame::newEntityCommand() {
    if (!game.editing()) return;
    commitPendingEdit();
    AddComponentDialog dialog(game.world().listTemplateNames(), "new entity");
    const bool chose = dialog.ShowModal() == wxID_OK;
    if (chose && !dialog.chosen().empty()) game.newEntity(dialog.chosen());
}

void GameFrame::duplicateCommand() {
    if (!game.editing()) return;
    commitPendingEdit();
    game.duplicateSelected();
}
