/*
 * Serves the trade routes: listing, creating, changing and deleting trades, and making, answering
 * and withdrawing offers on them. Each handler first calls SignedIn, which also seeds the viewer's
 * samples, and then reads or edits the trades held in state in place. A new trade is pending, an
 * offer turns it to waiting, and an accepted offer makes it successful through Answer and
 * Exchange. Rejecting an offer changes the bid and leaves the trade's status alone. Cards change
 * hands in Exchange and in no other handler.
 */
#include "devserver/market/MarketData.h"
#include "devserver/market/MarketEndpoints.h"

#include "devserver/collection/CardLedger.h"
#include "devserver/DevServer.h"

#include "devserver/market/TradeChatSamples.h"
#include "devserver/market/TradeSamples.h"

#include <algorithm>
#include <optional>
#include <string>

namespace devserver {

namespace {

using namespace market;
using namespace trades;

constexpr char TRADE_BASE[] = "/trade-service/";

void SeedTrades(ordered_json& state, ordered_json& viewer) { trades::Seed(state, viewer); }

// Still taking offers: neither answered for good nor past its time.
bool Open(const ordered_json& trade) {
    // A trade without expires_at reads as 0 and counts as past its time, as does one expiring this
    // very second. The clock is only read here and status is not rewritten, so an expired trade
    // can still say pending.
    const std::string status = trade.value("status", "");
    return (status == "pending" || status == "waiting") && trade.value("expires_at", std::int64_t{0}) > NowSeconds();
}

// Shows other users' open trades. Closed ones stay in this list, while successful, rejected and
// expired ones drop out. The filter goes by status and does not look at expires_at.
DevReply ListAll(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state, SeedTrades);
    if (!session) return NoSession();
    const std::string& me = session->me;
    return Success(request, Page(Trades(state), request, "expires_at", me, [&](const ordered_json& trade) {
        return trade["type"] == "open" && !Owns(trade, me) &&
               (trade["status"] == "pending" || trade["status"] == "waiting" || trade["status"] == "closed");
    }));
}

// Involves covers the owner, the friend and the author of a bid, so an open trade of someone else
// appears here once the viewer has made an offer on it.
DevReply ListActive(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state, SeedTrades);
    if (!session) return NoSession();
    const std::string& me = session->me;
    return Success(request, Page(Trades(state), request, "updated_at", me, [&](const ordered_json& trade) {
        return Involves(trade, me) && (trade["status"] == "pending" || trade["status"] == "waiting");
    }));
}

// Involves looks at bids of any status, so a user whose offer was not the accepted one also finds
// the trade here.
DevReply ListDone(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state, SeedTrades);
    if (!session) return NoSession();
    const std::string& me = session->me;
    return Success(request, Page(Trades(state), request, "updated_at", me, [&](const ordered_json& trade) {
        return Involves(trade, me) && trade["status"] == "successful";
    }));
}

// The status meant here is the trade's own. A rejected offer does not bring its trade into this
// list, because Answer marks only the bid.
DevReply ListRejected(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state, SeedTrades);
    if (!session) return NoSession();
    const std::string& me = session->me;
    return Success(request, Page(Trades(state), request, "updated_at", me, [&](const ordered_json& trade) {
        const std::string status = trade["status"];
        return Involves(trade, me) && (status == "rejected" || status == "expired" || status == "closed");
    }));
}

ordered_json CardsOf(const ordered_json& ids, const std::string& prefix) {
    ordered_json cards = ordered_json::array();
    int n = 0;
    for (const auto& id : ids) {
        // The counter n moves only for string entries; other entries are skipped. Unknown ids thus
        // get sample cards 100, 101 and so on. With an empty prefix the card keeps the id that was
        // sent, which is the id HoldsAll later looks up; with "u" the id "m12-copy3" becomes
        // "um12-copy3".
        if (id.is_string()) cards.push_back(CardOf(id.get<std::string>(), 100 + n++, prefix + id.get<std::string>()));
    }
    return cards;
}

// Builds the trade as a local value and adds it to state only at the end, so a refusal on the way
// leaves no half-made trade behind. It does not check that the viewer holds the offered cards;
// Exchange does so when an offer is accepted.
DevReply CreateTrade(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state, SeedTrades);
    if (!session) return NoSession();
    const ordered_json a = Attributes(request);
    const std::string type = a.value("trade_type", "open");
    const ordered_json offered = a.value("offered_cards", ordered_json::array());
    if (!offered.is_array() || offered.empty()) return Refusal("Please select the cards you give");
    if (a.value("preferred_cards", ordered_json::array()).empty()) return Refusal("Please select the cards you want");
    const std::int64_t now = NowSeconds();
    // The lifetime of 24 * 3600 seconds equals the expires_in of 86400 that NewTrade writes, so
    // change the two together. First card 0 has no lasting effect, since both sample card lists
    // are replaced just below.
    ordered_json trade = NewTrade(NextId(state, "t"), type, Party(*session->viewer), now, now + 24 * 3600, 0);
    trade["offered_cards"] = CardsOf(offered, "");
    // The attributes are const, where operator[] cannot insert a missing key. The check above has
    // already refused a body without preferred_cards, so this lookup relies on it.
    trade["preferred_cards"] = CardsOf(a["preferred_cards"], "");
    trade["trade_message"] = a.value("trade_message", "");
    if (type == "direct") {
        if (a.value("friend_id", "").empty()) return Refusal("Please choose a friend");
        // Involves and TradeChatHistory find the second party through friend_details. FriendOf
        // also answers for an unknown id, so only an empty friend_id is refused.
        trade["friend_details"] = FriendOf(state, a.value("friend_id", ""));
    } else if (type == "matching") {
        const ordered_json users = a.value("selected_bid_users", ordered_json::array());
        if (users.empty() || users.size() > 5) return Refusal("Please select one to five players");
        // The ids are stored as they were sent, without looking the users up. In the same way
        // first_card holds the first wanted id, not the card object built from it.
        trade["bid_user_ids"] = users;
        trade["first_card"] = a["preferred_cards"].empty() ? "" : a["preferred_cards"][0];
    }
    Trades(state).push_back(trade);
    return Success(request, trade, "Your trade has been created");
}

DevReply Update(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state, SeedTrades);
    if (!session) return NoSession();
    const std::string& me = session->me;
    const ordered_json a = Attributes(request);
    ordered_json* trade = FindTrade(state, a.value("trade_id", ""));
    if (!trade) return Refusal("This trade no longer exists");
    if (!Involves(*trade, me)) return Refusal("Only a party of the trade can change it");
    // The last check before the first write, so a refused update leaves the trade untouched. Both
    // card lists are then replaced as a whole: a list left out of the body becomes empty. Bids and
    // status stay as they are.
    if (!Open(*trade)) return Refusal("This trade is finished");
    (*trade)["offered_cards"] = CardsOf(a.value("offered_cards", ordered_json::array()), "u");
    (*trade)["preferred_cards"] = CardsOf(a.value("preferred_cards", ordered_json::array()), "u");
    (*trade)["revise_count"] = (*trade)["revise_count"].get<int>() + 1;
    (*trade)["updated_at"] = NowSeconds();
    return Success(request, *trade, "Your trade has been updated");
}

DevReply TradeDetails(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state, SeedTrades);
    if (!session) return NoSession();
    ordered_json* trade = FindTrade(state, request.params.at("id"));
    if (!trade) return Refusal("This trade no longer exists");
    // The placed_bid flag depends on who asks, so it is set on a copy and the stored trade keeps
    // its own value.
    return Success(request, ForViewer(*trade, session->me));
}

DevReply DeleteTrade(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state, SeedTrades);
    if (!session) return NoSession();
    const std::string& me = session->me;
    ordered_json& trades = Trades(state);
    for (auto it = trades.begin(); it != trades.end(); ++it) {
        if ((*it)["_id"] != request.params.at("id")) continue;
        if (!Owns(*it, me)) return Refusal("Only the owner can delete a trade");
        // Erasing invalidates the iterator, so the handler must return at once and not go on with
        // the loop. Status is not checked: the owner can delete a finished trade as well.
        trades.erase(it);
        return Success(request, nullptr, "Your trade has been deleted");
    }
    return Refusal("This trade no longer exists");
}

DevReply PlaceBid(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state, SeedTrades);
    if (!session) return NoSession();
    const std::string& me = session->me;
    ordered_json* trade = FindTrade(state, request.params.at("id"));
    // A missing trade and one that has ended get the same answer. The null test has to come first,
    // because Open dereferences the trade.
    if (!trade || !Open(*trade)) return Refusal("This trade is no longer open");
    if (Owns(*trade, me)) return Refusal("You cannot bid on your own trade");
    const ordered_json cards = Attributes(request).value("proposed_cards", ordered_json::array());
    if (!cards.is_array() || cards.empty()) return Refusal("Please select the cards you offer");
    // A snapshot of the account goes into the bid, so a later change of name or picture does not
    // reach it. The bid is appended even if this user already has one. The waiting status set
    // below still counts as Open, so more offers can follow.
    ordered_json author = Party(*session->viewer);
    (*trade)["bids"].push_back(Bid(NextId(state, "b"), (*trade)["_id"], author, CardsOf(cards, "")));
    (*trade)["bids_count"] = (*trade)["bids"].size();
    (*trade)["status"] = "waiting";  // for the owner's answer
    (*trade)["updated_at"] = NowSeconds();
    return Success(request, nullptr, "Your offer has been sent");
}

// Whether the card ids of cards are all held by the account (a sample user's are taken as held).
bool HoldsAll(const ordered_json* account, const ordered_json& cards) {
    if (!account) return true;
    // An empty list counts as held, since all_of is true for no elements. An entry that is not an
    // object counts as not held.
    return std::all_of(cards.begin(), cards.end(), [&](const ordered_json& card) {
        return card.is_object() && ledger::Holds(*account, card.value("card_id", ""));
    });
}

// Accepting moves the trade's offered cards to the bid's author and the bid's cards to the owner.
// A seeded trade offers sample copies, which its owner holds by definition.
DevReply Exchange(const DevRequest& request, ordered_json& state, ordered_json& trade, ordered_json& bid) {
    ordered_json* owner = ledger::AccountByUserId(state, trade["user_info"].value("user_id", ""));
    ordered_json* bidder = ledger::AccountByUserId(state, bid["user_info"].value("user_id", ""));
    // Trades from Seed carry this flag. Those made by CreateTrade lack it, so it reads as false
    // and the owner's cards are checked.
    const bool sampleOffer = trade.value("sample_cards", false);
    if ((!sampleOffer && !HoldsAll(owner, trade["offered_cards"])) || !HoldsAll(bidder, bid["proposed_cards"]))
        return Refusal("A card of this trade is no longer in its owner's collection");
    // Both sides were checked before the first move, so a refusal leaves the two collections and
    // the trade as they were. Moving one side before checking the other could end in half a swap.
    for (const auto& card : trade["offered_cards"]) ledger::Move(owner, bidder, card);
    for (const auto& card : bid["proposed_cards"]) ledger::Move(bidder, owner, card);
    // Other bids on the trade may stay pending. They can no longer be accepted or rejected,
    // because Answer requires the trade to be Open and a successful one is not.
    bid["status"] = "successful";
    trade["status"] = "successful";
    trade["accepted_bid_user_id"] = bid["user_info"]["user_id"];
    trade["updated_at"] = NowSeconds();
    return Success(request, nullptr, "The offer has been accepted");
}

// The pointer leads into the trade's own bids array, so it holds only until a bid is added or
// removed.
ordered_json* FindBid(ordered_json& trade, const std::string& bidId) {
    for (auto& bid : trade["bids"]) {
        if (bid["_id"] == bidId) return &bid;
    }
    return nullptr;
}

// Accept or reject: only the party whose turn it is (the owner, or accept_owner of a match).
DevReply Answer(const DevRequest& request, ordered_json& state, bool accept) {
    auto session = SignedIn(request, state, SeedTrades);
    if (!session) return NoSession();
    const std::string& me = session->me;
    ordered_json* trade = FindTrade(state, request.params.at("id"));
    if (!trade) return Refusal("This trade no longer exists");
    ordered_json* bid = FindBid(*trade, request.params.at("bid"));
    if (!bid) return Refusal("This offer no longer exists");
    // An empty or missing accept_owner leaves the answer to the trade's owner. When it is set,
    // only the user it names may answer, and the owner is refused unless named.
    const std::string turn = trade->value("accept_owner", "");
    if (!(turn.empty() ? Owns(*trade, me) : turn == me)) return Refusal("Only a party of the trade can answer");
    // A trade is answered once: an accepted offer ends it, an answered offer stays answered.
    if (!Open(*trade)) return Refusal("This trade is finished");
    if (bid->value("status", "") != "pending") return Refusal("This offer has been answered");
    // Exchange can still refuse, in which case the bid stays pending. The lines below run for a
    // rejection only; the trade remains Open afterwards and can take further offers.
    if (accept) return Exchange(request, state, *trade, *bid);
    (*bid)["status"] = "rejected";
    (*trade)["updated_at"] = NowSeconds();
    return Success(request, nullptr, "The offer has been rejected");
}

DevReply DeleteBid(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state, SeedTrades);
    if (!session) return NoSession();
    const std::string& me = session->me;
    ordered_json* trade = FindTrade(state, request.params.at("id"));
    if (!trade) return Refusal("This trade no longer exists");
    ordered_json& bids = (*trade)["bids"];
    for (auto it = bids.begin(); it != bids.end(); ++it) {
        if ((*it)["_id"] != request.params.at("bid")) continue;
        if ((*it)["user_info"].value("user_id", "") != me) return Refusal("Only its author can delete an offer");
        // The cards of an accepted offer have already moved, and the trade's accepted_bid_user_id
        // refers to its author. Pending and rejected offers can be withdrawn, even when the trade
        // itself has ended.
        if ((*it).value("status", "") == "successful") return Refusal("An accepted offer stays with its trade");
        // The iterator is invalid after this, hence the return below. The stored count is taken
        // afresh from the array, as in PlaceBid, so that the two agree.
        bids.erase(it);
        (*trade)["bids_count"] = bids.size();
        return Success(request, nullptr, "Your offer has been deleted");
    }
    return Refusal("This offer no longer exists");
}

}  // namespace

// The names in braces are the keys that the handlers read from request.params, so renaming {id} or
// {bid} here means changing the handlers too.
void InstallTradeEndpoints(DevServer& server) {
    const std::string b = TRADE_BASE;
    server.Handle("PUT", b + "v5/trade", ListAll);
    server.Handle("PUT", b + "v5/new_trade", ListActive);
    server.Handle("PUT", b + "v5/myTrades", ListDone);
    server.Handle("PUT", b + "v5/myTrades/rejected", ListRejected);
    server.Handle("POST", b + "v5/trade", CreateTrade);
    server.Handle("PUT", b + "v5/new_trade/update", Update);
    server.Handle("GET", b + "v5/trade/{id}", TradeDetails);
    server.Handle("DELETE", b + "v5/trade/{id}/delete", DeleteTrade);
    server.Handle("POST", b + "v5/new_trade/{id}/bid", PlaceBid);
    // Answer takes a third argument, so a lambda fixes accept and gives Handle the same
    // two-parameter form as the other handlers.
    server.Handle("PUT", b + "v5/new_trade/{id}/bid/{bid}/accept",
                  [](const DevRequest& r, ordered_json& s) { return Answer(r, s, true); });
    server.Handle("PUT", b + "v5/new_trade/{id}/bid/{bid}/reject",
                  [](const DevRequest& r, ordered_json& s) { return Answer(r, s, false); });
    server.Handle("DELETE", b + "v5/trade/{id}/bid/{bid}/delete", DeleteBid);
}

void InstallMarketEndpoints(DevServer& server) {
    InstallTradeEndpoints(server);
    InstallAuctionEndpoints(server);
}

}  // namespace devserver
