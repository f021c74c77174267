#pragma once

#include "devserver/market/MarketData.h"

#include <string>

namespace devserver::trades {

using market::ordered_json;

// The trade-chat messages of the private history of own and partner: one from each party's
// other side per running direct trade or trade match between the two, tagged with the trade.
ordered_json TradeChatHistory(ordered_json& state, const std::string& own, const std::string& partner);

// The other party of a new direct trade: the account of that id, a sample trader, else a name
// of its own.
ordered_json FriendOf(ordered_json& state, const std::string& friendId);

}  // namespace devserver::trades
