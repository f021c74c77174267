/*
 * Carries out what the player does on an open full card: flipping, wishing, marking for showcase
 * or vault, trading, buying and closing. Flip, marks, trade and buy wait for isTapAllowed, which
 * SetView sets once the card's data is settled; wishing and closing do not. A wish is drawn at
 * once and undone on refusal, while showcase and vault marks change only after a successful reply.
 * Closing only starts the end clips; the view is destroyed when the slide-down event arrives.
 */
#include "src/collection/bigcard/BigCardView.h"

#include "src/collection/cards/CardAnimations.h"
#include "src/collection/CardPanels.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/navigation/UIManager.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/services/CardMarkEvents.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Session.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/core/cards/CardsAPI.h"
#include "src/collection/CollectionAPI.h"

#include "engine/core/World.h"

#include <fmt/format.h>

namespace game {

namespace {


// Without a UIManager the answer is None, which matches neither Trade nor Auction and so lets
// those handlers go on.
ScreenId CurrentScreen() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->GetCurrentScreenID() : ScreenId::None;
}

void CardAction(const char* action, const Card& card) {
    AnalyticsManager::FireAnalyticsEvent("CardAction", {{"Action", action}, {"CardMetaId", card.card_meta_id}});
}

void SwitchTo(SceneType scene, KeyValueTable data) {
    if (SceneController* scenes = NavigationServices::Current().sceneController()) scenes->SwitchScene(scene, std::move(data));
}

}  // namespace

// Sets isFlipped and starts the clip, but leaves the faces alone: the flipper's callback from
// Awake reads isFlipped and swaps them.
void BigCardView::TapAction() {
    if (!isTapAllowed || !animator) return;
    GameServices::Current().PlaySound(ESoundEffect::store_card_flip);
    if (!isFlipped) {
        animator->Play(CardAnimations::FLIP_TO_BACK);
        isFlipped = true;
        FlipToBack();
    } else {
        animator->Play(CardAnimations::FLIP_TO_FRONT);
        isFlipped = false;
    }
}

void BigCardView::FlipToBack() {
    if (cardBackView) cardBackView->SetView(item);
    // The back is drawn from the item first and completed by the reply. A detail once received is
    // kept for the view's life; after a failed request it is still empty, so the next flip to the
    // back asks again.
    if (cardBackDetail) return;
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    CardsAPI(api).GetCardBackDetail(item.card_meta_id, [self = engine::Ref(this)](bool success, std::optional<CardBackDetail> detail) {
        // The reply is handed to the main-thread queue before the view is touched. The Ref is
        // tested inside the queued call, as the view may be destroyed while it waits.
        MainThreadQueue::Enqueue([self, success, detail = std::move(detail)] {
            if (!self || !success || !detail) return;
            self->cardBackDetail = detail;
            if (self->cardBackView) self->cardBackView->SetCardBackDetails(detail);
        });
    });
}

void BigCardView::BookMarkButtonAction() {
    // An owned card cannot be wished for.
    if (item.haveIt) return;
    GameServices::Current().PlaySound(ESoundEffect::collection_wishlist);
    APIHandler* api = GameServices::Current().api();
    const bool adding = !item.wishIt;
    item.wishIt = adding;
    if (wishListActive) wishListActive->SetActive(adding);
    if (wishListInactive) wishListInactive->SetActive(!adding);
    // Tells listeners right away, before the server has answered; a refusal raises the opposite
    // event below.
    CardMarkEvents::Current().WishListAction.Raise(adding, item);
    if (!api) return;
    // A change the server refuses is put back, so the star never shows what the server lacks.
    auto onReply = [self = engine::Ref(this), adding](bool success) {
        if (!self) return;
        if (success) {
            if (adding) CardAction("Wishlist", self->item);
            return;
        }
        // Example: a tap adds the wish and a second tap removes it before the first reply. If the
        // add then fails, wishIt is false while adding is true, so the newer choice is left alone.
        if (self->item.wishIt != adding) return;  // changed again since
        self->item.wishIt = !adding;
        if (self->wishListActive) self->wishListActive->SetActive(!adding);
        if (self->wishListInactive) self->wishListInactive->SetActive(adding);
        CardMarkEvents::Current().WishListAction.Raise(!adding, self->item);
    };
    if (adding) {
        CollectionAPI(api).WishlistUserCard(true, item.card_meta_id, std::move(onReply));
    } else {
        // Removal falls back to _id when the card has no meta id.
        CollectionAPI(api).RemoveWishlistUserCard(item.card_meta_id.empty() ? item._id : item.card_meta_id, std::move(onReply));
    }
}

void BigCardView::ShowcaseButtonAction() { SendInventoryChange(true); }
void BigCardView::KeepsafeButtonAction() { SendInventoryChange(false); }

// Serves both mark buttons; the argument picks the flag, the state and the pair of server calls.
void BigCardView::SendInventoryChange(bool showcase) {
    // Each button has its own flag, so a pending showcase request blocks a second showcase tap but
    // not a vault tap.
    bool& inFlight = showcase ? showcase_buttontapped : keepsafe_buttontapped;
    if (inFlight || !isTapAllowed) return;
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (Session::Current().IsGuest()) return Session::Current().CreateOnboardingAlert();
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    // Set only after the early returns: the flag is cleared in OnInventoryReply and the spinner
    // stopped in the reply, so a return after this point would leave both on.
    inFlight = true;
    Spinner::Current().StartOnTop();
    // The present mark decides the request. For a showcased card, on is true, the remove call is
    // sent, and added is false, which becomes the new mark on success.
    const bool on = showcase ? isShowcase : isKeepSafe;
    auto onReply = [self = engine::Ref(this), showcase, added = !on](bool success) {
        MainThreadQueue::Enqueue([self, showcase, added, success] {
            // Stopped before the view is tested, because the spinner is shared and has to end even
            // when the card was closed meanwhile.
            Spinner::Current().Stop();
            if (self) self->OnInventoryReply(showcase, added, success);
        });
    };
    if (showcase) {
        on ? CollectionAPI(api).RemoveShowcaseUserCard(item.card_id, std::move(onReply)) : CollectionAPI(api).AddShowcaseUserCard(item.card_id, std::move(onReply));
    } else {
        on ? CollectionAPI(api).RemoveKeepSafeUserCard(item.card_id, std::move(onReply)) : CollectionAPI(api).AddKeepSafeUserCard(item.card_id, std::move(onReply));
    }
}

// The flag is cleared on failure too, so the player can try again; the marks then stay as they
// were.
void BigCardView::OnInventoryReply(bool showcase, bool added, bool success) {
    (showcase ? showcase_buttontapped : keepsafe_buttontapped) = false;
    if (!success) return;
    (showcase ? isShowcase : isKeepSafe) = added;
    (showcase ? CardMarkEvents::Current().ShowcaseAction : CardMarkEvents::Current().KeepsafeAction).Raise(added, item);
    // Also shows or hides the trade and buy buttons, since a vault card offers neither.
    DrawMarks();
    if (added) CardAction(showcase ? "Showcase" : "Vault", item);
}

// Only a locked entry with this id blocks the action. With no data, no list or no such entry the
// module counts as open. For a locked trade module of level 5 the alert reads "GET TO LEVEL 5 TO
// UNLOCK TRADE".
bool BigCardView::ModuleUnlocked(int modId, const char* name) const {
    DataHandler* data = GameServices::Current().data();
    const auto modules = data ? data->GetModuleList() : std::nullopt;
    if (!modules) return true;
    for (const Modules& module : *modules) {
        if (module.mod_id != modId || !module.isLocked) continue;
        if (AlertViewController* alerts = PopUps::Current().Alerts())
            alerts->CreateAlert("Information", fmt::format("GET TO LEVEL {} TO UNLOCK {}", module.level, name),
                                AlertType::Information, {"OK"}, nullptr);
        return false;
    }
    return true;
}

void BigCardView::TradeButtonAction() {
    if (!isTapAllowed) return;
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (!ModuleUnlocked(TRADE_MODULE_ID, "TRADE") || CurrentScreen() == ScreenId::Trade) return;
    KeyValueTable data = {{SceneController::LOAD_TAB, 0}, {SceneController::SUB_DATA, std::string("Trade")}};
    // An owned card is put on the offered side of the trade, a missing one on the wanted side.
    data[item.haveIt ? SceneController::PROPOSED_CARDS : SceneController::PREFERRED_CARDS] = std::vector<Card>{item};
    SwitchTo(SceneType::TradeScene, std::move(data));
}

void BigCardView::BuyOrAuctionButton() {
    if (!isTapAllowed) return;
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // Splits on the same haveIt that chose the label in DrawOpening, so the action matches "BUY
    // PACK" or "AUCTION". The pop-up gets a callback that removes this view.
    if (!item.haveIt) {
        PopUps::Current().ShowPopUp("FullCard", item.collection_id, true, EPackType::Regular,
                           [self = engine::Ref(this)] { if (self) self->OnCloseInstantly(); }, CoverType::none,
                           item.group_id, false);
        return;
    }
    if (!ModuleUnlocked(AUCTION_MODULE_ID, "AUCTION") || CurrentScreen() == ScreenId::Auction) return;
    SwitchTo(SceneType::AuctionScene, {{SceneController::LOAD_TAB, 0},
                                       {SceneController::SUB_DATA, std::string("Auction")},
                                       {SceneController::PROPOSED_CARDS, std::vector<Card>{item}}});
}

// Reached from the close button, the back key and a downward drag. The object stays alive while
// its end clip plays.
void BigCardView::CloseAction() {
    if (item.CardType() != ECardType::Base && specialCardAnimator)
        specialCardAnimator->SetTrigger(CardAnimations::LIMITED_INSERT_END);
    if (animator) animator->SetTrigger(CardAnimations::NORMAL_END);
    GameServices::Current().PlaySound(ESoundEffect::collection_minimise_card);
    CloseAndRestoreTopBar();
}

void BigCardView::CloseAndRestoreTopBar() {
    UIManager* ui = UIManager::Instance();
    TopPanel* top = ui && ui->UINatigationController() ? ui->UINatigationController()->topPanel.get() : nullptr;
    // A left button that is already showing is left untouched, including whether it can be
    // pressed.
    if (!top || !top->leftButtonImage || top->leftButtonImage->gameObject().activeSelf()) return;
    top->leftButtonImage->gameObject().SetActive(true);
    if (top->leftButton) top->leftButton->SetInteractable(true);
}

// Skips the closing clip and its slide-down event.
void BigCardView::OnCloseInstantly() { engine::Destroy(gameObject()); }

void BigCardView::PlayVideo() {
    // imageTexture is the picture last kept by SetData or LoadFront.
    if (streamVideo && item.is_video) streamVideo->StartStreaming(item.video_url, imageTexture);
}

void BigCardView::OnBeginDrag(engine::PointerEventData& eventData) { startPointY = eventData.position.y; }

void BigCardView::OnDrag(engine::PointerEventData& eventData) { endPointY = eventData.position.y; }

void BigCardView::OnEndDrag(engine::PointerEventData& eventData) {
    endPointY = eventData.position.y;
    GameServices::Current().PlaySound(ESoundEffect::swipe_cards_album);
    // Positions grow upward, so a downward drag gives a positive difference. From 900 to 830 is 70
    // and closes; from 900 to 840 is exactly 60 and does not; an upward drag is negative.
    if (startPointY - endPointY <= CLOSE_DRAG) return;
    // Lets taps reach the screen below while the closing clip is still playing.
    if (mainRayCaster) mainRayCaster->SetActive(false);
    CloseAction();
}

}  // namespace game
