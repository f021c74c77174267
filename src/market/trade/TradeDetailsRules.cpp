/*
 * Decides what the trade details show one viewer: the state, the cards received and whether an
 * answer can be given. Nothing is stored between calls, so callers pass the current time and ask
 * again as it moves on.
 */
#include "src/market/trade/TradeDetailsRules.h"

#include <algorithm>

namespace game {

ETradeState EffectiveTradeState(const TradeResponse& trade, const std::string& viewerId, std::int64_t now) {
    // The offer is judged by the trade's remaining time, not by a clock of its own.
    if (auto mine = trade.MyBidDetails(viewerId)) return mine->TradeState(trade.RemainingTime(now));
    return trade.TradeState(now);
}

std::vector<Card> ReceivedCards(const TradeResponse& trade, const std::string& viewerId) {
    const bool mine = trade.IsMyTrade(viewerId);
    if (trade.TradeType() == ETradeType::TradeMatch) return mine ? trade.preferred_cards : trade.offered_cards;
    if (!mine) return trade.offered_cards;
    auto accepted = std::find_if(trade.bids.begin(), trade.bids.end(), [&](const BidUserDetails& bid) {
        return bid.user_info.user_id == trade.accepted_bid_user_id;
    });
    return accepted == trade.bids.end() ? std::vector<Card>{} : accepted->proposed_cards;
}

bool ShowsAcceptPanel(const TradeResponse& trade, const std::string& viewerId, std::int64_t now) {
    if (trade.TradeType() != ETradeType::direct || trade.RemainingTime(now) <= 0 || !trade.IsMyTrade(viewerId)) return false;
    const ETradeState state = trade.TradeState(now);
    // Rules out three states instead of asking for waiting, so any other state of a running trade
    // shows the panel too.
    return state != ETradeState::successful && state != ETradeState::Closed && state != ETradeState::pending;
}

bool CanShowAcceptAnimation(const TradeResponse& trade, const std::string& viewerId, std::int64_t now) {
    return trade.IsMyTrade(viewerId) && trade.TradeState(now) == ETradeState::waiting;
}

std::string OfferCardsText(std::size_t count) { return std::to_string(count) + (count == 1 ? " CARD" : " CARDS"); }

}  // namespace game
