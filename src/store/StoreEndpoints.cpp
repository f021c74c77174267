#include "src/base/AppConfig.h"
#include "src/model/PackDetail.h"
#include "src/net/APIHandler.h"
#include "src/model/BoxData.h"
#include "src/store/BrandRecords.h"
#include "src/model/CoinsBundle.h"
#include "src/store/StoreRequest.h"

#include "engine/formats/PercentEncoding.h"

#include <utility>

// The store's catalogue: brands, packs, boxes, coin bundles and the user's unopened packs.
namespace game {

using detail::SendStoreRequest;
using detail::StoreVerb;
using engine::PercentEncode;

void APIHandler::GetUserPacks(const std::string& timeStamp, int limit,
                              std::function<void(bool, std::vector<PackDetail>, int count, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetUserPacks");
    if (!config || !nativeAPIHandler) return callback(false, {}, 0, true);
    const std::string url = config->remoteConfigURLForPurchaseWithCoin + "/v2/user/packs?t=" + PercentEncode(timeStamp) +
                            "&l=" + std::to_string(limit);
    ReplyOptions options;
    options.clockFromEveryReply = true;
    SendStoreRequest<PackResponse>(
        *this, StoreVerb::Get, url, "", options,
        [callback](PackResponse& reply) { callback(true, std::move(reply.data), reply.count, false); },
        [callback](bool isTimeout, const PackResponse&) { callback(false, {}, 0, isTimeout); });
}

void APIHandler::GetAllBrands(const std::string& timeStamp, const std::string& limit,
                              std::function<void(bool, int status, std::optional<BrandData>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetAllBrands");
    if (!config || !nativeAPIHandler) return callback(false, 400, std::nullopt);
    const std::string url = config->remoteConfigURLForStoreBrand + "/latestBrands?t=" + PercentEncode(timeStamp) +
                            "&l=" + PercentEncode(limit) + "&dynamic=1";
    ReplyOptions options;
    options.emptyIsTimeout = false;
    SendStoreRequest<BrandResponse>(
        *this, StoreVerb::Get, url, "", options,
        [callback](BrandResponse& reply) { callback(true, reply.status, std::move(reply.data)); },
        // An unreadable reply has no status of its own.
        [callback](bool isTimeout, const BrandResponse& reply) {
            callback(false, isTimeout ? 400 : reply.status, std::nullopt);
        });
}

void APIHandler::GetPacks(bool /*isAsync*/, const PackCollectionBody& packBody, const std::string& timeStamp,
                          const std::string& brandId, const std::string& limit, const std::string& isVIP,
                          std::function<void(bool, std::vector<PackDetail>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetPacks");
    if (!config || !nativeAPIHandler) return callback(false, {}, true);
    const std::string url = config->remoteConfigURLForStoreBrandv4 + "/unLockedPacks?t=" + PercentEncode(timeStamp) +
                            "&brandId=" + PercentEncode(brandId) + "&l=" + PercentEncode(limit) +
                            "&vip=" + PercentEncode(isVIP);
    SendStoreRequest<PackResponse>(
        *this, StoreVerb::Post, url, ToJsonText(packBody), {},
        [callback](PackResponse& reply) { callback(true, std::move(reply.data), false); },
        [callback](bool isTimeout, const PackResponse&) { callback(false, {}, isTimeout); });
}

void APIHandler::GetBoxList(const std::string& timeStamp, const std::string& brandId, const std::string& limit,
                            bool isVIP, std::function<void(bool, std::vector<BoxData>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetBoxList");
    if (!config || !nativeAPIHandler) return callback(false, {}, true);
    const std::string url = config->remoteConfigURLForStaging + "/v2/box?t=" + PercentEncode(timeStamp) +
                            "&brandId=" + PercentEncode(brandId) + "&l=" + PercentEncode(limit) +
                            "&vip=" + (isVIP ? "True" : "False");
    SendStoreRequest<BoxResponse>(
        *this, StoreVerb::Get, url, "", {},
        [callback](BoxResponse& reply) { callback(true, std::move(reply.data), false); },
        [callback](bool isTimeout, const BoxResponse&) { callback(false, {}, isTimeout); });
}

void APIHandler::GetStoreCoinsList(std::function<void(bool, int status, std::vector<CoinsBundle>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetStoreCoinsList");
    if (!config || !nativeAPIHandler) return callback(false, 0, {});
    SendStoreRequest<CoinsBundleResponse>(
        *this, StoreVerb::Get, config->remoteConfigURLForStaging + "/v2/coinBundle", "", {},
        [callback](CoinsBundleResponse& reply) { callback(true, reply.status, std::move(reply.data)); },
        [callback](bool, const CoinsBundleResponse& reply) { callback(false, reply.status, {}); });
}

void APIHandler::GetChaseCardPacks(bool /*isAsync*/, const PackCollectionBody& body, const std::string& timeStamp,
                                   const std::string& collectionId, const std::string& limit, bool isVIP,
                                   bool isChaseCard, bool isDynamic, bool isGuestPack,
                                   std::function<void(bool, std::vector<PackDetail>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetChaseCardPacks");
    if (!config || !nativeAPIHandler) return callback(false, {});
    std::string url = config->remoteConfigURLForStoreBrandv4 + "/unLockedPacks?t=" + PercentEncode(timeStamp);
    if (isChaseCard) {
        url += "&col_id=" + PercentEncode(collectionId) + "&l=" + PercentEncode(limit);
        if (!isVIP) url += "&vip=false";
        if (isGuestPack) url += "&type=onboarding_pack";
        if (isDynamic) url += "&type=dynamic";
    } else {
        url += "&type=contest&l=" + PercentEncode(limit) + "&vip=" + (isVIP ? "True" : "False");
    }
    ReplyOptions options;
    options.emptyIsTimeout = false;
    options.clockFromEveryReply = true;
    SendStoreRequest<PackResponse>(
        *this, StoreVerb::Post, url, ToJsonText(body), options,
        [callback](PackResponse& reply) { callback(true, std::move(reply.data)); },
        [callback](bool, const PackResponse&) { callback(false, {}); });
}

}  // namespace game
