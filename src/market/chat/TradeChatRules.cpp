/*
 * Holds the trade chat's decisions as functions without state: which texts are its messages, how
 * their time reads, how much may still be typed and what the header says.
 */
#include "src/market/chat/TradeChatRules.h"

#include "src/base/JsonRecord.h"

#include <fmt/format.h>

namespace game::tradechat {

int CharactersLeft(const std::string& text) {
    int characters = 0;
    for (const char c : text) {
        // In UTF-8 "aé" is the bytes 61 C3 A9; A9 is skipped, so 2 characters count and 298 are
        // left.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;  // continuation bytes are no characters
    }
    return MAX_MESSAGE_LENGTH - characters;
}

std::optional<ChatModel> TradeMessage(const std::string& text, const std::string& tradeId) {
    if (text.empty() || tradeId.empty()) return std::nullopt;
    std::optional<ChatModel> model = TryParseRecord<ChatModel>(text);
    // Text that does not parse as a record is refused like a message of another trade.
    if (!model || !model->tradeChat || model->userBlocked || model->tradeId != tradeId) return std::nullopt;
    return model;
}

std::string MessageTimeText(const DateTime& sent, const DateTime& today) {
    if (sent.year != today.year || sent.month != today.month || sent.day != today.day) {
        return fmt::format("{:02}/{:02}/{:04}", sent.month, sent.day, sent.year);
    }
    // Hour 0 reads 12 AM, 12 reads 12 PM and 13 reads 01 PM.
    const int hour = sent.hour % 12 == 0 ? 12 : sent.hour % 12;
    return fmt::format("{:02}:{:02}:{:02} {}", hour, sent.minute, sent.second, sent.hour < 12 ? "AM" : "PM");
}

std::string MessageTimeText(std::int64_t sentSeconds, std::int64_t nowSeconds) {
    // The calendar conversion takes milliseconds.
    const auto sent = DateTime::LocalFromUnixMilliseconds(sentSeconds * 1000);
    const auto now = DateTime::LocalFromUnixMilliseconds(nowSeconds * 1000);
    return sent && now ? MessageTimeText(*sent, *now) : std::string();
}

std::optional<std::string> TradeTypeLine(ETradeType type, bool viewerOwnsTrade) {
    const char* side = viewerOwnsTrade ? " WITH" : " FROM";
    if (type == ETradeType::direct) return std::string("DIRECT TRADE") + side;
    if (type == ETradeType::TradeMatch) return std::string("TRADEMATCH") + side;
    return std::nullopt;
}

}  // namespace game::tradechat
