#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Pointer handlers a component derives from beside Behaviour. The event system hands an
// event to the first object, from the hit upwards, that has an enabled handler for it;
// enter and exit go to every object from the hit upwards as the pointer crosses it.
// A click is a press and release over the same object with no drag by another in between.
// A drag begins once the pressed pointer moves past the drag threshold; a drop goes to
// the object under the pointer where the drag ends. Initialize-potential-drag reaches the
// object that would take a drag, on the press (a scroll view stops gliding).

// clang-format off
class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& eventData) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& eventData) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& eventData) = 0; };
class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& eventData) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& eventData) = 0; };
class IInitializePotentialDragHandler { public: virtual ~IInitializePotentialDragHandler() = default; virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& eventData) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& eventData) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& eventData) = 0; };
class IDropHandler { public: virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData& eventData) = 0; };
class IScrollHandler { public: virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& eventData) = 0; };
// clang-format on

}  // namespace engine
