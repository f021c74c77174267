#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Animator;
class World;

// The enabled animators of one world, ticked once a frame at PreLateUpdate.
class AnimatorRegistry {
public:
    explicit AnimatorRegistry(World& world);
    AnimatorRegistry(const AnimatorRegistry&) = delete;
    AnimatorRegistry& operator=(const AnimatorRegistry&) = delete;

    // The registry of the current world.
    static AnimatorRegistry& Current();

    // An animator added during the tick is first ticked in the next frame.
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Tick();

private:
    World& _world;
    std::vector<Ref<Animator>> _animators;  // removed ones read null until the tick compacts
    bool _ticking = false;
    Subscription _hook;
};

}  // namespace engine
