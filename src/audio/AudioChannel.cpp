/*
 * Forwards handle calls to the mixer with the stored channel and generation; the locked pointer
 * keeps the mixer alive during the call, and a failed lock gives false, 0 or no action.
 */
#include "audio/AudioChannel.h"

#include "audio/AudioMixer.h"

bool AudioChannel::isPlaying() const {
    auto m = mixer.lock();
    return m && m->isPlaying(channel, generation);
}

void AudioChannel::stop() {
    if (auto m = mixer.lock()) m->stop(channel, generation);
}

float AudioChannel::volume() const {
    auto m = mixer.lock();
    return m ? m->volume(channel, generation) : 0.0f;
}

void AudioChannel::setVolume(float volume) {
    if (auto m = mixer.lock()) m->setVolume(channel, generation, volume);
}

float AudioChannel::effectiveVolume() const {
    auto m = mixer.lock();
    return m ? m->effectiveVolume(channel, generation) : 0.0f;
}

bool AudioChannel::isPaused() const {
    auto m = mixer.lock();
    return m && m->isPaused(channel, generation);
}

void AudioChannel::setPaused(bool paused) {
    if (auto m = mixer.lock()) m->setPaused(channel, generation, paused);
}

// The stored number outlives its playback, so a handle made on channel 3 gives -1 after that ends,
// even when 3 is busy again.
int AudioChannel::mixerChannel() const {
    return isPlaying() ? channel : -1;
}
