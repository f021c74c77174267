/*
 * Runs a box game played from yard 50 down to the goal line, with each account's state under
 * state["mysteryBox"]. Creating a game takes the free turn or the entry coins and stores its id as
 * the one in play; continues, quits and claims must name that id, and a quit or a claim closes it.
 * Baskets are computed from the yard number alone, so no deal is stored, and the claim works out
 * the same baskets again to bound what it pays. Times are in seconds.
 */
#include "devserver/minigames/MysteryBoxEndpoints.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/accounts/PurchaseOnce.h"
#include "devserver/collection/CollectionCatalogue.h"
#include "devserver/DevServer.h"
#include "devserver/http/BodyAttributes.h"
#include "devserver/http/DevRequest.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/RequestChecks.h"
#include "devserver/http/WallClock.h"

#include <algorithm>
#include <map>
#include <string>

namespace devserver {

namespace {

using nlohmann::ordered_json;

constexpr int ENTRY_COINS = 50;
constexpr std::int64_t FREE_GAME_SECONDS = 3600;

DevReply MysteryEnvelope(const ordered_json& data) {
    return Envelope().SecondsText().Ts(NowSeconds()).Data(data);
}

// The game state of the request's account ("guest" without a session).
ordered_json& Player(const DevRequest& request, ordered_json& state) {
    if (!state.contains("mysteryBox") || !state["mysteryBox"].is_object()) state["mysteryBox"] = ordered_json::object();
    const ordered_json* account = AccountOf(request, state);
    const std::string id = account ? account->value("_id", "guest") : "guest";
    ordered_json& player = state["mysteryBox"][id];
    // A free_game_time of 0 means the free game is ready. "games" numbers the account's games and
    // is not reset, while "continues" starts again with each game.
    if (!player.is_object()) player = {{"free_game_time", 0}, {"games", 0}, {"continues", 0}};
    return player;
}

// The name goes into the picture's address as it stands, so it must need no escaping there, as
// with "Gold" and "Elite".
ordered_json PackItem(const DevRequest& request, const std::string& id, const std::string& name, int cnt) {
    const std::string picture = Address(request) + "/images/banners/mystery-" + id + ".png?w=320&h=480&title=" + name;
    return {{"image_url", picture}, {"id", id}, {"cnt", cnt}, {"pack_name", name}, {"pack_display_name", name + " Pack"},
            {"pack_price", 100}, {"pack_type", "regular"}};
}

// The pack fields "meta_id", "image_url" and "item_list" stay empty here, so every kind of basket
// has the same shape; PackBasket fills them in.
ordered_json Basket(const std::string& typ, int cnt, int order) {
    return {{"typ", typ}, {"cnt", cnt}, {"is_multi", 0}, {"meta_id", ""}, {"order", order}, {"item_list", ordered_json::array()},
            {"image_url", ""}};
}

ordered_json PackBasket(const DevRequest& request, const std::string& id, const std::string& name, int order) {
    ordered_json basket = Basket("packs", 1, order);
    const ordered_json item = PackItem(request, id, name, 1);
    basket["meta_id"] = id;
    basket["image_url"] = item["image_url"];
    basket["item_list"] = ordered_json::array({item});
    return basket;
}

// Yard types: every tenth yard is safe, 25 and 5 are jackpot yards, the rest may fumble.
int YardType(int yard) {
    // This test must come first: 0 is also a multiple of ten and would otherwise get type 2. So 50
    // gives 2, 25 gives 1 and 37 gives 0.
    if (yard == 0 || yard == 25 || yard == 5) return 1;
    if (yard % 10 == 0) return 2;
    return 0;
}

// Four baskets: on a fumble-possible yard the fumble sits in box (yard % 4) + 1.
ordered_json Baskets(const DevRequest& request, int yard) {
    ordered_json baskets = ordered_json::array();
    // A value of 0 matches no box, since the orders start at 1, so yards of the other types have
    // no fumble.
    const int fumbleBox = YardType(yard) == 0 ? yard % 4 + 1 : 0;
    for (int order = 1; order <= 4; ++order) {
        if (order == fumbleBox) {
            baskets.push_back(Basket("burst", 0, order));
            continue;
        }
        // Yard 37, for example: box 1 has remainder 3 and holds 15 coins, box 2 is the fumble, box
        // 3 has remainder 0 and holds the gold pack, and box 4 has remainder 1 and holds 2
        // sleeves. Remainders 3 and 4 both give coins, so a yard can have two coin baskets but no
        // other kind twice.
        switch ((yard + order) % 5) {
            case 0: baskets.push_back(PackBasket(request, "gold", "Gold", order)); break;
            case 1: baskets.push_back(Basket("sleeves", 1 + yard % 3, order)); break;
            case 2: baskets.push_back(Basket("vip", 1 + yard % 2, order)); break;
            default: baskets.push_back(Basket("coins", 10 + 5 * (yard % 4), order)); break;
        }
    }
    return baskets;
}

ordered_json MysteryGame(const DevRequest& request, int number) {
    ordered_json levels = ordered_json::array();
    // Gives 51 levels, highest yard first. Yard 0 is sent without baskets; JackpotBaskets serves
    // those on request.
    for (int yard = 50; yard >= 0; --yard)
        levels.push_back({{"no", yard}, {"type", YardType(yard)}, {"baskets", yard == 0 ? ordered_json::array() : Baskets(request, yard)}});
    return {{"game_id", "mystery-def-1"}, {"u_id", "dev-user"}, {"levels", levels}, {"_id", "mystery-game-" + std::to_string(number)},
            {"day_number", 1}};
}

// The status reply sends this list and PriceOfContinue charges by it, so the price shown and the
// price taken stay the same.
ordered_json PriceList() {
    return ordered_json::array({{{"no_of_entry", 1}, {"coins", 0}}, {{"no_of_entry", 2}, {"coins", 0}}, {{"no_of_entry", 3}, {"coins", 25}},
                                {{"no_of_entry", 4}, {"coins", 50}}});
}

int PriceOfContinue(int continues) {
    const ordered_json list = PriceList();
    // The first row stands for the entry itself, so continues are priced from the second: the
    // first costs 0, the second 25, the third 50. The cap keeps later ones on the last row, at 50.
    const std::size_t entry = std::min<std::size_t>(static_cast<std::size_t>(continues) + 1, list.size() - 1);
    return list[entry]["coins"].get<int>();
}

DevReply MysteryStatus(const DevRequest& request, ordered_json& state) {
    ordered_json& player = Player(request, state);
    std::int64_t free = player["free_game_time"].get<std::int64_t>();
    // A time that has passed is sent as 0 together with free_game 1; the stored value is left
    // alone.
    if (free <= NowSeconds()) free = 0;
    return MysteryEnvelope({{"free_game", free == 0 ? 1 : 0}, {"can_rentry", 1}, {"re_entry_coins", ENTRY_COINS},
                            {"free_game_time", free}, {"rentryData", PriceList()}});
}

DevReply MysteryRewards(const DevRequest& request, ordered_json&) {
    const std::string type = request.QueryValue("type").value_or("all");
    ordered_json packs = {{"type", "packs"}, {"cnt", 2},
                          {"item_list", ordered_json::array({PackItem(request, "gold", "Gold", 1), PackItem(request, "elite", "Elite", 2)})}};
    // Any type other than "jackpot", a missing one included, gets the general list below. Both
    // lists are fixed and read no state.
    if (type == "jackpot")
        return MysteryEnvelope(ordered_json::array({packs, {{"type", "coins"}, {"cnt", 1000}}, {{"type", "vip"}, {"cnt", 72}},
                                                    {{"type", "covers"}, {"cnt", 10}}}));
    return MysteryEnvelope(ordered_json::array({{{"type", "covers"}, {"cnt", 3}}, packs, {{"type", "coins"}, {"cnt", 40}},
                                                {{"type", "vip"}, {"cnt", 2}}}));
}

DevReply NoMysterySession() { return DevReply::Error(401, "Your session has expired. Please log in again."); }

DevReply CreateMysteryGame(const DevRequest& request, ordered_json& state) {
    const ordered_json attributes = AttributesOrNull(request);
    if (!attributes.is_object()) return DevReply::Error(400, "The game needs \"attributes\".\"isFreeGame\"");
    // Asked before Player is called, which would otherwise keep a game for "guest".
    if (!AccountOf(request, state)) return NoMysterySession();
    ordered_json& player = Player(request, state);
    ordered_json* coins = AccountCoins(request, state);
    // The free game must be asked for; with isFreeGame missing or not 1 the entry is charged, even
    // when a free game is ready.
    if (WholeAt(attributes, "isFreeGame", 0) == 1) {
        if (player["free_game_time"].get<std::int64_t>() > NowSeconds()) return DevReply::Error(400, "The free game is not ready yet");
        // The hour runs from the start of the free game, not from its end or its claim.
        player["free_game_time"] = NowSeconds() + FREE_GAME_SECONDS;
    } else {
        if (coins->get<std::int64_t>() < ENTRY_COINS) return DevReply::Error(400, "You don't have enough coins");
        AddWhole(*coins, -ENTRY_COINS);
    }
    // Each new game gets a fresh number, so the id of an earlier unclaimed game stops matching and
    // its winnings can't be claimed any more.
    const int number = player["games"].get<int>() + 1;
    player["games"] = number;
    player["continues"] = 0;
    // The one game that may be claimed, until it is.
    player["game"] = "mystery-game-" + std::to_string(number);
    player["claimed"] = false;
    return MysteryEnvelope(MysteryGame(request, number));
}

// The game the caller is playing, by the body's game_id: not claimed yet.
bool InPlay(const ordered_json& player, const ordered_json& attributes) {
    // A player who has not started a game has no "game" key, and a missing "claimed" counts as
    // claimed, so both are refused.
    return player.contains("game") && !player.value("claimed", true) && attributes.contains("game_id") &&
           attributes["game_id"] == player["game"];
}

DevReply UpdateMysteryGame(const DevRequest& request, ordered_json& state) {
    const ordered_json attributes = AttributesOrNull(request);
    if (!attributes.is_object() || !attributes.contains("game_id")) return DevReply::Error(400, "The update needs \"attributes\".\"game_id\"");
    if (!AccountOf(request, state)) return NoMysterySession();
    ordered_json& player = Player(request, state);
    if (!InPlay(player, attributes)) return DevReply::Error(404, "No such game");
    if (WholeAt(attributes, "re_entry", 0) != 1) {
        player["claimed"] = true;  // the quit after a fumble: the game's winnings are lost
        return MysteryEnvelope(nullptr);
    }
    const int price = WholeAt(attributes, "is_free", 0) == 1 ? 0 : PriceOfContinue(player["continues"].get<int>());
    ordered_json* coins = AccountCoins(request, state);
    // Checked before anything changes, so a refused continue neither costs coins nor raises the
    // price of the next.
    if (coins->get<std::int64_t>() < price) return DevReply::Error(400, "You don't have enough coins");
    AddWhole(*coins, -price);
    // Free continues count too, so one sent with is_free still moves the next priced one a row
    // further down the list.
    player["continues"] = player["continues"].get<int>() + 1;
    return MysteryEnvelope(nullptr);
}

// Both the goal-line reply and the claim's limit are built from this, so a change here alters what
// is shown and what may be claimed together.
ordered_json GoalLineBaskets(const DevRequest& request) {
    return ordered_json::array({Basket("coins", 500, 1), PackBasket(request, "elite", "Elite", 2), Basket("vip", 48, 3),
                                Basket("sleeves", 10, 4)});
}

DevReply JackpotBaskets(const DevRequest& request, ordered_json&) {
    if (!AttributesOrNull(request).is_object()) return DevReply::Error(400, "The goal line needs \"attributes\"");
    // Has the same shape as a level in MysteryGame, with yard 0 of type 1, and this time with its
    // baskets.
    return MysteryEnvelope({{"no", 0}, {"type", 1}, {"baskets", GoalLineBaskets(request)}});
}

// The most of each kind that a drive from yard 50 down to yard could have won, one basket a
// yard: a pack basket counts one, the others their cnt; yard 0 adds the goal-line baskets.
std::map<std::string, std::int64_t> MostDealt(const DevRequest& request, std::int64_t yard) {
    std::map<std::string, std::int64_t> total;
    const auto add = [&total](const ordered_json& baskets) {
        // Only one basket is opened at a yard, so two of the same kind there count once, at the
        // larger value; the yards' best values are then added up.
        std::map<std::string, std::int64_t> best;
        for (const ordered_json& basket : baskets) {
            const std::string typ = basket["typ"];
            const std::int64_t count = typ == "packs" ? 1 : basket["cnt"].get<std::int64_t>();
            best[typ] = std::max(best[typ], count);
        }
        for (const auto& [typ, count] : best) total[typ] += count;
    };
    // Stops at yard 1, because yard 0 has baskets of its own, added below. A claim at yard 49
    // covers yards 50 and 49: coins 20 + 15 = 35, vip 1 + 2 = 3, sleeves 3 and one pack.
    for (std::int64_t at = 50; at >= std::max<std::int64_t>(yard, 1); --at) add(Baskets(request, static_cast<int>(at)));
    if (yard == 0) add(GoalLineBaskets(request));
    // A fumble is nothing to win; with the kind gone, a claim that names it is refused as not
    // dealt.
    total.erase("burst");
    return total;
}

DevReply ClaimMysteryRewards(const DevRequest& request, ordered_json& state) {
    const ordered_json attributes = AttributesOrNull(request);
    if (!attributes.is_object() || !attributes.contains("rewards") || !attributes["rewards"].is_array())
        return DevReply::Error(400, "The claim needs \"attributes\".\"rewards\"");
    if (!AccountOf(request, state)) return NoMysterySession();
    ordered_json& player = Player(request, state);
    if (!InPlay(player, attributes)) return DevReply::Error(404, "No such game");
    // Comes before any payment and before the game is closed, so the same claim can be sent again.
    if (player.value("claim_failures", 0) > 0) {  // set by a test
        player["claim_failures"] = player["claim_failures"].get<int>() - 1;
        return DevReply::Error(500, "The rewards could not be granted. Please try again.");
    }
    // Paid only what the drive up to the claimed yard dealt.
    const auto most = MostDealt(request, WholeAt(attributes, "yard", 0, 0, 50));
    // Summed by kind over all lines, so splitting a reward does not get round the limit: at yard
    // 49 two lines of 20 coins make 40, above the 35 dealt, and the claim fails.
    std::map<std::string, std::int64_t> claimed;
    for (const ordered_json& line : attributes["rewards"]) {
        if (!line.is_object()) throw BadValue("Each reward must be an object");
        const std::string typ = TextValue(line, "typ");
        const std::int64_t count = WholeAt(line, "cnt", 0, 0, 1'000'000);
        const auto dealt = most.find(typ);
        // The sum is raised inside the condition, and only for a kind that was dealt. This pass
        // changes no stored state, so a refusal at a later line leaves nothing half paid.
        if (dealt == most.end() || (claimed[typ] += count) > dealt->second)
            return DevReply::Error(400, "These rewards were not dealt in this game");
    }
    ordered_json* coins = AccountCoins(request, state);
    // The lookup gives 0 when no coins are claimed. The whole sum is tested while the game is
    // still open, so a refused claim can be made again.
    if (!FitsWhole(*coins, claimed["coins"])) return DevReply::Error(400, "Your coins cannot hold this claim");
    // From here InPlay refuses the game, so a second claim is answered with 404 and pays nothing.
    player["claimed"] = true;
    ordered_json packs = ordered_json::array();
    const ordered_json& album = CollectionCatalogue::Instance().cards;
    for (const ordered_json& line : attributes["rewards"]) {
        const std::string typ = line["typ"];
        const std::int64_t count = WholeAt(line, "cnt", 0);
        if (typ == "coins") AddWhole(*coins, count);
        if (typ != "packs" || album.empty()) continue;
        ordered_json cards = ordered_json::array();
        // The line's count shifts the deal: a count of 1 takes the designs at 1, 12, 23, 34 and
        // 45, wrapped to the album's size.
        for (std::int64_t i = 0; i < 5; ++i) cards.push_back(album[static_cast<std::size_t>(i * 11 + count) % album.size()]);
        packs.push_back({{"cards", cards}});
    }
    return MysteryEnvelope({{"pack", packs}});
}

}  // namespace

void InstallMysteryBoxEndpoints(DevServer& server) {
    server.Handle("GET", "/mysterybox-service/box/gameStatus", MysteryStatus);
    server.Handle("GET", "/mysterybox-service/game/jackpotRewards", MysteryRewards);
    // A paid creation or continue sent again under its purchase id is charged once.
    server.Handle("POST", "/mysterybox-service/game", OncePerPurchaseId(CreateMysteryGame));
    server.Handle("PUT", "/mysterybox-service/game", OncePerPurchaseId(UpdateMysteryGame));
    // Acknowledges the call and stores nothing; rewards are settled by the claim alone.
    server.Handle("PUT", "/mysterybox-service/game/rewards", [](const DevRequest&, ordered_json&) { return MysteryEnvelope(nullptr); });
    server.Handle("POST", "/mysterybox-service/game/getJockpotBaskets", JackpotBaskets);
    server.Handle("POST", "/mysterybox-service/game/claim", ClaimMysteryRewards);
}

}  // namespace devserver
