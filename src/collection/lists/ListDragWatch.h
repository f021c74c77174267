#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

#include <functional>

namespace game {

// Beside a list's scroll view: tells its owner where a drag began and ended, in the list's own
// coordinates (y up), so that a pull down can show the list's search field.
class ListDragWatch : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    std::function<void(engine::Vector2 start)> onBegin;
    std::function<void(engine::Vector2 start, engine::Vector2 end)> onEnd;

private:
    engine::Vector2 Local(engine::Vector2 screen) const;

    engine::Vector2 _start{};
};

}  // namespace game
