/*
 * Keeps the list of enabled toggles and makes them exclusive by calling Set(false) on the others
 * when one turns on. That call comes back here through ActiveToggles, so the toggle turning on
 * must already be registered and on.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
    const auto& all = _toggles.value;
    return std::any_of(all.begin(), all.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : _toggles.value)
        if (t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool keep = _allowSwitchOff;
    // Set refuses to turn off the last toggle while this is false, so it is lifted for the loop
    // and put back after.
    _allowSwitchOff = true;
    std::vector<Ref<Toggle>> members(_toggles.value.begin(), _toggles.value.end());
    for (const auto& t : members)
        if (t) t->Set(false, notify);
    _allowSwitchOff = keep;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Handlers of the others may change the group: walk a copy and skip the departed.
    std::vector<Ref<Toggle>> members(_toggles.value.begin(), _toggles.value.end());
    for (const auto& t : members) {
        if (!t || t.get() == &toggle) continue;
        // A toggle that is alive but was disabled or moved by an earlier handler keeps its state.
        if (std::find(_toggles.value.begin(), _toggles.value.end(), t.get()) == _toggles.value.end()) continue;
        t->Set(false, notify);
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    auto& all = _toggles.value;
    // Registering twice is harmless, and the list holds each toggle once.
    if (std::find(all.begin(), all.end(), &toggle) == all.end()) all.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(_toggles.value, &toggle); }

}  // namespace engine
