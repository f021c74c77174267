/*
 * Runs a card hunt: it places venues and instant cards around the caller's position, issues cards
 * and keeps the covers that catching them costs. Each account's progress lives under "cardHunter"
 * in the shared state, and Hunter makes it on first use. A card must be locked before it can be
 * captured: LockCard records its id with the venue, and Capture checks that record, takes a cover
 * and removes it. New covers come from Purchase, which charges the account's coins, or from the
 * timed free claim. Several refusals are sent as HTTP 200 with the real status in the body.
 */
#include "devserver/cardhunter/CardHunterEndpoints.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/accounts/PurchaseOnce.h"
#include "devserver/DevServer.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/RequestChecks.h"
#include "devserver/http/WallClock.h"

#include <cmath>
#include <string>

namespace devserver {

namespace {

using nlohmann::ordered_json;

// The wait between two free claims, in seconds: ten minutes.
constexpr std::int64_t FREE_COVERS_SECONDS = 600;
constexpr int START_SLEEVES = 3;
constexpr int START_HARD_COVERS = 1;

DevReply HunterEnvelope(const ordered_json& data) { return Envelope().Seconds().Ts(NowSeconds()).Data(data); }

// The hunter state of the request's account ("guest" without a session).
ordered_json& Hunter(const DevRequest& request, ordered_json& state) {
    // Repairs the container first, since a missing or mistyped "cardHunter" could not hold the
    // per-account objects.
    if (!state.contains("cardHunter") || !state["cardHunter"].is_object()) state["cardHunter"] = ordered_json::object();
    const ordered_json* account = AccountOf(request, state);
    // The id is copied out as text, so nothing below depends on the account pointer. A record
    // without "_id" shares the "guest" progress.
    const std::string id = account ? account->value("_id", "guest") : "guest";
    ordered_json& hunter = state["cardHunter"][id];
    // A new hunter starts with both cover counts and "free_at" set, which is why other handlers
    // read these three without checking that they exist. A "free_at" of 0 lies in the past, so the
    // first free claim is ready at once.
    if (!hunter.is_object()) hunter = {{"b_cvrs", START_SLEEVES}, {"i_cvrs", START_HARD_COVERS}, {"free_at", 0}};
    return hunter;
}

// A position from two path texts, or false when either is no number.
bool Position(const DevRequest& request, double& lat, double& lon) {
    try {
        lat = std::stod(request.params.at("lat"));
        lon = std::stod(request.params.at("lon"));
    } catch (const std::exception&) {
        // Reached when a path text is missing, does not start with a number or is out of a
        // double's range. lat may already be overwritten by then, so callers use the position only
        // when the result is true.
        return false;
    }
    return std::isfinite(lat) && std::isfinite(lon) && lat >= -90 && lat <= 90 && lon >= -180 && lon <= 180;
}

// Builds one map feature in the shape that venues and instant cards share. The coordinates are
// written latitude first. The end time is a day from now in milliseconds: at second 1000 it is
// (1000 + 86400) * 1000 = 87400000.
ordered_json Point(const std::string& id, const std::string& name, const std::string& addr, double lat, double lon,
                   float radius, const std::string& picture) {
    return {{"id", id},
            {"type", "Feature"},
            {"properties", {{"name", name}, {"addr", addr}, {"id", 1}, {"img_url", picture}}},
            {"geometry", {{"coordinates", {lat, lon}}, {"type", "Point"}}},
            {"radius", radius},
            {"cheventId", 7},
            {"limit_per_user", 3},
            {"issued_cards_count", 0},
            {"evengt_end_time", (NowSeconds() + 86400) * 1000}};
}

// The venues are fixed offsets in degrees from the caller, so they move along with the position
// asked for. A latitude offset of 0.0258 degrees is about 2.9 km.
ordered_json Venues(const DevRequest& request, double lat, double lon) {
    const std::string base = Address(request) + "/images/banners/";
    return ordered_json::array({
        Point("venue-stadium", "Harbor Stadium", "1 Stadium Way", lat + 0.0258, lon - 0.0052, 3500, base + "stadium?w=800&h=480&title=STADIUM"),
        Point("venue-park", "Riverside Park", "20 River Road", lat - 0.0283, lon + 0.0215, 120, base + "park?w=800&h=480&title=PARK"),
        Point("venue-diner", "End Zone Diner", "5 Main Street", lat + 0.0215, lon - 0.0326, 80, base + "diner?w=800&h=480&title=DINER"),
    });
}

// The cover a card of this venue takes: a hard cover for the stadium's special card, else a sleeve.
const char* CoverOf(const std::string& venue) { return venue == "venue-stadium" ? "i_cvrs" : "b_cvrs"; }

DevReply NoHunterSession() { return DevReply::Error(401, "Your session has expired. Please log in again."); }

// The card of the venue, issued to the caller and held for their capture.
DevReply LockCard(const DevRequest& request, ordered_json& state) {
    // Checked here because Hunter would otherwise quietly fall back to the "guest" progress.
    if (!AccountOf(request, state)) return NoHunterSession();
    ordered_json& hunter = Hunter(request, state);
    const std::string venue = request.params.at("venue");
    // The std::string makes this a comparison of text; two plain char pointers would compare
    // addresses.
    const bool special = CoverOf(venue) == std::string("i_cvrs");
    // The number only grows and is shared by the account's venues, so a captured card's id does
    // not come back. A first lock at venue-park gives "hunt-card-venue-park-1", and a following
    // one at the stadium gives "hunt-card-venue-stadium-2".
    const std::int64_t number = hunter.value("issued_count", std::int64_t{0}) + 1;
    hunter["issued_count"] = number;
    const std::string card = "hunt-card-" + venue + "-" + std::to_string(number);
    if (!hunter["issued"].is_object()) hunter["issued"] = ordered_json::object();
    // Keeps the venue as the value, because Capture accepts the card only at the venue that issued
    // it.
    hunter["issued"][card] = venue;
    return HunterEnvelope({{"_id", card}, {"card_id", card}, {"card_type", special ? "special" : "base"},
                     {"name", special ? "Stadium Star" : "Street Runner"},
                     {"image_url", Address(request) + "/images/banners/" + venue + "?w=500&h=700&title=CARD"}});
}

// A hit on a card issued to the caller at that venue: the card is theirs, once; every third
// capture also grants 50 coins.
DevReply Capture(const DevRequest& request, ordered_json& state) {
    ordered_json* account = AccountOf(request, state);
    if (!account) return NoHunterSession();
    ordered_json& hunter = Hunter(request, state);
    ordered_json& issued = hunter["issued"];
    const std::string card = request.params.at("card");
    // A card that was already captured has been erased from "issued", so a repeated capture ends
    // here and pays nothing more.
    if (!issued.is_object() || !issued.contains(card) || issued[card] != request.params.at("venue"))
        return DevReply::Error(404, "No such card at this venue");
    // The card takes one cover of its kind.
    ordered_json& covers = hunter[CoverOf(request.params.at("venue"))];
    // The card stays issued on this refusal, so it can still be captured once the caller has a
    // cover again.
    if (!covers.is_number_integer() || covers.get<int>() < 1)
        return DevReply::Json(200, {{"status", 400}, {"message", "No covers left"}});
    const int captured = hunter.value("captured", 0) + 1;
    // The count includes this capture, so numbers 1, 4 and 7 pay 50 coins, while 2, 3, 5 and 6 pay
    // 0.
    ordered_json reward = {{"value", 0}, {"type", "coins"}, {"count", captured % 3 == 1 ? 50 : 0}, {"meta_id", ""}};
    // The coins come first because this is the last step that can refuse; the card, the cover and
    // the capture count are still unchanged when it does.
    if (!AddWhole((*account)["score"]["coins"], reward["count"].get<int>()))
        return DevReply::Error(400, "Your coins cannot hold this reward");
    issued.erase(card);
    covers = covers.get<int>() - 1;
    // Written last: "captured" may be a new key, and adding it can move the hunter's members,
    // which would invalidate the issued and covers references used just above.
    hunter["captured"] = captured;
    return Envelope("Card captured").Data(card).With("reward", reward);
}

// The store's bundles, used both to show the shop and to price a purchase, so the two cannot
// disagree. "b_cvrs" and "i_cvrs" are the numbers of sleeves and hard covers in one bundle.
ordered_json Covers(const DevRequest& request) {
    const std::string base = Address(request) + "/images/banners/";
    auto combo = [&](const std::string& id, const std::string& name, const std::string& desc, int price, int sleeves,
                     int hard) {
        return ordered_json{{"_id", id}, {"cmb_id", id}, {"nm", name}, {"desc", desc},
                            {"a_img", base + id + "?w=400&h=400&title=" + (sleeves > 0 ? "SLEEVES" : "HARD")},
                            {"clr", "#FFC300"}, {"price_type", 1}, {"price", price}, {"coins", 0}, {"boost", 0},
                            {"bars", 0}, {"jucs", 0}, {"b_cvrs", sleeves}, {"i_cvrs", hard}, {"pm_id", ""},
                            {"status", 1}, {"p_cnt", 0}};
    };
    return ordered_json::array({
        combo("combo-sleeves", "Sleeves", "Two sleeves: each catches one base card.", 100, 2, 0),
        combo("combo-hard", "Hard Covers", "One hard cover: it catches one special card.", 250, 0, 1),
        combo("combo-free", "Sleeves", "A free sleeve to start the hunt.", 0, 1, 0),
    });
}

// Sells 1 to 5 of one bundle. Three of "combo-hard" cost 3 * 250 = 750 coins and add three hard
// covers. Price and contents come from Covers, and the request supplies only the bundle id and the
// quantity.
DevReply Purchase(const DevRequest& request, ordered_json& state) {
    const auto body = BoundedBody(request.body);
    if (!body.is_object() || !body.contains("attributes") || !body["attributes"].is_object())
        return DevReply::Error(400, "no attributes");
    const ordered_json& attributes = body["attributes"];
    const std::string item = TextValue(attributes, "item_id");
    const std::int64_t quantity = WholeAt(attributes, "quantity", 0);
    if (quantity < 1 || quantity > 5) return DevReply::Json(200, {{"status", 400}, {"message", "Quantity must be 1 to 5"}});
    for (const auto& combo : Covers(request)) {
        if (combo["_id"] != item) continue;
        ordered_json* account = AccountOf(request, state);
        const std::int64_t cost = combo["price"].get<std::int64_t>() * quantity;
        // Without a session nothing is charged, and the covers go to the "guest" progress.
        if (account) {
            ordered_json& coins = (*account)["score"]["coins"];
            const std::int64_t have = coins.is_number_integer() ? coins.get<std::int64_t>() : 0;
            // The 400 inside the body keeps OncePerPurchaseId from storing this reply, so the same
            // purchase id can be tried again once there are coins.
            if (have < cost) return DevReply::Json(200, {{"status", 400}, {"message", "Not enough coins"}});
            coins = have - cost;
        }
        // Fetched only after the coins are settled: Hunter may add "cardHunter" to the state,
        // which can move the accounts that the coins reference points into.
        ordered_json& hunter = Hunter(request, state);
        hunter["b_cvrs"] = hunter["b_cvrs"].get<int>() + combo["b_cvrs"].get<int>() * quantity;
        hunter["i_cvrs"] = hunter["i_cvrs"].get<int>() + combo["i_cvrs"].get<int>() * quantity;
        return Envelope().Seconds().Ts(NowSeconds());
    }
    return DevReply::Json(200, {{"status", 404}, {"message", "No such bundle"}});
}

// A missed capture spends one cover of a kind the account has; a count never goes below 0.
DevReply ReduceCovers(const DevRequest& request, ordered_json& state) {
    const auto body = BoundedBody(request.body);
    if (!body.is_object() || !body.contains("attributes") || !body["attributes"].is_object())
        return DevReply::Error(400, "no attributes");
    ordered_json& hunter = Hunter(request, state);
    for (const char* kind : {"b_cvrs", "i_cvrs"}) {
        const ordered_json& spent = body["attributes"][kind];
        const int have = hunter[kind].get<int>();
        // Only the whole number 1 spends a cover; 0, 2 or the text "1" leaves this kind as it is.
        if (!spent.is_number_integer() || spent.get<int>() != 1) continue;
        if (have < 1) return DevReply::Json(200, {{"status", 400}, {"message", "No covers left"}, {"timestamp", NowSeconds()}});
        hunter[kind] = have - 1;
    }
    return Envelope().Data(ordered_json::array()).Seconds();
}

}  // namespace

// Registers the routes. The position routes keep nothing in the state, while the others, apart
// from the fixed settings, work on the caller's progress through Hunter.
void InstallCardHunterEndpoints(DevServer& server) {
    server.Handle("GET", "/cardhunter/settings", [](const DevRequest&, ordered_json&) {
        return HunterEnvelope({{"id", 1}, {"key", "card_hunter"}, {"style", "day"}, {"instant_cards_enabled", true},
                         {"instant_radius_in_meters", 50}, {"instant_time_in_sec", 10}, {"isLastCard", false},
                         {"venue_disable_time_in_sec", 300}});
    });
    server.Handle("GET", "/cardhunter/venues/{lat}/{lon}", [](const DevRequest& request, ordered_json&) {
        double lat = 0, lon = 0;
        // The map routes need no session, only a latitude within 90 and a longitude within 180
        // degrees of zero.
        if (!Position(request, lat, lon)) return DevReply::Json(200, {{"status", 400}, {"message", "Bad position"}});
        return HunterEnvelope(Venues(request, lat, lon));
    });
    server.Handle("GET", "/cardhunter/instant-cards/{lat}/{lon}", [](const DevRequest& request, ordered_json&) {
        double lat = 0, lon = 0;
        if (!Position(request, lat, lon)) return DevReply::Json(200, {{"status", 400}, {"message", "Bad position"}});
        const std::string picture = Address(request) + "/images/banners/instant?w=400&h=400&title=CARD";
        // These offsets put the cards about 25 and 40 metres away at the equator, and nearer
        // elsewhere, which is within the 50 metres that the settings give as
        // "instant_radius_in_meters".
        return HunterEnvelope(ordered_json::array({Point("instant-1", "Instant card", "Nearby", lat + 0.0002, lon + 0.0001, 200, picture),
                                             Point("instant-2", "Instant card", "Nearby", lat - 0.0002, lon + 0.0003, 200, picture)}));
    });
    // Although this is a GET, each call with a session issues another card and changes the state.
    server.Handle("GET", "/cardhunter/lock/{venue}/card", LockCard);
    server.Handle("GET", "/cardhunter/user-details", [](const DevRequest& request, ordered_json& state) {
        const ordered_json& hunter = Hunter(request, state);
        return HunterEnvelope({{"_id", "hunter"}, {"combo", {{"b_cvrs", hunter["b_cvrs"]}, {"i_cvrs", hunter["i_cvrs"]}, {"bars", 0}, {"jucs", 0}, {"boost", 0}}}});
    });
    server.Handle("GET", "/cardhunter/covers-store", [](const DevRequest& request, ordered_json& state) {
        // The difference is negative once the time has passed, and is then sent as 0. With 45
        // seconds left, "freeTime" is 45000, in milliseconds.
        const std::int64_t wait = Hunter(request, state)["free_at"].get<std::int64_t>() - NowSeconds();
        return HunterEnvelope({{"combo", Covers(request)}, {"freeTime", wait > 0 ? wait * 1000 : 0}});
    });
    server.Handle("GET", "/cardhunter/claim-covers", [](const DevRequest& request, ordered_json& state) {
        ordered_json& hunter = Hunter(request, state);
        // The claim is open from the very second "free_at" names, since only a later time is
        // refused.
        if (hunter["free_at"].get<std::int64_t>() > NowSeconds())
            return DevReply::Json(200, {{"status", 400}, {"message", "Free covers are not ready yet"}, {"timestamp", NowSeconds()}});
        // The next wait counts from this claim, so unclaimed time does not add up to extra covers.
        // A new hunter's first claim brings 3 sleeves to 5 and 1 hard cover to 2.
        hunter["free_at"] = NowSeconds() + FREE_COVERS_SECONDS;
        hunter["b_cvrs"] = hunter["b_cvrs"].get<int>() + 2;
        hunter["i_cvrs"] = hunter["i_cvrs"].get<int>() + 1;
        return HunterEnvelope({{"b_cvrs", 2}, {"i_cvrs", 1}});
    });
    server.Handle("POST", "/cardhunter/purchase-cover", OncePerPurchaseId(Purchase));  // a repeat is sold once
    server.Handle("POST", "/cardhunter/reduce-covers", ReduceCovers);
    // The path must carry the venue and the "card_id" from one lock reply, or Capture answers 404.
    server.Handle("POST", "/cardhunter/venue/{venue}/card/{card}/capture", Capture);
}

}  // namespace devserver
