#include "io/TextReader.h"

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

void TextReader::read(unsigned& value) {
    extract(*in, value);
}
void TextReader::read(int& value) {
    extract(*in, value);
}
void TextReader::read(double& value) {
    extract(*in, value);
}
void TextReader::read(float& value) {
    extract(*in, value);
}

bool TextReader::good() const {
    return in->good();
}
bool TextReader::failed() const {
    return in->fail();
}
