/*
 * Moves the target by elapsed time: each update works out the place afresh from both ends instead
 * of adding a step, so uneven frames build up no error.
 */
#include "actions/InterpolateAction.h"

#include "core/Entity.h"
#include "core/Names.h"
#include "core/Positioned.h"

InterpolateAction::InterpolateAction(const Point& from, const Point& to, double duration)
    : from(from), to(to), duration(duration) {
    blocking = true;
}

void InterpolateAction::update() {
    if (!started) {
        started = true;
        timer.start();
    }
    const double seconds = timer.elapsed();
    if (auto entity = target.lock()) {
        if (auto transform = entity->getComponent<Positioned>(ComponentTypes::transform)) {
            Point place = to;
            // The test avoids dividing by zero. From x 0 to 10 over 2 s, 0.5 s gives 2.5, and a
            // last frame at 2.1 s gives 10.5.
            if (duration != 0.0) place = from + (to - from) * static_cast<float>(seconds / duration);
            transform->position.x = place.x;
            transform->position.y = place.y;
            transform->position.z = place.z;
        }
    }
    if (seconds >= duration) done = true;
}

double InterpolateAction::secondsRun() const {
    if (!started) return 0.0;
    return static_cast<double>(PerformanceCounter::count() - timer.startCount) /
           static_cast<double>(timer.frequency);
}
