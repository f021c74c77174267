/*
 * Brings a full card onto the screen and draws its state. Awake starts the slide, OnEnable
 * connects the closing event and the back key, and SetData binds the card. SetData first draws
 * what the item alone tells, starts loading the picture, then either finishes in SetView or first
 * asks the server for the player's copy. SetView fills marks and counters and is the step that
 * allows taps.
 */
#include "src/collection/bigcard/BigCardView.h"

#include "src/collection/bigcard/AnimationEventHandler.h"
#include "src/collection/cards/CardAnimations.h"
#include "src/collection/cards/CardMarks.h"
#include "src/collection/CardPanels.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/routing/BackKey.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/collection/CollectionAPI.h"
#include "src/ui/ShownObject.h"

#include "engine/anim/Tweens.h"
#include "engine/core/World.h"

namespace game {

namespace {

void ShowButton(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->gameObject().SetActive(on);
}

// A counter's pill shows only while the counter has a value.
void ShowCounter(const engine::Ref<engine::Text>& counter) {
    // The template makes the pill the direct parent of the value text, so hiding the parent takes
    // the caption away too.
    if (engine::GameObject* pill = counter ? counter->gameObject().parent() : nullptr) pill->SetActive(!counter->text().empty());
}

}  // namespace

void BigCardView::Awake() {
    MosvalBase::Awake();
    // The callback reads isFlipped when it runs, so TapAction's change decides which face is
    // shown.
    if (auto* flipper = animator ? animator->gameObject().GetComponent<CardFlipper>() : nullptr)
        flipper->onChangeView = [this] {
            SetShown(backObject, isFlipped);
            SetShown(frontObject, !isFlipped);
        };
    engine::Tweens::MoveAnchored(transform(), {0, 0}, SLIDE_SECONDS);
    if (animator) animator->SetEnabled(true);
    SetShown(mainRayCaster, true);
}

void BigCardView::OnEnable() {
    // The event is static, so an end clip of any full card reaches every enabled view. Both
    // subscriptions capture this and are released in OnDisable, so they must not outlive the
    // enabled state.
    _slideDown = AnimationEventHandler::OnCardSlideDownCompleted.Subscribe([this] { OnSlideDownCompleted(); });
    _back = BackKey::Register(BackRow::FullCard, [this] { CloseAction(); });
}

void BigCardView::OnDisable() {
    _slideDown.Release();
    _back.Release();
}

void BigCardView::OnSlideDownCompleted() { engine::Destroy(gameObject()); }

void BigCardView::SetData(const Card& item_, bool bottomPanelHide_, bool isInTrade, bool isFromShowcase) {
    item = item_;
    bottomPanelHide = bottomPanelHide_;
    // Keeps the texture present before loading, so a video started early has a picture to pass on;
    // LoadFront replaces it when the real one is shown.
    if (face && face->picture) imageTexture = face->picture->texture();
    if (face) face->SetCard(item);
    DrawOpening(isInTrade, isFromShowcase);
    LoadFront();
    // An owned card without a card_id does not say which copy is meant, so the copy is fetched and
    // SetView runs from the reply. A card with an id, or one not owned, is finished at once.
    if (item.haveIt && item.card_id.empty()) {
        LookUpCopy();
    } else {
        SetView();
    }
    Spinner::Current().Stop();
    // Has to follow DrawOpening, which may have just shown a star.
    if (isFromShowcase) {
        SetShown(wishListActive, false);
        SetShown(wishListInactive, false);
    }
    // Comes last because it reads the final state of both stars.
    DrawWishButton();
}

void BigCardView::DrawWishButton() {
    // Reads each star's own flag rather than its effective visibility: the stars are children of
    // this button, so while the button is hidden they could not count as visible.
    const bool star = (wishListActive && wishListActive->activeSelf()) || (wishListInactive && wishListInactive->activeSelf());
    SetShown(wishListButton, star);
}

// Draws what depends only on the item and the opening arguments, before any reply.
void BigCardView::DrawOpening(bool isInTrade, bool isFromShowcase) {
    (void)isFromShowcase;
    SetShown(wishListActive, false);
    SetShown(wishListInactive, false);
    SetShown(needTag, isInTrade && item.card_status == 2);
    if (animator) animator->SetTrigger(CardAnimations::SCALE_UP);
    if (CardMarks::IsLimitedInsert(item) && specialCardAnimator)
        specialCardAnimator->SetTrigger(CardAnimations::LIMITED_INSERT_START);
    if (buyPackText) buyPackText->SetText(item.haveIt ? "AUCTION" : "BUY PACK");
    SetShown(tradeImage, item.haveIt);
    SetShown(chaseImage, !item.haveIt);
    // An owned, locked card loses the overlay, both action buttons and the bar background. A
    // missing card with the panel allowed gets the overlay and one star, chosen by wishIt, and no
    // bar background.
    if (item.haveIt || bottomPanelHide) {
        SetShown(overlay, false);
        if (item.lock_status) {
            ShowButton(buyPackButton, false);
            ShowButton(tradeButton, false);
            SetShown(barBackground, false);
        }
    } else {
        SetShown(overlay, true);
        if (item.card_type != Card::BASE_CARD_TYPE && specialCardAnimator)
            specialCardAnimator->SetTrigger(CardAnimations::SPECIAL_CARD_BIG_NEED);
        SetShown(wishListActive, item.wishIt);
        SetShown(wishListInactive, !item.wishIt);
        SetShown(barBackground, false);
    }
    if (bottomPanelHide) {
        SetShown(barBackground, false);
        ShowButton(buyPackButton, false);
        ShowButton(tradeButton, false);
        SetShown(wishListActive, false);
        SetShown(wishListInactive, false);
        // The whole bar goes: the showcase and vault marks belong to it too.
        if (showcaseImage) showcaseImage->gameObject().SetActive(false);
        if (keepSafeImage) keepSafeImage->gameObject().SetActive(false);
    }
}

void BigCardView::LoadFront() {
    if (!face) return;
    face->LoadCardPicture(item, [self = engine::Ref(this)](bool shown) {
        // Kept only when the picture was really shown, so a failed load leaves the earlier texture
        // in place.
        if (self && shown && self->face && self->face->picture) self->imageTexture = self->face->picture->texture();
    });
}

void BigCardView::LookUpCopy() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    auto onCopy = [self = engine::Ref(this)](bool success, std::vector<Card> copies, bool) {
        MainThreadQueue::Enqueue([self, success, copies = std::move(copies)]() mutable {
            if (!self || !success) return;
            // A successful but empty reply keeps the item as it was and still goes on to SetView.
            if (!copies.empty()) {
                // The reply's record replaces the whole item, so ownership known before the
                // request is carried over in case the record lacks it.
                const bool owned = self->item.haveIt;
                self->item = std::move(copies.front());
                if (owned) self->item.haveIt = true;
            }
            if (self->face) self->face->SetCard(self->item);
            // The item may be a different record now, so its picture is requested again.
            self->LoadFront();
            self->SetView();
        });
    };
    CollectionAPI(api).GetUserCardsFromMeta(CardPanels::CardMetaBody(item.card_meta_id), 0, 1, std::move(onCopy));
}

void BigCardView::SetView() {
    GameServices::Current().PlaySound(ESoundEffect::collection_view_card);
    isKeepSafe = item.keep_safe;
    isShowcase = item.show_case;
    DrawMarks();
    if (!item.card_limit.empty()) {
        // With a limit of "500" the pills show the serial, if there is one, and 500; for an
        // unlimited card both texts are empty. An empty limit skips this block and leaves the
        // texts as the template made them.
        const bool unlimited = item.card_limit == Card::UNLIMITED_CARD_LIMIT;
        if (centreCounter) centreCounter->SetText(unlimited ? "" : CardMarks::SerialText(item).value_or(""));
        if (globalCounter) globalCounter->SetText(unlimited ? "" : item.card_limit);
        if (ownedCounter) ownedCounter->SetText(item.haveIt ? std::to_string(item.CardCount()) : "");
    }
    // The texts must be set before this, as an empty one hides its pill.
    ShowCounter(centreCounter);
    ShowCounter(globalCounter);
    ShowCounter(ownedCounter);
    isTapAllowed = true;
    AnalyticsManager::FirePage("CARD_DETAILS", "");
}

void BigCardView::DrawMarks() {
    if (keepSafeText) keepSafeText->SetColor(isKeepSafe ? KEEPSAFE_SELECTED : MARK_UNSELECTED);
    if (keepSafeImage) keepSafeImage->SetColor(isKeepSafe ? keepSafeSelectedFill : unselectedFill);
    // Repeats the panel and lock tests because this also runs after each mark change: taking a
    // card out of the vault brings the two buttons back, but not on a locked card or with the
    // panel hidden.
    const bool buttons = !isKeepSafe && !bottomPanelHide && !item.lock_status;
    ShowButton(tradeButton, buttons);
    ShowButton(buyPackButton, buttons);
    if (showcaseText) showcaseText->SetColor(isShowcase ? SHOWCASE_SELECTED : MARK_UNSELECTED);
    if (showcaseImage) showcaseImage->SetColor(isShowcase ? showcaseSelectedFill : unselectedFill);
}

}  // namespace game
