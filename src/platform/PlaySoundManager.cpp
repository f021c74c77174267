/*
 * Loads a clip for each effect and passes play and stop requests on to the ATSoundManager, with
 * the shared source where none is given. A table of member pointers in list order links an
 * effect's value to its clip field. LoadClips has to fill those fields before an effect can be
 * played by value.
 */
#include "src/platform/PlaySoundManager.h"

#include "src/platform/SoundClipLoader.h"

#include <array>
#include <string>

namespace game {

namespace {

using ClipMember = PlaySoundManager::Clip PlaySoundManager::*;

// Indexed by the effect's value.
constexpr std::array<ClipMember, SOUND_EFFECT_COUNT> CLIP_FIELDS = {
#define HUDDLE_SOUND_EFFECT_FIELD(name, value) &PlaySoundManager::name,
    HUDDLE_SOUND_EFFECTS(HUDDLE_SOUND_EFFECT_FIELD)
#undef HUDDLE_SOUND_EFFECT_FIELD
};

// Null marks a value outside the table, such as one cast from a number.
const ClipMember* FieldOf(ESoundEffect effect) {
    const int value = static_cast<int>(effect);
    if (value < 0 || value >= SOUND_EFFECT_COUNT) return nullptr;
    return &CLIP_FIELDS[static_cast<std::size_t>(value)];
}

}  // namespace

void PlaySoundManager::LoadClips() {
    for (int value = 0; value < SOUND_EFFECT_COUNT; ++value) {
        const std::string name(SoundEffectName(static_cast<ESoundEffect>(value)));
        this->*CLIP_FIELDS[static_cast<std::size_t>(value)] = SoundClipLoader::Load(name);
    }
}

void PlaySoundManager::PlaySound(ESoundEffect effect) {
    const Clip clip = GetClip(effect);
    // Holds for a value outside the list and for a clip not loaded yet.
    if (!clip) return;
    soundManager->PlaySound(commonAudioSource.get(), clip, false, 0);
}

engine::Ref<SoundSource> PlaySoundManager::PlaySound(SoundSource* source, Clip clip, bool isLoop, float delay) {
    // If commonAudioSource is empty too, null is passed on and the player makes a temporary
    // source.
    return soundManager->PlaySound(source ? source : commonAudioSource.get(), std::move(clip), isLoop, delay);
}

void PlaySoundManager::Stop(SoundSource* source) { soundManager->Stop(source); }

PlaySoundManager::Clip PlaySoundManager::GetClip(ESoundEffect effect) const {
    const ClipMember* field = FieldOf(effect);
    return field ? this->**field : nullptr;
}

}  // namespace game
