/*
 * Pausing stops the sound and sets a flag, which resuming needs and clears.
 */
#include "src/platform/SoundSource.h"

namespace game {

void SoundSource::Pause() {
    if (!audio.isPlaying()) return;
    audio.Stop();
    _paused = true;
}

void SoundSource::UnPause() {
    if (!isPaused()) return;
    _paused = false;
    audio.Play();
}

}  // namespace game
