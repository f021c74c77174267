/*
 * Sends the cards picked on a give screen, by one of two routes. OnTickAction stores the picks in
 * mCardsDetail; on CardIGive it searches for matching users, and the reply leads either to the
 * match selection or to the offer of an open trade. With another give screen it needs a
 * tradeResponse, asks for confirmation and then sends an update of that trade. Replies and answers
 * arrive later, so the callbacks that use the composer hold a Ref to it and test it first.
 */
#include "src/market/match/TradeMatchComposer.h"

#include "src/core/FeatureEndpoints.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/market/MarketScreens.h"
#include "src/market/TradeConfirmPopupHandler.h"
#include "src/market/TradeMatchConfirmation.h"
#include "src/market/match/TradeMatchSelectMatches.h"
#include "src/market/trade/TradeAPI.h"
#include "src/model/UserDetailsResponseModel.h"

#include <nlohmann/json.hpp>

namespace game {


void TradeMatchComposer::OnTickAction() {
    // The centre button calls OnNextAction and then this method on a tap, so the screen type
    // decides here whether the tap is meant to send anything. Without picks the tap ends before
    // the sound.
    if (Picks().empty() || !match::IsGiveScreen(mScreenType)) return;
    market::Play(ESoundEffect::generic_tap);
    if (mScreenType == TradeMatchScreen::CardIGive) return CallTradeMatchListAPI();
    if (!tradeResponse) return;
    // Stored before the popup opens, because CallUpdateAPI reads mCardsDetail when the answer
    // comes and does not ask Picks() again.
    mCardsDetail->cardsCreatorGive = Picks();
    TradeMatchConfirmation* popup = TradeMatchConfirmation::Open();
    if (!popup) return;
    popup->SetData({match::OtherParty(*tradeResponse, market::ViewerId())}, *mCardsDetail, false,
                   [self = engine::Ref(this)](bool confirmed, const std::string&) {
                       if (confirmed && self) self->CallUpdateAPI();
                   });
}

void TradeMatchComposer::CallTradeMatchListAPI() {
    // The search body is built from the wanted cards alone. The given ones are stored for what
    // follows the reply: the match selection and the open trade both take them from mCardsDetail.
    mCardsDetail->cardsCreatorGive = Picks();
    market::StartSpinner();
    EndpointsOf<TradeAPI>().GetTradeMatchesList(match::SearchBody(mCardsDetail->cardsCreatorWant), matches.page(),
                                 [self = engine::Ref(this)](bool ok, std::vector<TradeMatchData> users, bool isTimeout) {
                                     // Stopped before the test of self, or a screen closed during
                                     // the search would leave the spinner running.
                                     market::StopSpinner();
                                     if (!self) return;  // the give screen closed while the search was out
                                     if (!ok) {
                                         // A timeout can be retried; other failures end here. The
                                         // retry runs the whole method, and self is tested again
                                         // because the screen can close while the timeout prompt
                                         // is up.
                                         if (isTimeout) market::TimedOut([self] { if (self) self->CallTradeMatchListAPI(); });
                                         return;
                                     }
                                     if (!self->matches.OnReply(users)) return self->OpenTradeConfirmation();
                                     engine::GameObject* screen = market::PushSubScreen(TradeMatchSelectMatches::TEMPLATE_PATH);
                                     auto* select = screen ? screen->GetComponentInChildren<TradeMatchSelectMatches>(true) : nullptr;
                                     if (select) select->SetData(self->mCardsDetail, self->matches.users());
                                 });
}

// Nobody owns the wanted card: the same cards may go to the trade pool as an open trade.
void TradeMatchComposer::OpenTradeConfirmation() {
    // Both answers capture detail and not the composer, so they need no test of whether the give
    // screen is still open.
    auto detail = mCardsDetail;
    market::Confirm(
        NO_MATCH_TITLE, "WOULD YOU LIKE TO GO TO TRADE POOL?", "EDIT TRADE", "CONTINUE",
        [detail] {
            TradeResponse trade;
            if (trade.user_info) trade.user_info->user_id = market::ViewerId();
            trade.preferred_cards = detail->cardsCreatorWant;
            trade.offered_cards = detail->cardsCreatorGive;
            trade.type = "open";
            TradeConfirmPopupHandler* popup = TradeConfirmPopupHandler::Open();
            if (!popup) return;
            // The argument orders differ: OpenTradeBody takes the wanted cards before the given
            // ones, Initialize the given ones first. Swapping a pair would turn the trade round.
            popup->Initialize(false, trade, match::OpenTradeBody(market::ViewerLevel(), detail->cardsCreatorWant, detail->cardsCreatorGive),
                              detail->cardsCreatorGive, detail->cardsCreatorWant, detail->tradeFrom);
        },
        [detail] {
            AnalyticsManager::FireAnalyticsEvent(
                "CreateTrade", {{"TradeType", "Open"}, {"From", detail->tradeFrom}, {"Status", "Cancel"}});
        });
}

void TradeMatchComposer::CallUpdateAPI() {
    // Runs after the confirmation or a retry, later than the test in OnTickAction, so the trade is
    // tested again before it is dereferenced.
    if (!tradeResponse) return;
    market::StartSpinner();
    EndpointsOf<TradeAPI>().UpdateTrade(match::UpdateBody(*tradeResponse, mCardsDetail->cardsCreatorWant, mCardsDetail->cardsCreatorGive),
                         [self = engine::Ref(this)](bool ok, TradeResponse trade, bool isTimeout) {
                             market::StopSpinner();
                             if (!self) return;
                             if (!ok) {
                                 if (isTimeout) market::TimedOut([self] { if (self) self->CallUpdateAPI(); });
                                 return;
                             }
                             // The alert takes its text from the composer's own tradeResponse, so
                             // it is raised before the subviews are dismissed. The event and the
                             // dismissal use the trade from the reply.
                             self->ShowUpdateSuccessAlert();
                             AnalyticsManager::FireAnalyticsEvent(
                                 "RespondToTrade", {{"TradeId", trade._id}, {"TradeType", "Match"}, {"Action", "Counter"}});
                             market::DismissAllSubviews(trade);
                         });
}

void TradeMatchComposer::ShowUpdateSuccessAlert() const {
    if (tradeResponse) market::Inform("INFORMATION", match::UpdateSuccessText(*tradeResponse, market::ViewerId()));
}

}  // namespace game
