#pragma once

#include "engine/media/AudioBackend.h"

#include <memory>

namespace engine {

// Plays one clip at a time through the current backend. Copying copies the settings, not
// the sound playing; destroying it stops its sound.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    // Starts the clip from the beginning, stopping what this source was playing.
    void Play();
    void PlayDelayed(float seconds);
    void Stop();
    bool isPlaying() const;

    // Both apply to the sound already playing too.
    float volume() const { return _volume; }
    void SetVolume(float volume);
    bool mute() const { return _mute; }
    void SetMute(bool mute);

    std::shared_ptr<AudioClip> clip;  // shared with the resource cache
    bool loop = false;                // read when the clip starts

private:
    PlaybackId _playing = 0;
    float _volume = 1;
    bool _mute = false;
};

}  // namespace engine
