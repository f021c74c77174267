#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace game {

// The pack-reveal gesture: a swipe sends the current card away, a tap flips it. Reacts to
// swipes only while the reveal allows it.
class SwipeDirectionHelper : public engine::Behaviour, public engine::IBeginDragHandler,
                             public engine::IDragHandler, public engine::IEndDragHandler {
public:
    // What the helper asks of the pack reveal (a component): each acts on the current card
    // and does nothing when there is none.
    class IPackReveal {
    public:
        virtual ~IPackReveal() = default;
        virtual void HideSwipeHint() = 0;
        virtual void SlideDownCurrentCard() = 0;
        virtual void TapCurrentCard() = 0;
    };

    // At the end of a swipe, or for a tap on the reveal area while no drag is under way.
    void OnEvent();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::Ref<IPackReveal> mStorePackAnimationHandler;
    bool isDragging = false;
    bool allowSwiping = false;  // switched by the reveal

protected:
    void OnEnable() override;
};

}  // namespace game
