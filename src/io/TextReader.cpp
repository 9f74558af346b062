#include "io/TextReader.h"

#include <cctype>
#include <limits>

TextReader::TextReader(const std::string& path) : file(path, std::ios::in), in(&file) {
    opened = file.is_open();
    if (!opened) file.setstate(std::ios::failbit);
}

TextReader::TextReader(FromText, const std::string& text) : memory(text), in(&memory), opened(true) {}

TextReader TextReader::fromText(const std::string& text) {
    return TextReader(FromText{}, text);
}

void TextReader::read(Point& value) {
    read(value.x);
    read(value.y);
    read(value.z);
}

// Each character extraction skips white space first; the string ends at its NUL or at the end of the
// input, in which case the characters read so far are kept and the stream has failed.
void TextReader::read(std::string& value) {
    if (in->fail()) return;
    value.clear();
    char c = 0;
    while (*in >> c) {
        if (c == '\0') return;
        value.push_back(c);
    }
}

void TextReader::read(bool& value) {
    int stored = 0;
    if (*in >> stored) value = stored != 0;
}

// A failed extraction must leave the target as it was; the standard extraction writes 0 or a limit into
// its argument on failure, so every value goes through a temporary.
template <typename T> static void extract(std::istream& in, T& value) {
    T stored{};
    if (in >> stored) value = stored;
}

// The writer puts out non-finite values as "inf" and "nan", each after a "-" when negative; the standard
// extraction takes neither word, so both are recognised here and every other value goes to it untouched.
// Any other word fails like a malformed number.
template <typename T> static void extractReal(std::istream& in, T& value) {
    constexpr std::size_t longestWord = 8; // enough to tell "inf" and "nan" from longer words
    if (!(in >> std::ws)) return;
    const bool negative = in.peek() == '-';
    if (negative) in.get();
    const int next = in.peek();
    if (next != 'i' && next != 'n') {
        if (negative) in.unget();
        extract(in, value);
        return;
    }
    std::string word;
    while (word.size() < longestWord && std::isalpha(in.peek()))
        word.push_back(static_cast<char>(in.get()));
    T stored{};
    if (word == "inf")
        stored = std::numeric_limits<T>::infinity();
    else if (word == "nan")
        stored = std::numeric_limits<T>::quiet_NaN();
    else {
        in.setstate(std::ios::failbit);
        return;
    }
    value = negative ? -stored : stored;
}

void TextReader::read(unsigned& value) {
    extract(*in, value);
}
void TextReader::read(int& value) {
    extract(*in, value);
}
void TextReader::read(double& value) {
    extractReal(*in, value);
}
void TextReader::read(float& value) {
    extractReal(*in, value);
}

bool TextReader::good() const {
    return in->good();
}
bool TextReader::failed() const {
    return in->fail();
}
