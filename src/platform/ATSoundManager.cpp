/*
 * Starts clips on sound sources and keeps track of the looping ones. PlaySound and PlayMusic put a
 * looping source in the list of its kind and in the combined list, which Pause, Resume and Stop
 * search by clip; a single play is not added. A temporary object is removed by a timer after a
 * single play, or by Stop.
 */
#include "src/platform/ATSoundManager.h"

#include "engine/core/World.h"
#include "engine/device/Preferences.h"
#include "engine/log/Trace.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Null matches nothing, not even another null. Comparing paths lets two loaded copies of one file
// match.
bool SameClip(const engine::AudioClip* a, const engine::AudioClip* b) {
    return a && b && (a == b || a->path() == b->path());
}

// A negative, NaN or endless delay would play at once yet time the object's end wrongly.
float SafeDelay(float delay) { return std::isfinite(delay) && delay > 0 ? delay : 0.0f; }

}  // namespace

ATSoundManager& ATSoundManager::Instance() {
    static ATSoundManager instance;
    return instance;
}

engine::Ref<SoundSource> ATSoundManager::PlaySound(SoundSource* source, Clip clip, bool isLoop, float delay) {
    if (!SoundIsOn() || !clip) return source;
    delay = SafeDelay(delay);
    SoundSource* player = source;
    // A busy source is left to finish, and a loop gets an object of its own, so later sounds on
    // the given source do not cut it off.
    if (!player || player->isPlaying() || isLoop) {
        if (!engine::World::Exists()) return source;
        player = &CreateTemporary(*clip);
    }
    player->audio.clip = clip;
    if (isLoop) {
        Track(loopedSoundSource, *player);
        Track(aggrigatedAudioSource, *player);
    }
    // Set for single plays too, as the given source may still have loop on from PlayMusic.
    player->audio.loop = isLoop;
    player->audio.SetVolume(soundVol);
    player->audio.SetMute(soundMute);
    // A temporary object of a single play has to outlast the delay as well as the clip: 2 s of
    // sound after 0.5 s is removed at 2.5 s.
    if (delay != 0) player->audio.PlayDelayed(delay);
    else player->audio.Play();
    // A loop keeps its object until it is stopped or its scene ends, delayed or not.
    if (player->temporary && !isLoop) engine::Destroy(player->gameObject(), clip->length() + delay);
    Record(*clip, isLoop, false);
    return player;
}

void ATSoundManager::PlayMusic(SoundSource* source, Clip clip) {
    if (!source || !clip || !SoundIsOn()) return;
    source->audio.clip = clip;
    source->audio.loop = true;
    // The searches compare with the source's current clip, so new music on a tracked source is
    // found by the new clip, without a second entry.
    Track(loopedMusicSource, *source);
    Track(aggrigatedAudioSource, *source);
    source->audio.SetVolume(musicVol);
    source->audio.SetMute(musicMute);
    source->audio.Play();
    Record(*clip, true, true);
}

void ATSoundManager::Pause(const Clip& clip) {
    PruneDestroyed();
    if (SoundSource* source = FindTracked(clip, true, false)) source->Pause();
}

void ATSoundManager::Resume(const Clip& clip) {
    PruneDestroyed();
    if (SoundSource* source = FindTracked(clip, false, true)) source->UnPause();
}

void ATSoundManager::Stop(const Clip& clip) {
    PruneDestroyed();
    Stop(FindTracked(clip, true, true));
}

// Takes null, which is what the search by clip gives when no source matches.
void ATSoundManager::Stop(SoundSource* source) {
    if (!source) return;
    source->audio.Stop();
    Untrack(*source);
    if (source->temporary) engine::Destroy(source->gameObject());
}

// Read when a sound is about to start; turning the preference off does not stop what already
// plays.
bool ATSoundManager::SoundIsOn() { return engine::Preferences::Instance().GetInt("Sound", 1) == 1; }

SoundSource& ATSoundManager::CreateTemporary(const engine::AudioClip& clip) {
    auto& source = engine::GameObject::Create("Audio: " + clip.name()).AddComponent<SoundSource>();
    source.temporary = true;
    return source;
}

void ATSoundManager::Track(std::vector<engine::Ref<SoundSource>>& list, SoundSource& source) {
    if (std::find(list.begin(), list.end(), &source) == list.end()) list.emplace_back(&source);
}

void ATSoundManager::Record(const engine::AudioClip& clip, bool isLoop, bool isMusic) {
    engine::Trace::Record("sound", {{"clip", clip.name()}, {"loop", isLoop}, {"music", isMusic}});
}

void ATSoundManager::PruneDestroyed() {
    for (auto* list : {&loopedSoundSource, &loopedMusicSource, &aggrigatedAudioSource})
        std::erase_if(*list, [](const engine::Ref<SoundSource>& s) { return !s; });
}

// Goes through the sources in the order they were added and takes the first in a wanted state.
SoundSource* ATSoundManager::FindTracked(const Clip& clip, bool playing, bool paused) const {
    if (!clip) return nullptr;
    for (const auto& source : aggrigatedAudioSource) {
        if (!source || !SameClip(source->audio.clip.get(), clip.get())) continue;
        if ((playing && source->isPlaying()) || (paused && source->isPaused())) return source.get();
    }
    return nullptr;
}

void ATSoundManager::Untrack(const SoundSource& source) {
    for (auto* list : {&loopedSoundSource, &loopedMusicSource, &aggrigatedAudioSource})
        std::erase_if(*list, [&source](const engine::Ref<SoundSource>& s) { return s.get() == &source; });
}

}  // namespace game
