/*
 * Formats values into whichever stream `out` points at, the file or the memory buffer, chosen once
 * by the constructor. The writes report nothing themselves: a failure stays in the stream's state
 * until finish reads it, so finish comes last.
 */
#include "io/TextWriter.h"

TextWriter::TextWriter(const std::string& path) : file(path, std::ios::out | std::ios::trunc), out(&file) {}

TextWriter::TextWriter() : out(&memory) {}

void TextWriter::write(const Point& value) {
    write(value.x);
    write(value.y);
    write(value.z);
}

void TextWriter::write(const std::string& value) {
    out->write(value.data(), static_cast<std::streamsize>(value.size()));
    out->put('\0');
    out->put(' ');
}

void TextWriter::write(bool value) {
    *out << (value ? '1' : '0') << ' ';
}
void TextWriter::write(unsigned value) {
    *out << value << ' ';
}
void TextWriter::write(int value) {
    *out << value << ' ';
}
void TextWriter::write(double value) {
    *out << value << ' ';
}
void TextWriter::write(float value) {
    *out << value << ' ';
}

bool TextWriter::isOpen() const {
    return out == &memory || file.is_open();
}

bool TextWriter::finish() {
    if (!isOpen()) return false;
    out->flush();
    // Closing writes out what is still buffered and can itself fail, so the state is read only
    // afterwards.
    if (out == &file) file.close();
    return !out->fail();
}
