#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ScrollRect.h"

namespace game {

// Sits between the badges and their horizontal strip: a drag that is mostly vertical scrolls
// the enclosing list (the achievements), any other scrolls the strip.
class BadgeScrollView : public engine::Behaviour,
                        public engine::IInitializePotentialDragHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::Vector2 startPoint;
    float diffX = 0;
    float diffY = 0;
    engine::Ref<engine::ScrollRect> horizontalScroll;  // set by the template: the strip
    engine::Ref<engine::ScrollRect> verticalScroll;    // the nearest list above the strip, found at start

protected:
    void Start() override;

private:
    bool IsVertical() const;
};

}  // namespace game
