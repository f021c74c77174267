/*
 * Holds card battles between two users, or a user and "bot", under state["packwars"]["battles"].
 * Creating a battle deals and stores both hands; posted rounds are then kept as they came, and the
 * fifth one ends the battle and fixes its winner. Routes that name a battle go through
 * CallersBattle, which lets only its two players in. The summary and the pending query store
 * nothing of their own: Info rebuilds their view from the hands and the posted rounds each time.
 */
#include "devserver/packwars/PackWarsEndpoints.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/collection/CollectionCatalogue.h"
#include "devserver/DevServer.h"
#include "devserver/http/DevReply.h"
#include "devserver/http/DevRequest.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/RequestChecks.h"
#include "devserver/http/WallClock.h"
#include "devserver/packwars/PackWarsStoreEndpoints.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace devserver {

namespace {

using nlohmann::ordered_json;

// Both the cards dealt to a side and the rounds that end a battle, one round for each card.
constexpr int HAND = 5;

DevReply BattleReply(const DevRequest&, const ordered_json& body) { return DevReply::Json(200, body); }

// Returns the bare body rather than a reply, so that Pending can still add its count beside the
// data.
ordered_json BattleEnvelope(ordered_json data) {
    return Envelope().Seconds().Data(std::move(data)).Body();
}

ordered_json& Battles(ordered_json& state) {
    if (!state.contains("packwars") || !state["packwars"].is_object()) state["packwars"] = {{"battles", ordered_json::object()}};
    // If "packwars" exists without "battles", this gives null, which the callers can treat as an
    // empty list: its size is 0, a search finds nothing, and storing the first battle turns it
    // into an object.
    return state["packwars"]["battles"];
}

// Five designs for a side, picked apart by the battle's number, dealt as that user's copies.
ordered_json Hand(int battle, int side, const std::string& userId) {
    const auto& cards = CollectionCatalogue::Instance().cards;
    ordered_json hand = ordered_json::array();
    // Also keeps the remainder below from dividing by zero; the battle is then made with empty
    // hands.
    if (cards.empty()) return hand;
    for (int i = 0; i < HAND; ++i) {
        // The inner sums of the two sides are neighbouring runs of five, so they don't overlap:
        // battle 1 takes 77, 84, 91, 98 and 105 for side 0 and 112 to 140 for side 1. Wrapping to
        // a small catalogue can still give both sides the same design.
        const std::size_t at = static_cast<std::size_t>((battle * 11 + side * 5 + i) * 7) % cards.size();
        ordered_json card = cards[at];
        // Battle, side and place make the id unique, as in "pw1-0-3", so DealtCard can tell two
        // copies of one design apart.
        const std::string id = "pw" + std::to_string(battle) + "-" + std::to_string(side) + "-" + std::to_string(i);
        card["card_id"] = id;
        card["_id"] = id;
        card["user_id"] = userId;
        hand.push_back(std::move(card));
    }
    return hand;
}

DevReply NoBattleSession() { return DevReply::Error(401, "Your session has expired. Please log in again."); }

// The caller's user id, empty without a session.
std::string Caller(const DevRequest& request, ordered_json& state) {
    const ordered_json* account = AccountOf(request, state);
    return account ? account->value("_id", std::string()) : std::string();
}

bool Plays(const ordered_json& battle, const std::string& user) {
    // The empty user is ruled out first, because a battle lacking a player field reads as empty
    // there and would match a caller without a session.
    return !user.empty() && (battle.value("uoid", std::string()) == user || battle.value("utid", std::string()) == user);
}

// The battle of the path's id that the caller plays in, else the reply that refuses.
std::variant<ordered_json*, DevReply> CallersBattle(const DevRequest& request, ordered_json& state) {
    const std::string user = Caller(request, state);
    if (user.empty()) return NoBattleSession();
    auto& battles = Battles(state);
    const auto found = battles.find(request.params.at("id"));
    if (found == battles.end()) return DevReply::Error(404, "No such battle");
    if (!Plays(*found, user)) return DevReply::Error(403, "This battle is not yours");
    // Points into the stored state, so changes through it are kept. Adding a battle can move the
    // stored ones, so the pointer must not be used after that.
    return &*found;
}

DevReply CreateBattle(const DevRequest& request, ordered_json& state) {
    const std::string caller = Caller(request, state);
    if (caller.empty()) return NoBattleSession();
    const ordered_json body = BoundedBody(request.body);
    if (!body.is_object()) return UnreadableBody();
    if (!body.contains("attributes") || !body["attributes"].is_object()) return DevReply::Error(400, "attributes missing");
    const ordered_json& a = body["attributes"];
    const std::string userOne = TextValue(a, "uoid");
    // The key's presence decides, not its value; utid is then not read at all.
    const bool bot = a.contains("bot");
    const std::string userTwo = bot ? std::string("bot") : TextValue(a, "utid");
    // The creator is user one: a battle is made only for oneself.
    if (userOne != caller) return DevReply::Error(403, "A battle is created by its first player");
    if (userTwo.empty() || userTwo == userOne) return DevReply::Error(400, "A battle needs an opponent");
    auto& battles = Battles(state);
    // Numbered by count, so ids stay unique only as long as battles are never removed; ended ones
    // must stay in the list.
    const int number = static_cast<int>(battles.size()) + 1;
    const std::string id = "battle-" + std::to_string(number);
    // Both hands are fixed at this moment, and later replies look the cards up here instead of
    // dealing again.
    battles[id] = {{"_id", id}, {"uoid", userOne}, {"utid", userTwo}, {"pmid", a.value("pmid", std::string())},
                   {"status", "running"}, {"created_at", NowSeconds()},
                   {"cards", {{"user_one_cards", Hand(number, 0, userOne)}, {"user_two_cards", Hand(number, 1, userTwo)}}},
                   {"rounds", ordered_json::array()}};
    const ordered_json info = {{"user_id", userOne}, {"nick_name", ""}, {"profile_picture", ""}, {"cards_count", HAND}};
    return DevReply::Json(200, BattleEnvelope({{"user_one_info", info}, {"user_two_info", info},
                                               {"battle_info", {{"_id", id}, {"uoid", userOne}, {"utid", userTwo}}}}));
}

DevReply BattleCards(const DevRequest& request, ordered_json& state) {
    auto found = CallersBattle(request, state);
    // The refusal has to be ruled out first: reading the battle pointer from a variant that holds
    // a reply would throw.
    if (auto* refused = std::get_if<DevReply>(&found)) return *refused;
    const std::string id = request.params.at("id");
    const ordered_json& battle = *std::get<ordered_json*>(found);
    return BattleReply(request, BattleEnvelope({{"battle_info", ordered_json::array({{{"_id", id}}})},
                                                {"user_one_info", {{"user_id", battle["uoid"]}}},
                                                {"user_two_info", {{"user_id", battle["utid"]}}},
                                                {"cards", battle["cards"]}}));
}

// The player who won more of the posted rounds, or "DRAW".
std::string Winner(const ordered_json& battle) {
    const std::string one = battle.value("uoid", std::string());
    const std::string two = battle.value("utid", std::string());
    // Each round moves the lead by one, and a round with an empty wid or "DRAW" leaves it: wins
    // for one, two and one plus a draw give 1, so player one wins. Equal wins give "DRAW".
    int lead = 0;
    for (const auto& round : battle["rounds"]) {
        const std::string wid = round.is_object() ? round.value("wid", std::string()) : std::string();
        if (wid == one) ++lead;
        else if (wid == two) --lead;
    }
    return lead > 0 ? one : lead < 0 ? two : "DRAW";
}

DevReply ExchangeCards(const DevRequest& request, ordered_json& state) {
    auto found = CallersBattle(request, state);
    if (auto* refused = std::get_if<DevReply>(&found)) return *refused;
    ordered_json& battle = *std::get<ordered_json*>(found);
    ordered_json body = BoundedBody(request.body);
    if (!body.is_object()) return UnreadableBody();
    if (!body.contains("attributes") || !body["attributes"].is_object()) return DevReply::Error(400, "attributes missing");
    // An ended battle keeps its rounds and its winner.
    if (battle.value("status", std::string()) == "ended") return DevReply::Error(400, "This battle has ended");
    // Read before the attributes are moved into the rounds below. An empty wid is accepted and
    // counts like "DRAW", as a round nobody won.
    const std::string wid = TextValue(body["attributes"], "wid");
    if (!wid.empty() && wid != "DRAW" && !Plays(battle, wid)) return DevReply::Error(400, "The winner is no player of this battle");
    // Stored whole, because RecordedRound later needs the card ids and parameter names from it,
    // not just the winner.
    battle["rounds"].push_back(std::move(body["attributes"]));
    // The rounds are counted for the battle, not for each player. The fifth is already in the
    // list, so it counts towards the winner, and the next post is refused.
    if (battle["rounds"].size() >= HAND) {
        battle["status"] = "ended";
        battle["winner"] = Winner(battle);
    }
    return Envelope("Cards exchanged").SecondsText();
}

constexpr std::int64_t BATTLE_SECONDS = 600;

// The dealt card of either hand with that id, else an empty object.
ordered_json DealtCard(const ordered_json& battle, const std::string& cardId) {
    const auto cards = battle.find("cards");
    if (cards == battle.end() || !cards->is_object()) return ordered_json::object();
    for (const char* hand : {"user_one_cards", "user_two_cards"}) {
        const auto list = cards->find(hand);
        if (list == cards->end() || !list->is_array()) continue;
        for (const auto& card : *list)
            if (card.is_object() && card.value("card_id", std::string()) == cardId) return card;
    }
    // With an empty object an unknown card gives values of 0 and empty pictures, so one bad id in
    // a round doesn't spoil the whole summary.
    return ordered_json::object();
}

// The parameter is a name taken from the posted round, so it may be missing from the card or not
// be a whole number; both count as 0.
int Value(const ordered_json& card, const std::string& parameter) {
    const auto found = card.find(parameter);
    return found != card.end() && found->is_number_integer() ? found->get<int>() : 0;
}

std::string PictureOf(const ordered_json& card) {
    const std::string thumb = card.value("thumb_image_url", std::string());
    return thumb.empty() ? card.value("image_url", std::string()) : thumb;
}

// A posted round as the server records it: the winner's and the loser's card, pictures and
// values; the posting side's card stands first on a draw.
ordered_json RecordedRound(const ordered_json& battle, const ordered_json& round, std::size_t number) {
    const std::string aone = round.value("aone", std::string());
    const std::string atwo = round.value("atwo", std::string());
    const std::string wid = round.value("wid", std::string());
    // Only a win of the round's own utid swaps the cards: w_cid is then utcid and l_cid is uocid.
    // For any other wid, an empty one or "DRAW" included, uocid stays first.
    const bool otherWon = !wid.empty() && wid == round.value("utid", std::string());
    const std::string winnerId = round.value(otherWon ? "utcid" : "uocid", std::string());
    const std::string loserId = round.value(otherWon ? "uocid" : "utcid", std::string());
    const ordered_json winner = DealtCard(battle, winnerId);
    const ordered_json loser = DealtCard(battle, loserId);
    // The battle's id with the round's number, so the second round of "battle-3" is "battle-3-2".
    return {{"_id", battle["_id"].get<std::string>() + "-" + std::to_string(number)},
            {"l_cim", PictureOf(loser)}, {"w_cim", PictureOf(winner)},
            {"l_aone_v", Value(loser, aone)}, {"l_atwo_v", Value(loser, atwo)},
            {"w_aone_v", Value(winner, aone)}, {"w_atwo_v", Value(winner, atwo)},
            {"atwo", atwo}, {"aone", aone}, {"wid", wid}, {"l_cid", loserId}, {"w_cid", winnerId}};
}

// A stored battle as the summary and the pending query give it: its rounds as dealt out.
ordered_json Info(const ordered_json& battle) {
    ordered_json rounds = ordered_json::array();
    for (const auto& round : battle["rounds"]) {
        // Numbered by the rounds already recorded, so an entry that is skipped leaves no gap in
        // the ids.
        if (round.is_object()) rounds.push_back(RecordedRound(battle, round, rounds.size() + 1));
    }
    const std::int64_t created = battle.value("created_at", std::int64_t{0});
    // The end is always the creation time plus 600 seconds, for running battles too; only "status"
    // tells whether a battle is over.
    return {{"_id", battle["_id"]}, {"uoid", battle["uoid"]}, {"utid", battle["utid"]}, {"pmid", battle["pmid"]},
            {"created_at", created}, {"started_at", created}, {"ended_at", created + BATTLE_SECONDS},
            {"cards_distributed", rounds}, {"status", battle["status"]}};
}

// The bearer's last battle: running, ended, or none (an empty status).
DevReply Pending(const DevRequest& request, ordered_json& state) {
    // No session is no error here, unlike in the routes that name a battle: the reply simply
    // carries empty data.
    const ordered_json* account = AccountOf(request, state);
    const std::string user = account ? account->value("_id", std::string()) : std::string();
    const ordered_json* last = nullptr;
    // The JSON type keeps insertion order and new battles are added at the end, so the last match
    // is the caller's newest battle.
    for (const auto& [id, battle] : Battles(state).items())
        if (!user.empty() && (battle.value("uoid", std::string()) == user || battle.value("utid", std::string()) == user)) last = &battle;
    ordered_json body = BattleEnvelope(last ? Info(*last) : ordered_json::object());
    // The Battles call above has made sure that "packwars" is an object, so this lookup must stay
    // after it.
    const auto owned = state["packwars"].find("owned");
    // Counts the entries of "owned", not battles; a missing or malformed list gives 0.
    body["count"] = owned != state["packwars"].end() && owned->is_array() ? owned->size() : 0;
    return DevReply::Json(200, body);
}

DevReply Summary(const DevRequest& request, ordered_json& state) {
    auto found = CallersBattle(request, state);
    if (auto* refused = std::get_if<DevReply>(&found)) return *refused;
    return DevReply::Json(200, BattleEnvelope(Info(*std::get<ordered_json*>(found))));
}

}  // namespace

void InstallPackWarsEndpoints(DevServer& server) {
    server.Handle("POST", "/packwars/create-battle", CreateBattle);
    server.Handle("GET", "/packwars/battle-cards/{id}", BattleCards);
    server.Handle("PUT", "/packwars/exchange-cards/{id}", ExchangeCards);
    server.Handle("GET", "/packwars/pending-battle", Pending);
    server.Handle("GET", "/packwars/summary/{id}", Summary);
    // The store's routes are added from here, so a server that installs the battles gets both with
    // one call.
    InstallPackWarsStoreEndpoints(server);
}

}  // namespace devserver
