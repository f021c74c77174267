/*
 * Steps the tweens of a world once a frame and lets go of the ended ones. Tick steps the entries,
 * drops the ended ones, then takes in those that callbacks started meanwhile, which Add had parked
 * in _added. Killing only marks a tween as ended, so the lists keep their entries until DropEnded
 * runs.
 */
#include "engine/anim/TweenRunner.h"

#include "engine/anim/TweenState.h"
#include "engine/core/World.h"
#include "engine/ui/PerWorld.h"

#include <algorithm>

namespace engine::detail {

TweenRunner::TweenRunner(World& world)
    : _world(world), _hook(world.AddFrameHook(FramePhase::PreLateUpdate, [this] { Tick(); })) {}

TweenRunner::~TweenRunner() {
    // Handles may outlive the world; what the callbacks hold goes now.
    for (auto& tween : _tweens) tween->Release();
    for (auto& tween : _added) tween->Release();
}

TweenRunner& TweenRunner::Current() {
    static PerWorld<TweenRunner> runners;
    return runners.Get();
}

void TweenRunner::Add(std::shared_ptr<TweenState> tween) {
    if (!tween) return;
    (_ticking ? _added : _tweens).push_back(std::move(tween));
}

void TweenRunner::Tick() {
    if (_ticking) return;  // a callback stepped the world from inside a tween
    _ticking = true;
    const FrameClock& clock = _world.clock();
    // Index loop over a copy of each entry: callbacks may kill or start tweens.
    for (size_t i = 0; i < _tweens.size(); ++i) {
        auto tween = _tweens[i];
        tween->Step(clock);
    }
    _ticking = false;
    DropEnded();
    // A tween killed while it waited in _added moves over as well and is dropped by the next tick.
    for (auto& tween : _added) _tweens.push_back(std::move(tween));
    _added.clear();
}

// Ended tweens leave the list before Release runs, because freeing what their callbacks hold may
// run destructors that call back into this runner. The stable partition keeps the survivors in
// their stepping order.
void TweenRunner::DropEnded() {
    auto ended = std::stable_partition(_tweens.begin(), _tweens.end(),
                                       [](const std::shared_ptr<TweenState>& t) { return t->IsActive(); });
    std::vector<std::shared_ptr<TweenState>> gone(std::make_move_iterator(ended),
                                                  std::make_move_iterator(_tweens.end()));
    _tweens.erase(ended, _tweens.end());
    for (auto& tween : gone) tween->Release();
}

int TweenRunner::Kill(const Object& target, bool complete) {
    int killed = 0;
    for (auto* list : {&_tweens, &_added}) {
        for (size_t i = 0; i < list->size(); ++i) {
            // The copy keeps the state alive, and the index stays valid, if OnComplete starts a
            // tween and the list reallocates.
            auto tween = (*list)[i];
            if (!tween->IsActive() || !tween->Targets(target)) continue;
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

// Paused tweens and those waiting out a delay count too.
bool TweenRunner::IsTweening(const Object& target) const {
    for (const auto* list : {&_tweens, &_added})
        for (const auto& tween : *list)
            if (tween->IsActive() && tween->Targets(target)) return true;
    return false;
}

}  // namespace engine::detail
