/*
 * Derives trade-chat messages and trade partners from the stored state. TradeChatHistory walks the
 * trades, keeps the running ones between two given users and builds two messages for each through
 * Message. The messages are not stored, so they disappear from the history once their trade stops
 * running. FriendOf tries one source of users after another and ends with a fixed placeholder, so
 * it returns an object even for an unknown id.
 */
#include "devserver/market/TradeChatSamples.h"

#include "devserver/http/DevReply.h"
#include "devserver/market/TradeSamples.h"
#include "devserver/social/SocialEndpoints.h"
#include "devserver/social/SocialProfileEndpoints.h"

#include <string>

namespace devserver::trades {

namespace {

// Goes by type and status alone: expires_at plays no part, and open trades do not count.
bool TradeRunning(const ordered_json& trade) {
    const std::string type = trade.value("type", ""), status = trade.value("status", "");
    return (type == "direct" || type == "matching") && (status == "pending" || status == "waiting");
}

std::string PartnerOf(const ordered_json& trade) {
    return trade.contains("friend_details") ? trade["friend_details"].value("user_id", "") : std::string();
}

// A trade-chat message as the chat service carries it, from one party to the other.
std::string Message(const ordered_json& from, const ordered_json& to, const std::string& tradeId, const std::string& text,
                    std::int64_t time) {
    // Written from the receiver's side: the user fields describe to, while the friend fields and
    // otheruserId describe from.
    return DumpJson({{"message", text}, {"userNickName", to.value("nick_name", "")}, {"friendNickName", from.value("nick_name", "")},
                     {"userProfilePicture", to.value("profile_picture", "")},
                     {"friendProfilePicture", from.value("profile_picture", "")}, {"otheruserId", from.value("user_id", "")},
                     {"userid", to.value("user_id", "")}, {"Time", time}, {"userBlocked", false}, {"tradeChat", true},
                     {"tradeId", tradeId}});
}

}  // namespace

ordered_json TradeChatHistory(ordered_json& state, const std::string& own, const std::string& partner) {
    ordered_json list = ordered_json::array();
    for (const auto& trade : Trades(state)) {
        if (!TradeRunning(trade)) continue;
        const std::string owner = trade["user_info"].value("user_id", ""), other = PartnerOf(trade);
        // Either of the two may be the trade's owner, so both directions are compared.
        if (!((owner == own && other == partner) || (owner == partner && other == own))) continue;
        const std::int64_t at = trade.value("created_at", std::int64_t{0});
        const std::string id = trade.value("_id", "");
        // For a trade created at 1000 the owner writes at 1060 and the partner at 1120. Across
        // trades the list follows storage order, not Time.
        list.push_back(Message(trade["user_info"], trade["friend_details"], id, "HAVE A LOOK AT MY OFFER", at + 60));
        list.push_back(Message(trade["friend_details"], trade["user_info"], id, "IS THIS TRADE STILL ON?", at + 120));
    }
    return list;
}

ordered_json FriendOf(ordered_json& state, const std::string& friendId) {
    if (const auto account = AccountRow(state, friendId)) {
        return {{"user_id", friendId}, {"nick_name", (*account)["nick_name"]}, {"profile_picture", (*account)["profile_picture"]},
                {"cards_count", (*account)["score"].value("cards", 0)}};
    }
    const std::string prefix = "trader-";
    // Searching back from position 0 tests for a leading prefix. "trader-7" becomes SampleUser(7);
    // for "trader-x" stoi throws and the lookup moves on to the next source.
    if (friendId.rfind(prefix, 0) == 0) {
        try {
            return market::SampleUser(std::stoi(friendId.substr(prefix.size())));
        } catch (const std::exception&) {
        }
    }
    // A user of the social samples, as the friends list names and pictures them.
    if (auto user = SampleSocialUser(friendId)) return *std::move(user);
    return {{"user_id", friendId}, {"nick_name", "FRIEND"}, {"profile_picture", ""}};
}

}  // namespace devserver::trades
