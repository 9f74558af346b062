// A timed run of the installed game, as a player starts it: from starting the process to the first frame
// of any content, to the studio splash and to the main menu; the processor time of the idle main menu
// and of the idle pause menu over the intro; the peak resident memory over the whole run (the kernel's
// high-water mark, read just before the game is ended). Medians over the runs, each run a fresh process.
// Run it through bench/startup-run, which installs the game and gives it a private X server.
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameDriver.h"
#include "ScreenMatch.h"

namespace {
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The window of the processor-time measurements of an idle screen.
constexpr auto idleWindow = 10s;
// Where the New game button is on the main menu (its centre, in screen pixels).
constexpr int newGameX = 640, newGameY = 408;

struct Run {
    double firstContent = 0, studioSplash = 0, mainMenu = 0; // seconds from the start
    double menuIdleCpu = 0, pauseIdleCpu = 0;                // per cent of one core
    double peakMiB = 0;
};

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Anything but black inside the view: the loading screen, a splash, a menu.
bool anyContent(const Screenshot& shot) {
    for (int y = viewTop; y < viewBottom; y += 8)
        for (int x = 0; x < 1280; x += 8)
            if (shot.at(x, y).distance({0, 0, 0}) > 60) return true;
    return false;
}

bool shows(const Screenshot& shot, const std::string& picture) {
    return matchShare(shot, standardView, asset(picture)) >= 0.8;
}

// Kilobytes of a line "Name:   1234 kB" of /proc/<pid>/status; 0 when the process is gone.
double statusKiB(pid_t pid, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name + ":", 0) == 0) return std::atof(line.c_str() + name.size() + 1);
    return 0;
}

// User plus system time of all the process's threads (the rasteriser's included), seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14) utime = std::atof(field.c_str());
        if (index == 15) stime = std::atof(field.c_str());
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double idleCpuPercent(pid_t pid) {
    const double before = cpuSeconds(pid);
    const auto started = Clock::now();
    std::this_thread::sleep_for(idleWindow);
    return 100.0 * (cpuSeconds(pid) - before) / seconds(Clock::now() - started);
}

bool measure(const std::string& launcher, Run& run) {
    GameDriver game(launcher);
    const auto started = Clock::now();
    if (!game.start()) return false;
    const pid_t pid = game.processId();
    bool content = false, studio = false, menu = false;
    Screenshot shot;
    while (!menu && Clock::now() - started < 60s && game.running()) {
        shot = game.screenshot();
        const double at = seconds(Clock::now() - started);
        if (shot.width == 0) continue;
        if (!content && anyContent(shot)) content = true, run.firstContent = at;
        if (!studio && shows(shot, "zk-splash")) studio = true, run.studioSplash = at;
        if (shows(shot, "main-menu-bg")) menu = true, run.mainMenu = at;
    }
    if (!menu) {
        std::cerr << "the main menu never appeared" << std::endl;
        return false;
    }
    if (!studio) run.studioSplash = run.mainMenu; // missed between two looks: at most this late
    run.menuIdleCpu = idleCpuPercent(pid);

    const Screenshot menuShot = game.screenshot();
    game.click(newGameX, newGameY);
    Screenshot intro;
    if (!game.waitFor([&](const Screenshot& s) { return s.changedShare(menuShot, 0, 20, 1280, 820) > 0.6; },
                      30s, &intro) ||
        !game.waitForStill(0, 20, 1280, 820, 800ms, 60s, &intro)) {
        std::cerr << "New game did not open the intro" << std::endl;
        return false;
    }
    game.key("Escape");
    if (!game.waitFor([](const Screenshot& s) { return shows(s, "pause-menu-bg"); }, 30s)) {
        std::cerr << "Escape did not show the pause menu" << std::endl;
        return false;
    }
    run.pauseIdleCpu = idleCpuPercent(pid);
    run.peakMiB = statusKiB(pid, "VmHWM") / 1024.0;
    game.kill();
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || env("OMBRISLE_DATA").empty()) {
        std::cerr << "usage: OMBRISLE_DATA=<data folder> startup_run LAUNCHER [RUNS]" << std::endl;
        return 2;
    }
    const std::string launcher = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::vector<Run> results;
    std::printf("%4s %10s %10s %10s %10s %10s %10s\n", "run", "content s", "studio s", "menu s", "menu cpu%",
                "pause cpu%", "peak MiB");
    for (int i = 0; i < runs; ++i) {
        Run run;
        if (!measure(launcher, run)) return 1;
        std::printf("%4d %10.2f %10.2f %10.2f %10.1f %10.1f %10.1f\n", i + 1, run.firstContent,
                    run.studioSplash, run.mainMenu, run.menuIdleCpu, run.pauseIdleCpu, run.peakMiB);
        std::fflush(stdout);
        results.push_back(run);
    }
    auto column = [&](double Run::*field) {
        std::vector<double> values;
        for (const Run& run : results)
            values.push_back(run.*field);
        return median(values);
    };
    std::printf("%4s %10.2f %10.2f %10.2f %10.1f %10.1f %10.1f\n", "med", column(&Run::firstContent),
                column(&Run::studioSplash), column(&Run::mainMenu), column(&Run::menuIdleCpu),
                column(&Run::pauseIdleCpu), column(&Run::peakMiB));
    return 0;
}
