#include "engine/anim/TweenState.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
// A frame passes at most this many passes of a very short looping tween; the rest of the
// frame's time is dropped, so a tiny duration cannot stall the frame.
constexpr int MAX_PASSES_PER_STEP = 1000;

float NonNegative(float seconds) { return seconds > 0 && std::isfinite(seconds) ? seconds : 0; }
}  // namespace

TweenState::TweenState(Object* target, float duration, TweenValue from, TweenValue to, Reader read, Writer write)
    : _target(target),
      _hasTarget(target != nullptr),
      _duration(NonNegative(duration)),
      _from(from),
      _to(to),
      _read(std::move(read)),
      _write(std::move(write)) {}

void TweenState::SetDelay(float seconds) {
    if (!_started) _delayLeft = NonNegative(seconds);
}

void TweenState::SetLoops(int count, LoopType type) {
    _loops = count < 0 ? -1 : std::max(count, 1);
    _loopType = type;
}

bool TweenState::IsActive() const { return !_finished && (!_hasTarget || _target.GetObject()); }

bool TweenState::Targets(const Object& obj) const {
    const Object* target = _target.GetObject();
    if (!target) return false;
    if (target == &obj) return true;
    const auto* component = dynamic_cast<const Component*>(target);
    return component && component->IsAttached() && &component->gameObject() == &obj;
}

void TweenState::Step(const FrameClock& clock) {
    if (_finished) return;
    if (!IsActive()) {
        _finished = true;  // the target went: stop without a word
        return;
    }
    if (_paused) return;
    float dt = _unscaled ? clock.unscaledDeltaTime : clock.deltaTime;
    if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
    if (_delayLeft > 0) {
        _delayLeft -= dt;
        if (_delayLeft > 0) return;
        dt = -_delayLeft;
        _delayLeft = 0;
    }
    if (!_started) {
        Begin();
        Fire(onStart);
        if (!IsActive()) return;
    }
    Advance(dt);
}

void TweenState::Begin() {
    _started = true;
    _delayLeft = 0;
    if (_read) _from = _read();
}

void TweenState::Advance(float dt) {
    _elapsed += dt;
    for (int passes = 1;; ++passes) {
        if (_duration > 0 && _elapsed < _duration) break;
        Apply(PassPoint(_cycle, 1));
        if (Finite() && _cycle + 1 >= _loops) {
            Fire(onUpdate);
            if (!IsActive()) return;
            Fire(onStepComplete);
            if (IsActive()) Finish(true);
            return;
        }
        Fire(onStepComplete);
        if (!IsActive()) return;
        ++_cycle;
        if (_loopType == LoopType::Incremental) ShiftIncrement(1);
        if (_duration <= 0) {
            _elapsed = 0;  // a zero-length pass repeats once a frame
            break;
        }
        _elapsed -= _duration;
        if (passes >= MAX_PASSES_PER_STEP) {
            _elapsed = std::fmod(_elapsed, _duration);
            break;
        }
    }
    const float p = _duration > 0 ? std::clamp(_elapsed / _duration, 0.0f, 1.0f) : 0;
    Apply(PassPoint(_cycle, p));
    Fire(onUpdate);
}

float TweenState::PassPoint(long long cycle, float p) const {
    const bool backwards = _loopType == LoopType::Yoyo && cycle % 2 == 1;
    return Evaluate(_ease, backwards ? 1 - p : p);
}

void TweenState::Apply(float point) {
    if (!_write || !IsActive()) return;
    // The ends are written as given: from + (to - from) * 1 can miss `to` by a rounding.
    if (point == 0 || point == 1) {
        _write(point == 0 ? _from : _to);
        return;
    }
    TweenValue value;
    for (int i = 0; i < 4; ++i) value.v[i] = _from.v[i] + (_to.v[i] - _from.v[i]) * point;
    _write(value);
}

void TweenState::ShiftIncrement(long long passes) {
    for (int i = 0; i < 4; ++i) {
        const float delta = (_to.v[i] - _from.v[i]) * static_cast<float>(passes);
        _from.v[i] += delta;
        _to.v[i] += delta;
    }
}

void TweenState::Kill(bool complete) {
    if (!IsActive() || !complete) {
        _finished = true;
        return;
    }
    if (!_started) Begin();
    // The end of the last pass; a tween that repeats forever ends its current one.
    const long long last = Finite() ? _loops - 1 : _cycle;
    if (_loopType == LoopType::Incremental) ShiftIncrement(last - _cycle);
    _cycle = last;
    Apply(PassPoint(last, 1));
    if (IsActive()) Finish(true);
}

void TweenState::Finish(bool complete) {
    _finished = true;
    if (complete) Fire(onComplete);
}

void TweenState::Fire(const std::function<void()>& callback) {
    if (!callback) return;
    // A copy: the callback may replace itself (or release this tween's callbacks) while it runs.
    auto run = callback;
    run();
}

void TweenState::Release() {
    onStart = nullptr;
    onUpdate = nullptr;
    onStepComplete = nullptr;
    onComplete = nullptr;
    _read = nullptr;
    _write = nullptr;
}

}  // namespace engine::detail
