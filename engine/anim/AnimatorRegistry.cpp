#include "engine/anim/AnimatorRegistry.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/PerWorld.h"

#include <algorithm>

namespace engine {

AnimatorRegistry::AnimatorRegistry(World& world)
    : _world(world), _hook(world.AddFrameHook(FramePhase::PreLateUpdate, [this] { Tick(); })) {}

AnimatorRegistry& AnimatorRegistry::Current() {
    static detail::PerWorld<AnimatorRegistry> registries;
    return registries.Get();
}

void AnimatorRegistry::Add(Animator& animator) {
    for (const auto& entry : _animators)
        if (entry.get() == &animator) return;
    _animators.emplace_back(&animator);
}

void AnimatorRegistry::Remove(Animator& animator) {
    for (auto& entry : _animators)
        if (entry.get() == &animator) entry.Reset();
    if (!_ticking) std::erase_if(_animators, [](const Ref<Animator>& entry) { return !entry; });
}

void AnimatorRegistry::Tick() {
    if (_ticking) return;  // a handler stepped the world from inside an animator
    _ticking = true;
    const FrameClock& clock = _world.clock();
    // Index loop over the animators there at the start: handlers may add or remove some.
    const size_t count = _animators.size();
    for (size_t i = 0; i < count; ++i)
        if (Animator* animator = _animators[i].get()) animator->Tick(clock);
    _ticking = false;
    std::erase_if(_animators, [](const Ref<Animator>& entry) { return !entry; });
}

}  // namespace engine
