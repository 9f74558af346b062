#pragma once
#include <deque>
#include <memory>
#include <string>

#include "core/Point.h"

class SystemState;
class InputListener;

// A typed value carried by a message or an action. Receivers take boxes front first, each with the
// type the sender appended.
class xBin {
public:
    virtual std::unique_ptr<xBin> clone() const = 0;
    virtual ~xBin() = default;
};

template <typename T> class Bin : public xBin {
public:
    explicit Bin(T v) : value(std::move(v)) {}
    std::unique_ptr<xBin> clone() const override { return std::make_unique<Bin<T>>(value); }

    T value;
};

// Owned boxes in the order they were appended. Copying clones every box, so a copied message or
// action never shares arguments with the original. A state travels shared by every copy of its box: the
// last copy dropped (a message nobody took, a taker that never pushed it) frees it. Destroying a
// Bin<InputListener*> does not destroy the listener.
class ArgumentList {
public:
    ArgumentList() = default;
    ArgumentList(const ArgumentList& other);
    ArgumentList& operator=(const ArgumentList& other);
    ArgumentList(ArgumentList&&) noexcept = default;
    ArgumentList& operator=(ArgumentList&&) noexcept = default;

    void push(std::unique_ptr<xBin> box) { boxes.push_back(std::move(box)); }
    bool empty() const { return boxes.empty(); }
    std::size_t size() const { return boxes.size(); }
    const xBin* front() const { return boxes.empty() ? nullptr : boxes.front().get(); }
    void popFront() { boxes.pop_front(); }

private:
    std::deque<std::unique_ptr<xBin>> boxes;
};

void appendString(ArgumentList& list, std::string value);
void appendFloat(ArgumentList& list, float value);
void appendBool(ArgumentList& list, bool value);
void appendPoint(ArgumentList& list, Point value);
void appendState(ArgumentList& list, std::shared_ptr<SystemState> value);
void appendListener(ArgumentList& list, InputListener* value);

// Each take removes the front box and returns its value. A list that is empty, or whose front box holds
// another type, gives the type's empty value (empty string, 0, false, the origin, a null pointer) and is
// left as it was, so a malformed message is ignored instead of crashing its receiver.
std::string takeString(ArgumentList& list);
float takeFloat(ArgumentList& list);
bool takeBool(ArgumentList& list);
Point takePoint(ArgumentList& list);
std::shared_ptr<SystemState> takeState(ArgumentList& list);
InputListener* takeListener(ArgumentList& list);
