/*
 * Runs the trade composer: two card pickers, one for the cards given and one for those wanted,
 * share a single row of slots that shows the selected side. Either Initialize or InitializeNew
 * sets the trade, partner and type, then SetBottomCardsScrollView fills both pickers and starts
 * loading. Picks wait in a picker's TemporaryCards until PlaceCards moves them to SelectedCards,
 * which is the real selection; the slots only display it. Changes to the selection end by
 * refreshing the badges and the central icon, and the create button passes both selections to the
 * confirmation popup.
 */
#include "src/market/compose/TradeCreateViewController.h"

#include "src/base/FeatureRegistry.h"
#include "src/core/GameServices.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/market/MarketScreens.h"
#include "src/market/TradeConfirmPopupHandler.h"
#include "src/market/compose/CardFlight.h"
#include "src/market/compose/CardsTableView.h"
#include "src/market/compose/ComposeRules.h"
#include "src/market/compose/OpenTradeCentralAnimationHandler.h"
#include "src/market/trade/TCCardCell.h"
#include "src/market/trade/TradeViewController.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/World.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace game {

void TradeCreateViewController::Initialize(const TradeResponse& trade, const BidUserDetails& partner, ETradeType type) {
    offerTrade = trade;
    friendDetails = partner;
    tradeType = type;
    SetBottomCardsScrollView();
}

// Naming a partner makes the trade direct whatever type is passed in; without one the type is used
// as given.
void TradeCreateViewController::InitializeNew(const std::optional<BidUserDetails>& partner, ETradeType type) {
    offerTrade.reset();
    friendDetails = partner;
    tradeType = partner ? ETradeType::direct : type;
    SetBottomCardsScrollView();
}

// Dereferences the view without a check, so callers make sure of Ready() first.
CardsTableView& TradeCreateViewController::ActivePicker() const {
    return isLeftPanelSelected ? *haveCardsTableView : *needCardsTableView;
}

void TradeCreateViewController::SetBottomCardsScrollView() {
    if (!haveCardsTableView || !needCardsTableView) return;
    haveCardsTableView->Setup(true, this);
    needCardsTableView->Setup(false, this);
    TradePicker& give = haveCardsTableView->Picker();
    TradePicker& want = needCardsTableView->Picker();
    for (TradePicker* picker : {&give, &want}) {
        picker->tradeType = tradeType;
        // An open trade gives its pickers no partner, even when friendDetails is set.
        picker->partner = tradeType == ETradeType::direct ? friendDetails : std::nullopt;
    }
    // The open panel covers the create button; the tutorial stays over both.
    const engine::GameObject& below = createButton ? *createButton : haveCardsTableView->gameObject();
    haveCardsTableView->CreateFilter(gameObject(), below);
    needCardsTableView->CreateFilter(gameObject(), below);
    if (tradeCentralAnimationHandler) tradeCentralAnimationHandler->SetOfferTrade(offerTrade);
    if (offerTrade) {
        if (preferredCardsButton) preferredCardsButton->SetActive(false);
        if (proposedCardsText) proposedCardsText->SetText("CARDS I GIVE");
        // An offer answers a trade: its button says so.
        if (engine::Text* caption = createButton ? createButton->GetComponentInChildren<engine::Text>(true) : nullptr)
            caption->SetText(OFFER_BUTTON_CAPTION);
        if (friendDetails) {
            want.SelectedCards = friendDetails->preferedCards;
            // After a rejection the earlier proposal is not put back on the give side, which
            // starts empty, while the wanted side is still filled.
            if (offerTrade->TradeState(GameServices::Current().ServerNow()) != ETradeState::Rejected) {
                give.SelectedCards = friendDetails->proposed_cards;
            }
        }
    } else if ((_tradeView = engine::GameObject::FindObjectOfType<TradeViewController>()) && _tradeView->tradeDetails) {
        // A new trade can start with cards left in the trade screen's tradeDetails. Setting
        // drivenFrom records this: it is passed to the popup later and tells OnDestroy to clear
        // those lists.
        const TradeResponse& handOver = *_tradeView->tradeDetails;
        drivenFrom = "Collection";
        give.SelectedCards = handOver.offered_cards;
        want.SelectedCards = handOver.preferred_cards;
    }
    for (TradePicker* picker : {&give, &want}) {
        // Lists taken from a trade can be longer than a side may hold, so the tail is dropped
        // before cardCount is taken from what remains.
        if (picker->SelectedCards.size() > noOfSelectionCards) picker->SelectedCards.resize(noOfSelectionCards);
        picker->cardCount = static_cast<int>(picker->SelectedCards.size());
    }
    // The album reply fills the pickers' rows later; the slots below need only the selections, so
    // they can be shown at once.
    LoadCards();
    ReloadSelectedCardCells(give.SelectedCards);
    EnableCheckMark();
    if (tradeCentralAnimationHandler) tradeCentralAnimationHandler->SetCentralIcons();
}

// Without a card source nothing is searched, but selections already set still show in the slots.
void TradeCreateViewController::LoadCards() {
    auto* source = FeatureRegistry::Current().Find<TradeCardSource>();
    if (!source) return;
    // The pickers wait for the album list; without any album the user's cards go unfiltered.
    source->Albums([self = engine::Ref(this)](std::vector<Album> list) {
        // The reply may come after the screen is gone, so the reference is tested before any
        // member is used.
        if (!self) return;
        self->albums = compose::AlbumsNewestFirst(list);
        TradePicker& give = self->haveCardsTableView->Picker();
        give.filterBody.attributes.level = market::ViewerLevel();
        give.filterBody.attributes.safe_cards = false;
        give.filterBody.attributes.albumNames.clear();
        // The first search covers only the newest album, which AlbumsNewestFirst puts at the
        // front.
        if (!self->albums.empty()) give.filterBody.attributes.albumNames = {self->albums.front().album_name};
        give.Search(false);
        // The wanted side is searched here only for a direct trade with a known partner.
        if (self->tradeType == ETradeType::direct && self->friendDetails) self->needCardsTableView->Picker().Search(false);
    });
}

// Fills the slots by position and clears those past the end of the list, so gaps left by removed
// cards close up. With 4 cards, slots 0 to 3 are filled and the rest emptied.
void TradeCreateViewController::ReloadSelectedCardCells(const std::vector<Card>& cards) {
    for (std::size_t i = 0; i < selectedCardCells.size(); ++i) {
        TCCardCell* cell = selectedCardCells[i].get();
        if (!cell) continue;
        if (i < cards.size()) {
            Card card = cards[i];
            cell->SetData(card);
        } else {
            cell->ResetData();
        }
    }
}

void TradeCreateViewController::Flip() {
    if (tradeCentralAnimationHandler) tradeCentralAnimationHandler->SetToTrigger();
}

void TradeCreateViewController::OnLeftPanelClickAction(bool on) { ShowSide(true, on); }

void TradeCreateViewController::OnRightPanelClickAction(bool on) { ShowSide(false, on); }

// A call with on false, as when a tab is switched off, changes neither side nor slots and only
// refreshes the badges.
void TradeCreateViewController::ShowSide(bool give, bool on) {
    if (on && Ready()) {
        market::Play(ESoundEffect::generic_tap);
        // This must change before Flip() and EnableCheckMark(), since the central icon and the
        // empty-side hint both depend on which side is open.
        isLeftPanelSelected = give;
        CardsTableView& shown = give ? *haveCardsTableView : *needCardsTableView;
        CardsTableView& hidden = give ? *needCardsTableView : *haveCardsTableView;
        ReloadSelectedCardCells(shown.Picker().SelectedCards);
        shown.gameObject().SetActive(true);
        hidden.gameObject().SetActive(false);
        shown.Reload();
        Flip();
    }
    EnableCheckMark();
}

// Both views must exist and hold a picker; the methods that read selections from both sides rely
// on this check.
bool TradeCreateViewController::Ready() const {
    return haveCardsTableView && needCardsTableView && haveCardsTableView->HasPicker() && needCardsTableView->HasPicker();
}

void TradeCreateViewController::EnableCheckMark() {
    if (!Ready()) return;
    const auto given = static_cast<int>(haveCardsTableView->Picker().SelectedCards.size());
    const auto wanted = static_cast<int>(needCardsTableView->Picker().SelectedCards.size());
    if (preferredCardsBadge) preferredCardsBadge->SetText(compose::CountBadge(wanted, noOfSelectionCards));
    if (proposedCardsBadge) proposedCardsBadge->SetText(compose::CountBadge(given, noOfSelectionCards));
    // The hint shows only while the open side has no selected cards, whatever the other side
    // holds.
    if (maxCardsTextBg) maxCardsTextBg->SetActive((isLeftPanelSelected ? given : wanted) == 0);
}

bool TradeCreateViewController::IsProposedCardsAvailable() const {
    return Ready() && !haveCardsTableView->Picker().SelectedCards.empty();
}

// Puts the card in the first empty slot, scrolls that slot into view if needed and flies the
// picture there from the tile. It only updates the display; the caller adds the card to
// SelectedCards.
void TradeCreateViewController::UpdateSelectedCard(const Card& card, engine::GameObject* tile) {
    auto slot = std::find_if(selectedCardCells.begin(), selectedCardCells.end(),
                             [](const engine::Ref<TCCardCell>& cell) { return cell && !cell->CardItem(); });
    if (slot == selectedCardCells.end()) return;
    Card bound = card;
    (*slot)->SetData(bound);
    const int index = static_cast<int>(slot - selectedCardCells.begin());
    if (selectCardsTableViewContent) {
        const float contentHeight = selectCardsTableViewContent->transform().sizeDelta().y;
        // GlideTarget may return no position, and then the row stays where it is.
        if (auto y = compose::GlideTarget(index, SLOT_ROW_HEIGHT, contentHeight)) selectCardsTableViewContent->GlideTo(*y);
    }
    if (!tile) return;
    engine::GameObject& target = (*slot)->gameObject();
    engine::GameObject* picture = target.FindChild("Picture");
    if (picture) picture->SetActive(false);  // shows once the card lands
    // The picture is held by reference and tested on landing, because the slot may be destroyed
    // while the card is in flight.
    FlyCard(flightLayer.get(), *tile, target, CardPicture(*tile), [picture = engine::Ref(picture)] {
        if (picture) picture->SetActive(true);
    });
}

// Moves all waiting picks of a view into its selection; every flight starts from the one tile
// given by fromTile.
void TradeCreateViewController::PlaceCards(CardsTableView& view, int fromTile) {
    market::Play(ESoundEffect::generic_tap);
    TradePicker& picker = view.Picker();
    // Only the give side takes part in this tutorial step, and finishing it turns the view's
    // scrolling back on.
    if (view.isLeft() && TradeTutorial::Exists()) {
        TradeTutorial::FinishStep(TradeTutorial::CARD_CONFIRM);
        view.EnableScroll();
    }
    // Each pick shows in the first free slot; the side keeps it even when no slot is free.
    for (Card& card : picker.TemporaryCards) {
        UpdateSelectedCard(card, view.Tile(fromTile));
        picker.SelectedCards.push_back(card);
    }
    // The central icon counts TemporaryCards, so the list has to be empty before Flip() or the
    // picks would be counted both as waiting and as selected.
    picker.TemporaryCards.clear();
    EnableCheckMark();
    Flip();
}

// Finds the slot that shows the card and removes it as a tap on that slot would. A card with a
// card_id must match on it, so another copy of the same catalogue card is not taken; one without
// is matched by card_meta_id.
void TradeCreateViewController::RemoveFromSlots(CardsTableView& view, const Card& card) {
    for (std::size_t i = 0; i < selectedCardCells.size(); ++i) {
        TCCardCell* cell = selectedCardCells[i].get();
        const bool same = cell && cell->CardItem() &&
                          (card.card_id.empty() ? cell->CardItem()->card_meta_id == card.card_meta_id
                                                : cell->CardItem()->card_id == card.card_id);
        if (same) return OnSlotTap(static_cast<int>(i));
    }
    view.Picker().RemoveCard(card);  // chosen but not shown
    view.Reload();
}

// Takes the card in the slot out of the open side's selection and flies it back to its tile. The
// slots show the open side, so ActivePicker() is the picker that owns the card.
void TradeCreateViewController::OnSlotTap(int index) {
    if (!Ready() || index < 0 || index >= static_cast<int>(selectedCardCells.size())) return;
    TCCardCell* cell = selectedCardCells[static_cast<std::size_t>(index)].get();
    if (!cell || !cell->CardItem()) return;  // an empty slot changes nothing
    market::Play(ESoundEffect::trade_card_select);
    const Card card = *cell->CardItem();
    CardsTableView& picker = ActivePicker();
    // RemoveCard reports the row the card belongs to; if that row has no tile, the card goes back
    // without a flight.
    const int row = picker.Picker().RemoveCard(card);
    if (engine::GameObject* tile = picker.Tile(row)) {
        // The flight takes its picture from the slot, so it has to start before ResetData() clears
        // the cell. The view reloads once more when the flight ends.
        FlyCard(flightLayer.get(), cell->gameObject(), *tile, CardPicture(cell->gameObject()),
                [view = engine::Ref(&picker)] { if (view) view->Reload(); });
    }
    cell->ResetData();  // the gap stays until the next tab switch
    picker.Reload();
    Flip();
    EnableCheckMark();
}

void TradeCreateViewController::LimitReached(const CardsTableView&) const {
    market::Inform("MAXIMUM CARDS", "YOU HAVE SELECTED 9 CARDS");
}

// Checks the sides, then opens the confirmation popup with what it needs for either an offer or a
// new trade.
void TradeCreateViewController::OnTradeCreateButtonAction() {
    market::Play(ESoundEffect::generic_tap);
    if (!Ready()) return;
    const std::vector<Card>& give = haveCardsTableView->Picker().SelectedCards;
    const std::vector<Card>& want = needCardsTableView->Picker().SelectedCards;
    // An offer is checked with an empty wanted side, since it sends only the cards given.
    if (const std::string problem = compose::CheckSides(give, offerTrade ? std::vector<Card>{} : want); !problem.empty()) {
        return market::Inform("INFORMATION", problem);
    }
    TradeConfirmPopupHandler* popup = TradeConfirmPopupHandler::Open();
    if (!popup) return;
    if (offerTrade) return popup->Initialize(true, *offerTrade, std::nullopt, give, {}, "");
    // A new trade has no existing TradeResponse, so one is put together here for the popup, next
    // to the body built for creating the trade.
    TradeResponse local;
    if (local.user_info) local.user_info->user_id = market::ViewerId();
    local.offered_cards = give;
    local.preferred_cards = want;
    local.type = tradeType == ETradeType::direct ? "direct" : "open";
    popup->Initialize(false, local, compose::BuildCreateBody(tradeType, friendDetails, give, want, market::ViewerLevel()), give,
                      want, drivenFrom);
}

// Clears the trade screen's lists only when this composer took its cards from them, as drivenFrom
// shows; the base class teardown runs last.
void TradeCreateViewController::OnDestroy() {
    // The next composer over the same trade scene starts empty.
    if (_tradeView && _tradeView->tradeDetails && drivenFrom == "Collection") {
        _tradeView->tradeDetails->offered_cards.clear();
        _tradeView->tradeDetails->preferred_cards.clear();
    }
    TradeComposer::OnDestroy();
}

}  // namespace game
