#pragma once
#include "io/ISO.h"
#include "io/VirtualFile.h"

// Takes values from the front of the queues of a VirtualFile, consuming it. good() is always false and
// nobody consults it; a read from an empty queue leaves its target unchanged and sets failed().
class VirtualReader : public ISO {
public:
    explicit VirtualReader(VirtualFile* file) : file(file) {}

    void read(Point& value) override;
    void read(std::string& value) override;
    void read(bool& value) override;
    void read(unsigned& value) override;
    void read(int& value) override;
    void read(double& value) override;
    void read(float& value) override;
    bool good() const override { return false; }
    bool failed() const override { return hasFailed; }

private:
    template <typename Q, typename T> void take(Q& queue, T& value);

    VirtualFile* file;
    bool hasFailed = false;
};
