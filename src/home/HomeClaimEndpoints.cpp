#include "src/base/AppConfig.h"
#include "src/home/HomeReplies.h"
#include "src/home/HomeRequest.h"
#include "src/net/APIHandler.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace game {

namespace {

// A claim answered with the bare envelope.
void SendClaim(APIHandler& api, HomeRequest request, std::function<void(bool, bool isTimeout)> callback) {
    SendHomeRequest<BaseResponse>(
        api, std::move(request), [callback](BaseResponse&) { callback(true, false); },
        [callback](bool isTimeout) { callback(false, isTimeout); });
}

}  // namespace

void APIHandler::ClaimAchievement(bool, const std::string& achievement_id, const std::string& tier_type,
                                  std::function<void(bool, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("ClaimAchievement");
    if (!config) return callback(false, true);
    SendClaim(*this,
              {HomeRequest::Verb::Put,
               fmt::format("{0}/{1}/tier/{2}/claim", config->remoteConfigURLForAchievements, achievement_id, tier_type),
               "", QueuedReplyWithoutClock()},
              std::move(callback));
}

void APIHandler::UpdateQuestClaim(const std::string& questId, std::function<void(bool, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("UpdateQuestClaim");
    if (!config) return callback(false, true);
    SendClaim(*this,
              {HomeRequest::Verb::Get, fmt::format("{0}/{1}/claim", config->remoteConfigURLForQuest, questId), "",
               QueuedReplyWithoutClock()},
              std::move(callback));
}

void APIHandler::ClaimFreeSpin(bool, std::function<void(bool, int spins)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("ClaimFreeSpin");
    if (!config) return callback(false, 0);
    HomeRequest request{HomeRequest::Verb::Post, config->remoteConfigURLForClaimFreeSpin, "", {}};
    request.options.emptyIsTimeout = false;  // an empty reply fails as an unreadable one
    SendHomeRequest<ClaimFreeSpinResponse>(
        *this, std::move(request),
        [callback](ClaimFreeSpinResponse& reply) { callback(true, reply.data.available_spins); },
        [callback](bool) { callback(false, 0); });
}

void APIHandler::PurchaseSpin(bool, const std::string& spin_id,
                              std::function<void(bool, int spins, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("PurchaseSpin");
    if (!config) return callback(false, 0, true);
    PurchaseSpinBody body;
    body.attributes.spin_wheel_id = spin_id;
    SendHomeRequest<PurchaseSpinResponse>(
        *this, {HomeRequest::Verb::Post, config->remoteConfigURLForPurchaseSpin, ToJsonText(body), {}},
        [callback](PurchaseSpinResponse& reply) { callback(true, reply.data, false); },
        [callback](bool isTimeout) { callback(false, 0, isTimeout); });
}

void APIHandler::ClaimOfferWallCurrency(std::function<void(bool, std::optional<Score>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("ClaimOfferWallCurrency");
    if (!config) return callback(false, std::nullopt);
    SendHomeRequest<OfferWallClaimModel>(
        *this, {HomeRequest::Verb::Get, config->remoteConfigURLForVideoAdClaim, "", QueuedReply()},
        [callback](OfferWallClaimModel& reply) { callback(true, std::move(reply.data.score)); },
        [callback](bool) { callback(false, std::nullopt); });
}

void APIHandler::ClaimPromoCodeRewards(bool, const std::string& promoCode, const std::string& nickname,
                                       TextCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("ClaimPromoCodeRewards");
    if (!config) return callback(false, "");
    nlohmann::ordered_json body;
    body["promo_code"] = promoCode;
    body["nick_name"] = nickname;
    SendHomeRequest<BaseResponse>(
        *this, {HomeRequest::Verb::Post, config->remoteConfigURLForPromoCode, body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace), QueuedReply()},
        [callback](BaseResponse& reply) { callback(true, reply.message); }, [callback](bool) { callback(false, ""); });
}

}  // namespace game
