/*
 * Entering starts the first step, if there is one, and asks the sound manager for the level's
 * music.
 */
#include "levels/IntroLevel.h"

#include "audio/SoundManager.h"
#include "core/Dispatch.h"
#include "core/SystemManager.h"

void IntroLevel::enter() {
    Level::enter();
    Dispatch start(SoundMessages::playBGM, musicSender);
    start.addString(music);
    start.addTarget(SystemNames::soundManager);
    start.send();
}
