#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <vector>

namespace engine {

class Object;
class World;

namespace detail {

class TweenState;

// The running tweens of one world, ticked once a frame at PreLateUpdate.
class TweenRunner {
public:
    explicit TweenRunner(World& world);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The runner of the current world.
    static TweenRunner& Current();

    // A tween added during the tick is first ticked in the next frame.
    void Add(std::shared_ptr<TweenState> tween);
    void Tick();
    // Kills every running tween on target (an object, or any component of a GameObject).
    int Kill(const Object& target, bool complete);
    bool IsTweening(const Object& target) const;

private:
    void DropEnded();

    World& _world;
    std::vector<std::shared_ptr<TweenState>> _tweens;  // shared with the callers' handles
    std::vector<std::shared_ptr<TweenState>> _added;
    bool _ticking = false;
    Subscription _hook;
};

}  // namespace detail
}  // namespace engine
