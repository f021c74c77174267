#pragma once

#include "src/model/TradeResponse.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The trade's state for the viewer: the state of the viewer's own offer when there is one.
ETradeState EffectiveTradeState(const TradeResponse& trade, const std::string& viewerId, std::int64_t now);

// The cards the viewer receives from a successful trade: the owner of a trade match gets what
// it wanted and its partner what it offered; the owner of an open or direct trade gets the
// accepted offer's cards (none when that offer is missing); anyone else the trade's offered cards.
std::vector<Card> ReceivedCards(const TradeResponse& trade, const std::string& viewerId);

// The accept and reject panel: the viewer's own direct trade with time left, waiting for an answer.
bool ShowsAcceptPanel(const TradeResponse& trade, const std::string& viewerId, std::int64_t now);
// Whether a selected offer brings up the accept/reject panel: the viewer's own trade waits for
// their answer (of any kind: an open trade's owner answers each offer).
bool CanShowAcceptAnimation(const TradeResponse& trade, const std::string& viewerId, std::int64_t now);

// "1 CARD", "2 CARDS", "0 CARDS".
std::string OfferCardsText(std::size_t count);

}  // namespace game
