/*
 * Fills a pop-up with the cards given and wanted, then sends either a bid on an existing trade or
 * a new trade, as the flag passed to Initialize decides. Open only finds the component on the new
 * pop-up, so Initialize has to follow: until then offerTradeModel is empty and confirming does
 * nothing. Both requests answer through a callback that offers a repeat after a timeout and, on
 * success, dismisses the subviews and destroys the pop-up.
 */
#include "src/market/TradeConfirmPopupHandler.h"

#include "src/core/FeatureEndpoints.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/market/MarketScreens.h"
#include "src/market/compose/ConfirmPopupRules.h"
#include "src/market/trade/TCCardCell.h"
#include "src/market/trade/TradeAPI.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

void SetSize(engine::GameObject* panel, compose::PopupSize size) {
    // A height of 0 or less means no size of its own, and the panel keeps the one it has.
    if (panel && size.height > 0) panel->transform().SetSizeDelta({size.width, size.height});
}

}  // namespace

TradeConfirmPopupHandler* TradeConfirmPopupHandler::Open() {
    engine::GameObject* popup = market::OpenOnTopCanvas(TEMPLATE_PATH);
    return popup ? popup->GetComponentInChildren<TradeConfirmPopupHandler>(true) : nullptr;
}

// With 3 cards and 5 cells, cells 0 to 2 are shown and filled, 3 and 4 hidden. With more cards
// than cells the label still gives the full count, while the surplus cards are not drawn.
void TradeConfirmPopupHandler::FillBlock(std::vector<Card>& cards, engine::Text* label,
                                         std::vector<engine::Ref<TCCardCell>>& images) {
    if (label) label->SetText(compose::CardsLabel(static_cast<int>(cards.size())));
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (!images[i]) continue;
        images[i]->gameObject().SetActive(i < cards.size());
        if (i < cards.size()) images[i]->SetData(cards[i]);
    }
}

void TradeConfirmPopupHandler::Initialize(bool offer, const TradeResponse& trade, std::optional<DirectTradeCreateModel> body,
                                          std::vector<Card> give, std::vector<Card> want, const std::string& drivenFrom) {
    isOfferTrade = offer;
    offerTradeModel = trade;
    tradeCreateBody = std::move(body);
    cardsIGive = std::move(give);
    cardsIWant = std::move(want);
    directedFrom = drivenFrom;
    if (offer) {
        // A bid only gives cards, so wanted cards passed in are dropped; the blocks and the size
        // below then treat that side as empty.
        cardsIWant.clear();
        if (titleText) titleText->SetText("BID CONFIRMATION");
        if (tradeText) tradeText->SetPlainText(compose::BidText(trade.user_info ? trade.user_info->nick_name : ""));
    } else if (tradeText) {
        tradeText->SetText(compose::ExpiryText(trade.TradeType()));
    }
    // Reads the member because body has been moved from by now; a moved-from optional still tests
    // as filled.
    isCommentOn = !offer && tradeCreateBody && tradeCreateBody->trade_type != "open";
    if (commentBox) commentBox->SetActive(isCommentOn);
    FillBlock(cardsIGive, cardsIGiveText.get(), cardsIGiveImages);
    FillBlock(cardsIWant, cardsIWantText.get(), cardsIWantImages);
    if (cardsIGivePanel) cardsIGivePanel->SetActive(!cardsIGive.empty());
    if (cardsIWantPanel) {
        cardsIWantPanel->SetActive(!cardsIWant.empty());
        if (cardsIGive.empty()) cardsIWantPanel->transform().SetAnchoredPosition({0, -420});
    }
    // Comes last because the size depends on the comment flag and on both card lists as settled
    // above.
    SetSize(bgPanel.get(), compose::ConfirmPopupSize(offer, isCommentOn, !cardsIGive.empty(), !cardsIWant.empty()));
}

void TradeConfirmPopupHandler::EditButtonAction() {
    market::Play(ESoundEffect::generic_tap);
    engine::Destroy(gameObject());
}

void TradeConfirmPopupHandler::ConfirmButtonAction() {
    if (!offerTradeModel) return;
    market::Play(ESoundEffect::generic_tap);
    isOfferTrade ? CallBidCreateAPI() : CallTradeCreateAPI();
}

void TradeConfirmPopupHandler::CallBidCreateAPI() {
    market::StartSpinner();
    // The callback keeps its own copy, so the event names the trade that was bid on even if
    // offerTradeModel changes meanwhile.
    const TradeResponse trade = *offerTradeModel;
    EndpointsOf<TradeAPI>().CreateBid(trade._id, cardsIGive, [self = engine::Ref(this), trade](bool success, bool timeout) {
        // The spinner does not belong to the pop-up, so it stops before the test whether the
        // pop-up still exists.
        market::StopSpinner();
        if (!self) return;
        if (success) {
            AnalyticsManager::FireAnalyticsEvent(
                "RespondToTrade",
                {{"TradeId", trade._id}, {"TradeType", trade.AnalyticsTradeType()}, {"Action", "PlaceBid"}});
            market::DismissAllSubviews(trade);
            engine::Destroy(self->gameObject());
        } else if (timeout) {
            // The repeat tests self again, since the pop-up may go while the timeout prompt waits.
            market::TimedOut([self] { if (self) self->CallBidCreateAPI(); });
        }
    });
}

void TradeConfirmPopupHandler::CallTradeCreateAPI() {
    if (!tradeCreateBody) return;
    // Read at each send, so a repeat after a timeout takes the comment as it then stands.
    tradeCreateBody->trade_message = mComments ? mComments->text() : "";
    market::StartSpinner();
    EndpointsOf<TradeAPI>().CreateTrade(*tradeCreateBody, [self = engine::Ref(this)](bool success, TradeResponse created, bool timeout) {
        market::StopSpinner();
        if (!self) return;
        const std::string type = self->tradeCreateBody->trade_type;
        // Leaves before the event: a timed-out attempt is not reported, while a plain failure is,
        // with an empty TradeId.
        if (timeout) return market::TimedOut([self] { if (self) self->CallTradeCreateAPI(); });
        AnalyticsManager::FireAnalyticsEvent("CreateTrade", {{"TradeId", success ? created._id : ""},
                                                             {"TradeType", type},
                                                             {"From", self->directedFrom},
                                                             {"Status", success ? "Success" : "Fail"}});
        if (!success) return;
        // Initialize stores the trade for a new trade as well as for a bid, so there is a value to
        // dereference.
        market::DismissAllSubviews(*self->offerTradeModel);
        engine::Destroy(self->gameObject());
    });
}

// The back key acts as the edit button. The handler holds a bare this, so OnDisable has to release
// it.
void TradeConfirmPopupHandler::OnEnable() { _back = BackKey::Register(BackRow::TradeConfirmPopUp, [this] { EditButtonAction(); }); }

void TradeConfirmPopupHandler::OnDisable() { _back.Release(); }

}  // namespace game
