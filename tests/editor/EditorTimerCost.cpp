// Measures what the editors' 1 ms refresh timers cost: a page of 40 bound editors (the size of a busy
// side panel) runs in the real event loop for a few seconds on an X server of its own, and the program
// prints the CPU time it used, the timer events it handled and how often a window that asks to be
// repainted all the time actually got painted. The same page made of plain controls without timers is
// measured as the baseline. Not a test: it prints figures and passes no judgement.
//
//   editor_timer_cost [seconds]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/treebook.h>

#include "XvfbServer.h"
#include "editor/BoolEditor.h"
#include "editor/EditPanel.h"
#include "editor/FloatEditor.h"
#include "editor/IntEditor.h"
#include "editor/IntEditorBox.h"
#include "editor/StringEditor.h"

namespace {

constexpr int floatEditors = 24, stringEditors = 6, sliderEditors = 4, spinBoxes = 3, checkBoxes = 3;
constexpr int editorCount = floatEditors + stringEditors + sliderEditors + spinBoxes + checkBoxes;

struct Fields {
    float floats[floatEditors] = {};
    std::string strings[stringEditors];
    int sliders[sliderEditors] = {};
    int spins[spinBoxes] = {};
    bool checks[checkBoxes] = {};
};

// Counts every timer event the toolkit delivers.
class TimerCounter : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_TIMER) ++count;
        return Event_Skip;
    }
    long count = 0;
};

// A window that asks for a repaint from every paint: how often it is painted shows whether the
// toolkit's repaint still gets its turn between the timers.
class PaintCounter : public wxWindow {
public:
    explicit PaintCounter(wxWindow* parent) : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(200, 40)) {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            ++count;
            Refresh();
        });
    }
    long count = 0;
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           1e-6 * (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// utime + stime of another process, in seconds.
double processCpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    for (int i = 1; i <= 13 && stat >> field; ++i) {
    }
    long user = 0, system = 0;
    stat >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void fillWithEditors(EditPanel* page, Fields& fields) {
    for (float& f : fields.floats)
        page->addProperty("float", new FloatEditor(page, "", &f));
    for (std::string& s : fields.strings)
        page->addProperty("string", new StringEditor(page, "", &s));
    for (int& i : fields.sliders)
        page->addProperty("slider", new IntEditor(page, "", &i));
    for (int& i : fields.spins)
        page->addProperty("spin", new IntEditorBox(page, "", &i));
    for (bool& b : fields.checks)
        page->addProperty("check", new BoolEditor(page, "", &b));
}

void fillWithPlainControls(EditPanel* page) {
    for (int i = 0; i < floatEditors + stringEditors; ++i)
        page->addProperty("text", new wxTextCtrl(page, wxID_ANY, "0"));
    for (int i = 0; i < sliderEditors; ++i)
        page->addProperty("slider", new wxSlider(page, wxID_ANY, 0, 0, 2000));
    for (int i = 0; i < spinBoxes; ++i)
        page->addProperty("spin", new wxSpinCtrl(page, wxID_ANY));
    for (int i = 0; i < checkBoxes; ++i)
        page->addProperty("check", new wxCheckBox(page, wxID_ANY, ""));
}

void measure(const char* title, bool withEditors, double seconds, pid_t serverPid) {
    Fields fields;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "timer cost", wxPoint(0, 0), wxSize(900, 1000));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* painted = new PaintCounter(frame);
    auto* book = new wxTreebook(frame, wxID_ANY);
    sizer->Add(painted);
    sizer->Add(book, 1, wxEXPAND);
    frame->SetSizer(sizer);
    auto* page = new EditPanel(book);
    book->AddPage(page, "page", true);
    if (withEditors)
        fillWithEditors(page, fields);
    else
        fillWithPlainControls(page);
    frame->Show();

    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    // Let the window appear and settle before measuring.
    wxTimer settle;
    settle.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
    settle.StartOnce(1000);
    loop.Run();

    TimerCounter timers;
    wxEvtHandler::AddFilter(&timers);
    const long paintsBefore = painted->count;
    const double cpuBefore = cpuSeconds();
    const double serverBefore = processCpuSeconds(serverPid);
    const auto wallBefore = std::chrono::steady_clock::now();
    wxTimer stop;
    stop.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
    stop.StartOnce(static_cast<int>(seconds * 1000));
    loop.Run();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    const double cpu = cpuSeconds() - cpuBefore;
    const double server = processCpuSeconds(serverPid) - serverBefore;
    wxEvtHandler::RemoveFilter(&timers);

    std::printf("%s: program %.1f%% of one core, X server %.1f%%, %.0f timer events/s", title,
                100.0 * cpu / wall, 100.0 * server / wall, (timers.count - 1) / wall);
    if (withEditors) std::printf(" (%.0f per editor)", (timers.count - 1) / wall / editorCount);
    std::printf(", %.0f repaints/s of a window that always asks for one\n",
                (painted->count - paintsBefore) / wall);
    std::fflush(stdout);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    XvfbServer server;
    std::string error;
    if (!server.start(std::chrono::seconds(20), error)) {
        std::fprintf(stderr, "needs an X server: %s\n", error.c_str());
        return 1;
    }
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("GDK_BACKEND", "x11", 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    wxApp::SetInstance(new wxApp);
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv) || !wxTheApp->CallOnInit()) return 1;
    std::printf("%d editors (%d float, %d string, %d slider, %d spin, %d check), %.1f s each run\n",
                editorCount, floatEditors, stringEditors, sliderEditors, spinBoxes, checkBoxes, seconds);
    measure("plain controls, no timers", false, seconds, server.processId());
    measure("bound editors, 1 ms timers", true, seconds, server.processId());
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
