/*
 * Fills the slots of one trade-match screen from the card grid, from an existing trade or from a
 * card view's card. SetData prepares the screen, and short delayed steps then open the grid and
 * place cards that are already known. The picker's SelectedCards is the list that is counted and
 * passed on, and the slots mirror it, so adding or removing a card has to change both and then
 * refresh the icon and counter. A want screen ends in OnNextAction, which opens the next composer
 * on the same shared mCardsDetail.
 */
#include "src/market/match/TradeMatchComposer.h"

#include "src/base/FeatureRegistry.h"
#include "src/market/MarketScreens.h"
#include "src/market/compose/CardFlight.h"
#include "src/market/compose/CardsTableView.h"
#include "src/market/compose/ComposeRules.h"
#include "src/market/compose/OpenTradeCentralAnimationHandler.h"
#include "src/market/compose/TradeFilterPanel.h"
#include "src/market/match/TradeMatchCardCell.h"
#include "src/market/trade/TradeViewController.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

namespace {

// The slot's card decides which id is compared. With an empty card_id, a slot of card_meta_id "m1"
// matches any card of "m1"; with card_id "a" it matches only "a", even if another copy has the
// same card_meta_id.
bool SameCard(const Card& slot, const Card& card) {
    return slot.card_id.empty() ? slot.card_meta_id == card.card_meta_id : slot.card_id == card.card_id;
}

}  // namespace

void TradeMatchComposer::SetData(TradeMatchScreen screenType, std::shared_ptr<TradeMatchCardsDetail> cardsDetail,
                                 const std::optional<TradeResponse>& response, const std::string& friendId) {
    // A null detail is replaced by an empty one, because later steps use mCardsDetail without a
    // check.
    mCardsDetail = cardsDetail ? std::move(cardsDetail) : std::make_shared<TradeMatchCardsDetail>();
    tradeResponse = response;
    friend_id = friendId;
    mScreenType = screenType;
    noOfSelectionCards = match::SlotsOf(screenType);
    if (titleText) titleText->SetText(match::TitleOf(screenType));
    for (std::size_t i = 0; i < selectedCardCells.size(); ++i) {
        // Slots beyond the limit are hidden: with a limit of 3, cells 0 to 2 show and the others
        // do not.
        if (selectedCardCells[i]) selectedCardCells[i]->gameObject().SetActive(static_cast<int>(i) < noOfSelectionCards);
    }
    if (!cardsTableView) return;
    // Setup comes first, since the lines below use the picker without the HasPicker test made
    // elsewhere. The limit and flags are then in place before the first search.
    cardsTableView->Setup(match::IsGiveScreen(screenType), this);
    TradePicker& picker = cardsTableView->Picker();
    picker.maxSelected = noOfSelectionCards;
    picker.keepLockedCards = true;
    picker.partnerRowsOwned = true;
    picker.tradeType = screenType == TradeMatchScreen::CardIWant ? ETradeType::open : ETradeType::TradeMatch;
    if (match::IsPartnerScreen(screenType)) picker.partner = BidUserDetails(friend_id, "", "");
    // The inactive grid also serves as a flag: OnPickerReloaded opens it only while it is hidden,
    // and the album callback searches only while it is hidden.
    cardsTableView->gameObject().SetActive(false);
    CreateFilter();
    EnableCentralIconAnimation();
    // This screen just opens its grid after 0.2 s. The others load albums and search first, and
    // their grid opens when the picker reports a reload.
    if (screenType == TradeMatchScreen::CardIWant) {
        engine::Invoke(*this, "GetNeedCards", 0.2f, [this] { EnableUserCardsTableView(); });
    } else {
        LoadAlbums();
    }
    const bool fromCardView = screenType == TradeMatchScreen::CardIWant || screenType == TradeMatchScreen::CardIGive;
    if (fromCardView) {
        engine::Invoke(*this, "SetDeeplinkData", 0.3f, [this] { SetDeeplinkData(); });
    } else {
        engine::Invoke(*this, "SetRevampData", 0.1f, [this] { SetRevampData(); });
    }
}

// Returns the picker's live list, so a caller that needs a lasting result must copy it. The static
// empty list keeps the reference valid when there is no picker.
const std::vector<Card>& TradeMatchComposer::Picks() const {
    static const std::vector<Card> none;
    return cardsTableView && cardsTableView->HasPicker() ? cardsTableView->Picker().SelectedCards : none;
}

void TradeMatchComposer::CreateFilter() {
    engine::GameObject* host = filterHolder ? filterHolder.get() : &gameObject();
    const int type = mScreenType == TradeMatchScreen::CardIWant ? TradeFilterPanel::TRADE_CARD_I_WANT
                                                                 : TradeFilterPanel::TRADE_CARD_I_GIVE;
    _filter.Create(*host, {type, CLOSED_FILTER_Y, "TradeMatch", 0, 1}, [self = engine::Ref(this)](FilterBody body, bool reset) {
        if (self) self->OnApplyFilter(body, reset);
    });
}

void TradeMatchComposer::OnApplyFilter(const FilterBody& body, bool isReset) {
    if (cardsTableView && cardsTableView->HasPicker()) cardsTableView->Picker().OnApplyFilter(body, isReset);
}

// The album list the trade scene loaded, newest first; an empty one leaves the album unnamed.
void TradeMatchComposer::LoadAlbums() {
    auto* source = FeatureRegistry::Current().Find<TradeCardSource>();
    if (!source) return;
    source->Albums([self = engine::Ref(this)](std::vector<Album> list) {
        if (!self) return;
        self->albums = compose::AlbumsNewestFirst(list);
        engine::Invoke(*self, "GetHaveCards", 0.2f, [self] {
            // The screen may have closed or the grid opened during the wait, so both are tested
            // again before searching.
            if (self && self->cardsTableView && !self->cardsTableView->gameObject().activeSelf()) self->LoadFirstPage();
        });
    });
}

void TradeMatchComposer::LoadFirstPage() {
    TradePicker& picker = cardsTableView->Picker();
    // A reference to the picker's own filter, so these edits are what Search uses. With albums "B"
    // and "A", newest first, only "B" is asked for. The caller must have checked cardsTableView.
    FilterBody& body = picker.filterBody;
    body.attributes.is_L_N = true;
    body.attributes.level = market::ViewerLevel();
    body.attributes.keyword.clear();
    body.attributes.albumNames.clear();
    if (!albums.empty()) body.attributes.albumNames = {albums.front().album_name};
    if (match::IsGiveScreen(mScreenType)) body.attributes.safe_cards = false;
    picker.Search(false);
}

void TradeMatchComposer::OnPickerReloaded(CardsTableView& picker) {
    if (picker.gameObject().activeSelf()) return;
    engine::Invoke(*this, "EnableUserCardsTableView", 0.1f, [this] { EnableUserCardsTableView(); });
}

void TradeMatchComposer::EnableUserCardsTableView() {
    if (!cardsTableView) return;
    cardsTableView->gameObject().SetActive(true);
    cardsTableView->Reload();
    if (mScreenType == TradeMatchScreen::CardIWant) CheckTutorial();
}

// Takes the lowest free slot, so a gap is refilled first: if slots 0 to 2 are full and 1 is
// emptied, the next card goes to 1. Returns null when no slot within the limit is free.
TradeMatchCardCell* TradeMatchComposer::FillSlot(const Card& card, bool restrict) {
    for (int i = 0; i < noOfSelectionCards && i < static_cast<int>(selectedCardCells.size()); ++i) {
        TradeMatchCardCell* slot = selectedCardCells[static_cast<std::size_t>(i)].get();
        if (!slot || slot->isCardLoaded) continue;
        slot->LoadData(card, this, restrict);
        return slot;
    }
    return nullptr;
}

void TradeMatchComposer::PlaceCards(CardsTableView& view, int fromTile) {
    market::Play(ESoundEffect::generic_tap);
    TradePicker& picker = view.Picker();
    for (const Card& card : picker.TemporaryCards) {
        picker.SelectedCards.push_back(card);
        TradeMatchCardCell* slot = FillSlot(card, false);
        if (!slot) continue;
        engine::GameObject* tile = view.Tile(fromTile);
        if (!tile) {
            // Without a tile on view there is nothing to fly from, so the picture appears at once.
            slot->SetCardImage();
            continue;
        }
        // The picture waits for the flight to end. FillSlot has already marked the slot as loaded,
        // so the next card in this loop cannot take it meanwhile.
        FlyCard(flightLayer.get(), *tile, slot->gameObject(), CardPicture(*tile), [cell = engine::Ref(slot)] {
            if (cell) cell->SetCardImage();
        });
    }
    picker.TemporaryCards.clear();
    EnableCentralIconAnimation();
}

void TradeMatchComposer::RemoveFromSlots(CardsTableView&, const Card& card) {
    for (int i = 0; i < noOfSelectionCards && i < static_cast<int>(selectedCardCells.size()); ++i) {
        TradeMatchCardCell* slot = selectedCardCells[static_cast<std::size_t>(i)].get();
        // Only the first matching slot is handled, so of two equal cards one stays. If that slot
        // is restricted, nothing is removed.
        if (!slot || !slot->isCardLoaded || !SameCard(slot->cardData, card)) continue;
        if (!slot->isRestricted) RemoveCard(*slot, slot->cardData);
        return;
    }
}

void TradeMatchComposer::RemoveCard(TradeMatchCardCell& slot, const Card& card) {
    // Must be read before slot.RemoveCard, which resets and hides the picture the flight needs.
    std::shared_ptr<engine::Texture> picture = CardPicture(slot.gameObject());
    slot.RemoveCard();
    if (!cardsTableView || !cardsTableView->HasPicker()) return;
    const int row = cardsTableView->Picker().RemoveCard(card);
    cardsTableView->Reload();
    EnableCentralIconAnimation();
    // The tile is looked up after the reload, when the grid includes the returned card. If its row
    // has no tile, the card returns without a flight.
    if (engine::GameObject* tile = cardsTableView->Tile(row); tile && picture) {
        FlyCard(flightLayer.get(), slot.gameObject(), *tile, picture, [] {});
    }
}

void TradeMatchComposer::EnableCheckMark() { EnableCentralIconAnimation(); }

void TradeMatchComposer::EnableCentralIconAnimation() {
    const int picked = static_cast<int>(Picks().size());
    if (tradeCentralAnimationHandler) {
        tradeCentralAnimationHandler->ShowFace(compose::TradeMatchFace(!match::IsGiveScreen(mScreenType), picked));
    }
    if (remainingCardText) remainingCardText->SetText(compose::CountBadge(picked, noOfSelectionCards));
    if (mScreenType == TradeMatchScreen::CardIWant && picked > 0) CheckTutorial();
}

void TradeMatchComposer::LimitReached(const CardsTableView&) const {
    market::Inform("INFORMATION", match::LimitText(noOfSelectionCards));
}

// Revise and counter: the trade's cards fill the slots; its first need card stays.
void TradeMatchComposer::SetRevampData() {
    if (!cardsTableView || !cardsTableView->HasPicker()) return;
    std::vector<Card>& picks = cardsTableView->Picker().SelectedCards;
    const std::vector<Card>& from = match::IsGiveScreen(mScreenType) ? mCardsDetail->cardsCreatorGive : mCardsDetail->cardsCreatorWant;
    picks.insert(picks.end(), from.begin(), from.end());
    // Trimmed before the slots are filled, so list and slots hold the same cards: with a limit of
    // 9, a trade of 11 keeps its first 9.
    if (static_cast<int>(picks.size()) > noOfSelectionCards) picks.resize(static_cast<std::size_t>(noOfSelectionCards));
    const std::string first = tradeResponse ? tradeResponse->first_card : std::string();
    for (const Card& card : picks) {
        // Only a card whose card_meta_id equals the trade's first_card is locked. An empty
        // first_card locks nothing.
        if (TradeMatchCardCell* slot = FillSlot(card, !first.empty() && card.card_meta_id == first)) slot->SetCardImage();
    }
    EnableCentralIconAnimation();
}

// A card view's card, handed over through the trade scene, fills the first slot once.
void TradeMatchComposer::SetDeeplinkData() {
    auto* scene = engine::GameObject::FindObjectOfType<TradeViewController>();
    if (!scene || !scene->tradeDetails || !cardsTableView || !cardsTableView->HasPicker()) return;
    mCardsDetail->tradeFrom = "Collection";
    std::vector<Card>& handed = mScreenType == TradeMatchScreen::CardIGive ? scene->tradeDetails->offered_cards
                                                                          : scene->tradeDetails->preferred_cards;
    if (handed.empty()) return;
    // Copied before the list is cleared, which would leave a reference dangling. Clearing comes
    // before the check on picks, so the card is used up even when picks already exist and it is
    // not placed.
    const Card card = handed.front();
    handed.clear();
    if (!Picks().empty()) return;
    cardsTableView->Picker().SelectedCards.push_back(card);
    if (TradeMatchCardCell* slot = FillSlot(card, false)) slot->SetCardImage();
    EnableCentralIconAnimation();
}

void TradeMatchComposer::OnNextAction() {
    if (Picks().empty() || match::IsGiveScreen(mScreenType)) return;
    market::Play(ESoundEffect::generic_tap);
    DestroyTutorial();
    CompleteTutorial();
    // Stored before the next screen opens, because that screen receives the same shared detail and
    // reads the wanted cards from it.
    mCardsDetail->cardsCreatorWant = Picks();
    engine::GameObject* screen = market::PushSubScreen(TEMPLATE_PATH);
    auto* next = screen ? screen->GetComponentInChildren<TradeMatchView>(true) : nullptr;
    if (next) next->SetData(match::NextScreen(mScreenType), mCardsDetail, tradeResponse, friend_id);
}

void TradeMatchComposer::OnDestroy() {
    _filter.Destroy();
    DestroyTutorial();
    TradeMatchView::OnDestroy();
}

}  // namespace game
