/*
 * Keeps the list of waiting and started sounds and drives the concrete backend through its virtual
 * methods. Play starts a sound at once or leaves it waiting; Update counts the delays down, starts
 * what is due and drops what has finished. Plays and stops are also raised through onRecord.
 */
#include "engine/media/AudioBackend.h"

#include "engine/core/CurrentInstance.h"
#include "engine/media/NullAudioBackend.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace engine {

namespace {

using CurrentBackend = CurrentInstance<AudioBackend, NullAudioBackend>;

// Counts up before returning, so the first id is 1 and 0 stays free for "none". One counter serves
// all backends, so an id from a replaced backend matches no sound in its successor.
PlaybackId NextId() {
    static std::atomic<PlaybackId> last{0};
    return ++last;
}

// NaN, negative or infinite settings fall back to the nearest sound value.
float Volume01(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }
float Seconds(float delay) { return std::isfinite(delay) && delay > 0 ? delay : 0.0f; }

}  // namespace

AudioBackend& AudioBackend::Current() { return CurrentBackend::Get(); }

void AudioBackend::SetCurrent(std::unique_ptr<AudioBackend> backend) { CurrentBackend::Set(std::move(backend)); }

PlaybackId AudioBackend::Play(AudioPlay play) {
    if (!play.clip) return 0;
    play.volume = Volume01(play.volume);
    play.delay = Seconds(play.delay);
    Record(AudioAction::Play, play);
    Sound sound{NextId(), std::move(play), 0, false};
    sound.remaining = sound.play.delay;
    if (sound.remaining == 0) {
        StartSound(sound.id, sound.play);
        sound.started = true;
    }
    _sounds.push_back(std::move(sound));
    return _sounds.back().id;
}

void AudioBackend::Stop(PlaybackId id) {
    const auto sound = Find(id);
    if (sound == _sounds.end()) return;
    const AudioPlay play = std::move(sound->play);
    const bool started = sound->started;
    // Asked before StopSound, which ends the sound and with it the answer. A sound that ran out
    // but was not yet dropped by Update is removed without a stop record.
    const bool playing = !started || IsSounding(id);
    _sounds.erase(sound);
    if (started) StopSound(id);
    if (playing) Record(AudioAction::Stop, play);
}

void AudioBackend::SetVolume(PlaybackId id, float volume, bool mute) {
    const auto sound = Find(id);
    if (sound == _sounds.end()) return;
    sound->play.volume = Volume01(volume);
    sound->play.mute = mute;
    // A waiting sound only stores the new values; StartSound receives them when the delay ends.
    if (sound->started) SetSoundVolume(id, sound->play.volume, mute);
}

bool AudioBackend::IsPlaying(PlaybackId id) const {
    const auto sound = Find(id);
    return sound != _sounds.end() && (!sound->started || IsSounding(id));
}

void AudioBackend::Update(float deltaTime) {
    deltaTime = Seconds(deltaTime);
    AdvanceSounds(deltaTime);
    std::erase_if(_sounds, [this](const Sound& s) { return s.started && !IsSounding(s.id); });
    for (Sound& sound : _sounds) {
        if (sound.started) continue;
        // With a delay of 0.05 and frames of 0.02 this goes 0.03, 0.01, -0.01, so the sound starts
        // in the third frame; the overshoot is not passed on.
        sound.remaining -= deltaTime;
        if (sound.remaining > 0) continue;
        StartSound(sound.id, sound.play);
        sound.started = true;
    }
}

// The clip must not be null; Play turns such plays away before they get here. For a stop, volume
// and mute are the latest ones set, while delay is still the one first asked for.
void AudioBackend::Record(AudioAction action, const AudioPlay& play) {
    AudioRecord record;
    record.action = action;
    record.clip = play.clip->path();
    record.loop = play.loop;
    record.volume = play.volume;
    record.mute = play.mute;
    record.delay = play.delay;
    onRecord.Raise(record);
}

std::vector<AudioBackend::Sound>::iterator AudioBackend::Find(PlaybackId id) {
    return std::find_if(_sounds.begin(), _sounds.end(), [id](const Sound& s) { return s.id == id; });
}

std::vector<AudioBackend::Sound>::const_iterator AudioBackend::Find(PlaybackId id) const {
    return std::find_if(_sounds.begin(), _sounds.end(), [id](const Sound& s) { return s.id == id; });
}

}  // namespace engine
