/*
 * Sends the home screen's claims and purchases. The methods share one path: an empty callback is
 * replaced, the client is fetched, the request is built, and SendHomeRequest gets one handler for
 * a parsed reply and one for a failure. Without a client the callback runs inside the call itself,
 * so a caller must be ready for the answer before the method returns. The achievement and quest
 * claims need no data from the reply and share SendClaim.
 */
#include "src/home/HomeAPI.h"

#include "src/base/AppConfig.h"
#include "src/home/HomeReplies.h"
#include "src/home/HomeRequest.h"
#include "src/net/APIHandler.h"
#include "src/net/CoinPurchase.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace game {

namespace {

// A claim answered with the bare envelope.
void SendClaim(APIHandler& api, HomeRequest request, std::function<void(bool, bool isTimeout)> callback) {
    // Both handlers hold their own copy of the callback, since either may be the one to run. The
    // reply's content is not read: reaching the first handler is the success.
    SendHomeRequest<BaseResponse>(
        api, std::move(request), [callback](BaseResponse&) { callback(true, false); },
        [callback](bool isTimeout) { callback(false, isTimeout); });
}

}  // namespace

void HomeAPI::ClaimAchievement(bool, const std::string& achievement_id, const std::string& tier_type,
                               std::function<void(bool, bool isTimeout)> callback) {
    // A callback that does nothing lets the code below call it without a test; calling an empty
    // std::function throws.
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("ClaimAchievement");
    // No client is reported as a timeout, while an id refused below is a plain failure, so the
    // caller can tell the two apart.
    if (!api) return callback(false, true);
    // Both values become parts of the URL path, so each has to pass PathSegment; if either gives
    // nothing, no request is sent.
    const auto achievement = PathSegment("ClaimAchievement", achievement_id);
    const auto tier = PathSegment("ClaimAchievement", tier_type);
    if (!achievement || !tier) return callback(false, false);
    // With the segments a1 and gold, the path after the configured base is /a1/tier/gold/claim.
    SendClaim(*api,
              {HomeRequest::Verb::Put,
               fmt::format("{0}/{1}/tier/{2}/claim", Config().remoteConfigURLForAchievements, *achievement, *tier), "",
               QueuedReplyWithoutClock()},
              std::move(callback));
}

void HomeAPI::UpdateQuestClaim(const std::string& questId, std::function<void(bool, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("UpdateQuestClaim");
    if (!api) return callback(false, true);
    const auto quest = PathSegment("UpdateQuestClaim", questId);
    if (!quest) return callback(false, false);
    // This claim is a GET with no body, unlike the achievement's PUT; the quest is named by the
    // path alone.
    SendClaim(*api,
              {HomeRequest::Verb::Get, fmt::format("{0}/{1}/claim", Config().remoteConfigURLForQuest, *quest), "",
               QueuedReplyWithoutClock()},
              std::move(callback));
}

void HomeAPI::ClaimFreeSpin(bool, std::function<void(bool, int spins)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("ClaimFreeSpin");
    // This callback has no timeout flag, so a missing client and a failed request look the same:
    // false with 0 spins.
    if (!api) return callback(false, 0);
    const AppConfig* config = &Config();
    HomeRequest request{HomeRequest::Verb::Post, config->remoteConfigURLForClaimFreeSpin, "", {}};
    request.options.emptyIsTimeout = false;  // an empty reply fails as an unreadable one
    SendHomeRequest<ClaimFreeSpinResponse>(
        *api, std::move(request),
        [callback](ClaimFreeSpinResponse& reply) { callback(true, reply.data.available_spins); },
        [callback](bool) { callback(false, 0); });
}

void HomeAPI::PurchaseSpin(bool, const std::string& spin_id, std::function<void(bool, int spins, bool isTimeout)> callback,
                           const std::string& purchaseId) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("PurchaseSpin");
    if (!api) return callback(false, 0, true);
    const AppConfig* config = &Config();
    PurchaseSpinBody body;
    body.attributes.spin_wheel_id = spin_id;
    // The purchase id is added to the finished JSON text; an empty one leaves that text as it was
    // serialized.
    const std::string text = purchaseId.empty() ? ToJsonText(body) : CoinPurchase::WithPurchaseId(ToJsonText(body), purchaseId);
    SendHomeRequest<PurchaseSpinResponse>(
        *api, {HomeRequest::Verb::Post, config->remoteConfigURLForPurchaseSpin, text, {}},
        [callback](PurchaseSpinResponse& reply) { callback(true, reply.data, false); },
        [callback](bool isTimeout) { callback(false, 0, isTimeout); });
}

void HomeAPI::ClaimOfferWallCurrency(std::function<void(bool, std::optional<Score>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("ClaimOfferWallCurrency");
    if (!api) return callback(false, std::nullopt);
    const AppConfig* config = &Config();
    SendHomeRequest<OfferWallClaimModel>(
        *api, {HomeRequest::Verb::Get, config->remoteConfigURLForVideoAdClaim, "", QueuedReply()},
        [callback](OfferWallClaimModel& reply) { callback(true, std::move(reply.data.score)); },
        [callback](bool) { callback(false, std::nullopt); });
}

void HomeAPI::ClaimPromoCodeRewards(bool, const std::string& promoCode, const std::string& nickname,
                                       APIHandler::TextCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("ClaimPromoCodeRewards");
    if (!api) return callback(false, "");
    const AppConfig* config = &Config();
    // ordered_json keeps the order of insertion, so promo_code comes before nick_name in the text.
    nlohmann::ordered_json body;
    body["promo_code"] = promoCode;
    body["nick_name"] = nickname;
    // The replace handler turns invalid UTF-8 in either string into the replacement character;
    // with the default handler dump would throw. The indent of -1 keeps the body on one line.
    SendHomeRequest<BaseResponse>(
        *api, {HomeRequest::Verb::Post, config->remoteConfigURLForPromoCode, body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace), QueuedReply()},
        [callback](BaseResponse& reply) { callback(true, reply.message); }, [callback](bool) { callback(false, ""); });
}

}  // namespace game
