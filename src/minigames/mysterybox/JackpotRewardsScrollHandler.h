#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/NotCopied.h"
#include "engine/ui/ScrollRect.h"

namespace game {

// The lobby's goal-line tiles in two rows: a carousel that moves one column every 2 s, turns at
// either end, and after a drag settles on a column before it takes up again.
class JackpotRewardsScrollHandler : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    // The content's x after a drag that ended at scroll position p (0 to 1); w is the cell
    // width, s the spacing between columns.
    static float SettleX(float p, int columnCount, float w, float s, float contentWidth, bool isLeftToRight);

    void Load();
    void Advance();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    bool isLeftToRight = false;
    float rewardItemCellWidth = 490;
    bool isDragging = false;
    float moveX = 0;
    bool isLoaded = false;
    int columnCount = 0;
    // Set by the template.
    engine::Ref<engine::RectTransform> contentTrans;
    engine::Ref<engine::ScrollRect> jackpotScroll;
    float spacing = 0;

protected:
    void OnDisable() override;

private:
    void StartAdvancing(float first);
    void FollowPosition(engine::Vector2 position);
    engine::detail::NotCopied<engine::Subscription> _position;
};

}  // namespace game
