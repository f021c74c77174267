#pragma once

#include "src/platform/SoundSource.h"

#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// The sound player: starts clips on audio sources, on a temporary object when the given
// source is busy, and keeps the looping effects and the music so that they can be paused,
// resumed and stopped by clip. Plays nothing while the "Sound" preference is not 1 (it is
// 1 when absent). Main thread only.
class ATSoundManager {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static ATSoundManager& Instance();

    // Plays clip on source, or on a new object "Audio: " + clip name when source is missing,
    // busy, or a loop is asked. Returns the source that plays (the given one when nothing
    // does); a temporary object of a single play goes when its clip ends.
    engine::Ref<SoundSource> PlaySound(SoundSource* source, Clip clip, bool isLoop, float delay);
    // Starts clip on source as looping music.
    void PlayMusic(SoundSource* source, Clip clip);

    // Each acts on the first tracked loop or music of that clip (clips match by path) that is
    // playing (Pause, Stop) or paused (Resume, Stop).
    void Pause(const Clip& clip);
    void Resume(const Clip& clip);
    void Stop(const Clip& clip);
    // Stops source and stops tracking it; a temporary source's object goes with it.
    void Stop(SoundSource* source);

    std::vector<engine::Ref<SoundSource>> loopedSoundSource;
    std::vector<engine::Ref<SoundSource>> loopedMusicSource;
    // Every looping effect and every music source: what pause, resume and stop search.
    std::vector<engine::Ref<SoundSource>> aggrigatedAudioSource;
    float soundVol = 1;
    float musicVol = 1;
    bool soundMute = false;
    bool musicMute = false;

private:
    static bool SoundIsOn();
    static SoundSource& CreateTemporary(const engine::AudioClip& clip);
    static void Track(std::vector<engine::Ref<SoundSource>>& list, SoundSource& source);
    static void Record(const engine::AudioClip& clip, bool isLoop, bool isMusic);
    void PruneDestroyed();
    SoundSource* FindTracked(const Clip& clip, bool playing, bool paused) const;
    void Untrack(const SoundSource& source);
};

}  // namespace game
