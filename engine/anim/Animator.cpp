/*
 * Moves the current state's clip time forward once a tick, fires the clip events it passed, then
 * takes at most one transition. Handlers run in the middle of a tick and may call Play or
 * SetController, so both bump _epoch; Fire compares it with the value taken before its caller's
 * loop and stops the tick when they differ. Entering a state only marks its first events as
 * pending: Tick fires them at its start, or right after a transition. Parameter values live in
 * _parameters, while the shared controller stays unchanged.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/FrameClock.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// A frame fires the events of at most this many loops of a very short looping clip.
constexpr double MAX_LOOPS_PER_TICK = 100;
// A frame advances a clip by at most this much, so clip time stays finite.
constexpr double MAX_STEP_SECONDS = 3600;

// A looping clip of no length counts as played once, which keeps the loop arithmetic below from
// dividing by zero.
bool Loops(const AnimatorState& state) { return state.loop && state.length > 0; }

// Normalized time at clip time t; a clip of no length is always at its end.
double Normalized(const AnimatorState& state, double t) { return state.length > 0 ? t / state.length : 1; }
}  // namespace

Animator::Animator(const Animator& other)
    : Behaviour(other), _controller(other._controller), _speed(other._speed), _updateMode(other._updateMode) {
    // The argument is a second reference to the same controller, so moving it back into
    // _controller is harmless. The call is made to fill the parameters and enter the default
    // state.
    SetController(_controller);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // Enter bumps it again, but does not run for a null controller or one without a default state,
    // and an event loop under way must stop then too.
    ++_epoch;
    _state = -1;
    _entryPending = false;
    if (!_controller) return;
    _parameters.Reset(*_controller);
    if (_controller->defaultState() >= 0) Enter(_controller->defaultState(), 0);
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int index = _controller ? _controller->FindState(stateName) : -1;
    if (index < 0) {
        ReportOnce("state:" + std::string(stateName), "no state \"" + std::string(stateName) + "\" to play");
        return;
    }
    // On a 2 second clip, 0.5 starts at 1 second and 2.5 at 5 seconds, which is in the third loop
    // if the clip loops. Negative and non-finite values mean the start.
    const double at = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0;
    Enter(index, at * _controller->states()[static_cast<size_t>(index)].length);
}

// Calls no handlers, so it can be used from inside one. The clip time is in seconds, not
// normalized.
void Animator::Enter(int state, double clipTime) {
    _state = state;
    _clipTime = clipTime;
    _entryPending = true;
    ++_epoch;
}

void Animator::SetTrigger(std::string_view name) {
    // The flag stays set over any number of ticks until a transition that uses it is taken,
    // ResetTrigger clears it or the controller is set again.
    if (auto* value = Parameter(name, AnimatorParameterType::Trigger)) value->flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto* value = Parameter(name, AnimatorParameterType::Trigger)) value->flag = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* slot = Parameter(name, AnimatorParameterType::Bool)) slot->flag = value;
}

bool Animator::GetBool(std::string_view name) const {
    const auto* value = Parameter(name, AnimatorParameterType::Bool);
    return value && value->flag;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto* slot = Parameter(name, AnimatorParameterType::Int)) slot->integer = value;
}

int Animator::GetInteger(std::string_view name) const {
    const auto* value = Parameter(name, AnimatorParameterType::Int);
    return value ? value->integer : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* slot = Parameter(name, AnimatorParameterType::Float)) slot->number = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto* value = Parameter(name, AnimatorParameterType::Float);
    return value ? value->number : 0;
}

AnimatorParameters::Value* Animator::Parameter(std::string_view name, AnimatorParameterType type) {
    auto* value = _controller ? _parameters.Find(*_controller, name, type) : nullptr;
    if (!value) ReportOnce("parameter:" + std::string(name), "no parameter \"" + std::string(name) + "\" of that type");
    return value;
}

// Unlike the overload above, this cannot add values for parameters the controller gained since the
// last sync.
const AnimatorParameters::Value* Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    const auto* value = _controller ? _parameters.Find(*_controller, name, type) : nullptr;
    if (!value) ReportOnce("parameter:" + std::string(name), "no parameter \"" + std::string(name) + "\" of that type");
    return value;
}

const std::string& Animator::GetCurrentStateName() const {
    // The caller gets a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return _controller && _state >= 0 ? _controller->states()[static_cast<size_t>(_state)].name : none;
}

// Without the index check, an empty name would match the answer given when there is no current
// state.
bool Animator::IsInState(std::string_view name) const { return _state >= 0 && GetCurrentStateName() == name; }

float Animator::normalizedTime() const {
    if (!_controller || _state < 0) return 0;
    const double n = Normalized(_controller->states()[static_cast<size_t>(_state)], _clipTime);
    // A long run of a very short clip can exceed the range of float, and converting such a double
    // is undefined.
    return static_cast<float>(std::min(n, static_cast<double>(std::numeric_limits<float>::max())));
}

void Animator::SetSpeed(float speed) { _speed = std::isfinite(speed) ? std::max(0.0f, speed) : 0; }

Subscription Animator::RegisterEvent(const std::string& functionName, EventHandler handler) {
    return _handlers[functionName].Subscribe(std::move(handler));
}

void Animator::OnEnable() { AnimatorRegistry::Current().Add(*this); }

void Animator::OnDisable() { AnimatorRegistry::Current().Remove(*this); }

void Animator::Tick(const FrameClock& clock) {
    if (!_controller || _state < 0) return;
    const auto keep = _controller;  // a handler may replace the controller while it runs
    _parameters.Sync(*keep);
    if (_entryPending && !FireEntryEvents()) return;
    // Reached only when no entry handler changed the epoch, so _state is still an index into the
    // states of keep.
    const AnimatorState& state = keep->states()[static_cast<size_t>(_state)];
    const float delta = _updateMode == AnimatorUpdateMode::UnscaledTime ? clock.unscaledDeltaTime : clock.deltaTime;
    double step = static_cast<double>(delta) * _speed * state.speed;
    // Written as a negation so that NaN, which fails every comparison, also becomes 0.
    if (!(step > 0)) step = 0;
    step = std::min(step, MAX_STEP_SECONDS);
    const double from = _clipTime;
    // Stored before the events fire: a handler that calls Play sets a clip time of its own, which
    // a later write would overwrite. The time is not wrapped at the clip's end.
    _clipTime += step;
    if (!FireEventsBetween(state, from, _clipTime)) return;
    if (TakeTransition(state, from, _clipTime)) FireEntryEvents();
}

bool Animator::FireEntryEvents() {
    // Cleared before the handlers run, so that a Play inside one can mark its own entry as
    // pending.
    _entryPending = false;
    const auto keep = _controller;
    const AnimatorState& state = keep->states()[static_cast<size_t>(_state)];
    // FireEventsBetween leaves out its starting point, so events exactly at the entry time must
    // fire here. Entering a 2 second loop at 5 seconds gives 1, and events at 1 second fire.
    const double at = Loops(state) ? std::fmod(_clipTime, static_cast<double>(state.length)) : _clipTime;
    const unsigned epoch = _epoch;
    for (const auto& event : state.events)
        if (event.time == at && !Fire(event, epoch)) return false;
    return true;
}

bool Animator::FireEventsBetween(const AnimatorState& state, double from, double to) {
    // The span excludes from and includes to, so an event on the border of two frames fires in the
    // first one only.
    if (state.events.empty() || !(to > from)) return true;
    const unsigned epoch = _epoch;
    if (!Loops(state)) {
        for (const auto& event : state.events)
            if (event.time > from && event.time <= to && !Fire(event, epoch)) return false;
        return true;
    }
    const double length = state.length;
    // For a 2 second loop going from 1.5 to 4.6, first is 0 and passed is 2. An event at 0.5 is
    // tried at 0.5, 2.5 and 4.5, and fires for the last two. Past the cap, events of later loops
    // are dropped, though the clip time has advanced in full.
    const double first = std::floor(from / length);
    // An integer count: at a large enough loop number, adding 1 to a double changes nothing.
    double passed = std::min(std::floor(to / length) - first, MAX_LOOPS_PER_TICK);
    if (!(passed >= 0)) passed = 0;
    for (int i = 0; i <= static_cast<int>(passed); ++i) {
        for (const auto& event : state.events) {
            const double at = (first + i) * length + event.time;
            if (at > from && at <= to && !Fire(event, epoch)) return false;
        }
    }
    return true;
}

bool Animator::Fire(const AnimationEvent& event, unsigned epoch) {
    // Taken before the handler runs, to tell afterwards whether it destroyed this animator.
    Ref<Animator> self(this);
    auto it = _handlers.find(event.functionName);
    // RegisterEvent creates the map entry and nothing here erases it, so a name can be found and
    // yet have no listeners.
    if (it == _handlers.end() || !it->second.HasListeners()) {
        ReportOnce("event:" + event.functionName, "no handler for the clip event \"" + event.functionName + "\"");
        return true;
    }
    const AnimationEvent copy = event;  // the handler may drop the controller that holds event
    it->second.Raise(copy);
    // The order matters: once self is empty, no member may be read.
    return self && isActiveAndEnabled() && _epoch == epoch;
}

bool Animator::TakeTransition(const AnimatorState& state, double from, double to) {
    // Transitions from any state come first, then those of the current state, each in order.
    for (const bool anyState : {true, false}) {
        for (const auto& t : _controller->transitions()) {
            if (anyState ? t.from != -1 : t.from != _state) continue;
            // Otherwise a condition that stays true would restart the target state every frame. A
            // transition that names its own state as the source may still lead back to it.
            if (anyState && t.to == _state) continue;
            if (t.hasExitTime && !ExitReached(state, t.exitTime, from, to)) continue;
            if (!_parameters.Hold(t.conditions)) continue;
            // Only the transition taken spends its triggers; those of transitions passed over stay
            // set.
            _parameters.ConsumeTriggers(t.conditions);
            Enter(t.to, 0);
            return true;
        }
    }
    return false;
}

bool Animator::ExitReached(const AnimatorState& state, float exitTime, double from, double to) const {
    const double n0 = Normalized(state, from);
    const double n1 = Normalized(state, to);
    // A clip that plays once stays past its exit time, so conditions that come true later can
    // still use the transition. A looping clip qualifies only in the frame that passes the point.
    if (!Loops(state)) return n1 >= exitTime;
    // A looping clip passes exitTime, exitTime + 1, exitTime + 2 ...: was one passed this frame?
    const double next = exitTime > n0 ? exitTime : exitTime + std::floor(n0 - exitTime) + 1;
    return next <= n1;
}

void Animator::ReportOnce(const std::string& key, const std::string& message) const {
    if (!_reported.insert(key).second) return;
    // An animator can be used before it is attached, when there is no object to name.
    const std::string owner = IsAttached() ? gameObject().name() : std::string();
    Log::Warning("animator", "on \"" + owner + "\": " + message + "; ignored");
}

}  // namespace engine
