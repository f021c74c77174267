#pragma once

#include "src/model/Card.h"
#include "src/model/CardBackDetail.h"

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/NotCopied.h"

#include <optional>
#include <vector>

namespace game {

class StorePackAnimationHandler;

// One card of the pack reveal's stack: its face and back, its place among the five positions,
// its glows, the slide that sends it away and the flip to its back.
class StoreCardView : public engine::Behaviour {
public:
    // Clip states and triggers of the card and of its limited-insert background.
    static constexpr const char* NORMAL_START = "NormalStart";
    static constexpr const char* NORMAL_STATIC = "NormalStatic";
    static constexpr const char* NORMAL_END = "NormalEnd";
    static constexpr const char* FLIP_TO_BACK = "Normal_Card_Flip_FrontToBack";
    static constexpr const char* FLIP_TO_FRONT = "Normal_Card_Flip_BackToFront";
    static constexpr const char* LIMITED_INSERT_START = "LimitedInsertStart";
    static constexpr const char* LIMITED_INSERT_END = "LimitedInsertEnd";
    // Seconds before a card starts towards its position, and the move's length.
    static constexpr float MOVE_DELAY = 0.15f;
    static constexpr float MOVE_SECONDS = 0.25f;

    // Shows the view at position with card (none leaves the view empty); the first deal gives
    // every glow the insert colour.
    void SetData(const Card* card, int position, bool firstTime);
    // The stance of the position: the front card's start, or standing still.
    void PlayAnimation();
    // One step along the stack once the front card has gone (RevealStack::NextPosition).
    void UpdateCardsPosition(bool odd);
    // The drawing order, then the move to the position MOVE_DELAY seconds later (the point's
    // anchored place, scale and tilt).
    void SetCardSortingLayer(int order);
    void SetCardPosition();
    void SlideDown();
    void TapAction();
    void SetCardFlipView();
    // The front card's reveal: its background and sound by kind.
    void CheckLimitedInsert();

    int sortingOrder() const { return _sortingOrder; }

    // Set by the template.
    engine::Ref<engine::GameObject> frontObject, backObject;  // the two faces
    engine::Ref<engine::GameObject> cardFace, cardBack;       // the album's card views inside them
    engine::Ref<engine::Animator> cardAnimator, limitedInsertBgAnimator;
    engine::Ref<engine::Image> mCardImage1Glow, mCardImage2Glow;
    std::vector<engine::Ref<engine::RectTransform>> mPositionPoints;
    engine::Ref<StorePackAnimationHandler> mStorePackAnimationHandler;
    engine::Color baseColor{1, 1, 1, 1};
    engine::Color insertColor{0, 213 / 255.0f, 1, 1};
    engine::Color limitedColor{0, 107 / 255.0f, 1, 1};
    // The front card's glows: an open-run insert, and every other kind.
    engine::Color frontInsertGlow{204 / 255.0f, 204 / 255.0f, 204 / 255.0f, 1};
    engine::Color frontGlow{0, 213 / 255.0f, 1, 1};

    std::optional<Card> Item;
    std::optional<CardBackDetail> cardBackDetail;
    int mPositionIndex = 0;
    bool isFlipped = false;

protected:
    void Awake() override;

private:
    void SetGlows(engine::Color colour);
    void ShowFace(bool front);
    void OnCardBackDetail(CardBackDetail detail);

    int _sortingOrder = 0;
    engine::detail::NotCopied<engine::Subscription> _slideMid, _slideCompleted, _flipMid;
};

}  // namespace game
