/*
 * Serves quests and tiered achievements from JSON kept in the server state under "rewardProgress",
 * one entry per user id. ProgressOf makes an entry on first use, and listing, claiming and
 * counting then work on it in place through references. A claim checks the claimed and enabled
 * flags, marks the item and lets Credit add the rewards to the account's score. An ordered_json
 * object keeps its members in a vector, so adding a key can move its siblings: references into the
 * state have to be taken after the call that may add one.
 */
#include "devserver/home/QuestEndpoints.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/DevServer.h"
#include "devserver/http/DataFolder.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/WallClock.h"

#include <cstdint>
#include <string>

namespace devserver {

namespace {

using nlohmann::ordered_json;

ordered_json QuestEnvelope(const std::string& message, const ordered_json& data = nullptr) {
    const std::int64_t seconds = NowSeconds();
    return Envelope(message).Stamp(std::to_string(seconds)).Ts(seconds).DataIfAny(data).Body();
}

ordered_json Reward(const char* type, int count, const char* desc = "") {
    return {{"img_url", ""}, {"desc", desc}, {"count", count}, {"type", type}, {"meta_id", ""}};
}

// The caller sets enabled itself; it is not worked out from the counts as in Tier. The end lies
// half an hour past hoursLeft: 54 gives 54.5 hours ahead, and -2 gives 1.5 hours ago. Both dates
// are fixed when the quest is made and do not move with later requests.
ordered_json Quest(const char* id, const char* activity, int target, int done, std::int64_t hoursLeft, bool enabled,
                   const char* name, const char* desc, const char* detail, ordered_json rewards) {
    const std::int64_t now = NowMilliseconds();
    return {{"_id", std::string("quest-") + id}, {"quest_id", id}, {"activity", activity},
            {"activity_count", target}, {"u_activity_count", done}, {"e_date", now + hoursLeft * HOUR_MS + 30 * 60 * 1000},
            {"claimed", false}, {"enabled", enabled}, {"name", name}, {"quest_desc", desc}, {"activity_desc", detail},
            {"reward_settings", std::move(rewards)}, {"s_date", now - 24 * HOUR_MS}};
}

ordered_json Tier(const char* type, int done, int target, bool claimed, const char* name, const char* desc,
                  ordered_json rewards) {
    return {{"tier_type", type}, {"u_activity_count", done}, {"activity_count", target}, {"claimed", claimed},
            {"enabled", done >= target}, {"name", name}, {"desc", desc}, {"reward_settings", std::move(rewards)}};
}

// A new account's quests: one under way, three ready to claim, one run out.
ordered_json FirstQuests() {
    return ordered_json::array({
        Quest("open-packs", "pack", 3, 1, 54, false, "Pack Opener", "Open 3 packs", "Open 3 packs from the store this week",
              {Reward("xp", 50)}),
        Quest("spin-daily", "spin_wheel", 3, 5, 30, true, "Spin Master", "Spin the wheel 3 times",
              "Spin the wheel on the home screen three times today", {Reward("vip", 36), Reward("coins", 100)}),
        Quest("box-hunter", "box", 2, 2, 49, true, "Box Hunter", "Open 2 boxes", "Open two boxes from the store",
              {Reward("packs", 1, "1 FREE PACK"), Reward("xp", 25)}),
        Quest("first-trade", "direct_trade_participate", 1, 0, 5, false, "First Trade", "Take part in a trade",
              "Offer or answer one direct trade", {Reward("coins", 1)}),
        Quest("contest-week", "contest_free_count", 2, 0, -2, false, "Contender", "Join 2 free contests",
              "Enter two free contests before the week ends", {Reward("vip", 72)}),
    });
}

// The activity strings are what CountTrades and CountSpins search for, so a change here has to be
// made there too.
ordered_json FirstAchievements() {
    return ordered_json::array({
        {{"_id", "ach-1"}, {"achievement_id", "trader"}, {"activity", "trade_complete"}, {"name", "Trader"},
         {"tiers", ordered_json::array({Tier("bronze", 0, 3, false, "Bronze Trader", "Complete 3 trades", {Reward("coins", 100)}),
                                        Tier("silver", 0, 10, false, "Silver Trader", "Complete 10 trades", {Reward("vip", 24)})})}},
        {{"_id", "ach-2"}, {"achievement_id", "spinner"}, {"activity", "spin_wheel"}, {"name", "Spinner"},
         {"tiers", ordered_json::array({Tier("bronze", 0, 5, false, "Bronze Spinner", "Spin the wheel 5 times", {Reward("xp", 20)}),
                                        Tier("silver", 0, 10, false, "Silver Spinner", "Spin the wheel 10 times",
                                             {Reward("coins", 500), Reward("vip", 24)}),
                                        Tier("gold", 0, 25, false, "Gold Spinner", "Spin the wheel 25 times", {Reward("packs", 1, "GOLD PACK")})})}},
    });
}

// The quests and achievements of the account with user id key, made on first use.
ordered_json& ProgressOf(const std::string& key, ordered_json& state) {
    ordered_json& all = state["rewardProgress"];
    if (!all.is_object()) all = ordered_json::object();
    // Filled once; after that the entry holds the account's counts and claims, which a rebuild
    // would lose.
    if (!all.contains(key)) all[key] = {{"quests", FirstQuests()}, {"achievements", FirstAchievements()}};
    return all[key];
}

// The account's quests and achievements; without a known token, one shared set.
ordered_json& Progress(const DevRequest& request, ordered_json& state) {
    const ordered_json* account = AccountOf(request, state);
    // The key is copied out before ProgressOf, which may add to the state and so move the account.
    const std::string key = account && account->contains("user_id") ? (*account)["user_id"].get<std::string>() : "anonymous";
    return ProgressOf(key, state);
}

// The counters of the account's score that a reward of each type adds to; other types (VIP time)
// the account does not count.
void Credit(ordered_json* account, const ordered_json& rewards) {
    // Without an account the claim still stands, but nothing is credited.
    if (!account || !account->contains("score") || !rewards.is_array()) return;
    ordered_json& score = (*account)["score"];
    for (const ordered_json& reward : rewards) {
        const std::string type = reward.value("type", "");
        const char* counter = type == "coins" ? "coins" : type == "xp" ? "xp_points" : type == "packs" ? "packs" : nullptr;
        if (!counter || !reward.contains("count") || !reward["count"].is_number_integer()) continue;
        // A counter the score lacks starts at 0. The quest spin-daily pays vip 36 and coins 100:
        // the vip entry is skipped above, and 250 coins become 350.
        score[counter] = score.value(counter, 0) + reward["count"].get<int>();
    }
}

// The trade achievement counts the account's own trades: a tier is ready only once they are made.
void CountTrades(const ordered_json* account, ordered_json& achievements) {
    const int trades = account && account->contains("score") ? (*account)["score"].value("trades", 0) : 0;
    for (ordered_json& achievement : achievements) {
        if (achievement.value("activity", "") != "trade_complete") continue;
        for (ordered_json& tier : achievement["tiers"]) {
            // The count is overwritten, not added to, so listing twice counts nothing twice: with
            // 4 trades bronze (3) is enabled and silver (10) is not. ClaimTier reads the stored
            // flag without recounting, so a new trade opens a tier once the achievements are
            // listed again.
            tier["u_activity_count"] = trades;
            tier["enabled"] = trades >= tier.value("activity_count", 0);
        }
    }
}

// The sample reply of the data folder, for ids this state does not hold.
DevReply Sample(const DevServer& server, const char* method, const std::vector<std::string>& segments) {
    auto reply = DataFolder(server.dataDir()).FindRoute(method, segments);
    return reply ? *reply : DevReply::Error(404, "Not found");
}

// Looks for the quest in the account's own set and falls back to the data folder for an id that
// set lacks. The claimed flag is tested first, so a second claim gets that answer and pays
// nothing.
DevReply ClaimQuest(const DevServer& server, const DevRequest& request, ordered_json& state) {
    const std::string id = request.params.at("id");
    for (ordered_json& quest : Progress(request, state)["quests"]) {
        if (quest["quest_id"] != id) continue;
        if (quest["claimed"].get<bool>()) return DevReply::Error(400, "This quest is already claimed");
        if (!quest["enabled"].get<bool>()) return DevReply::Error(400, "Complete the quest to claim its rewards");
        quest["claimed"] = true;
        // The account is looked up after Progress has made its entry, so the pointer is not one
        // that the insertion could have moved.
        Credit(AccountOf(request, state), quest["reward_settings"]);
        return DevReply::Json(200, QuestEnvelope("Quest rewards claimed"));
    }
    return Sample(server, "GET", {"quests", id, "claim"});
}

DevReply ClaimTier(const DevServer& server, const DevRequest& request, ordered_json& state) {
    if (!request.body.empty()) return DevReply::Error(400, "A claim carries no body");
    const std::string id = request.params.at("id");
    const std::string tierType = request.params.at("tier");
    for (ordered_json& achievement : Progress(request, state)["achievements"]) {
        if (achievement["achievement_id"] != id) continue;
        for (ordered_json& tier : achievement["tiers"]) {
            if (tier["tier_type"] != tierType) continue;
            if (tier["claimed"].get<bool>()) return DevReply::Error(400, "This badge is already claimed");
            if (!tier["enabled"].get<bool>()) return DevReply::Error(400, "Reach the target to claim this badge");
            tier["claimed"] = true;
            Credit(AccountOf(request, state), tier["reward_settings"]);
            return DevReply::Json(200, QuestEnvelope("Badge claimed"));
        }
        // The achievement is known but the tier is not, as with trader and gold, so the data
        // folder is not asked; it serves unknown achievement ids.
        return DevReply::Error(404, "No such tier");
    }
    return Sample(server, "PUT", {"achievements", id, "tier", tierType, "claim"});
}

}  // namespace

// A quest is claimed by GET, which therefore changes the state, and a badge by PUT. The claim
// handlers hold the server by reference, so it must outlive them.
void InstallQuestEndpoints(DevServer& server) {
    server.Handle("GET", "/quests", [](const DevRequest& request, ordered_json& state) {
        return DevReply::Json(200, QuestEnvelope("OK", Progress(request, state)["quests"]));
    });
    server.Handle("GET", "/quests/{id}/claim", [&server](const DevRequest& request, ordered_json& state) {
        return ClaimQuest(server, request, state);
    });
    server.Handle("GET", "/achievements", [](const DevRequest& request, ordered_json& state) {
        ordered_json& achievements = Progress(request, state)["achievements"];
        CountTrades(AccountOf(request, state), achievements);
        return DevReply::Json(200, QuestEnvelope("OK", {{"achievements", achievements}}));
    });
    server.Handle("PUT", "/achievements/{id}/tier/{tier}/claim", [&server](const DevRequest& request, ordered_json& state) {
        return ClaimTier(server, request, state);
    });
}

// Adds to the stored count, unlike CountTrades, and goes on counting for tiers already claimed.
// From 4 spins, one more makes 5: bronze (5) is enabled, silver (10) is not. A first call for a
// user adds an entry to the state, so callers must not use older references into it afterwards.
void CountSpins(ordered_json& state, const std::string& userId, int spins) {
    for (ordered_json& achievement : ProgressOf(userId, state)["achievements"]) {
        if (achievement.value("activity", "") != "spin_wheel") continue;
        for (ordered_json& tier : achievement["tiers"]) {
            const int done = tier.value("u_activity_count", 0) + spins;
            tier["u_activity_count"] = done;
            tier["enabled"] = done >= tier.value("activity_count", 0);
        }
    }
}

// Sets the flags without crediting rewards. It goes by the stored enabled flags, so CountSpins has
// to run first: after 12 spins the spinner's bronze and silver are marked and gold (25) is left
// open. Trade tiers count as reached once CountTrades has enabled them.
void ClaimReachedBadges(ordered_json& state, const std::string& userId) {
    for (ordered_json& achievement : ProgressOf(userId, state)["achievements"])
        for (ordered_json& tier : achievement["tiers"])
            if (tier.value("enabled", false)) tier["claimed"] = true;
}

}  // namespace devserver
