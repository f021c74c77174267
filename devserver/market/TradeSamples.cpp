/*
 * Creates the sample trades, keeps them under state["market"] and answers questions about them.
 * Trades builds the common set on first use and every access to the list goes through it; Seed
 * then adds a set for one viewer, once per user id. NewTrade, Party and Bid only build values,
 * which the caller has to store. NextId relies on the counter that Trades sets up, so Trades must
 * have run on the state before it.
 */
#include "devserver/market/TradeSamples.h"

#include "devserver/http/UrlParts.h"

#include <algorithm>
#include <cctype>

namespace devserver::trades {

using namespace market;

namespace {

}  // namespace

// Fills in defaults that callers then overwrite as needed. The sample cards take their ids from
// the trade's id, which keeps copies in different trades apart: "t5" offers "t5-o1" and "t5-o2"
// and wants "t5-p1".
ordered_json NewTrade(const std::string& id, const std::string& type, const ordered_json& owner, std::int64_t now,
                      std::int64_t expiresAt, int firstCard) {
    ordered_json trade = {{"_id", id},         {"type", type},          {"expires_in", 86400},
                          {"created_at", now}, {"updated_at", now},     {"expires_at", expiresAt},
                          {"status", "pending"}, {"offered_cards_count", 2}, {"user_info", owner},
                          {"bids_count", 0},   {"placed_bid", false},
                          {"offered_cards", {SampleCard(firstCard, id + "-o1"), SampleCard(firstCard + 1, id + "-o2")}},
                          {"preferred_cards", {SampleCard(firstCard + 7, id + "-p1")}},
                          {"bids", ordered_json::array()}, {"accepted_bid_user_id", ""},
                          {"trade_message", "Looking for a fair swap"}, {"revise_count", 0}};
    return trade;
}

ordered_json& Trades(ordered_json& state) {
    ordered_json& market = state["market"];
    // The presence of trades stands for seeded and next as well, since all three are written
    // together below.
    if (!market.contains("trades")) {
        const std::int64_t now = NowSeconds();
        ordered_json trades = ordered_json::array();
        for (int i = 0; i < SAMPLE_COUNT; ++i) {
            // For i = 6 this gives "t6", owned by trader-6, expiring at now + 3600 + 1440, with
            // sample cards 18 and 19 on offer; as 6 % 7 is 6, it is also closed.
            ordered_json trade = NewTrade("t" + std::to_string(i), "open", SampleUser(i % 40), now - 600,
                                          now + 3600 + i * 240, i * 3);
            if (i % 7 == 6) trade["status"] = "closed";
            trades.push_back(std::move(trade));
        }
        market["trades"] = std::move(trades);
        market["seeded"] = ordered_json::object();
        // Ids t0 to t299 are taken by the loop, so numbering goes on from 300.
        market["next"] = SAMPLE_COUNT;
    }
    return market["trades"];
}

// Trades and bids draw on one counter: if "t300" was the last id, a bid made next gets "b301".
// Numbers are not given back when a trade is deleted.
std::string NextId(ordered_json& state, const char* prefix) {
    const int next = state["market"]["next"].get<int>();
    state["market"]["next"] = next + 1;
    return prefix + std::to_string(next);
}

// Keeps only the public fields of an account. The card count comes from its score object; a record
// without one gets 0.
ordered_json Party(const ordered_json& viewer) {
    const bool scored = viewer.contains("score") && viewer["score"].is_object();
    return {{"user_id", viewer.value("user_id", "")}, {"nick_name", viewer.value("nick_name", "")},
            {"profile_picture", viewer.value("profile_picture", "")},
            {"cards_count", scored ? viewer["score"].value("cards", 0) : 0}};
}

// The author appears twice, as flat fields and as user_info. Involves, ForViewer and DeleteBid
// identify the author by user_info, so it has to be filled.
ordered_json Bid(const std::string& id, const std::string& tradeId, const ordered_json& author, const ordered_json& cards) {
    return {{"user_id", author["user_id"]}, {"nick_name", author["nick_name"]}, {"profile_picture", author["profile_picture"]},
            {"_id", id}, {"trade_id", tradeId}, {"status", "pending"}, {"user_info", Party(author)},
            {"proposed_cards", cards}};
}

// Direct trades sent to the viewer, open trades of theirs with offers, completed and rejected ones.
void Seed(ordered_json& state, ordered_json& viewer) {
    ordered_json& trades = Trades(state);
    const std::string id = viewer.value("user_id", "");
    // SignedIn calls this on each request, so without the mark every request would add another 75
    // trades.
    if (state["market"]["seeded"].contains(id)) return;
    state["market"]["seeded"][id] = true;
    const std::int64_t now = NowSeconds();
    const ordered_json me = Party(viewer);
    for (int i = 0; i < 75; ++i) {
        const std::string tradeId = NextId(state, "t");
        // The remainders of i by 3 and 5 mix owners and types: i = 0 is a direct trade from
        // trader-0 to the viewer, i = 1 a matching trade of the viewer with trader-1, and i = 2 an
        // open trade of the viewer with an offer from trader-3.
        const bool mine = i % 3 != 0;
        ordered_json trade = NewTrade(tradeId, i % 5 == 0 ? "direct" : (i % 5 == 1 ? "matching" : "open"),
                                      mine ? me : SampleUser(i % 40), now - 3600 - i * 60, now + 7207 + i * 600, 20 + i);
        trade["updated_at"] = now - i * 60;
        // The offered copies are the devserver's samples, not the viewer's own.
        trade["sample_cards"] = true;
        // On trades the viewer does not own, friend_details is what makes Involves true for them.
        if (!mine || trade["type"] != "open") trade["friend_details"] = mine ? SampleUser(i % 40) : me;
        if (mine && trade["type"] == "open") {
            const ordered_json author = SampleUser(i % 40 + 1);
            trade["bids"].push_back(Bid(tradeId + "-b", tradeId, author, ordered_json::array({SampleCard(60 + i, tradeId + "-c1")})));
            trade["bids_count"] = 1;
            trade["status"] = "waiting";
        }
        // Must come after the waiting status above, which it overrides. Trades 0 to 29 keep
        // running, 30 to 54 are successful, and from 55 on odd ones are rejected and even ones
        // expired.
        if (i >= 30 && i < 55) trade["status"] = "successful";
        if (i >= 55) trade["status"] = i % 2 ? "rejected" : "expired";
        trades.push_back(std::move(trade));
    }
}

// The pointer leads into the stored array, so edits through it last, but adding or removing a
// trade can invalidate it.
ordered_json* FindTrade(ordered_json& state, const std::string& id) {
    for (auto& trade : Trades(state)) {
        if (trade["_id"] == id) return &trade;
    }
    return nullptr;
}

bool Owns(const ordered_json& trade, const std::string& viewerId) { return trade["user_info"].value("user_id", "") == viewerId; }

// The status of a bid does not matter: the author of a rejected offer is still involved until that
// offer is deleted.
bool Involves(const ordered_json& trade, const std::string& viewerId) {
    if (Owns(trade, viewerId)) return true;
    if (trade.contains("friend_details") && trade["friend_details"].value("user_id", "") == viewerId) return true;
    return std::any_of(trade["bids"].begin(), trade["bids"].end(),
                       [&](const ordered_json& bid) { return bid["user_info"].value("user_id", "") == viewerId; });
}

// An empty keyword matches every trade. Otherwise one offered card whose name contains it, in
// upper or lower case, is enough; preferred cards are not searched.
bool Matches(const ordered_json& trade, const std::string& keyword) {
    if (keyword.empty()) return true;
    for (const auto& card : trade["offered_cards"]) {
        if (Lower(card.value("card_name", "")).find(Lower(keyword)) != std::string::npos) return true;
    }
    return false;
}

// Takes the trade by value, so the flag lands on the caller's copy.
ordered_json ForViewer(ordered_json trade, const std::string& viewerId) {
    const ordered_json& bids = trade["bids"];
    trade["placed_bid"] = std::any_of(bids.begin(), bids.end(), [&](const ordered_json& bid) {
        return bid["user_info"].value("user_id", "") == viewerId;
    });
    return trade;
}

}  // namespace devserver::trades
