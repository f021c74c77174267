/*
 * Plays one kick-tac-toe game per account, kept as a single object under state["kickTacToe"]. Pay
 * marks the game paid, which Kick insists on; each goal adds a line to the game's rewards, and the
 * claim pays those lines out and puts the next-numbered, unpaid game in its place. The handlers
 * that need the game fetch it through KickGame, which makes it on first use, so none of them
 * depends on an earlier call having set it up.
 */
#include "devserver/minigames/KickTacToeEndpoints.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/accounts/PurchaseOnce.h"
#include "devserver/collection/CollectionCatalogue.h"
#include "devserver/DevServer.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/RequestChecks.h"
#include "devserver/http/WallClock.h"

#include <cstdint>
#include <string>

namespace devserver {

namespace {

using nlohmann::ordered_json;

constexpr const char* API = "/achievements/mobile/api/";
constexpr int ENTRY_FEE = 100;
constexpr int KICKS = 10;
// Milliseconds, because next_free_game is compared with NowMilliseconds().
constexpr std::int64_t FREE_GAME_MS = 3600 * 1000;

DevReply KickEnvelope(const ordered_json& data) {
    return Envelope().SecondsText().Ts(NowMilliseconds()).Data(data);
}

// The game's number is kept nowhere but at the end of "_id", and ClaimKickRewards parses it back
// from there, so the id must go on ending in a dash and digits. A next_free_game of 0 lies in the
// past, which makes an account's first game free.
ordered_json NewGame(const std::string& user, int number) {
    return {{"_id", "ktt-" + user + "-" + std::to_string(number)}, {"u_id", user}, {"game_id", "kick-tac-toe"},
            {"entry_fee", ENTRY_FEE}, {"is_free_game", false}, {"next_free_game", 0}, {"kicks", ordered_json::array()},
            {"claimed", false}, {"enabled", true}, {"rewards", ordered_json::array()}, {"paid", false}, {"c_goals_count", 0}};
}

// The account's game ("guest" without a session); a test may set "claim_failures" on it.
ordered_json& KickGame(const DevRequest& request, ordered_json& state) {
    if (!state.contains("kickTacToe") || !state["kickTacToe"].is_object()) state["kickTacToe"] = ordered_json::object();
    const ordered_json* account = AccountOf(request, state);
    const std::string user = account ? account->value("_id", "guest") : "guest";
    ordered_json& game = state["kickTacToe"][user];
    // An unknown user gives a null entry here, which becomes game 1, for example "ktt-guest-1".
    if (!game.is_object()) game = NewGame(user, 1);
    return game;
}

// The reward of a goal at that kick (1 to 10).
ordered_json GoalReward(int kick) {
    // Kicks 5 and 10 are picked out before the coin formula; a goal at kick 3 gives 15 coins and
    // one at kick 9 gives 45.
    if (kick == 5) return {{"type", "packs"}, {"count", 1}};
    if (kick == 10) return {{"type", "vip"}, {"count", 2}};
    return {{"type", "coins"}, {"count", 5 * kick}};
}

DevReply Status(const DevRequest& request, ordered_json& state) {
    // A copy, so hiding the test's counter and zeroing a passed time below change only the reply,
    // not the stored game.
    ordered_json game = KickGame(request, state);
    ordered_json view = game;
    view.erase("claim_failures");
    if (view["next_free_game"].get<std::int64_t>() <= NowMilliseconds()) view["next_free_game"] = 0;
    return KickEnvelope(view);
}

DevReply Pay(const DevRequest& request, ordered_json& state) {
    ordered_json& game = KickGame(request, state);
    // A claim replaces the game and its id, so a late payment for the claimed game ends here.
    if (request.params.at("id") != game["_id"]) return DevReply::Error(404, "No such game");
    if (game["paid"].get<bool>()) return DevReply::Error(400, "The game is already paid for");
    // The free game is taken whenever its time has come, without the caller asking: free at 12:00,
    // 100 coins at 12:30, free again at 13:00.
    if (game["next_free_game"].get<std::int64_t>() <= NowMilliseconds()) {
        game["is_free_game"] = true;
        game["next_free_game"] = NowMilliseconds() + FREE_GAME_MS;
    } else if (ordered_json* coins = AccountCoins(request, state)) {
        // Tested before the deduction, so a refusal leaves both the coins and the game as they
        // were.
        if (coins->get<std::int64_t>() < ENTRY_FEE) return DevReply::Error(400, "You don't have enough coins");
        AddWhole(*coins, -ENTRY_FEE);
        game["is_free_game"] = false;
    }
    game["paid"] = true;
    return KickEnvelope(nullptr);
}

DevReply Kick(const DevRequest& request, ordered_json& state) {
    const auto body = BoundedBody(request.body);
    const ordered_json* attributes = body.is_object() && body.contains("attributes") ? &body["attributes"] : nullptr;
    if (!attributes || !attributes->is_object() || !attributes->contains("u_game_id") || !(*attributes)["is_goal"].is_boolean())
        return DevReply::Error(400, "The kick needs \"attributes\".\"u_game_id\" and \"is_goal\"");
    ordered_json& game = KickGame(request, state);
    if ((*attributes)["u_game_id"] != game["_id"] || !game["paid"].get<bool>()) return DevReply::Error(400, "No game in play");
    ordered_json& kicks = game["kicks"];
    if (kicks.size() >= static_cast<std::size_t>(KICKS)) return DevReply::Error(400, "All ten kicks are made");
    // The kick's number comes from the kicks already stored, not from the body; it picks the
    // reward.
    const int number = static_cast<int>(kicks.size()) + 1;
    const bool goal = (*attributes)["is_goal"].get<bool>();
    kicks.push_back({{"kick_num", number}, {"is_goal", goal}});
    // This counts goals in a row, not all goals: goal, goal, miss, goal gives 1, 2, 0, 1.
    game["c_goals_count"] = goal ? game["c_goals_count"].get<int>() + 1 : 0;
    ordered_json reward = {{"type", ""}, {"count", 0}};
    if (goal) {
        reward = GoalReward(number);
        // Goals are only noted here; coins and cards are handed out by the claim.
        game["rewards"].push_back({{"img_url", ""}, {"desc", ""}, {"count", reward["count"]}, {"type", reward["type"]}});
    }
    reward["streak_no"] = game["c_goals_count"];
    reward["kick_num"] = number;
    return KickEnvelope(reward);
}

DevReply ClaimKickRewards(const DevRequest& request, ordered_json& state) {
    ordered_json& game = KickGame(request, state);
    if (request.params.at("id") != game["_id"]) return DevReply::Error(404, "No such game");
    // Fails before anything is granted, so a retry still finds every reward: with 2 set, two
    // claims fail and the third pays.
    if (game.value("claim_failures", 0) > 0) {
        game["claim_failures"] = game["claim_failures"].get<int>() - 1;
        return DevReply::Error(500, "The rewards could not be granted. Please try again.");
    }
    ordered_json packs = ordered_json::array();
    ordered_json* coins = AccountCoins(request, state);
    const ordered_json& album = CollectionCatalogue::Instance().cards;
    for (const ordered_json& reward : game["rewards"]) {
        const std::string type = reward.value("type", "");
        const int count = reward.value("count", 0);
        if (type == "coins" && coins) AddWhole(*coins, count);
        if (type != "packs" || album.empty()) continue;
        ordered_json cards = ordered_json::array();
        // Every pack holds the designs at 3, 10, 17, 24 and 31, wrapped to the album's size; the
        // test above keeps an empty album from dividing by zero.
        for (int i = 0; i < 5; ++i) cards.push_back(album[static_cast<std::size_t>(i * 7 + 3) % album.size()]);
        packs.push_back({{"cards", cards}});
    }
    // What the next game needs is copied out first, because the assignment below overwrites the
    // object it is read from.
    const std::string user = game["u_id"];
    const std::string id = game["_id"];
    // The search runs from the end because a user id may hold dashes itself: "ktt-a-b-4" gives 5.
    const int number = std::stoi(id.substr(id.rfind('-') + 1)) + 1;
    const std::int64_t nextFree = game["next_free_game"];
    game = NewGame(user, number);
    // NewGame sets this to 0, so without the restored time each claim would open another free
    // game.
    game["next_free_game"] = nextFree;
    return KickEnvelope({{"pack", packs}});
}

}  // namespace

void InstallKickTacToeEndpoints(DevServer& server) {
    const std::string api = API;
    server.Handle("GET", api + "mini-game", [](const DevRequest&, ordered_json&) {
        return KickEnvelope(ordered_json::array({{{"_id", "mg-ktt"}, {"name", "Kick Tac Toe"}, {"desc", "Ten kicks at the grid"},
                                                  {"key", "kick_tac_toe"}, {"active", true}, {"order", 1}}}));
    });
    server.Handle("GET", api + "user-kick-tac-toe", Status);
    // The game's id names the purchase (a paid game is refused a second payment); wrapped for
    // the purchases' lost-reply hook.
    server.Handle("PUT", api + "user-kick-tac-toe/{id}/pay", OncePerPurchaseId(Pay));
    server.Handle("POST", api + "user-kick-tac-toe/kicks", Kick);
    server.Handle("PUT", api + "user-kick-tac-toe/{id}/claim", ClaimKickRewards);
}

}  // namespace devserver
