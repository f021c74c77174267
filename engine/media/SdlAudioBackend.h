#pragma once

#include "engine/media/AudioBackend.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

// Plays through SDL_mixer in the window build. Constructing it opens nothing: the device is
// opened by Open, and until then (or if it fails) sounds are recorded but silent.
class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;

    // Opens the default output device; false (with the reason logged) when there is none.
    bool Open();
    void Close();
    bool IsOpen() const { return _open; }

    // Decodes the whole file while the device is open; otherwise, or if that fails, the clip
    // is silent, with the length its WAV header gives.
    std::shared_ptr<AudioClip> LoadClip(const std::string& path) override;

protected:
    void StartSound(PlaybackId id, const AudioPlay& play) override;
    void StopSound(PlaybackId id) override;
    void SetSoundVolume(PlaybackId id, float volume, bool mute) override;
    bool IsSounding(PlaybackId id) const override;
    void AdvanceSounds(float deltaTime) override;

private:
    std::map<PlaybackId, int> _channels;  // the mixer channel each sound plays on
    bool _open = false;
};

}  // namespace engine
