#pragma once

#include "engine/core/Component.h"
#include "engine/ui/NotCopied.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its enabled toggles on.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool on) { _allowSwitchOff = on; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // Turns every other toggle off; called by a toggle turning on.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

private:
    bool _allowSwitchOff = false;
    detail::NotCopied<std::vector<Toggle*>> _toggles;  // enabled members; each removes itself when disabled
};

}  // namespace engine
