#pragma once

#include "src/base/DateTime.h"
#include "src/model/BidUserDetails.h"
#include "src/model/ChatModel.h"

#include <optional>
#include <string>

namespace game::tradechat {

constexpr int MAX_MESSAGE_LENGTH = 300;
constexpr int MAX_MESSAGE_CELLS = 20;

// 300 less the text's length in characters; negative as it comes.
int CharactersLeft(const std::string& text);

// The message a trade chat shows: a chat message of the trade, not a block notice.
std::optional<ChatModel> TradeMessage(const std::string& text, const std::string& tradeId);

// The time of a message sent on sent's local date and time, seen on today's: the 12-hour time
// with its AM or PM on the same date, else the date as MM/dd/yyyy.
std::string MessageTimeText(const DateTime& sent, const DateTime& today);
// The same from server seconds, on the device's clock; empty when either is off the calendar.
std::string MessageTimeText(std::int64_t sentSeconds, std::int64_t nowSeconds);

// The header's trade line: "DIRECT TRADE WITH" / "FROM", "TRADEMATCH WITH" / "FROM"; none for
// an open trade, whose chat has no header.
std::optional<std::string> TradeTypeLine(ETradeType type, bool viewerOwnsTrade);

}  // namespace game::tradechat
