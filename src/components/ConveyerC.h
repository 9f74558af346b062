#pragma once
#include <memory>
#include <string>

#include "core/Component.h"
#include "core/Names.h"
#include "core/Point.h"

class PhysicsC;
class SpriteC;

// The messages a conveyer takes: switched on and off, by the level or by a ConveyerCheckerC.
namespace ConveyerMessages {
inline constexpr const char* start = "start";
inline constexpr const char* stop = "stop";
} // namespace ConveyerMessages

namespace ConveyerNames {
inline constexpr const char* runningSound = "conveyer.wav";
// The sound messages carry the player's type name as their sender: the belt is heard by the player,
// at the player's distance.
inline constexpr const char* soundSender = ComponentTypes::player;
// The belt's sprite sleeps for this reason while the belt stands still, so its animation stops. It is
// "toggle the conveyer" without the blanks: the text format drops the blanks of a string, so a level
// saved with the belt stopped gives back exactly this reason, "start" after loading wakes the sprite,
// and the file saves again to the same bytes. With the blanks, a belt saved stopped would come back
// asleep for a reason nothing answers and never move again. A file written with the blanks reads back
// as this spelling too.
inline constexpr const char* toggleReason = "toggletheconveyer";
} // namespace ConveyerNames

// A moving belt (type "conveyerC", updated by "componentManager"). While it works it pushes "thePlayer"
// along `direction` on every contact of its body, animates its sprite and hums, louder the nearer the
// player stands; stopped, its sprite sleeps and the hum is stopped every frame. It takes "start" and
// "stop" (from a ConveyerCheckerC, say); the newest of one delivery is taken first, so the oldest
// decides.
class ConveyerC : public Component {
public:
    static constexpr unsigned currentVersion = 3;
    // World units: the hum asks for this / the player's distance, the full volume at this distance.
    static constexpr float fullVolumeDistance = 2.5f;

    void update() override;
    void initialize() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    unsigned version() const override { return currentVersion; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned storedVersion) override;
    // "Speed", "Working", and a sub-page "Direction".
    void buildEditor(EditPanel* page, wxTreebook* book) override;
    void processMessages() override;

    std::weak_ptr<SpriteC> sprite;
    std::weak_ptr<PhysicsC> physics;
    bool working = true;
    Point direction{1.0f, 0.0f, 0.0f, 0.0f}; // of the push; x, y and z are stored
    float speed = 150.0f;                    // the force on the player is direction * speed
    bool active = false;  // started and not stopped since: the sprite awake, the sound started
    bool soundOff = true; // no hum; initialize puts the sprite to sleep

private:
    void run();
    void halt();
    void startRunning();
    void pushPlayer() const;
    void sendHumVolume() const;
};
