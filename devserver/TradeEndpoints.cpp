/*
 * Serves card trading from the JSON state: listing, creating, revising and deleting trades, and
 * placing, answering and withdrawing offers on them. Handlers that touch trades first call
 * SignedIn, which finds the viewer and seeds their sample activity, so the trades array and its
 * counter exist before anything else uses them. The lists are filtered copies made by Page, while
 * the changing calls edit the stored trade in place through FindTrade or an iterator. A trade's
 * status decides which list shows it, and its user_info, friend_details and bids decide who takes
 * part in it.
 */
#include "devserver/MarketData.h"
#include "devserver/MarketEndpoints.h"

#include "devserver/DevServer.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace devserver {

namespace {

using namespace market;

constexpr char BASE[] = "/trade-service/";

// Taking unsigned char matters, as tolower is undefined for negative values, which plain char can
// give for non-ASCII text.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Builds a pending trade whose cards all follow from firstCard: with 20 it offers sample cards 20
// and 21 and prefers 27. Their ids derive from the trade's id, as in t5-o1. Callers overwrite
// whichever fields differ.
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

// The sample trades of other users, made once: open ones to page through, every seventh closed.
ordered_json& Trades(ordered_json& state) {
    ordered_json& market = state["market"];
    if (!market.contains("trades")) {
        const std::int64_t now = NowSeconds();
        ordered_json trades = ordered_json::array();
        for (int i = 0; i < SAMPLE_COUNT; ++i) {
            // Expiry times are 240 seconds apart, so each sample trade has its own cursor value:
            // t0 expires at now + 3600, t1 at now + 3840. Cards move on by three a trade, so t1
            // offers cards 3 and 4.
            ordered_json trade = NewTrade("t" + std::to_string(i), "open", SampleUser(i % 40), now - 600,
                                          now + 3600 + i * 240, i * 3);
            // Closes t6, t13, t20 and so on.
            if (i % 7 == 6) trade["status"] = "closed";
            trades.push_back(std::move(trade));
        }
        market["trades"] = std::move(trades);
        // Seed looks up viewers in this object and NextId reads the counter, so both are made
        // together with the trades. Starting at SAMPLE_COUNT keeps new ids clear of the sample
        // ones.
        market["seeded"] = ordered_json::object();
        market["next"] = SAMPLE_COUNT;
    }
    // Looked up again rather than kept from above, because ordered_json stores its keys in a
    // vector and adding keys can move the earlier values.
    return market["trades"];
}

// Trades and bids draw on one counter, so a number is not reused across prefixes: with next at
// 500, a new trade is t500 and the bid after it b501. Trades must have run before, as get<int>
// throws on a missing counter.
std::string NextId(ordered_json& state, const char* prefix) {
    const int next = state["market"]["next"].get<int>();
    state["market"]["next"] = next + 1;
    return prefix + std::to_string(next);
}

// Copies three public fields, with empty text for a missing one, so the rest of the viewer's
// record stays out of trades that other users can read.
ordered_json Party(const ordered_json& viewer) {
    return {{"user_id", viewer.value("user_id", "")}, {"nick_name", viewer.value("nick_name", "")},
            {"profile_picture", viewer.value("profile_picture", "")}};
}

// The author must hold all three keys, because operator[] on a const object does not allow for a
// missing one; Party guarantees them. The ownership checks read user_info, not the user_id at the
// top level.
ordered_json Bid(const std::string& id, const std::string& tradeId, const ordered_json& author, const ordered_json& cards) {
    return {{"user_id", author["user_id"]}, {"nick_name", author["nick_name"]}, {"profile_picture", author["profile_picture"]},
            {"_id", id}, {"trade_id", tradeId}, {"status", "pending"}, {"user_info", Party(author)},
            {"proposed_cards", cards}};
}

// The viewer's own sample activity, made on their first visit: direct trades sent to them,
// open trades of theirs with offers, completed and rejected ones.
void Seed(ordered_json& state, const ordered_json& viewer) {
    // Has to come first: on a fresh state it creates the "seeded" object that the next check
    // reads.
    ordered_json& trades = Trades(state);
    const std::string id = viewer.value("user_id", "");
    if (state["market"]["seeded"].contains(id)) return;
    state["market"]["seeded"][id] = true;
    const std::int64_t now = NowSeconds();
    const ordered_json me = Party(viewer);
    for (int i = 0; i < 75; ++i) {
        const std::string tradeId = NextId(state, "t");
        // Every third trade, from i = 0, belongs to a sample user; the other 50 belong to the
        // viewer.
        const bool mine = i % 3 != 0;
        // The remainder by five sets the type: 0 is direct, 1 is matching, and 2 to 4 are open. So
        // i = 0 is a direct trade from sample user 0 to the viewer, and i = 2 an open one of the
        // viewer's own.
        ordered_json trade = NewTrade(tradeId, i % 5 == 0 ? "direct" : (i % 5 == 1 ? "matching" : "open"),
                                      mine ? me : SampleUser(i % 40), now - 3600 - i * 60, now + 7200 + i * 600, 20 + i);
        // Each trade is a minute older than the one before, so i = 0 heads the viewer's lists,
        // which run newest first.
        trade["updated_at"] = now - i * 60;
        // On another user's trade the viewer is named here, which is what makes Involves find
        // them. The viewer's own open trades get no friend, as they are addressed to nobody in
        // particular.
        if (!mine || trade["type"] != "open") trade["friend_details"] = mine ? SampleUser(i % 40) : me;
        if (mine && trade["type"] == "open") {
            // The offer comes from a sample user next to the one a friend would be, so for i = 2
            // it is user 3.
            const ordered_json author = SampleUser(i % 40 + 1);
            trade["bids"].push_back(Bid(tradeId + "-b", tradeId, author, {SampleCard(60 + i, tradeId + "-c1")}));
            trade["bids_count"] = 1;
        }
        // Trades 0 to 29 stay pending, 30 to 54 are successful, and from 55 on odd ones are
        // rejected and even ones expired, so each of the viewer's lists has something to show.
        if (i >= 30 && i < 55) trade["status"] = "successful";
        if (i >= 55) trade["status"] = i % 2 ? "rejected" : "expired";
        trades.push_back(std::move(trade));
    }
}

// The pointer leads into the stored array, so edits through it persist, but adding or erasing a
// trade can invalidate it. Null means no trade has this id.
ordered_json* FindTrade(ordered_json& state, const std::string& id) {
    for (auto& trade : Trades(state)) {
        if (trade["_id"] == id) return &trade;
    }
    return nullptr;
}

bool Owns(const ordered_json& trade, const std::string& viewerId) { return trade["user_info"].value("user_id", "") == viewerId; }

// A party is the owner, the named friend or the author of any offer still on the trade, whatever
// that offer's status.
bool Involves(const ordered_json& trade, const std::string& viewerId) {
    if (Owns(trade, viewerId)) return true;
    if (trade.contains("friend_details") && trade["friend_details"].value("user_id", "") == viewerId) return true;
    return std::any_of(trade["bids"].begin(), trade["bids"].end(),
                       [&](const ordered_json& bid) { return bid["user_info"].value("user_id", "") == viewerId; });
}

// Finds the keyword anywhere in the name of an offered card, ignoring case. Preferred cards are
// not searched, and an empty keyword keeps every trade.
bool Matches(const ordered_json& trade, const std::string& keyword) {
    if (keyword.empty()) return true;
    for (const auto& card : trade["offered_cards"]) {
        if (Lower(card.value("card_name", "")).find(Lower(keyword)) != std::string::npos) return true;
    }
    return false;
}

// A page by the cursor: all trades by expires_at ascending, the viewer's by updated_at descending.
template <typename Keep>
ordered_json Page(const ordered_json& trades, const DevRequest& request, const char* cursorKey, Keep keep) {
    const std::int64_t cursor = QueryNumber(request, "t", 0);
    // A limit of 0 becomes 1 and one of 500 becomes 100.
    const std::int64_t limit = std::clamp<std::int64_t>(QueryNumber(request, "l", 30), 1, 100);
    const std::string keyword = Attributes(request).value("keyword", "");
    const bool ascending = std::string(cursorKey) == "expires_at";
    std::vector<ordered_json> rows;
    for (const auto& trade : trades) {
        const std::int64_t at = trade[cursorKey].get<std::int64_t>();
        // The comparison is strict so that the row the cursor came from is not sent again:
        // ascending from 1000, a trade at 1000 is dropped and one at 1240 is kept.
        const bool after = cursor == 0 || (ascending ? at > cursor : at < cursor);
        if (after && keep(trade) && Matches(trade, keyword)) rows.push_back(trade);
    }
    std::stable_sort(rows.begin(), rows.end(), [&](const ordered_json& a, const ordered_json& b) {
        return ascending ? a[cursorKey] < b[cursorKey] : a[cursorKey] > b[cursorKey];
    });
    // Cutting comes after sorting, otherwise the page would hold the first matches in stored order
    // rather than those nearest the cursor.
    if (static_cast<std::int64_t>(rows.size()) > limit) rows.resize(static_cast<std::size_t>(limit));
    return rows;
}

DevReply Refusal(const std::string& message) { return DevReply::Error(400, message); }
DevReply NoSession() { return DevReply::Error(401, "Your session has expired. Please log in again."); }

struct Session {
    ordered_json* viewer = nullptr;
    std::string me;
};

// Empty when the request has no viewer, which handlers answer with a 401. Seeding here means that
// whichever call a new viewer makes first, their sample trades are already there.
std::optional<Session> SignedIn(const DevRequest& request, ordered_json& state) {
    ordered_json* viewer = Viewer(request, state);
    if (!viewer) return std::nullopt;
    Seed(state, *viewer);
    return Session{viewer, viewer->value("user_id", "")};
}

// Shows other users' open trades. Closed ones remain visible beside the pending ones, while direct
// and matching trades are left out.
DevReply ListAll(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state);
    if (!session) return NoSession();
    const std::string& me = session->me;
    return Success(request, Page(Trades(state), request, "expires_at", [&](const ordered_json& trade) {
        return trade["type"] == "open" && !Owns(trade, me) && (trade["status"] == "pending" || trade["status"] == "closed");
    }));
}

// With ListDone and ListRejected this divides the viewer's trades by status, so accepting an offer
// moves its trade from here to the done list.
DevReply ListActive(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state);
    if (!session) return NoSession();
    const std::string& me = session->me;
    return Success(request, Page(Trades(state), request, "updated_at", [&](const ordered_json& trade) {
        return Involves(trade, me) && (trade["status"] == "pending" || trade["status"] == "waiting");
    }));
}

DevReply ListDone(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state);
    if (!session) return NoSession();
    const std::string& me = session->me;
    return Success(request, Page(Trades(state), request, "updated_at", [&](const ordered_json& trade) {
        return Involves(trade, me) && trade["status"] == "successful";
    }));
}

DevReply ListRejected(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state);
    if (!session) return NoSession();
    const std::string& me = session->me;
    return Success(request, Page(Trades(state), request, "updated_at", [&](const ordered_json& trade) {
        const std::string status = trade["status"];
        return Involves(trade, me) && (status == "rejected" || status == "expired" || status == "closed");
    }));
}

// Skips ids that are not text, and the card number advances just for those kept: "a", 5, "b" with
// an empty prefix gives sample card 100 with id a and card 101 with id b.
ordered_json CardsOf(const ordered_json& ids, const std::string& prefix) {
    ordered_json cards = ordered_json::array();
    int n = 0;
    for (const auto& id : ids) {
        if (id.is_string()) cards.push_back(SampleCard(100 + n++, prefix + id.get<std::string>()));
    }
    return cards;
}

DevReply Create(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state);
    if (!session) return NoSession();
    const ordered_json a = Attributes(request);
    const std::string type = a.value("trade_type", "open");
    const ordered_json offered = a.value("offered_cards", ordered_json::array());
    if (!offered.is_array() || offered.empty()) return Refusal("Please select the cards you give");
    // This also guarantees that the key exists for the const lookups of preferred_cards further
    // down.
    if (a.value("preferred_cards", ordered_json::array()).empty()) return Refusal("Please select the cards you want");
    const std::int64_t now = NowSeconds();
    // The first card number is of no consequence, as both card lists are replaced right below. The
    // id is drawn before the checks on the type, so a refusal there leaves a gap in the numbering
    // but stores no trade.
    ordered_json trade = NewTrade(NextId(state, "t"), type, Party(*session->viewer), now, now + 24 * 3600, 0);
    trade["offered_cards"] = CardsOf(offered, "");
    trade["preferred_cards"] = CardsOf(a["preferred_cards"], "");
    trade["trade_message"] = a.value("trade_message", "");
    // A direct trade needs a friend, recorded in friend_details so that Involves counts them as a
    // party.
    if (type == "direct") {
        if (a.value("friend_id", "").empty()) return Refusal("Please choose a friend");
        trade["friend_details"] = {{"user_id", a["friend_id"]}, {"nick_name", "FRIEND"}, {"profile_picture", ""}};
    } else if (type == "matching") {
        const ordered_json users = a.value("selected_bid_users", ordered_json::array());
        // One to five players pass; none or six are refused.
        if (users.empty() || users.size() > 5) return Refusal("Please select one to five players");
        trade["bid_user_ids"] = users;
        trade["first_card"] = a["preferred_cards"].empty() ? "" : a["preferred_cards"][0];
    }
    Trades(state).push_back(trade);
    return Success(request, trade, "Your trade has been created");
}

// Any party may revise, not just the owner. Both card lists are replaced as a whole, so a list
// missing from the request ends up empty. Card ids gain a "u", as in c1 becoming uc1, and the new
// updated_at brings the trade to the front of the viewer's lists.
DevReply Update(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state);
    if (!session) return NoSession();
    const std::string& me = session->me;
    const ordered_json a = Attributes(request);
    ordered_json* trade = FindTrade(state, a.value("trade_id", ""));
    if (!trade) return Refusal("This trade no longer exists");
    if (!Involves(*trade, me)) return Refusal("Only a party of the trade can change it");
    (*trade)["offered_cards"] = CardsOf(a.value("offered_cards", ordered_json::array()), "u");
    (*trade)["preferred_cards"] = CardsOf(a.value("preferred_cards", ordered_json::array()), "u");
    (*trade)["revise_count"] = (*trade)["revise_count"].get<int>() + 1;
    (*trade)["updated_at"] = NowSeconds();
    return Success(request, *trade, "Your trade has been updated");
}

DevReply Details(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state);
    if (!session) return NoSession();
    ordered_json* trade = FindTrade(state, request.params.at("id"));
    if (!trade) return Refusal("This trade no longer exists");
    return Success(request, *trade);
}

// Walks the array itself instead of using FindTrade because erase needs an iterator. It returns
// straight after erasing, as the loop's iterator is no longer valid then.
DevReply DeleteTrade(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state);
    if (!session) return NoSession();
    const std::string& me = session->me;
    ordered_json& trades = Trades(state);
    for (auto it = trades.begin(); it != trades.end(); ++it) {
        if ((*it)["_id"] != request.params.at("id")) continue;
        if (!Owns(*it, me)) return Refusal("Only the owner can delete a trade");
        trades.erase(it);
        return Success(request, nullptr, "Your trade has been deleted");
    }
    return Refusal("This trade no longer exists");
}

DevReply PlaceBid(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state);
    if (!session) return NoSession();
    const std::string& me = session->me;
    ordered_json* trade = FindTrade(state, request.params.at("id"));
    // A missing trade and one that is no longer pending get the same answer.
    if (!trade || (*trade)["status"] != "pending") return Refusal("This trade is no longer open");
    if (Owns(*trade, me)) return Refusal("You cannot bid on your own trade");
    const ordered_json cards = Attributes(request).value("proposed_cards", ordered_json::array());
    if (!cards.is_array() || cards.empty()) return Refusal("Please select the cards you offer");
    // An offer leaves the trade pending, so others can still bid. Its count is taken from the
    // array after the push and cannot drift from it.
    ordered_json author = Party(*session->viewer);
    (*trade)["bids"].push_back(Bid(NextId(state, "b"), (*trade)["_id"], author, CardsOf(cards, "")));
    (*trade)["bids_count"] = (*trade)["bids"].size();
    (*trade)["updated_at"] = NowSeconds();
    return Success(request, nullptr, "Your offer has been sent");
}

// The pointer holds until an offer is added to or erased from this trade.
ordered_json* FindBid(ordered_json& trade, const std::string& bidId) {
    for (auto& bid : trade["bids"]) {
        if (bid["_id"] == bidId) return &bid;
    }
    return nullptr;
}

// Accept or reject: only the party whose turn it is (the owner, or accept_owner of a match).
DevReply Answer(const DevRequest& request, ordered_json& state, bool accept) {
    auto session = SignedIn(request, state);
    if (!session) return NoSession();
    const std::string& me = session->me;
    ordered_json* trade = FindTrade(state, request.params.at("id"));
    if (!trade) return Refusal("This trade no longer exists");
    ordered_json* bid = FindBid(*trade, request.params.at("bid"));
    if (!bid) return Refusal("This offer no longer exists");
    // Without accept_owner, or with an empty one, the owner answers. When it names a user, that
    // user alone may answer, and the owner is refused unless they are the one named.
    const std::string turn = trade->value("accept_owner", "");
    if (!(turn.empty() ? Owns(*trade, me) : turn == me)) return Refusal("Only a party of the trade can answer");
    (*bid)["status"] = accept ? "successful" : "rejected";
    // Accepting settles the whole trade and records whose offer won. Rejecting marks just the
    // offer, so the trade keeps its status and can take others.
    if (accept) {
        (*trade)["status"] = "successful";
        (*trade)["accepted_bid_user_id"] = (*bid)["user_info"]["user_id"];
    }
    (*trade)["updated_at"] = NowSeconds();
    return Success(request, nullptr, accept ? "The offer has been accepted" : "The offer has been rejected");
}

DevReply DeleteBid(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state);
    if (!session) return NoSession();
    const std::string& me = session->me;
    ordered_json* trade = FindTrade(state, request.params.at("id"));
    if (!trade) return Refusal("This trade no longer exists");
    ordered_json& bids = (*trade)["bids"];
    for (auto it = bids.begin(); it != bids.end(); ++it) {
        if ((*it)["_id"] != request.params.at("bid")) continue;
        // Withdrawing belongs to the offer's author; the trade's owner is refused here and uses
        // the reject call instead.
        if ((*it)["user_info"].value("user_id", "") != me) return Refusal("Only its author can delete an offer");
        bids.erase(it);
        (*trade)["bids_count"] = bids.size();
        return Success(request, nullptr, "Your offer has been deleted");
    }
    return Refusal("This offer no longer exists");
}

// 25 owners of any card, ten a page.
DevReply MatchingUsers(const DevRequest& request, ordered_json&) {
    const std::int64_t page = std::max<std::int64_t>(0, QueryNumber(request, "p", 0));
    ordered_json users = ordered_json::array();
    for (std::int64_t i = page * 10; i < std::min<std::int64_t>(25, page * 10 + 10); ++i) {
        const ordered_json user = SampleUser(static_cast<int>(i));
        users.push_back({{"u_id", user["user_id"]}, {"user_team_id", 1 + i % 32}, {"user_profile_img", ""},
                         {"user_full_name", user["nick_name"]}, {"n", user["cards_count"]}});
    }
    DevReply reply = Success(request, users);
    return reply;
}

}  // namespace

// The names in braces must match those the handlers look up in request.params. Several paths are
// shared and told apart by method alone, such as v5/trade, where PUT lists and POST creates.
void InstallTradeEndpoints(DevServer& server) {
    const std::string b = BASE;
    server.Handle("PUT", b + "v5/trade", ListAll);
    server.Handle("PUT", b + "v5/new_trade", ListActive);
    server.Handle("PUT", b + "v5/myTrades", ListDone);
    server.Handle("PUT", b + "v5/myTrades/rejected", ListRejected);
    server.Handle("POST", b + "v5/trade", Create);
    server.Handle("PUT", b + "v5/new_trade/update", Update);
    server.Handle("GET", b + "v5/trade/{id}", Details);
    server.Handle("DELETE", b + "v5/trade/{id}/delete", DeleteTrade);
    server.Handle("POST", b + "v5/new_trade/{id}/bid", PlaceBid);
    // Answer takes a third argument that a handler cannot receive, so each route fixes it in a
    // lambda.
    server.Handle("PUT", b + "v5/new_trade/{id}/bid/{bid}/accept",
                  [](const DevRequest& r, ordered_json& s) { return Answer(r, s, true); });
    server.Handle("PUT", b + "v5/new_trade/{id}/bid/{bid}/reject",
                  [](const DevRequest& r, ordered_json& s) { return Answer(r, s, false); });
    server.Handle("DELETE", b + "v5/trade/{id}/bid/{bid}/delete", DeleteBid);
    server.Handle("POST", "/inventory-service/v6/trade/matchingUsers", MatchingUsers);
}

void InstallMarketEndpoints(DevServer& server) {
    InstallTradeEndpoints(server);
    InstallAuctionEndpoints(server);
}

}  // namespace devserver
