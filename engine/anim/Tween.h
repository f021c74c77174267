#pragma once

#include "engine/anim/Ease.h"

#include <functional>
#include <memory>

namespace engine {

namespace detail {
class TweenState;
}

// How a tween with several loops runs its passes after the first: from the start again, back
// and forth, or each pass continuing from where the previous one ended.
enum class LoopType {
    Restart = 0,
    Yoyo = 1,
    Incremental = 2,
};

// A handle on a running tween, made by the Tweens functions. Settings chain:
//   Tweens::MoveLocal(rt, {0, 0}, 0.2f).SetEase(Ease::OutQuad).OnComplete([] { ... });
// The handle stays safe to keep and use after the tween has ended: then every call does
// nothing and IsActive answers false. A default-constructed handle is such an ended one.
// A tween starts playing at once, eases OutQuad unless told otherwise, runs one pass, on game
// time, and is ticked once a frame after Update and the tasks.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : _state(std::move(state)) {}

    Tween& SetEase(Ease ease);
    // Seconds before the first pass starts; only before the tween has started.
    Tween& SetDelay(float seconds);
    // count passes in all (1 is a single pass, -1 repeats forever).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // true: unscaled time, so the tween runs on while the time scale is 0.
    Tween& SetUpdate(bool unscaled);

    // OnStart: once, when the first pass starts (after the delay). OnUpdate: after every
    // change of the value. OnStepComplete: at the end of every pass. OnComplete: once, at the
    // end of the last pass or on Kill(true); never for a tween killed or whose target went.
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween; with complete, the target jumps to the end value first and OnComplete runs.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    // Not yet ended (neither finished, killed, nor left without its target).
    bool IsActive() const;
    // Active and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const;

private:
    using Callback = std::function<void()>;
    Tween& SetCallback(Callback detail::TweenState::*slot, Callback callback);

    std::shared_ptr<detail::TweenState> _state;  // shared with the runner while the tween runs
};

}  // namespace engine
