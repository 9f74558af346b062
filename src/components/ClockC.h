#pragma once
#include <memory>
#include <string>

#include "core/Component.h"

class SpriteC;

// The clock's pictures and sound, by name.
namespace ClockNames {
inline constexpr const char* face = "clock-face";
inline constexpr const char* brokenFace = "broken-clock";
inline constexpr const char* secondHand = "second-hand";
inline constexpr const char* minuteHand = "minute-hand";
inline constexpr const char* hourHand = "hour-hand";
inline constexpr const char* tickSound = "clockTick.wav";
inline constexpr const char* soundSender = "ClockC";
// The sleep reason of the faders while a clock is broken.
inline constexpr const char* timeReason = "time";
} // namespace ClockNames

// A wall clock (type "clockC", updated by "componentManager"). Its sprite holds the face and the three
// hands as quads; while a level is on top the clock counts real seconds, turns the hands and ticks, louder
// the nearer "thePlayer" stands. The telescope breaks it by swapping the face to "broken-clock": then
// every clock of the world stops with it and every fader sleeps for the reason "time"; swapping the face
// back mends them all and wakes the faders.
class ClockC : public Component {
public:
    static constexpr unsigned currentVersion = 2;
    static constexpr float secondHandStep = 6.0f; // degrees per second
    static constexpr float minuteHandStep = 6.0f; // degrees per minute
    static constexpr float hourHandStep = 0.5f;   // degrees per minute

    void update() override;
    void initialize() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    unsigned version() const override { return currentVersion; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned storedVersion) override;
    void buildEditor(EditPanel* page, wxTreebook* book) override;

    std::weak_ptr<SpriteC> sprite;
    double elapsed = 0.0; // seconds carried towards the next tick
    int seconds = 0;      // 0 to 59
    int minutes = 0;      // 0 to 59
    int hours = 0;        // 0 to 11
    bool broken = false;
    std::string target; // stored and edited; the clock itself does not use it

private:
    void tick(SpriteC& face);
    void sendTickSound() const;
    // Sets every other clock's broken flag to brokenNow and swaps the two slots of each of its quads, so
    // that it shows the same state as this one.
    void setOtherClocks(bool brokenNow) const;
};
