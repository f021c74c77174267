/*
 * Fetches the pending battle, a battle summary, the battle history and the leaderboard, each as
 * one GET whose parsed reply goes to the caller unchanged. The public methods supply a no-op
 * callback, get the client and build the URL; GetRecord then sends it. On failure the caller gets
 * an empty record and not the refused reply.
 */
#include "src/packwars/PackWarsAPI.h"

#include "src/base/AppConfig.h"
#include "src/packwars/PackWarsRequest.h"

#include "engine/formats/PercentEncoding.h"
#include "engine/log/Log.h"

#include <string>
#include <utility>

namespace game {

using detail::PackWarsOptions;
using detail::PackWarsVerb;
using detail::SendPackWarsRequest;

namespace {

// A GET whose reply is handed back whole: (true, reply) or (false, empty).
template <typename Reply>
void GetRecord(APIHandler* api, const std::string& url, bool updateLinkOn426,
               std::function<void(bool, Reply)> callback) {
    // The null client is caught here for all four callers. They read Config() only when they have
    // a client and otherwise pass an empty URL, which is never sent.
    if (!api) return callback(false, {});
    SendPackWarsRequest<Reply>(
        *api, PackWarsVerb::Get, url, "", PackWarsOptions(updateLinkOn426),
        [callback](Reply& reply) { callback(true, std::move(reply)); }, [callback](const Reply&) { callback(false, {}); });
}

}  // namespace

void PackWarsAPI::FetchPendingBattleInfo(std::function<void(bool, InfoBattle)> callback) {
    if (!callback) callback = [](bool, InfoBattle) {};
    APIHandler* api = Client("FetchPendingBattleInfo");
    GetRecord<InfoBattle>(api, api ? Config().fetchPendingbattleinfo : "", false, std::move(callback));
}

void PackWarsAPI::BattleSummary(const std::string& battleId, std::function<void(bool, InfoBattle)> callback) {
    if (!callback) callback = [](bool, InfoBattle) {};
    APIHandler* api = Client("BattleSummary");
    // A null client skips this check and fails in GetRecord instead, so the callback still runs
    // once and no warning blames the id.
    if (api && !detail::IsBattleIdSegment(battleId)) {
        engine::Log::Warning("PackWars", "BattleSummary: no battle id");
        return callback(false, {});
    }
    GetRecord<InfoBattle>(api, api ? Config().battleSummary + engine::PercentEncode(battleId) : "", false,
                          std::move(callback));
}

void PackWarsAPI::UserBattlesHistory(std::function<void(bool, BattleHistory)> callback) {
    if (!callback) callback = [](bool, BattleHistory) {};
    APIHandler* api = Client("UserBattlesHistory");
    GetRecord<BattleHistory>(api, api ? Config().userbattlesHistory : "", false, std::move(callback));
}

void PackWarsAPI::LeaderBoardBP(int start, int end, std::function<void(bool, game::LeaderBoardBP)> callback) {
    if (!callback) callback = [](bool, game::LeaderBoardBP) {};
    APIHandler* api = Client("LeaderBoardBP");
    // The "?" is added here, so the setting must not end with one. Start 2 and end 20 give
    // "?p=2&l=20", the third page of twenty rows.
    const std::string url =
        api ? Config().leaderBoardBP + "?p=" + std::to_string(start) + "&l=" + std::to_string(end) : "";
    GetRecord<game::LeaderBoardBP>(api, url, true, std::move(callback));
}

}  // namespace game
