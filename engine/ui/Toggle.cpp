/*
 * Holds an on/off state and keeps it in step with the mark graphic and the group. Clicks and both
 * setters end in Set, which may refuse a change, then updates the mark, lets the group turn the
 * others off, and raises the event last. The toggle is a group member only while enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = _group.get();
    const bool grouped = group && group->isActiveAndEnabled() && isActiveAndEnabled();
    // The last toggle on in a group that cannot be all off stays on.
    if (grouped && !on && _isOn && !group->allowSwitchOff()) {
        bool othersOn = false;
        for (Toggle* t : group->ActiveToggles()) othersOn = othersOn || t != this;
        if (!othersOn) return;
    }
    if (on == _isOn) return;
    // Stored before the group is told: the others' own Set(false) looks for another toggle on, and
    // must find this one to let them go off.
    _isOn = on;
    UpdateGraphic();
    if (grouped && on) group->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Raise(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.get(); old && isActiveAndEnabled()) old->UnregisterToggle(*this);
    _group = group;
    if (group && isActiveAndEnabled()) {
        // Registered first, so that the members being turned off find this toggle among the active
        // ones.
        group->RegisterToggle(*this);
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = _group.get()) {
        group->RegisterToggle(*this);
        if (_isOn && group->isActiveAndEnabled()) group->NotifyToggleOn(*this);
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = _group.get()) group->UnregisterToggle(*this);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(_isOn);
}

}  // namespace engine
