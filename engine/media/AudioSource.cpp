/*
 * Holds the settings of one sound and the id of its latest play, and passes them to the current
 * backend.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace engine {

// _playing stays 0 in the copy, so destroying the copy does not stop the original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : clip(other.clip), loop(other.loop), _volume(other._volume), _mute(other._mute) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    // Without a clip the backend returns 0, which leaves the source idle.
    _playing = AudioBackend::Current().Play({clip, loop, _volume, _mute, seconds});
}

void AudioSource::Stop() {
    if (_playing == 0) return;
    AudioBackend::Current().Stop(_playing);
    _playing = 0;
}

// The id outlives a sound that ended by itself; ids are not reused, so the answer is then false.
bool AudioSource::isPlaying() const { return AudioBackend::Current().IsPlaying(_playing); }

void AudioSource::SetVolume(float volume) {
    _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (_playing != 0) AudioBackend::Current().SetVolume(_playing, _volume, _mute);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    if (_playing != 0) AudioBackend::Current().SetVolume(_playing, _volume, _mute);
}

}  // namespace engine
