#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

// Text of the game's files and of the keyboard is UTF-8. Decoding never fails: every byte sequence that
// is not well-formed UTF-8 (a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate, a code point past U+10FFFF) becomes one U+FFFD per maximal ill-formed part, as Unicode
// recommends, and decoding goes on with the next byte.
namespace Utf8 {
inline constexpr char32_t replacement = 0xfffd;

// The first limit code points of text; decoding stops there, so a huge text costs no more than limit.
std::vector<char32_t> decode(std::string_view text, std::size_t limit);
} // namespace Utf8
