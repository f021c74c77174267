/*
 * Keeps time for sounds without playing them: clips carry only a length, started sounds gather
 * elapsed time until they run out, and each play or stop is stored as a record.
 */
#include "engine/media/NullAudioBackend.h"

#include <iterator>

namespace engine {

NullAudioBackend::NullAudioBackend() {
    _recording = onRecord.Subscribe([this](const AudioRecord& record) { _records.push_back(record); });
}

std::shared_ptr<AudioClip> NullAudioBackend::LoadClip(const std::string& path) {
    return std::make_shared<AudioClip>(path, ReadWavLength(path));
}

void NullAudioBackend::StartSound(PlaybackId id, const AudioPlay& play) {
    _sounds[id] = {play.clip->length(), play.loop, 0};
}

void NullAudioBackend::StopSound(PlaybackId id) { _sounds.erase(id); }

void NullAudioBackend::SetSoundVolume(PlaybackId, float, bool) {}

bool NullAudioBackend::IsSounding(PlaybackId id) const { return _sounds.contains(id); }

void NullAudioBackend::AdvanceSounds(float deltaTime) {
    for (auto it = _sounds.begin(); it != _sounds.end();) {
        Sound& sound = it->second;
        sound.elapsed += deltaTime;
        // A sound of 1 second in steps of 0.4 reaches 1.2 and goes in the third; a looping one
        // stays until stopped. erase returns the next entry, so the walk continues from a valid
        // iterator.
        it = !sound.loop && sound.elapsed >= sound.length ? _sounds.erase(it) : std::next(it);
    }
}

}  // namespace engine
