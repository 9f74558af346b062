#pragma once
#include <string>

#include "core/Point.h"

// The output stream every stored field goes through. Components do not know whether their fields end up
// in a level file or in an in-memory snapshot.
class OSO {
public:
    virtual void write(const Point& value) = 0;
    virtual void write(const std::string& value) = 0;
    virtual void write(bool value) = 0;
    virtual void write(unsigned value) = 0;
    virtual void write(int value) = 0;
    virtual void write(double value) = 0;
    virtual void write(float value) = 0;
    virtual ~OSO() = default;

    // A string literal would otherwise pick the bool overload.
    void write(const char* value) { write(std::string(value)); }
};
