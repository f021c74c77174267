/*
 * Turns board redraws and turn-timer updates into sounds, and ties music to an object being shown.
 * Follow compares the board with the view kept from its last call, while FollowTimer holds on to
 * one ticking source until the tick is no longer wanted.
 */
#include "src/packwars/sounds/BattleSounds.h"

#include "src/packwars/match/BattleMatch.h"
#include "src/platform/ATSoundManager.h"
#include "src/platform/SoundClipLoader.h"

#include "engine/core/GameObject.h"

namespace game {

void BattleSounds::Play(const std::string& clip) {
    ATSoundManager::Instance().PlaySound(nullptr, SoundClipLoader::Load(clip), false, 0);
}

void BattleSounds::Follow(const BattleMatch& match) {
    battlesounds::BoardSeen now;
    now.handSize = match.GetMyCards().size();
    if (const auto& banner = match.Banner()) now.banner = banner->tone;
    for (const std::string& cue : battlesounds::CuesFor(_seen, now)) Play(cue);
    // Kept for the next call, so redrawing an unchanged board plays nothing again.
    _seen = now;
}

void BattleSounds::FollowTimer(int secondsLeft, bool confirmed) {
    if (!battlesounds::TickWanted(secondsLeft, confirmed)) return StopTick();
    // The timer reports repeatedly; without this test each report would start another looped tick.
    if (_tick) return;
    _tick = ATSoundManager::Instance().PlaySound(nullptr, SoundClipLoader::Load(battlesounds::TIMER_TICK), true, 0);
}

void BattleSounds::StopTick() {
    if (_tick) ATSoundManager::Instance().Stop(_tick.get());
    _tick = nullptr;
}

void BattleSounds::OnDisable() {
    StopTick();
    // After this reset, a hand already on the board counts as newly dealt at the next Follow.
    _seen = {};
}

void ShownMusic::Awake() { _source = &gameObject().AddComponent<SoundSource>(); }

void ShownMusic::OnEnable() {
    if (_source) ATSoundManager::Instance().PlayMusic(_source.get(), SoundClipLoader::Load(clip));
}

void ShownMusic::OnDisable() {
    if (_source) ATSoundManager::Instance().Stop(_source.get());
}

}  // namespace game
