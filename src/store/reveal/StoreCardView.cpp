/*
 * Drives one card of the reveal: its data, glows, flip, slide and place in the stack. The handler
 * gives it a card through SetData and moves it on with UpdateCardsPosition; SetCardSortingLayer
 * then schedules the tween to the matching point. Animator events registered in Awake lead back,
 * the slide's to the handler and the flip's to ShowFace. Positions follow RevealStack, 0 being the
 * front.
 */
#include "src/store/reveal/StoreCardView.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/CardViews.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/net/APIHandler.h"
#include "src/store/reveal/RevealStack.h"
#include "src/store/reveal/StorePackAnimationHandler.h"
#include "src/core/cards/CardsAPI.h"

#include "engine/anim/Tweens.h"
#include "engine/tasks/TaskScheduler.h"

namespace game {

namespace {

// The key under which the delayed move is scheduled and cancelled; both calls must use the same
// one.
constexpr char SET_POSITION[] = "SetCardPosition";

bool IsLimitedInsert(const Card& card) { return card.CardType() == ECardType::LimitedInsert; }

}  // namespace

void StoreCardView::Awake() {
    if (!cardAnimator) return;
    _slideMid.value = cardAnimator->RegisterEvent("CardSlideDownMid", [this](const engine::AnimationEvent&) {
        if (mStorePackAnimationHandler) mStorePackAnimationHandler->OnMoveDownMid();
    });
    _slideCompleted.value = cardAnimator->RegisterEvent("CardSlideDownCompleted", [this](const engine::AnimationEvent&) {
        if (mStorePackAnimationHandler) mStorePackAnimationHandler->OnMoveDownCompleted();
    });
    // Halfway through a flip the card is edge-on: the other face takes its place.
    _flipMid.value = cardAnimator->RegisterEvent("ChangeFace", [this](const engine::AnimationEvent&) { ShowFace(!isFlipped); });
}

// Reuses the view for another card. Dropping cardBackDetail makes the next flip request the new
// card's details. With a null card only the position and the active state change; Item and the
// faces stay as they were.
void StoreCardView::SetData(const Card* card, int position, bool firstTime) {
    cardBackDetail.reset();
    gameObject().SetActive(true);
    mPositionIndex = position;
    if (!card) return;
    Item = *card;
    isFlipped = false;
    ShowFace(true);
    if (CardViews* views = cardFace ? Offered<CardViews>() : nullptr) views->ShowCardFace(*cardFace, *card);
    // On the first deal every card glows alike, so the colour does not give its type away.
    if (firstTime) return SetGlows(insertColor);
    switch (card->CardType()) {
        case ECardType::LimitedInsert: return SetGlows(limitedColor);
        case ECardType::UnLimitedInsert: return SetGlows(insertColor);
        default: return SetGlows(baseColor);
    }
}

void StoreCardView::SetGlows(engine::Color colour) {
    if (mCardImage1Glow) mCardImage1Glow->SetColor(colour);
    if (mCardImage2Glow) mCardImage2Glow->SetColor(colour);
}

void StoreCardView::ShowFace(bool front) {
    if (frontObject) frontObject->SetActive(front);
    if (backObject) backObject->SetActive(!front);
}

// Position 0 gets the start trigger and a front glow, which replaces the colour SetData chose; any
// other position gets the static trigger and keeps its glow.
void StoreCardView::PlayAnimation() {
    if (mPositionIndex != 0) {
        if (cardAnimator) cardAnimator->SetTrigger(NORMAL_STATIC);
        return;
    }
    if (cardAnimator) cardAnimator->SetTrigger(NORMAL_START);
    const bool openRun = Item && Item->CardType() == ECardType::UnLimitedInsert;
    SetGlows(openRun ? frontInsertGlow : frontGlow);
}

// On an odd step the view at 3 goes to 1, the one at 1 to the front and the one at 0 to 3. This
// changes the index and the clip; the movement itself comes from SetCardPosition.
void StoreCardView::UpdateCardsPosition(bool odd) {
    mPositionIndex = RevealStack::NextPosition(mPositionIndex, odd);
    PlayAnimation();
}

void StoreCardView::SetCardSortingLayer(int order) {
    _sortingOrder = order;
    // A newer call replaces a move still waiting, so several calls within MOVE_DELAY end in one
    // move. The index is read when the move runs, not when it is scheduled.
    engine::CancelInvoke(*this, SET_POSITION);
    engine::Invoke(*this, SET_POSITION, MOVE_DELAY, [this] { SetCardPosition(); });
}

void StoreCardView::SetCardPosition() {
    if (mPositionIndex < 0 || mPositionIndex >= static_cast<int>(mPositionPoints.size())) return;
    engine::RectTransform* point = mPositionPoints[static_cast<std::size_t>(mPositionIndex)].get();
    if (!point) return;
    engine::RectTransform& card = gameObject().transform();
    // Ends older tweens on the card first, so that two moves don't compete for its place, scale or
    // tilt.
    engine::Tweens::Kill(card);
    // The points and the cards stand in panels of one size, so their anchored places agree
    // while the group around them scales.
    engine::Tweens::MoveAnchored(card, point->anchoredPosition(), MOVE_SECONDS).SetEase(engine::Ease::OutQuad);
    engine::Tweens::Scale(card, point->localScale(), MOVE_SECONDS);
    engine::Tweens::RotateZ(card, point->localRotationZ(), MOVE_SECONDS);
}

void StoreCardView::SlideDown() {
    if (mStorePackAnimationHandler) mStorePackAnimationHandler->SetSwiping(false);
    if (Item && IsLimitedInsert(*Item) && limitedInsertBgAnimator) limitedInsertBgAnimator->SetTrigger(LIMITED_INSERT_END);
    if (cardAnimator) cardAnimator->SetTrigger(NORMAL_END);
    StorePackAnimationHandler::StopCommonAudio();
}

void StoreCardView::TapAction() {
    if (Item) SetCardFlipView();
}

// Needs Item to be set, which TapAction checks. The back is first drawn from the card at hand and
// completed once the details arrive.
void StoreCardView::SetCardFlipView() {
    if (isFlipped) {
        if (cardAnimator) cardAnimator->Play(FLIP_TO_FRONT);
    } else {
        if (cardAnimator) cardAnimator->Play(FLIP_TO_BACK);
        if (CardViews* views = cardBack ? Offered<CardViews>() : nullptr) views->ShowCardBack(*cardBack, *Item);
        APIHandler* api = GameServices::Current().api();
        // Asks only while no details are held: turning the card again sends no second request, but
        // after a failed one the next turn to the back tries again.
        if (!cardBackDetail && api) {
            CardsAPI(api).GetCardBackDetail(Item->card_meta_id, [self = engine::Ref(this)](bool ok, std::optional<CardBackDetail> detail) {
                if (!ok || !detail) return;
                // The result is handed to the main thread before the view is touched, and self is
                // tested there because the view may have gone meanwhile.
                MainThreadQueue::Enqueue([self, detail = std::move(*detail)]() mutable {
                    if (self) self->OnCardBackDetail(std::move(detail));
                });
            });
        }
    }
    // Toggled right after the clip starts, since ChangeFace reads the new value: for a face-up
    // card it becomes true, and the event calls ShowFace(false) to show the back.
    isFlipped = !isFlipped;
    // Without a flip clip the faces change at once.
    if (!cardAnimator) ShowFace(!isFlipped);
}

void StoreCardView::OnCardBackDetail(CardBackDetail detail) {
    cardBackDetail = std::move(detail);
    if (CardViews* views = cardBack ? Offered<CardViews>() : nullptr) views->ShowCardBackDetails(*cardBack, *cardBackDetail);
}

void StoreCardView::CheckLimitedInsert() {
    // Silences the common audio first, so the reveal sound chosen below doesn't play over it.
    StorePackAnimationHandler::StopCommonAudio();
    if (Item && IsLimitedInsert(*Item)) {
        if (limitedInsertBgAnimator) limitedInsertBgAnimator->SetTrigger(LIMITED_INSERT_START);
        GameServices::Current().PlaySound(ESoundEffect::packOpening_Limited_Card_Reveal);
        return;
    }
    GameServices::Current().PlaySound(ESoundEffect::packOpening_Regular_Card_Reveal);
}

}  // namespace game
