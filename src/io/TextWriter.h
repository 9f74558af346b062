#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "io/OSO.h"

// Text encoding of stored values: each value is followed by exactly one blank and nothing else separates
// values. Strings end in a NUL byte before their blank; numbers use the standard stream formatting
// (six significant digits for floats and doubles; non-finite values as inf, -inf, nan or -nan).
class TextWriter : public OSO {
public:
    explicit TextWriter(const std::string& path);
    // Writes into memory instead of a file; text() returns what was written.
    TextWriter();

    void write(const Point& value) override;
    void write(const std::string& value) override;
    void write(bool value) override;
    void write(unsigned value) override;
    void write(int value) override;
    void write(double value) override;
    void write(float value) override;
    using OSO::write;

    bool isOpen() const;
    // Flushes and reports whether every byte reached the file (false for a file that never opened).
    bool finish();
    std::string text() const { return memory.str(); }

private:
    std::ofstream file;
    std::ostringstream memory;
    std::ostream* out;
};
