/*
 * Maps playback ids to SDL_mixer channels. While the device is open, LoadClip yields clips that
 * carry samples; StartSound puts such a clip on a free channel and notes the pair in _channels,
 * where the stop, volume and query methods look it up. AdvanceSounds drops pairs whose channel has
 * gone quiet.
 */
#include "engine/media/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <cmath>

namespace engine {

namespace {

constexpr int CHANNELS = 32;

// A clip with its samples converted to the open device's format.
class MixerClip : public AudioClip {
public:
    // Takes ownership of the chunk: the destructor frees it, so no one else may.
    MixerClip(std::string path, float length, Mix_Chunk* chunk) : AudioClip(std::move(path), length), _chunk(chunk) {}
    ~MixerClip() override { Mix_FreeChunk(_chunk); }
    Mix_Chunk* chunk() const { return _chunk; }

private:
    Mix_Chunk* _chunk = nullptr;
};

// alen counts bytes in the device's format. At 44100 Hz, 2 channels and 16 bits, a second takes
// 176400 bytes, so a chunk of 352800 bytes lasts 2 seconds.
float ChunkSeconds(const Mix_Chunk& chunk) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0;
    const int bytesPerSecond = frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? static_cast<float>(chunk.alen) / static_cast<float>(bytesPerSecond) : 0;
}

int MixerVolume(float volume, bool mute) {
    // MIX_MAX_VOLUME is 128, so a volume of 0.5 gives 64.
    return mute ? 0 : static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioBackend::~SdlAudioBackend() { Close(); }

bool SdlAudioBackend::Open() {
    if (_open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        fmt::print(stderr, "audio: no audio system: {}\n", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        fmt::print(stderr, "audio: cannot open the output device: {}\n", Mix_GetError());
        // Balances the SDL_InitSubSystem above, so a later Open can start afresh.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(CHANNELS);
    _open = true;
    return true;
}

void SdlAudioBackend::Close() {
    if (!_open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _channels.clear();
    _open = false;
}

std::shared_ptr<AudioClip> SdlAudioBackend::LoadClip(const std::string& path) {
    if (_open) {
        if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) return std::make_shared<MixerClip>(path, ChunkSeconds(*chunk), chunk);
        fmt::print(stderr, "audio: cannot load {}: {}\n", path, Mix_GetError());
    }
    // A plain AudioClip fails the cast in StartSound, so this clip stays silent even if the device
    // is opened later.
    return std::make_shared<AudioClip>(path, ReadWavLength(path));
}

void SdlAudioBackend::StartSound(PlaybackId id, const AudioPlay& play) {
    const auto* clip = dynamic_cast<const MixerClip*>(play.clip.get());
    if (!_open || !clip) return;
    const int channel = Mix_PlayChannel(-1, clip->chunk(), play.loop ? -1 : 0);
    if (channel < 0) return;  // every channel busy: the sound is dropped, as on a phone
    // A sound that ended since the last AdvanceSounds may still be listed on this channel; left
    // there, stopping it would halt the new sound.
    std::erase_if(_channels, [channel](const auto& entry) { return entry.second == channel; });
    // A mixer channel keeps the volume of its previous sound, so each start sets it.
    Mix_Volume(channel, MixerVolume(play.volume, play.mute));
    _channels[id] = channel;
}

void SdlAudioBackend::StopSound(PlaybackId id) {
    const auto it = _channels.find(id);
    if (it == _channels.end()) return;
    Mix_HaltChannel(it->second);
    _channels.erase(it);
}

void SdlAudioBackend::SetSoundVolume(PlaybackId id, float volume, bool mute) {
    if (const auto it = _channels.find(id); it != _channels.end()) Mix_Volume(it->second, MixerVolume(volume, mute));
}

bool SdlAudioBackend::IsSounding(PlaybackId id) const {
    const auto it = _channels.find(id);
    return it != _channels.end() && Mix_Playing(it->second) != 0;
}

void SdlAudioBackend::AdvanceSounds(float) {
    std::erase_if(_channels, [](const auto& entry) { return Mix_Playing(entry.second) == 0; });
}

}  // namespace engine
