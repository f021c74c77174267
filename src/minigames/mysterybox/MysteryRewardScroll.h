#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ScrollRect.h"

namespace game {

// The lobby's reward list: a carousel that moves one tile every 3 s, to the end and back, and
// takes up again after the user drags it.
class MysteryRewardScroll : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    struct Landing {
        int page = 0;
        bool isRightToLeft = true;
    };
    // Where a drag that ended with the content at contentX leaves the carousel; swipe is
    // -1 (to the left), 1 (to the right) or 0.
    static Landing PageAfterDrag(float contentX, float step, int totalRewards, bool isRightToLeft, int swipe);

    void Advance();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    float Step() const;

    int totalRewards = 0;
    int currentPage = 0;
    float cellWidth = 333;
    bool isDragging = false;
    bool isRightToLeft = true;
    engine::Vector2 startPoint;
    // Set by the template.
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::ScrollRect> scroll;
    float spacing = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartAdvancing(float first);
};

}  // namespace game
