/*
 * Runs card auctions on the shared JSON state: listing, bidding, buying outright, deleting and
 * settling at expiry. Each handler signs the viewer in with Seed, which creates sample data and
 * settles overdue auctions. Coins leave a bidder when the bid is placed and come back through
 * ReturnWaitingBids, so a sale only has to pay the seller and move the card. Handlers check
 * everything that can refuse a request before they take coins.
 */
#include "devserver/market/MarketData.h"
#include "devserver/market/MarketEndpoints.h"

#include "devserver/accounts/PurchaseOnce.h"
#include "devserver/collection/CardLedger.h"
#include "devserver/DevServer.h"
#include "devserver/http/RequestChecks.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

namespace {

using namespace market;

constexpr char BASE[] = "/auction-service/";
constexpr int LISTING_FEE = 50;
constexpr int FEATURE_FEE = 100;

ordered_json Person(const ordered_json& user) {
    return {{"user_id", user.value("user_id", "")}, {"nick_name", user.value("nick_name", "")},
            {"profile_picture", user.value("profile_picture", "")}};
}

ordered_json NewAuction(const std::string& id, const ordered_json& seller, const ordered_json& card, std::int64_t price,
                        std::int64_t now, std::int64_t expiresAt, bool featured) {
    return {{"_id", id},         {"created_by", seller.value("user_id", "")},
            {"b_price", price},  {"cur_bid_coins", 0},
            {"buy_now_coins", price * 3}, {"expires_in", 86400},
            {"created_at", now}, {"updated_at", now},
            {"expires_at", expiresAt}, {"status", "waiting"},
            {"auctioned_cards_count", 1}, {"user_info", Person(seller)},
            {"bids_count", 0},   {"is_featured", featured},
            {"card", card},      {"bids", ordered_json::array()},
            {"sale_fees", 0},    {"final_coins_trnsfr", 0}};
}

// The id uses the number of bids before this one is added, so the first bid on "a7" is "a7-b0".
// Bids are appended and never removed here, which keeps these ids unique within an auction. The
// caller has already taken the coins; this only records them.
void AddBid(ordered_json& auction, const ordered_json& bidder, std::int64_t coins, const std::string& status) {
    auction["bids"].push_back({{"_id", auction["_id"].get<std::string>() + "-b" + std::to_string(auction["bids"].size())},
                               {"bid_coins", coins}, {"status", status}, {"user_info", Person(bidder)}});
    auction["bids_count"] = auction["bids"].size();
    auction["cur_bid_coins"] = std::max(auction["cur_bid_coins"].get<std::int64_t>(), coins);
}

// The sample auctions of other users, made once; every fifth featured, every third with a bid.
ordered_json& Auctions(ordered_json& state) {
    ordered_json& market = state["market"];
    if (!market.contains("auctions")) {
        const std::int64_t now = NowSeconds();
        ordered_json auctions = ordered_json::array();
        for (int i = 0; i < SAMPLE_COUNT; ++i) {
            const std::string id = "a" + std::to_string(i);
            // Auction 15 starts at 50 + 15 * 10 = 200 and expires 1800 + 15 * 300 = 6300 seconds
            // from now. The starting price repeats every 20 auctions.
            ordered_json auction = NewAuction(id, SampleUser(i % 40), SampleCard(i, id + "-c"), 50 + i % 20 * 10,
                                              now - 600, now + 1800 + i * 300, i % 5 == 0);
            // The bidder is the sample user after the seller, so no sample user bids on their own
            // auction. For auction 15 that is user 16, bidding 210.
            if (i % 3 == 0) AddBid(auction, SampleUser(i % 40 + 1), auction["b_price"].get<int>() + 10, "waiting");
            auctions.push_back(std::move(auction));
        }
        market["auctions"] = std::move(auctions);
        market["auctionSeeded"] = ordered_json::object();
        // The samples use the ids "a0" to SAMPLE_COUNT - 1, so created auctions count on from
        // SAMPLE_COUNT.
        market["auctionNext"] = SAMPLE_COUNT;
    }
    // Callers must not hold this reference while adding keys to state["market"]: ordered_json
    // keeps an object's members in a vector, and a new key can move them.
    return market["auctions"];
}

// The viewer's fees and limits in their record, and a few auctions of their own on first visit.
void SettleExpired(ordered_json& state);

// The shared samples must exist before anything else here, since Auctions also creates the
// auctionSeeded record read below. Settling and the base data come before the early return because
// they are needed on later visits too.
void Seed(ordered_json& state, ordered_json& viewer) {
    ordered_json& auctions = Auctions(state);
    // No timer settles auctions. Overdue ones are closed at this point, before the viewer's
    // request looks at them.
    SettleExpired(state);
    AddAuctionBaseData(viewer);
    const std::string me = viewer.value("user_id", "");
    if (state["market"]["auctionSeeded"].contains(me)) return;
    // Marked per user id, so a viewer who deletes these auctions does not get them again.
    state["market"]["auctionSeeded"][me] = true;
    const std::int64_t now = NowSeconds();
    for (int i = 0; i < 4; ++i) {
        const std::string id = "a" + me + "-" + std::to_string(i);
        ordered_json auction = NewAuction(id, viewer, SampleCard(200 + i, id + "-c"), 80, now - 7200, now + 3600 * (i + 1), i == 0);
        // Staggered by a minute each, so ListMine shows the four in the order they are made here.
        auction["updated_at"] = now - i * 60;
        // The third auction is a finished sale: 150 coins, a fee of 15 and 135 for the seller. No
        // coins move for it, and its final status keeps SettleExpired from selling it again.
        if (i == 2) {
            AddBid(auction, SampleUser(3), 150, "buyer");
            auction["status"] = "completed";
            auction["sale_fees"] = 15;
            auction["final_coins_trnsfr"] = 135;
        }
        if (i == 3) auction["status"] = "expired";
        auctions.push_back(std::move(auction));
    }
}

// A missing score, missing coins or a value that is no integer all count as 0 coins, so such an
// account can pay for nothing.
std::int64_t CoinsOf(const ordered_json& viewer) {
    const auto score = viewer.find("score");
    if (score == viewer.end() || !score->is_object()) return 0;
    const auto coins = score->find("coins");
    return coins != score->end() && coins->is_number_integer() ? coins->get<std::int64_t>() : 0;
}

// Does not check the balance; callers compare CoinsOf with the price first, or the coins would go
// below zero.
void Spend(ordered_json& viewer, std::int64_t coins) { viewer["score"]["coins"] = CoinsOf(viewer) - coins; }

ordered_json* AccountOfUser(ordered_json& state, const std::string& userId) { return ledger::AccountByUserId(state, userId); }

// The coins of the bids still waiting go back to their bidders: a higher bid or a sale ends them.
void ReturnWaitingBids(ordered_json& state, ordered_json& auction) {
    for (auto& bid : auction["bids"]) {
        // A returned bid keeps the status "waiting", so coins_returned is what prevents a second
        // payment when a later bid or sale runs this again.
        if (bid.value("status", "") != "waiting" || bid.value("coins_returned", false)) continue;
        bid["coins_returned"] = true;
        if (ordered_json* bidder = AccountOfUser(state, bid["user_info"].value("user_id", ""))) {
            AddWhole((*bidder)["score"]["coins"], bid.value("bid_coins", std::int64_t{0}));
        }
    }
}

// The pointer leads into the stored array, so changes through it are kept. It is good only until
// an auction is added or erased.
ordered_json* FindAuction(ordered_json& state, const std::string& id) {
    for (auto& auction : Auctions(state)) {
        if (auction["_id"] == id) return &auction;
    }
    return nullptr;
}

// The clock counts as well as the status: from the second expires_at is reached, an auction is
// over even while its status still reads "waiting".
bool Running(const ordered_json& auction) {
    return auction["status"] != "completed" && auction["status"] != "expired" &&
           auction["expires_at"].get<std::int64_t>() > NowSeconds();
}

bool Mine(const ordered_json& auction, const std::string& me) { return auction["user_info"].value("user_id", "") == me; }

// Outbid bids stay in the list, so an auction remains among the viewer's own after someone bids
// higher.
bool BidOn(const ordered_json& auction, const std::string& me) {
    return std::any_of(auction["bids"].begin(), auction["bids"].end(),
                       [&](const ordered_json& bid) { return bid["user_info"].value("user_id", "") == me; });
}

bool Matches(const ordered_json& auction, const std::string& keyword) {
    if (keyword.empty()) return true;
    std::string name = auction["card"].value("card_name", "");
    std::string word = keyword;
    for (auto* text : {&name, &word}) std::transform(text->begin(), text->end(), text->begin(), ::tolower);
    return name.find(word) != std::string::npos;
}

// Running auctions by expires_at ascending after the cursor; featured ones alone when asked.
DevReply List(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state, Seed);
    if (!session) return NoSession();
    const bool featured = request.QueryValue("featured").value_or("false") == "true";
    const std::int64_t cursor = QueryNumber(request, "t", 0);
    // Clamped before the cast: a negative limit would otherwise become a huge size. 0 gives 1 row
    // and 500 gives 100.
    const auto limit = static_cast<std::size_t>(std::clamp<std::int64_t>(QueryNumber(request, "l", 30), 1, 100));
    const std::string keyword = Attributes(request).value("keyword", "");
    std::vector<ordered_json> rows;
    for (const auto& auction : Auctions(state)) {
        if (!Running(auction) || (featured && !auction["is_featured"].get<bool>())) continue;
        if (auction["expires_at"].get<std::int64_t>() > cursor && Matches(auction, keyword)) rows.push_back(auction);
    }
    // Sorted before the cut, so the limit keeps the auctions that end soonest. The rows are
    // copies, and the stored order stays as it is.
    std::stable_sort(rows.begin(), rows.end(), [](const ordered_json& a, const ordered_json& b) { return a["expires_at"] < b["expires_at"]; });
    if (rows.size() > limit) rows.resize(limit);
    return Success(request, rows);
}

// The viewer's auctions and those they bid on, by updated_at descending before the cursor.
DevReply ListMine(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state, Seed);
    if (!session) return NoSession();
    const std::int64_t cursor = QueryNumber(request, "t", 0);
    const auto limit = static_cast<std::size_t>(std::clamp<std::int64_t>(QueryNumber(request, "l", 30), 1, 100));
    std::vector<ordered_json> rows;
    for (const auto& auction : Auctions(state)) {
        // A cursor of 0 means the first page. Compared like the others it would match nothing, as
        // the times lie above 0.
        const bool before = cursor == 0 || auction["updated_at"].get<std::int64_t>() < cursor;
        if (before && (Mine(auction, session->me) || BidOn(auction, session->me))) rows.push_back(auction);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const ordered_json& a, const ordered_json& b) { return a["updated_at"] > b["updated_at"]; });
    if (rows.size() > limit) rows.resize(limit);
    return Success(request, rows);
}

// The server's record of a copy the viewer holds, whatever the request said of it.
ordered_json HeldCard(const ordered_json& viewer, const std::string& cardId) {
    for (const auto& card : ledger::Received(viewer))
        if (card.value("card_id", "") == cardId) return card;
    // Reached when the copy is not among the received cards; the record is then built from the
    // card id alone.
    return CardOf(cardId, 0, cardId);
}

bool InRunningAuction(ordered_json& state, const std::string& cardId) {
    return std::any_of(Auctions(state).begin(), Auctions(state).end(), [&](const ordered_json& auction) {
        return Running(auction) && auction["card"].value("card_id", "") == cardId;
    });
}

// Today's count of the viewer's new auctions, started again on each new day of the server clock.
int TodaysCount(ordered_json& state, ordered_json& viewer, const std::string& me) {
    // Holds the day number of each user's last count, while the count itself is in the viewer's
    // auctionBaseData, which Seed has put there.
    ordered_json& days = state["market"]["auctionDay"];
    if (!days.is_object()) days = ordered_json::object();
    // Whole days since 1970, so the count restarts at midnight UTC: second 172799 is day 1 and
    // 172800 is day 2.
    const std::int64_t today = NowSeconds() / 86400;
    // The default -1 equals no real day, so a first visit also starts at 0.
    if (days.value(me, std::int64_t{-1}) != today) {
        days[me] = today;
        viewer["auctionBaseData"]["todays_count"] = 0;
    }
    return viewer["auctionBaseData"].value("todays_count", 0);
}

DevReply Create(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state, Seed);
    if (!session) return NoSession();
    ordered_json& viewer = *session->viewer;
    const ordered_json a = Attributes(request);
    const ordered_json cards = a.value("auctioned_cards", ordered_json::array());
    if (!cards.is_array() || cards.size() != 1 || !cards[0].is_object()) return Refusal("Please select one card");
    // WholeAt throws BadValue for a price that is no whole number; at this point nothing has been
    // charged or counted.
    const std::int64_t price = WholeAt(a, "b_price", 0);
    const std::int64_t buyNow = WholeAt(a, "sn_price", 0);
    if (price <= 0 || buyNow <= price) return Refusal("Buy now price should be greater than the minimum price");
    const auto id = cards[0].find("card_id");
    const std::string cardId = id != cards[0].end() && id->is_string() ? id->get<std::string>() : "";
    if (!ledger::Holds(viewer, cardId)) return Refusal("This card is not in your collection");
    // Being listed does not take the card out of the collection, so Holds alone would let one copy
    // be listed twice.
    if (InRunningAuction(state, cardId)) return Refusal("This card is already in an auction");
    // The sample users hold no VIP days (the user-role reply has long expired), so the limit holds for all.
    const int today = TodaysCount(state, viewer, session->me);
    // With a limit of 3, counts of 0, 1 and 2 pass and the fourth auction of the day is refused.
    if (today >= viewer["auctionBaseData"].value("per_day_limit", 3)) return Refusal("You have reached today's auction limit");
    const bool featured = a.value("is_featured", false);
    // 50 coins, or 150 for a featured auction.
    const int fee = LISTING_FEE + (featured ? FEATURE_FEE : 0);
    if (CoinsOf(viewer) < fee) return Refusal("You do not have enough coins");
    // The last refusal is behind this line, so a refused request costs no coins and does not use
    // up the day's limit.
    Spend(viewer, fee);
    viewer["auctionBaseData"]["todays_count"] = today + 1;
    // Ids come from a counter, not from the length of the list: Delete shortens the list, and the
    // length could then hand out an id that is still in use.
    const int next = state["market"]["auctionNext"].get<int>();
    state["market"]["auctionNext"] = next + 1;
    const std::int64_t now = NowSeconds();
    ordered_json auction = NewAuction("a" + std::to_string(next), viewer, HeldCard(viewer, cardId), price, now, now + 24 * 3600, featured);
    // Replaces the three times b_price that NewAuction fills in with the seller's own price.
    auction["buy_now_coins"] = buyNow;
    Auctions(state).push_back(auction);
    return Success(request, auction, "Your auction has been created");
}

DevReply Details(const DevRequest& request, ordered_json& state) {
    if (!SignedIn(request, state, Seed)) return NoSession();
    ordered_json* auction = FindAuction(state, request.params.at("id"));
    if (!auction) return Refusal("This auction no longer exists");
    return Success(request, *auction);
}

DevReply BidOnAuction(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state, Seed);
    if (!session) return NoSession();
    ordered_json* auction = FindAuction(state, request.params.at("id"));
    // Seed may have settled this auction moments earlier in the same request, so it can be found
    // and still be over.
    if (!auction || !Running(*auction)) return Refusal("This auction is over");
    if (Mine(*auction, session->me)) return Refusal("You cannot bid on your own auction");
    const std::int64_t coins = WholeAt(Attributes(request), "bid_coins", 0);
    const bool none = (*auction)["bids"].empty();
    // The first bid may equal b_price, while later ones must beat the current bid. With b_price
    // 120, a first bid of 120 is accepted and the next must be at least 121.
    if (none ? coins < (*auction)["b_price"].get<std::int64_t>() : coins <= (*auction)["cur_bid_coins"].get<std::int64_t>()) {
        return Refusal("Your bid is too low");
    }
    // Keeps every waiting bid below the buy now price.
    if (coins >= (*auction)["buy_now_coins"].get<std::int64_t>()) return Refusal("Please buy the card now instead");
    if (CoinsOf(*session->viewer) < coins) return Refusal("You do not have enough coins");
    // The full bid is taken even from a viewer raising their own bid; the earlier one comes back
    // in the next step. With 250 coins, a bid of 100 leaves 150, and raising it to 150 leaves 0 +
    // 100 = 100.
    Spend(*session->viewer, coins);
    // Must run before AddBid, or the new bid, also "waiting", would be paid back at once.
    ReturnWaitingBids(state, *auction);
    AddBid(*auction, *session->viewer, coins, "waiting");
    (*auction)["updated_at"] = NowSeconds();
    return Success(request, nullptr, "Your bid has been placed");
}

// The sale at price to the buyer of the auction's "buyer" bid: the seller is paid less the fee
// and the card leaves the seller for the buyer.
void Sell(ordered_json& state, ordered_json& auction, std::int64_t price) {
    // Whole division rounds the fee down in the seller's favour: at 155 the fee is 15 and the
    // seller gets 140. BuyNow computes the same amount for its check, so the two must change
    // together.
    const std::int64_t fee = price / 10;
    auction["status"] = "completed";
    auction["sale_fees"] = fee;
    auction["final_coins_trnsfr"] = price - fee;
    ordered_json* seller = AccountOfUser(state, auction.value("created_by", ""));
    ordered_json* buyer = nullptr;
    // Callers mark one bid as "buyer" before the call; without it the buyer stays null. The
    // buyer's coins are not touched here, having been taken when the bid was made.
    for (const auto& bid : auction["bids"])
        if (bid.value("status", "") == "buyer") buyer = AccountOfUser(state, bid["user_info"].value("user_id", ""));
    if (seller) AddWhole((*seller)["score"]["coins"], price - fee);
    ledger::Move(seller, buyer, auction["card"]);
    auction["updated_at"] = NowSeconds();
}

DevReply BuyNow(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state, Seed);
    if (!session) return NoSession();
    ordered_json* auction = FindAuction(state, request.params.at("id"));
    if (!auction || !Running(*auction)) return Refusal("This auction is over");
    if (Mine(*auction, session->me)) return Refusal("You cannot buy your own card");
    const std::int64_t price = (*auction)["buy_now_coins"].get<std::int64_t>();
    // The client sends back the price it showed, so nobody pays an amount they did not see. A
    // missing price reads as 0 and is refused.
    if (WholeAt(Attributes(request), "buy_now_price", 0) != price) return Refusal("The buy now price has changed");
    if (CoinsOf(*session->viewer) < price) return Refusal("You do not have enough coins");
    ordered_json* seller = AccountOfUser(state, auction->value("created_by", ""));
    // Checked before any coins move. If the seller's balance overflowed later, AddWhole would
    // leave it unchanged after the buyer had already paid.
    if (seller && !FitsWhole((*seller)["score"]["coins"], price - price / 10)) return Refusal("The seller's coins cannot hold this sale");
    Spend(*session->viewer, price);
    // Runs before the purchase is recorded, so the viewer's own waiting bid on this card is paid
    // back along with the others.
    ReturnWaitingBids(state, *auction);
    AddBid(*auction, *session->viewer, price, "buyer");
    Sell(state, *auction, price);
    return Success(request, nullptr, "The card is yours");
}

// An auction past its time: the top bid still waiting buys the card, else it ends unsold.
void SettleExpired(ordered_json& state) {
    for (auto& auction : state["market"]["auctions"]) {
        // Leaves only auctions whose time is up but whose status is not final, so each is settled
        // once.
        if (Running(auction) || auction["status"] == "completed" || auction["status"] == "expired") continue;
        ordered_json* top = nullptr;
        for (auto& bid : auction["bids"]) {
            if (bid.value("status", "") != "waiting" || bid.value("coins_returned", false)) continue;
            // The strict comparison keeps the earlier of two equal bids.
            if (!top || bid.value("bid_coins", std::int64_t{0}) > top->value("bid_coins", std::int64_t{0})) top = &bid;
        }
        if (!top) {
            auction["status"] = "expired";
            continue;
        }
        (*top)["status"] = "buyer";
        // The winner's status is already "buyer" here, so the next call does not pay that bid back
        // and Sell can find its bidder.
        const std::int64_t price = top->value("bid_coins", std::int64_t{0});
        ReturnWaitingBids(state, auction);  // the others' coins go back
        Sell(state, auction, price);
    }
}

DevReply Delete(const DevRequest& request, ordered_json& state) {
    auto session = SignedIn(request, state, Seed);
    if (!session) return NoSession();
    ordered_json& auctions = Auctions(state);
    for (auto it = auctions.begin(); it != auctions.end(); ++it) {
        if ((*it)["_id"] != request.params.at("id")) continue;
        if (!Mine(*it, session->me)) return Refusal("Only the seller can delete an auction");
        // Bids hold other users' coins, and erasing the auction would lose the record needed to
        // return them.
        if (!(*it)["bids"].empty()) return Refusal("An auction with bids cannot be deleted");
        // Erasing invalidates the iterator, so the function must leave the loop right after it.
        auctions.erase(it);
        return Success(request, nullptr, "Your auction has been deleted");
    }
    return Refusal("This auction no longer exists");
}

}  // namespace

void AddAuctionBaseData(nlohmann::ordered_json& account) {
    // An account that already has the record keeps it; writing it again would reset todays_count
    // and lift the daily limit.
    if (account.contains("auctionBaseData")) return;
    // Create reads per_day_limit and todays_count from this record but charges by the constants,
    // so changing the fees in an account does not change what is charged.
    account["auctionBaseData"] = {{"feature_fees", FEATURE_FEE}, {"listing_fees", LISTING_FEE}, {"deduction_per", 10},
                                  {"no_bid_refund_per", 50},     {"per_day_limit", 3},          {"todays_count", 0}};
}

// The {id} segment reaches the handlers as request.params.at("id"), which throws for an unknown
// name, so renaming it here means renaming it there.
void InstallAuctionEndpoints(DevServer& server) {
    const std::string b = BASE;
    server.Handle("POST", b + "create", OncePerPurchaseId(Create));  // a repeat is listed and charged once
    server.Handle("PUT", b + "auctions", List);
    server.Handle("PUT", b + "my-auctions", ListMine);
    server.Handle("GET", b + "auctions/{id}", Details);
    server.Handle("POST", b + "auctions/{id}/bid", BidOnAuction);
    server.Handle("POST", b + "auctions/{id}/buyNow", BuyNow);
    server.Handle("DELETE", b + "auctions/{id}/delete", Delete);
}

}  // namespace devserver
