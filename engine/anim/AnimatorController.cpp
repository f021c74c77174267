/*
 * Builds a state machine's definition and checks each part as it is added, so that animators can
 * work with indexes instead of names. States, parameters and transitions are only appended, never
 * removed or reordered, which keeps every index handed out valid. A rejected part is logged and
 * leaves the definition as it was, and the builder calls still return the controller for chaining.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void Report(const std::string& what) { Log::Warning("animator controller", what + "; left out"); }

float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

bool IsFlag(AnimatorParameterType type) {
    return type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool;
}

// The index of the entry called name, or -1.
template <typename T>
int IndexOf(const std::vector<T>& entries, std::string_view name) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

AnimatorController& AnimatorController::AddState(AnimatorState state) {
    // ANY_STATE is refused as a name because AddTransition reads it as a wildcard source.
    if (FindState(state.name) >= 0 || state.name == ANY_STATE) {
        Report("a second state \"" + state.name + "\"");
        return *this;
    }
    // The length must be put right before the events are clamped to it, since std::clamp needs an
    // upper bound no lower than its lower one. An event at 3 seconds in a 2 second clip moves to
    // 2.
    state.length = std::max(0.0f, Finite(state.length, 0));
    state.speed = std::max(0.0f, Finite(state.speed, 0));
    for (auto& event : state.events) event.time = std::clamp(Finite(event.time, 0), 0.0f, state.length);
    // The animator fires events in stored order, so they are sorted by time; the stable sort keeps
    // events of equal time in the order given.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    _states.push_back(std::move(state));
    if (_defaultState < 0) _defaultState = 0;
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return AddParameter({std::move(name), AnimatorParameterType::Trigger});
}

AnimatorController& AnimatorController::AddBool(std::string name, bool value) {
    return AddParameter({std::move(name), AnimatorParameterType::Bool, value});
}

AnimatorController& AnimatorController::AddInteger(std::string name, int value) {
    return AddParameter({std::move(name), AnimatorParameterType::Int, false, value});
}

AnimatorController& AnimatorController::AddFloat(std::string name, float value) {
    return AddParameter({std::move(name), AnimatorParameterType::Float, false, 0, value});
}

AnimatorController& AnimatorController::AddParameter(AnimatorParameter parameter) {
    // Names are unique across all types: a bool cannot share its name with a trigger, because
    // lookups go by name first and check the type afterwards.
    if (FindParameter(parameter.name) >= 0) {
        Report("a second parameter \"" + parameter.name + "\"");
        return *this;
    }
    _parameters.push_back(std::move(parameter));
    return *this;
}

AnimatorController& AnimatorController::AddTransition(const AnimatorTransition& transition) {
    const std::string name = "the transition \"" + transition.from + "\" -> \"" + transition.to + "\"";
    Transition resolved{transition.from == ANY_STATE ? -1 : FindState(transition.from), FindState(transition.to), {},
                        transition.hasExitTime, std::max(0.0f, Finite(transition.exitTime, 0))};
    // FindState also answers -1 for an unknown name, the same value that marks any state, so the
    // name itself has to be compared. ANY_STATE as a target fails here, since no state can have
    // that name.
    if ((resolved.from < 0 && transition.from != ANY_STATE) || resolved.to < 0) {
        Report(name + " names an unknown state");
        return *this;
    }
    // It would be taken in the first tick that reached it, whatever the parameters.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        Report(name + " has neither conditions nor an exit time");
        return *this;
    }
    // One bad condition rejects the whole transition; leaving out just that condition would let
    // the transition happen more easily than was asked.
    for (const auto& condition : transition.conditions) {
        Condition c{};
        if (!Resolve(condition, c)) {
            Report(name + " has a condition on \"" + condition.parameter + "\" that cannot hold");
            return *this;
        }
        resolved.conditions.push_back(c);
    }
    _transitions.push_back(std::move(resolved));
    return *this;
}

bool AnimatorController::Resolve(const AnimatorCondition& condition, Condition& out) const {
    const int index = FindParameter(condition.parameter);
    if (index < 0) return false;
    const auto type = _parameters[static_cast<size_t>(index)].type;
    bool fits = false;
    switch (condition.mode) {
        case AnimatorConditionMode::If: fits = IsFlag(type); break;
        // A trigger can only be tested for being set.
        case AnimatorConditionMode::IfNot: fits = type == AnimatorParameterType::Bool; break;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
        case AnimatorConditionMode::Equals: fits = !IsFlag(type); break;
    }
    if (!fits) return false;
    out = {condition.mode, index, condition.threshold};
    return true;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
    const int index = FindState(name);
    // The earlier default stays in place. Animators read the default in SetController, so a change
    // does not move those already playing.
    if (index < 0) Report("the default state \"" + std::string(name) + "\" is unknown");
    else _defaultState = index;
    return *this;
}

int AnimatorController::FindState(std::string_view name) const { return IndexOf(_states, name); }

int AnimatorController::FindParameter(std::string_view name) const { return IndexOf(_parameters, name); }

}  // namespace engine
