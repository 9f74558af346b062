#include "graphics/Utf8.h"

namespace {
bool isContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

// The range the second byte of a sequence must lie in, which shuts out overlong forms, surrogates and
// code points past U+10FFFF; the bytes after it are plain continuation bytes.
struct Lead {
    int length; // bytes in the sequence, 0 for a byte that cannot start one
    unsigned char secondLow, secondHigh;
    char32_t bits; // the lead byte's share of the code point
};

Lead leadOf(unsigned char byte) {
    if (byte < 0x80) return {1, 0, 0, byte};
    if (byte >= 0xc2 && byte <= 0xdf) return {2, 0x80, 0xbf, static_cast<char32_t>(byte & 0x1f)};
    if (byte == 0xe0) return {3, 0xa0, 0xbf, 0};
    if (byte == 0xed) return {3, 0x80, 0x9f, 0xd};
    if (byte >= 0xe1 && byte <= 0xef) return {3, 0x80, 0xbf, static_cast<char32_t>(byte & 0x0f)};
    if (byte == 0xf0) return {4, 0x90, 0xbf, 0};
    if (byte >= 0xf1 && byte <= 0xf3) return {4, 0x80, 0xbf, static_cast<char32_t>(byte & 0x07)};
    if (byte == 0xf4) return {4, 0x80, 0x8f, 4};
    return {0, 0, 0, 0};
}
} // namespace

std::vector<char32_t> Utf8::decode(std::string_view text, std::size_t limit) {
    std::vector<char32_t> codes;
    std::size_t at = 0;
    while (at < text.size() && codes.size() < limit) {
        const Lead lead = leadOf(static_cast<unsigned char>(text[at]));
        ++at;
        if (lead.length == 0) {
            codes.push_back(replacement);
            continue;
        }
        char32_t code = lead.bits;
        bool whole = true;
        for (int i = 1; i < lead.length; ++i) {
            const auto byte = at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
            const bool fits = at < text.size() && (i == 1 ? byte >= lead.secondLow && byte <= lead.secondHigh
                                                          : isContinuation(byte));
            // An ill-formed part ends before the first byte that does not fit; that byte starts afresh.
            if (!fits) {
                whole = false;
                break;
            }
            code = (code << 6) | (byte & 0x3f);
            ++at;
        }
        codes.push_back(whole ? code : replacement);
    }
    return codes;
}
