#pragma once

#include "engine/core/Event.h"
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Names one play of a sound; 0 names none. Never reused within a process.
using PlaybackId = std::uint64_t;

// What a source asks a backend to play.
struct AudioPlay {
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;   // 0..1
    bool mute = false;  // plays silently, keeping its place
    float delay = 0;    // seconds before it starts
};

enum class AudioAction { Play, Stop };

// One play or stop, as the trace and tests see it.
struct AudioRecord {
    AudioAction action = AudioAction::Play;
    std::string clip;  // the clip's path
    bool loop = false;
    float volume = 1;
    bool mute = false;
    float delay = 0;
};

// Plays sounds. Delays are counted here, by Update, once a frame on the main thread; the
// backends only start, stop and mix. The process has one current backend, which sources use.
class AudioBackend {
public:
    AudioBackend() = default;
    virtual ~AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    // A recording null backend until another is set; setting null restores one.
    static AudioBackend& Current();
    static void SetCurrent(std::unique_ptr<AudioBackend> backend);

    // Never null: a clip that cannot be loaded plays as silence.
    virtual std::shared_ptr<AudioClip> LoadClip(const std::string& path) = 0;

    // Returns 0, playing nothing, when the play has no clip.
    PlaybackId Play(AudioPlay play);
    // Stops a sound that is playing or still waiting for its delay; anything else is ignored.
    void Stop(PlaybackId id);
    void SetVolume(PlaybackId id, float volume, bool mute);
    // True from Play until the sound is stopped or, unless it loops, has run its length.
    bool IsPlaying(PlaybackId id) const;
    void Update(float deltaTime);

    // Raised for every play, and for every stop of a sound that was playing.
    Event<const AudioRecord&> onRecord;

protected:
    virtual void StartSound(PlaybackId id, const AudioPlay& play) = 0;
    virtual void StopSound(PlaybackId id) = 0;
    virtual void SetSoundVolume(PlaybackId id, float volume, bool mute) = 0;
    virtual bool IsSounding(PlaybackId id) const = 0;
    // Called by Update before delayed sounds start, so they do not lose this frame's time.
    virtual void AdvanceSounds(float deltaTime) { (void)deltaTime; }

private:
    struct Sound {
        PlaybackId id = 0;
        AudioPlay play;
        float remaining = 0;  // of the delay
        bool started = false;
    };
    void Record(AudioAction action, const AudioPlay& play);
    std::vector<Sound>::iterator Find(PlaybackId id);
    std::vector<Sound>::const_iterator Find(PlaybackId id) const;

    std::vector<Sound> _sounds;  // waiting or started, until stopped or found finished
};

}  // namespace engine
