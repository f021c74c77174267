#pragma once

#include "src/platform/ATSoundManager.h"
#include "src/platform/ESoundEffect.h"
#include "src/platform/SoundSource.h"

#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

#include <memory>

namespace game {

// The app's catalogue of effects: one clip per ESoundEffect, played on one shared source.
// The hub holds it; its template sets the shared source and loads the clips.
class PlaySoundManager {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    explicit PlaySoundManager(ATSoundManager& player = ATSoundManager::Instance()) : soundManager(&player) {}

    // Fills every clip field from assets/sounds/<effect name>; a missing file plays silently.
    void LoadClips();
    // The effect's clip once, on commonAudioSource (or a temporary source while it is busy);
    // nothing for a value outside the catalogue.
    void PlaySound(ESoundEffect effect);
    // A missing source means commonAudioSource.
    engine::Ref<SoundSource> PlaySound(SoundSource* source, Clip clip, bool isLoop, float delay);
    void Stop(SoundSource* source);

    // The clip field the effect names; null for a value outside the catalogue.
    Clip GetClip(ESoundEffect effect) const;

    engine::Ref<SoundSource> commonAudioSource;
#define HUDDLE_SOUND_EFFECT_CLIP(name, value) Clip name;
    HUDDLE_SOUND_EFFECTS(HUDDLE_SOUND_EFFECT_CLIP)
#undef HUDDLE_SOUND_EFFECT_CLIP
    ATSoundManager* soundManager;  // never null
};

}  // namespace game
