#pragma once
#include "io/OSO.h"
#include "io/VirtualFile.h"

// Appends every value to the queue of its kind in a VirtualFile owned by someone else.
class VirtualWriter : public OSO {
public:
    explicit VirtualWriter(VirtualFile* file) : file(file) {}

    void write(const Point& value) override;
    void write(const std::string& value) override;
    void write(bool value) override;
    void write(unsigned value) override;
    void write(int value) override;
    void write(double value) override;
    void write(float value) override;
    using OSO::write;

private:
    VirtualFile* file;
};
