/*
 * Prints and scans floats while a local CLocaleScope holds the thread in the C locale; its
 * destructor restores the previous locale on every return path.
 */
#include "editor/FloatText.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale.h>

namespace {

// Switches the calling thread to the C locale for its lifetime (uselocale is per thread).
class CLocaleScope {
public:
    CLocaleScope() : previous(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t cLocale() {
        // Created once, on first use, and kept for all later scopes.
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        return c;
    }
    locale_t previous;
};

} // namespace

std::string formatFloat(float value) {
    const CLocaleScope c;
    const double shown = value; // what "%f" receives from a float argument
    // The first call only measures: 15 gives length 9 for "15.000000", so the buffer gets 10 bytes
    // for the terminator and is then cut back to 9.
    const int length = std::snprintf(nullptr, 0, "%f", shown);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%f", shown);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

bool scanFloat(const std::string& text, float& value) {
    const CLocaleScope c;
    // Scanning into a local keeps value unchanged when the result is refused.
    float scanned = 0.0f;
    if (std::sscanf(text.c_str(), "%f", &scanned) != 1) return false;
    if (!std::isfinite(scanned)) return false;
    value = scanned;
    return true;
}
