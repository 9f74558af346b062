/*
 * Copies argument lists and moves typed values through them. The append functions box a value at
 * the back, and the take functions share one template that reads the front, so takes must follow
 * the order and types of the appends.
 */
#include "core/Bin.h"

ArgumentList::ArgumentList(const ArgumentList& other) {
    for (const auto& box : other.boxes)
        boxes.push_back(box->clone());
}

ArgumentList& ArgumentList::operator=(const ArgumentList& other) {
    if (this != &other) {
        // The copy is complete before boxes is replaced, so a clone that throws leaves this list
        // unchanged.
        ArgumentList copy(other);
        boxes = std::move(copy.boxes);
    }
    return *this;
}

void appendString(ArgumentList& list, std::string value) {
    list.push(std::make_unique<Bin<std::string>>(std::move(value)));
}
void appendFloat(ArgumentList& list, float value) {
    list.push(std::make_unique<Bin<float>>(value));
}
void appendBool(ArgumentList& list, bool value) {
    list.push(std::make_unique<Bin<bool>>(value));
}
void appendPoint(ArgumentList& list, Point value) {
    list.push(std::make_unique<Bin<Point>>(value));
}
void appendState(ArgumentList& list, std::shared_ptr<SystemState> value) {
    list.push(std::make_unique<Bin<std::shared_ptr<SystemState>>>(std::move(value)));
}
void appendListener(ArgumentList& list, InputListener* value) {
    list.push(std::make_unique<Bin<InputListener*>>(value));
}

template <typename T> static T take(ArgumentList& list) {
    // After appendFloat, takeBool gets null here and returns false; the float stays in front for a
    // later takeFloat.
    auto box = dynamic_cast<const Bin<T>*>(list.front());
    if (box == nullptr) return T{};
    // Copied out first, because popFront destroys the box.
    T value = box->value;
    list.popFront();
    return value;
}

std::string takeString(ArgumentList& list) {
    return take<std::string>(list);
}
float takeFloat(ArgumentList& list) {
    return take<float>(list);
}
bool takeBool(ArgumentList& list) {
    return take<bool>(list);
}
Point takePoint(ArgumentList& list) {
    return take<Point>(list);
}
std::shared_ptr<SystemState> takeState(ArgumentList& list) {
    return take<std::shared_ptr<SystemState>>(list);
}
InputListener* takeListener(ArgumentList& list) {
    return take<InputListener*>(list);
}
