/*
 * Tracks pressed and hovered from pointer events. A press counts only if the control is
 * interactable at that moment, while hovering is noted regardless; disabling clears both, as the
 * closing events may not come.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::IsInteractable(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) { _pressed.value = IsInteractable(); }
void Selectable::OnPointerUp(PointerEventData&) { _pressed.value = false; }
void Selectable::OnPointerEnter(PointerEventData&) { _hovered.value = true; }
void Selectable::OnPointerExit(PointerEventData&) { _hovered.value = false; }
void Selectable::OnDisable() {
    _pressed.value = false;
    _hovered.value = false;
}

}  // namespace engine
