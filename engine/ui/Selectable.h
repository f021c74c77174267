#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/NotCopied.h"

namespace engine {

// Base of the controls. A press on a control stops at it: one that is not interactable
// takes the press (nothing under it reacts) but does nothing. The renderer shows the state
// on the control and everything under it: pressed (a little smaller and darker), hovered
// (lighter) and, when its own interactable flag is off, dimmed.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    // Its own flag, the canvas groups above it and its active, enabled state together.
    bool IsInteractable() const;
    bool isPressed() const { return _pressed.value; }
    // The pointer is over it (a mouse in the window; a lifted touch is over nothing).
    bool isHovered() const { return _hovered.value; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    Ref<Graphic> targetGraphic;  // set by the template: the graphic that shows the control

protected:
    void OnDisable() override;

private:
    bool _interactable = true;
    detail::NotCopied<bool> _pressed;
    detail::NotCopied<bool> _hovered;
};

}  // namespace engine
