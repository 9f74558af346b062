/*
 * Passes the stored id to the mixer, which owns the samples; once the mixer is gone, queries give
 * false or 0.
 */
#include "audio/AudioSound.h"

#include "audio/AudioMixer.h"

bool AudioSound::isLoaded() const {
    auto m = mixer.lock();
    return m && m->isLoaded(id);
}

bool AudioSound::isStream() const {
    auto m = mixer.lock();
    return m && m->isStream(id);
}

bool AudioSound::inEffectsGroup() const {
    auto m = mixer.lock();
    return m && m->inEffectsGroup(id);
}

float AudioSound::defaultVolume() const {
    auto m = mixer.lock();
    return m ? m->defaultVolume(id) : 0.0f;
}

void AudioSound::setDefaultVolume(float volume) {
    if (auto m = mixer.lock()) m->setDefaultVolume(id, volume);
}

// The id stays in the handle but no longer finds a record, so releasing twice is harmless.
void AudioSound::release() {
    if (auto m = mixer.lock()) m->release(id);
}
