/*
 * Runs the details screen of one trade. Initialize stores a copy of the trade and SetView picks
 * the view: the received cards for a successful trade, or else the card tabs and the offer rows.
 * Selecting a row passes from OfferCell to the controller, which copies that bid into offeredUser;
 * the accept and reject actions do nothing while it is empty. Their requests go through Act, and
 * each success handler updates tradeData or the panels in place or leaves the screen. Callbacks
 * hold a Ref to the screen and test it first, since a reply can outlive it.
 */
#include "src/market/trade/TradeMatchDetailsViewController.h"

#include "src/base/TextCase.h"
#include "src/core/FeatureEndpoints.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/UIManager.h"
#include "src/market/MarketScreens.h"
#include "src/market/trade/AllTradesView.h"
#include "src/market/trade/TCCardCell.h"
#include "src/market/trade/TradeAPI.h"
#include "src/market/trade/TradeDetailsRules.h"
#include "src/market/trade/TradeMatchTradeCell.h"

#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/ui/Toggle.h"

namespace game {

namespace {

// The confirmation of an accepted offer.
constexpr char TRADE_ACCEPTED_TITLE[] = "SUCCESS";
constexpr char TRADE_ACCEPTED_TEXT[] = "OFFER ACCEPTED!\nTHE TRADE IS COMPLETE";

// Template references may be unset, so a missing object is skipped.
void ShowObject(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void TradeMatchDetailsViewController::Initialize(const TradeResponse& data) {
    tradeData = data;
    // The count comes from the list itself, whatever the incoming record says, and is set before
    // the header cell gets its copy.
    tradeData.offered_cards_count = static_cast<int>(tradeData.offered_cards.size());
    if (mTradeMatchCell) mTradeMatchCell->SetData(tradeData, nullptr, true);
    SetView();
    market::StopSpinner();
}

void TradeMatchDetailsViewController::SetView() {
    const std::string viewer = market::ViewerId();
    const std::int64_t now = GameServices::Current().ServerNow();
    isMyTrade = tradeData.IsMyTrade(viewer);
    // The state depends on the viewer and the server time as well as the trade. A successful trade
    // returns early, so no tabs or offer rows are filled for it.
    if (EffectiveTradeState(tradeData, viewer, now) == ETradeState::successful) {
        ShowObject(tradeRunningPanel, false);
        return NewCardsUpdate(ReceivedCards(tradeData, viewer));
    }
    ShowObject(tradeRunningPanel, true);
    ShowObject(receivedPanel, false);
    ShowObject(acceptPanel, false);
    // Set without notifying, because the tab's handler would play the tap sound; ShowCards below
    // fills the cells instead.
    if (leftToggle) leftToggle->SetIsOnWithoutNotify(true);
    ShowCards(tradeData.offered_cards);
    SetOfferCells();
}

// Reuses the fixed cells instead of creating new ones: with 9 cells and 4 cards, cells 0 to 3 are
// filled and 4 to 8 hidden. Cards beyond the last cell are not shown.
void TradeMatchDetailsViewController::ShowCards(std::vector<Card>& cards) {
    for (std::size_t i = 0; i < cardCells.size(); ++i) {
        if (!cardCells[i]) continue;
        const bool has = i < cards.size();
        cardCells[i]->gameObject().SetActive(has);
        if (has) cardCells[i]->SetData(cards[i]);
    }
    ShowObject(noCardsFtue, cards.empty());
}

void TradeMatchDetailsViewController::OnLeftPanelClickAction(bool on) {
    market::Play(ESoundEffect::generic_tap);
    // The handler also runs when the tab is switched off; only switching on may fill the cells, or
    // the tab being left would overwrite the other one's cards.
    if (on) ShowCards(tradeData.offered_cards);
}

void TradeMatchDetailsViewController::OnRightPanelClickAction(bool on) {
    market::Play(ESoundEffect::generic_tap);
    if (on) ShowCards(tradeData.preferred_cards);
}

void TradeMatchDetailsViewController::Clear(engine::GameObject* parent) {
    if (!parent) return;
    for (const auto& child : parent->children()) engine::Destroy(child.get());
}

// Rebuilds the offer list from tradeData and drops the selection. It runs when the view is set and
// again after a rejection, so it must leave nothing of the earlier rows.
void TradeMatchDetailsViewController::SetOfferCells() {
    Clear(offersContent.get());
    _rows.clear();
    offeredUser.reset();
    ShowObject(offerCardsContent, false);
    ShowObject(offerCardsTitle, false);
    ShowObject(middleAnimSet, tradeData.bids_count > 0);
    if (tradeData.bids_count <= 0 || !offerCellCache || !offersContent) return;
    // On a direct trade that the viewer can still accept, the offer opens without a tap; otherwise
    // a row has to be selected first.
    const bool autoSelect = tradeData.TradeType() == ETradeType::direct &&
                            CanShowAcceptAnimation(tradeData, market::ViewerId(), GameServices::Current().ServerNow());
    // The count and the list can disagree, so the smaller one wins: a bids_count of 5 with 3 bids
    // makes 3 rows. The cast is sound because counts of zero or less returned above.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(tradeData.bids_count), tradeData.bids.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject& row = engine::Instantiate(*offerCellCache, offersContent.get());
        row.SetActive(true);
        auto* cell = row.GetComponent<OfferCell>();
        if (!cell) continue;
        cell->controller = this;
        cell->Load(tradeData.bids[i], static_cast<int>(i), toggleGroup.get());
        // The row must be in _rows before the selection below, since OnSelectCell goes through
        // _rows to decide which rows stay visible.
        _rows.emplace_back(cell);
        if (autoSelect) {
            // The flag is set by hand because the silent toggle change skips
            // OfferCell::OnSelectCell, which would normally flip it.
            cell->isSelected = true;
            if (cell->toggle) cell->toggle->SetIsOnWithoutNotify(true);
            OnSelectCell(*cell, true);
        }
    }
}

void TradeMatchDetailsViewController::OnSelectCell(OfferCell& cell, bool isCellSelected) {
    const bool accept = CanShowAcceptAnimation(tradeData, market::ViewerId(), GameServices::Current().ServerNow());
    const bool rejected = SameStatus(cell.BidUser().status, "rejected");
    // A copy of the bid, so it stays valid when the rows are destroyed while a request is running.
    offeredUser = isCellSelected ? std::optional<BidUserDetails>(cell.BidUser()) : std::nullopt;
    ShowObject(acceptPanel, isCellSelected && accept && !rejected);
    // A selection leaves just its own row visible; deselecting brings all rows back.
    for (auto& row : _rows) {
        if (row) row->gameObject().SetActive(!isCellSelected || row.get() == &cell);
    }
    ShowObject(offerCardsContent, isCellSelected);
    ShowObject(offerCardsTitle, isCellSelected);
    if (isCellSelected) SetOffersPanel();
}

void TradeMatchDetailsViewController::SetOffersPanel() {
    Clear(offerCardsContent.get());
    if (!offeredUser || !cardCellCache || !offerCardsContent) return;
    // The cards are kept in a member, so those handed to the cells stay in place after this call,
    // until the next selection replaces them.
    _offerCards = offeredUser->proposed_cards;
    for (Card& card : _offerCards) {
        engine::GameObject& cell = engine::Instantiate(*cardCellCache, offerCardsContent.get());
        cell.SetActive(true);
        if (auto* view = cell.GetComponent<TCCardCell>()) view->SetData(card);
    }
}

void TradeMatchDetailsViewController::NewCardsUpdate(std::vector<Card> cards) {
    ShowObject(receivedPanel, true);
    Clear(newCardContent.get());
    _received = std::move(cards);
    if (!cardCellCache || !newCardContent) return;
    for (Card& card : _received) {
        // Changes this screen's own copy; the cards in the trade and in the bid keep their status.
        card.card_status = 0;
        engine::GameObject& cell = engine::Instantiate(*cardCellCache, newCardContent.get());
        cell.SetActive(true);
        if (auto* view = cell.GetComponent<TCCardCell>()) view->SetData(card);
    }
}

bool TradeMatchDetailsViewController::CanSelectCell() const {
    if (market::IsRegisteredUser()) return true;
    market::AskToRegister();
    return false;
}

// Shared path of the three answers: confirm, show the spinner, send, then run done on success. A
// timeout offers one more attempt, whose own timeout flag is ignored. Any other failure just stops
// the spinner here, so done must hold everything that depends on success.
void TradeMatchDetailsViewController::Act(const char* text, std::function<void(std::function<void(bool, bool)>)> send,
                                          std::function<void()> done) {
    market::Play(ESoundEffect::generic_tap);
    if (!offeredUser) return;
    market::ConfirmTrade(text, [self = engine::Ref(this), send, done] {
        if (!self) return;
        market::StartSpinner();
        send([self, send, done](bool ok, bool isTimeout) {
            // The spinner stops before the check on self, or it would stay up when the screen
            // closed during the request.
            market::StopSpinner();
            if (!self) return;
            if (ok) return done();
            if (isTimeout) market::TimedOut([self, send, done] {
                if (!self) return;
                market::StartSpinner();
                send([self, done](bool again, bool) {
                    market::StopSpinner();
                    if (self && again) done();
                });
            });
        });
    });
}

void TradeMatchDetailsViewController::OnAcceptAction() {
    if (!offeredUser) return;
    // The ids are copied now because the request is sent later, after the confirmation, when the
    // selection may have changed.
    const std::string id = tradeData._id, bid = offeredUser->_id;
    Act("ARE YOU SURE YOU WANT TO ACCEPT OFFER?", [id, bid](auto done) { EndpointsOf<TradeAPI>().AcceptBid(id, bid, false, done); },
        [self = engine::Ref(this)] {
            // The selection is read again at reply time, and deselecting the row in the meantime
            // empties it.
            if (!self || !self->offeredUser) return;
            TradeResponse& trade = self->tradeData;
            AnalyticsManager::FireAnalyticsEvent("RespondToTrade", {{"TradeId", trade._id},
                                                                    {"TradeType", trade.AnalyticsTradeType()},
                                                                    {"Action", "Accept"}});
            AnalyticsManager::FireAnalyticsEvent("CompleteTrade", {{"TradeId", trade._id},
                                                                   {"TradeType", trade.AnalyticsTradeType()},
                                                                   {"Count_NeedCards", trade.preferred_cards.size()},
                                                                   {"Count_GiveCards", trade.offered_cards.size()},
                                                                   {"Count_Bids", trade.bids_count},
                                                                   {"Status", "Accepted"}});
            // The local copy is marked settled before the header is refilled, because the header's
            // look is worked out from it.
            trade.status = "successful";
            // The header shows the settled trade: its countdown stops and its line says so.
            if (self->mTradeMatchCell) self->mTradeMatchCell->SetData(trade, nullptr, true);
            ShowObject(self->tradeRunningPanel, false);
            ShowObject(self->acceptPanel, false);  // the trade is settled: nothing is left to answer
            // The owner receives what the selected bid proposed. The argument is a copy, so
            // offeredUser stays intact.
            self->NewCardsUpdate(self->offeredUser->proposed_cards);
            market::Inform(TRADE_ACCEPTED_TITLE, TRADE_ACCEPTED_TEXT);
            // The lists behind this screen show the trade's new state when it closes.
            for (AllTradesView* list : engine::GameObject::FindObjectsOfType<AllTradesView>(true)) list->OnAPICallTradeList();
        });
}

void TradeMatchDetailsViewController::OnRejectAction() {
    if (!offeredUser) return;
    const std::string id = tradeData._id, bid = offeredUser->_id;
    Act("ARE YOU SURE YOU WANT TO REJECT OFFER?", [id, bid](auto done) { EndpointsOf<TradeAPI>().RejectBid(id, bid, done); },
        [self = engine::Ref(this), bid] {
            if (!self) return;
            TradeResponse& trade = self->tradeData;
            // An open trade can hold several bids, so just the rejected one is marked and the
            // others stay open to an answer. For other types the rejection settles the trade
            // itself.
            if (trade.TradeType() == ETradeType::open) {
                for (auto& offer : trade.bids) {
                    if (offer._id == bid) offer.status = "rejected";
                }
            } else {
                trade.status = "rejected";
            }
            // SetOfferCells does not hide the accept panel, so it is done here before the rows are
            // rebuilt with their new status.
            ShowObject(self->acceptPanel, false);
            self->SetOfferCells();
        });
}

// The viewer's offer is deleted: nothing is left to show here.
void TradeMatchDetailsViewController::OnRejectTradeAction() {
    if (!offeredUser) return;
    const std::string id = tradeData._id, bid = offeredUser->_id;
    // Asks the same question as OnRejectAction, but the request deletes the bid instead of marking
    // it rejected.
    Act("ARE YOU SURE YOU WANT TO REJECT OFFER?", [id, bid](auto done) { EndpointsOf<TradeAPI>().DeleteBid(id, bid, done); },
        [self = engine::Ref(this)] {
            if (!self) return;
            AnalyticsManager::FireAnalyticsEvent("RespondToTrade", {{"TradeId", self->tradeData._id},
                                                                    {"TradeType", self->tradeData.AnalyticsTradeType()},
                                                                    {"Action", "DeleteBid"}});
            if (UIManager* ui = UIManager::Instance()) ui->BackToPreviousScreen();
        });
}

void OfferCell::Load(const BidUserDetails& bid, int index, engine::ToggleGroup* group) {
    bidUser = bid;
    playerIndex = index;
    if (toggle) toggle->SetGroup(group);
    if (username) username->SetPlainText(ToUpper(bid.user_info.nick_name));
    // The rejected mark and the card count exclude each other: a rejected offer shows the mark
    // alone.
    const bool rejected = SameStatus(bid.status, "rejected");
    if (status) status->SetActive(rejected);
    if (cardsText) {
        cardsText->gameObject().SetActive(!rejected);
        cardsText->SetText(OfferCardsText(bid.proposed_cards.size()));
    }
    // The index counts from 0 and the label from 1, so the first row shows "1".
    if (playerIndexLabel) playerIndexLabel->SetText(std::to_string(index + 1));
}

// Each switch to on flips the flag, so the first selects the row and the next deselects it.
// Switching off just plays the sound. Guests stop at CanSelectCell, which asks them to register,
// and the flag stays as it was.
void OfferCell::OnSelectCell(bool on) {
    market::Play(ESoundEffect::trade_card_select);
    if (!on || !controller || !controller->CanSelectCell()) return;
    isSelected = !isSelected;
    controller->OnSelectCell(*this, isSelected);
}

// More than a getter: when the toggle is off or missing, it also clears the flag, so the next tap
// selects again.
bool OfferCell::IsSelected() {
    if (toggle && toggle->isOn()) return isSelected;
    isSelected = false;
    return false;
}

}  // namespace game
