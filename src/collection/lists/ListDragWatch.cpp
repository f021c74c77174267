/*
 * Reports a drag's press and release points in list coordinates; _start, taken where the pointer
 * went down, is kept for the end hook. Either hook may be unset.
 */
#include "src/collection/lists/ListDragWatch.h"

#include "engine/core/RectTransform.h"

namespace game {

engine::Vector2 ListDragWatch::Local(engine::Vector2 screen) const { return transform().ScreenToLocal(screen); }

void ListDragWatch::OnBeginDrag(engine::PointerEventData& eventData) {
    _start = Local(eventData.pressPosition);
    if (onBegin) onBegin(_start);
}

void ListDragWatch::OnEndDrag(engine::PointerEventData& eventData) {
    if (onEnd) onEnd(_start, Local(eventData.position));
}

}  // namespace game
