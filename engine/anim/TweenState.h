#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {

struct FrameClock;

namespace detail {

// Up to four channels of a tweened property: a position, a scale, a colour, one value.
struct TweenValue {
    float v[4] = {0, 0, 0, 0};
};

// One tween: its settings, its progress and its callbacks. Shared by the runner that ticks it
// and the handles callers keep; every operation is safe from inside the tween's own callbacks.
class TweenState {
public:
    using Reader = std::function<TweenValue()>;
    using Writer = std::function<void(const TweenValue&)>;

    // target: the object whose end stops the tween silently (null: none). read gives the start
    // value when the first pass begins; without it the tween starts from `from`.
    TweenState(Object* target, float duration, TweenValue from, TweenValue to, Reader read, Writer write);

    void SetEase(Ease ease) { _ease = ease; }
    void SetDelay(float seconds);
    void SetLoops(int count, LoopType type);
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
    void SetPaused(bool paused) { _paused = paused; }

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;

    // One frame of the clock (scaled or unscaled as set).
    void Step(const FrameClock& clock);
    void Kill(bool complete);
    // Drops callbacks and accessors, so that what they hold (maybe a handle on this very tween)
    // is freed. Called by the runner once the tween is no longer running.
    void Release();

    bool IsActive() const;
    bool IsPlaying() const { return IsActive() && !_paused; }
    // Whether the tween works on obj, or (obj being a GameObject) on one of its components.
    bool Targets(const Object& obj) const;

private:
    void Begin();
    void Advance(float dt);
    bool Finite() const { return _loops > 0; }
    // Where in the curve the pass `cycle` stands at fraction p of it (yoyo passes run backwards).
    float PassPoint(long long cycle, float p) const;
    void Apply(float point);
    void ShiftIncrement(long long passes);
    void Finish(bool complete);
    void Fire(const std::function<void()>& callback);

    RefBase _target;
    bool _hasTarget = false;
    float _duration = 0;
    TweenValue _from;
    TweenValue _to;
    Reader _read;
    Writer _write;
    Ease _ease = Ease::OutQuad;
    float _delayLeft = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _unscaled = false;
    bool _paused = false;
    bool _started = false;
    bool _finished = false;
    float _elapsed = 0;
    long long _cycle = 0;  // the pass in progress; _from and _to belong to it
};

}  // namespace detail
}  // namespace engine
