#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "io/ISO.h"

// Reads the text encoding of TextWriter with standard formatted extraction, which skips any white space
// before each value. Strings are read character by character up to their NUL, skipping white space, so
// blanks inside a stored string are dropped. Floats and doubles also take the writer's words for
// non-finite values (inf, -inf, nan, -nan), so every value the writer puts out comes back.
class TextReader : public ISO {
public:
    explicit TextReader(const std::string& path);
    // Reads from text held in memory (tests and the fuzz targets).
    static TextReader fromText(const std::string& text);
    TextReader(TextReader&& other) = delete;

    void read(Point& value) override;
    void read(std::string& value) override;
    void read(bool& value) override;
    void read(unsigned& value) override;
    void read(int& value) override;
    void read(double& value) override;
    void read(float& value) override;
    bool good() const override;
    bool failed() const override;

    bool isOpen() const { return opened; }

private:
    struct FromText {};
    TextReader(FromText, const std::string& text);

    std::ifstream file;
    std::istringstream memory;
    std::istream* in;
    bool opened = false;
};
