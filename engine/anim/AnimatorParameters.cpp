/*
 * Stores one animator's values and their types in two parallel vectors, indexed like the
 * controller's parameter list, so that a resolved condition is tested without a name lookup. Sync
 * lengthens both together, and Reset empties them first. A parameter added to the controller but
 * not yet synced is treated as absent.
 */
#include "engine/anim/AnimatorParameters.h"

namespace engine {

void AnimatorParameters::Reset(const AnimatorController& controller) {
    _values.clear();
    _types.clear();
    Sync(controller);
}

void AnimatorParameters::Sync(const AnimatorController& controller) {
    const auto& parameters = controller.parameters();
    // Starts after the values already held, so those keep what was set: with 2 values and 3
    // parameters, only index 2 is added.
    for (size_t i = _values.size(); i < parameters.size(); ++i) {
        const auto& p = parameters[i];
        _values.push_back({p.defaultBool, p.defaultInt, p.defaultFloat});
        _types.push_back(p.type);
    }
}

int AnimatorParameters::IndexOf(const AnimatorController& controller, std::string_view name,
                                AnimatorParameterType type) const {
    const int index = controller.FindParameter(name);
    if (index < 0 || static_cast<size_t>(index) >= _values.size()) return -1;
    return _types[static_cast<size_t>(index)] == type ? index : -1;
}

AnimatorParameters::Value* AnimatorParameters::Find(const AnimatorController& controller, std::string_view name,
                                                    AnimatorParameterType type) {
    Sync(controller);
    const int index = IndexOf(controller, name, type);
    // The pointer leads into a vector that Sync may reallocate, so use it at once and do not keep
    // it.
    return index < 0 ? nullptr : &_values[static_cast<size_t>(index)];
}

const AnimatorParameters::Value* AnimatorParameters::Find(const AnimatorController& controller,
                                                          std::string_view name, AnimatorParameterType type) const {
    const int index = IndexOf(controller, name, type);
    return index < 0 ? nullptr : &_values[static_cast<size_t>(index)];
}

bool AnimatorParameters::Hold(const std::vector<AnimatorController::Condition>& conditions) const {
    // An empty list holds, which lets a transition with only an exit time pass.
    for (const auto& condition : conditions)
        if (!Holds(condition)) return false;
    return true;
}

bool AnimatorParameters::Holds(const AnimatorController::Condition& condition) const {
    if (condition.parameter < 0 || static_cast<size_t>(condition.parameter) >= _values.size()) return false;
    const auto index = static_cast<size_t>(condition.parameter);
    const Value& value = _values[index];
    // A double holds every 32-bit int exactly. As a float, 16777217 would round to 16777216 and
    // could equal the wrong threshold.
    const double number = _types[index] == AnimatorParameterType::Int ? value.integer : value.number;
    switch (condition.mode) {
        case AnimatorConditionMode::If: return value.flag;
        case AnimatorConditionMode::IfNot: return !value.flag;
        case AnimatorConditionMode::Greater: return number > condition.threshold;
        case AnimatorConditionMode::Less: return number < condition.threshold;
        case AnimatorConditionMode::Equals: return number == condition.threshold;
    }
    return false;
}

void AnimatorParameters::ConsumeTriggers(const std::vector<AnimatorController::Condition>& conditions) {
    for (const auto& condition : conditions) {
        // A negative index becomes a huge unsigned one, so the single bound check below covers
        // both ends. Bools keep their value.
        const auto index = static_cast<size_t>(condition.parameter);
        if (index < _values.size() && _types[index] == AnimatorParameterType::Trigger) _values[index].flag = false;
    }
}

}  // namespace engine
