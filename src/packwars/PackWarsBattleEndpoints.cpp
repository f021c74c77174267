/*
 * Creates a battle, fetches its cards and exchanges cards over REST. Each method swaps an empty
 * callback for a no-op, gets the client, checks the battle id where one goes into the path, and
 * sends through SendPackWarsRequest. A null client or a bad id calls back before the method
 * returns; other outcomes come from the request's two handlers.
 */
#include "src/packwars/PackWarsAPI.h"

#include "src/base/AppConfig.h"
#include "src/packwars/PackWarsRequest.h"

#include "engine/formats/PercentEncoding.h"
#include "engine/log/Log.h"

#include <utility>

namespace game {

using detail::PackWarsOptions;
using detail::PackWarsVerb;
using detail::SendPackWarsRequest;

void PackWarsAPI::CreateBattle(bool, const detail::Json& body, std::function<void(bool, BattleCreatedInfo)> callback) {
    if (!callback) callback = [](bool, BattleCreatedInfo) {};
    APIHandler* api = Client("CreateBattle");
    if (!api) return callback(false, {});
    SendPackWarsRequest<BattleCreatedInfo>(
        *api, PackWarsVerb::Post, Config().createbattle, body.dump(), PackWarsOptions(false),
        [callback](BattleCreatedInfo& reply) { callback(true, std::move(reply)); },
        [callback](const BattleCreatedInfo&) { callback(false, {}); });
}

void PackWarsAPI::FetchCardsInBattle(const std::string& battleId, std::function<void(bool, BattleCards)> callback) {
    if (!callback) callback = [](bool, BattleCards) {};
    APIHandler* api = Client("FetchCardsInBattle");
    if (!api) return callback(false, {});
    // The id becomes a path segment. Dots are unreserved in URLs, so encoding normally leaves ".."
    // as it is, and the path could then resolve to its parent.
    if (!detail::IsBattleIdSegment(battleId)) {
        engine::Log::Warning("PackWars", "FetchCardsInBattle: no battle id");
        return callback(false, {});
    }
    SendPackWarsRequest<BattleCards>(
        *api, PackWarsVerb::Get, Config().fetchcardsinbattle + engine::PercentEncode(battleId), "",
        PackWarsOptions(false), [callback](BattleCards& reply) { callback(true, std::move(reply)); },
        [callback](const BattleCards&) { callback(false, {}); });
}

void PackWarsAPI::Exchangecards(bool, const std::string& battleId, const std::string& body,
                                std::function<void(bool)> callback) {
    if (!callback) callback = [](bool) {};
    APIHandler* api = Client("Exchangecards");
    if (!api) return callback(false);
    if (!detail::IsBattleIdSegment(battleId)) {
        engine::Log::Warning("PackWars", "Exchangecards: no battle id");
        return callback(false);
    }
    // Only the outcome is passed on, so the reply is parsed as the plain envelope.
    SendPackWarsRequest<BaseResponse>(
        *api, PackWarsVerb::Put, Config().exchangecards + engine::PercentEncode(battleId), body,
        PackWarsOptions(true), [callback](BaseResponse&) { callback(true); },
        [callback](const BaseResponse&) { callback(false); });
}

}  // namespace game
