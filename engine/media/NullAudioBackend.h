#pragma once

#include "engine/media/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Plays nothing and remembers everything: the backend of headless runs and tests. A sound
// "plays" for its clip's length (or until stopped, if it loops), counted by Update.
class NullAudioBackend : public AudioBackend {
public:
    NullAudioBackend();

    // The clip's length comes from its WAV header; 0 for any other file.
    std::shared_ptr<AudioClip> LoadClip(const std::string& path) override;

    // Every play and stop so far, oldest first.
    const std::vector<AudioRecord>& Records() const { return _records; }
    void ClearRecords() { _records.clear(); }

protected:
    void StartSound(PlaybackId id, const AudioPlay& play) override;
    void StopSound(PlaybackId id) override;
    void SetSoundVolume(PlaybackId id, float volume, bool mute) override;
    bool IsSounding(PlaybackId id) const override;
    void AdvanceSounds(float deltaTime) override;

private:
    struct Sound {
        float length = 0;
        bool loop = false;
        float elapsed = 0;
    };
    std::map<PlaybackId, Sound> _sounds;
    std::vector<AudioRecord> _records;
    Subscription _recording;
};

}  // namespace engine
