#pragma once
// The test process's own resident memory, for tests that bound what a read may cost.
#include <fstream>
#include <string>

namespace ProcessMemory {
// Sets the peak of the process's resident memory back to what is resident now ("5" to clear_refs), so
// that VmHWM read afterwards is the peak since this call.
inline void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
// A field of /proc/self/status ("VmRSS", "VmHWM") in bytes; -1 when it is not there.
inline long long statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stoll(line.substr(field.size() + 1)) * 1024;
    return -1;
}
} // namespace ProcessMemory
