#include "src/base/AppConfig.h"
#include "src/net/APIHandler.h"
#include "src/base/JsonRecord.h"
#include "src/net/StandardReply.h"
#include "src/store/CoinsBundle.h"
#include "src/model/PackDetail.h"

#include "engine/core/Ref.h"
#include "engine/formats/PercentEncoding.h"

#include <utility>

namespace game {

void APIHandler::GetChaseCardPacks(bool isAsync, const PackCollectionBody& body, const std::string& timeStamp,
                                   const std::string& collectionId, const std::string& limit, bool isVIP,
                                   bool isChaseCard, bool isDynamic, bool isGuestPack,
                                   std::function<void(bool, std::vector<PackDetail>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetChaseCardPacks");
    if (!config || !nativeAPIHandler) return callback(false, {});
    std::string url = config->remoteConfigURLForStoreBrandv4 + "/unLockedPacks?t=" + engine::PercentEncode(timeStamp);
    if (isChaseCard) {
        url += "&col_id=" + engine::PercentEncode(collectionId) + "&l=" + engine::PercentEncode(limit);
        if (!isVIP) url += "&vip=false";
        if (isGuestPack) url += "&type=onboarding_pack";
        if (isDynamic) url += "&type=dynamic";
    } else {
        url += "&type=contest&l=" + engine::PercentEncode(limit) + "&vip=" + (isVIP ? "True" : "False");
    }
    const std::string bodyText = ToJsonText(body);
    nativeAPIHandler->Post(
        url, bodyText, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, bodyText), isAsync,
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, {});
            self->HandleReply<PackResponse>(
                std::move(text), {}, [callback](PackResponse& reply) { callback(true, std::move(reply.data)); },
                [callback](bool, const PackResponse&) { callback(false, {}); });
        });
}

void APIHandler::GetStoreCoinsList(std::function<void(bool, int status, std::vector<CoinsBundle>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetStoreCoinsList");
    if (!config || !nativeAPIHandler) return callback(false, 0, {});
    nativeAPIHandler->Get(
        config->remoteConfigURLForStaging + "/v2/coinBundle", JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, 0, {});
            self->HandleReply<CoinsBundleResponse>(
                std::move(text), {},
                [callback](CoinsBundleResponse& reply) { callback(true, reply.status, std::move(reply.data)); },
                [callback](bool, const CoinsBundleResponse& reply) { callback(false, reply.status, {}); });
        });
}

}  // namespace game
