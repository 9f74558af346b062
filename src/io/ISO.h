#pragma once
#include <string>

#include "core/Point.h"

// The input stream every stored field comes back through. A read that cannot be satisfied leaves its
// target unchanged; once a read has failed, every later read fails too.
class ISO {
public:
    virtual void read(Point& value) = 0; // x, y, z; w is left as it is
    virtual void read(std::string& value) = 0;
    virtual void read(bool& value) = 0;
    virtual void read(unsigned& value) = 0;
    virtual void read(int& value) = 0;
    virtual void read(double& value) = 0;
    virtual void read(float& value) = 0;
    virtual ~ISO() = default;
    virtual bool good() const = 0;

    // True once a read found no value to give. The file readers stop at the first failed read; unlike
    // good(), reaching the end of the input exactly after the last value is not a failure.
    virtual bool failed() const = 0;
};
