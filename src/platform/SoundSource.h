#pragma once

#include "engine/core/Component.h"
#include "engine/media/AudioSource.h"

namespace game {

// An audio source on a scene object: the one the sound player starts clips on. Its sound
// stops when the object goes.
class SoundSource : public engine::Component {
public:
    bool isPlaying() const { return audio.isPlaying(); }

    // The engine cannot hold a sound at a position, so a paused sound starts again from the
    // beginning of its clip when it is resumed.
    void Pause();
    void UnPause();
    bool isPaused() const { return _paused && !audio.isPlaying(); }

    engine::AudioSource audio;
    // Made by the sound player for a single sound; its object goes when that sound is stopped.
    bool temporary = false;

private:
    bool _paused = false;
};

}  // namespace game
