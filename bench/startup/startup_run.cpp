// A timed run of the installed game, as a player starts it: from starting the process to the first frame
// of any content, to the studio splash and to the main menu; the processor time of the idle main menu
// and of the idle pause menu over the intro; the peak resident memory (the kernel's high-water mark) over
// the menus and the intro, and again once the office has been opened over the intro and the telescope
// raised and aimed to both sides there (every sheet of the player's resident). Medians over the runs,
// each run a fresh process.
//
// With --replay FILE the game plays that recording instead, and the run reports the peak resident memory
// of the whole replay, read when the game says it has handed the input back (or has ended).
//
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
// What the game prints when a replay starts and when it has played its last tick.
constexpr const char* replayStarted = "ombrisle: replaying ";
constexpr const char* replayEnded = "ombrisle: replay ended";

struct Run {
    double firstContent = 0, studioSplash = 0, mainMenu = 0; // seconds from the start
    double menuIdleCpu = 0, pauseIdleCpu = 0;                // per cent of one core
    double peakMiB = 0;                                      // menus and the intro
    double telescopeMiB = 0;                                 // then the office with the telescope raised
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

    game.key("Escape");
    if (!game.openLevelFile(env("OMBRISLE_DATA") + "/office.lvl")) {
        std::cerr << "Ctrl+O did not open the office" << std::endl;
        return false;
    }
    Screenshot office;
    if (!game.waitForStill(0, viewTop, 1280, viewBottom, 800ms, 60s, &office)) {
        std::cerr << "the office never came to rest" << std::endl;
        return false;
    }
    // Raised aiming right, swung over to the left (the player turns), lowered: both aim sheets are drawn.
    game.click(1000, 300, 3);
    for (int x : {1100, 900, 400, 150}) {
        game.moveTo(x, 300);
        if (!game.waitForStill(0, viewTop, 1280, viewBottom, 800ms, 60s)) {
            std::cerr << "the view never came to rest with the telescope raised" << std::endl;
            return false;
        }
    }
    game.click(150, 300, 3);
    if (!game.waitForStill(0, viewTop, 1280, viewBottom, 800ms, 60s, &office)) {
        std::cerr << "the view never came to rest with the telescope lowered" << std::endl;
        return false;
    }
    run.telescopeMiB = statusKiB(pid, "VmHWM") / 1024.0;
    if (!game.running()) {
        std::cerr << "the game ended in the office" << std::endl;
        return false;
    }
    game.kill();
    return true;
}

// The replay's ticks as the game announced them; 0 until it has, or when it refused the file.
long announcedTicks(const std::string& output) {
    const auto at = output.find(replayStarted);
    return at == std::string::npos ? 0 : std::atol(output.c_str() + at + std::string(replayStarted).size());
}

bool measureReplay(const std::string& launcher, const std::string& replay, double& peakMiB) {
    GameDriver game(launcher + " --replay '" + replay + "'");
    if (!game.start()) return false;
    const pid_t pid = game.processId();
    long ticks = 0;
    const auto started = Clock::now();
    while (ticks == 0 && game.running() && Clock::now() - started < 60s) {
        ticks = announcedTicks(game.output());
        std::this_thread::sleep_for(50ms);
    }
    if (ticks == 0) {
        std::cerr << "the game did not replay " << replay << ":\n" << game.output() << std::endl;
        return false;
    }
    // 125 ticks a second; a loaded machine may fall behind, so four times that and a minute more.
    const auto limit = std::chrono::seconds(60 + 4 * ticks / 125);
    double peak = 0;
    while (game.running() && game.output().find(replayEnded) == std::string::npos) {
        peak = std::max(peak, statusKiB(pid, "VmHWM"));
        if (Clock::now() - started > limit) {
            std::cerr << "the replay of " << ticks << " ticks did not end in time" << std::endl;
            return false;
        }
        std::this_thread::sleep_for(200ms);
    }
    peakMiB = std::max(peak, statusKiB(pid, "VmHWM")) / 1024.0;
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
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string replay;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--replay") {
            replay = args[i + 1];
            args.erase(args.begin() + long(i), args.begin() + long(i) + 2);
            break;
        }
    if (args.empty() || args.front() == "--replay" || env("OMBRISLE_DATA").empty()) {
        std::cerr << "usage: OMBRISLE_DATA=<data folder> startup_run LAUNCHER [RUNS] [--replay FILE]"
                  << std::endl;
        return 2;
    }
    const std::string launcher = args[0];
    const int runs = args.size() > 1 ? std::max(1, std::atoi(args[1].c_str())) : 5;
    if (!replay.empty()) {
        std::vector<double> peaks;
        std::printf("%4s %10s\n", "run", "replay MiB");
        for (int i = 0; i < runs; ++i) {
            double peak = 0;
            if (!measureReplay(launcher, replay, peak)) return 1;
            std::printf("%4d %10.1f\n", i + 1, peak);
            std::fflush(stdout);
            peaks.push_back(peak);
        }
        std::printf("%4s %10.1f\n", "med", median(peaks));
        return 0;
    }
    std::vector<Run> results;
    std::printf("%4s %10s %10s %10s %10s %10s %10s %10s\n", "run", "content s", "studio s", "menu s",
                "menu cpu%", "pause cpu%", "peak MiB", "scope MiB");
    for (int i = 0; i < runs; ++i) {
        Run run;
        if (!measure(launcher, run)) return 1;
        std::printf("%4d %10.2f %10.2f %10.2f %10.1f %10.1f %10.1f %10.1f\n", i + 1, run.firstContent,
                    run.studioSplash, run.mainMenu, run.menuIdleCpu, run.pauseIdleCpu, run.peakMiB,
                    run.telescopeMiB);
        std::fflush(stdout);
        results.push_back(run);
    }
    auto column = [&](double Run::*field) {
        std::vector<double> values;
        for (const Run& run : results)
            values.push_back(run.*field);
        return median(values);
    };
    std::printf("%4s %10.2f %10.2f %10.2f %10.1f %10.1f %10.1f %10.1f\n", "med", column(&Run::firstContent),
                column(&Run::studioSplash), column(&Run::mainMenu), column(&Run::menuIdleCpu),
                column(&Run::pauseIdleCpu), column(&Run::peakMiB), column(&Run::telescopeMiB));
    return 0;
}
