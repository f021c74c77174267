/*
 * Builds the address of a store request, sends it signed and hands the typed reply to the caller's
 * callback. The methods here share one path: Client supplies the connection, the query comes from
 * the arguments, and SendSignedRequest gets one handler for success and one for failure. They
 * differ in the reply type, the reply options and how much the callback learns of a failure. A
 * missing client is reported before the method returns, so callers must be ready for a callback
 * during the call.
 */
#include "src/store/StoreAPI.h"

#include "src/base/AppConfig.h"
#include "src/model/PackDetail.h"
#include "src/net/APIHandler.h"
#include "src/model/BoxData.h"
#include "src/store/brands/BrandRecords.h"
#include "src/model/CoinsBundle.h"
#include "src/net/SignedRequest.h"

#include "engine/formats/PercentEncoding.h"

#include <utility>

// The store's catalogue: brands, packs, boxes, coin bundles and the user's unopened packs.
namespace game {

using detail::SendSignedRequest;
using detail::RequestVerb;
using engine::PercentEncode;

// The count handed on is the reply's own count field, not the size of the list, so a caller can
// count packs without reading them. On failure the list is empty and the count is 0. With
// timeStamp 0 and limit 100 the query is t=0&l=100.
void StoreAPI::GetUserPacks(const std::string& timeStamp, int limit,
                              std::function<void(bool, std::vector<PackDetail>, int count, bool isTimeout)> callback) {
    // The generic lambda takes any arguments, so it fits the callback's signature and the calls
    // below need no null check.
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetUserPacks");
    if (!api) return callback(false, {}, 0, true);
    const AppConfig* config = &Config();
    const std::string url = config->remoteConfigURLForPurchaseWithCoin + "/v2/user/packs?t=" + PercentEncode(timeStamp) +
                            "&l=" + std::to_string(limit);
    APIHandler::ReplyOptions options;
    options.clockFromEveryReply = true;
    // The handlers hold a copy of the callback and nothing of this object, so a temporary StoreAPI
    // may be gone by the time the reply comes. Capturing this in a handler would break that.
    SendSignedRequest<PackResponse>(
        *api, RequestVerb::Get, url, "", options,
        [callback](PackResponse& reply) { callback(true, std::move(reply.data), reply.count, false); },
        [callback](bool isTimeout, const PackResponse&) { callback(false, {}, 0, isTimeout); });
}

void StoreAPI::GetAllBrands(const std::string& timeStamp, const std::string& limit,
                              std::function<void(bool, int status, std::optional<BrandData>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetAllBrands");
    // A missing client gives status 400, as a timeout does further down, so the status can't tell
    // the two apart.
    if (!api) return callback(false, 400, std::nullopt);
    const AppConfig* config = &Config();
    const std::string url = config->remoteConfigURLForStoreBrand + "/latestBrands?t=" + PercentEncode(timeStamp) +
                            "&l=" + PercentEncode(limit) + "&dynamic=1";
    APIHandler::ReplyOptions options;
    options.emptyIsTimeout = false;
    SendSignedRequest<BrandResponse>(
        *api, RequestVerb::Get, url, "", options,
        [callback](BrandResponse& reply) { callback(true, reply.status, std::move(reply.data)); },
        // An unreadable reply has no status of its own.
        [callback](bool isTimeout, const BrandResponse& reply) {
            callback(false, isTimeout ? 400 : reply.status, std::nullopt);
        });
}

// isVIP is text here and goes into the query as the caller wrote it, apart from the encoding,
// while GetBoxList takes a bool and writes True or False itself. The first parameter has no
// effect.
void StoreAPI::GetPacks(bool /*isAsync*/, const PackCollectionBody& packBody, const std::string& timeStamp,
                          const std::string& brandId, const std::string& limit, const std::string& isVIP,
                          std::function<void(bool, std::vector<PackDetail>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetPacks");
    if (!api) return callback(false, {}, true);
    const AppConfig* config = &Config();
    const std::string url = config->remoteConfigURLForStoreBrandv4 + "/unLockedPacks?t=" + PercentEncode(timeStamp) +
                            "&brandId=" + PercentEncode(brandId) + "&l=" + PercentEncode(limit) +
                            "&vip=" + PercentEncode(isVIP);
    SendSignedRequest<PackResponse>(
        *api, RequestVerb::Post, url, ToJsonText(packBody), {},
        [callback](PackResponse& reply) { callback(true, std::move(reply.data), false); },
        [callback](bool isTimeout, const PackResponse&) { callback(false, {}, isTimeout); });
}

void StoreAPI::GetBoxList(const std::string& timeStamp, const std::string& brandId, const std::string& limit,
                            bool isVIP, std::function<void(bool, std::vector<BoxData>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetBoxList");
    if (!api) return callback(false, {}, true);
    const AppConfig* config = &Config();
    // The brackets around the choice are needed because ?: binds more loosely than +. Text
    // arguments are percent-encoded so that an & inside a brand id can't start a new parameter:
    // a&b is sent as a%26b.
    const std::string url = config->remoteConfigURLForStaging + "/v2/box?t=" + PercentEncode(timeStamp) +
                            "&brandId=" + PercentEncode(brandId) + "&l=" + PercentEncode(limit) +
                            "&vip=" + (isVIP ? "True" : "False");
    SendSignedRequest<BoxResponse>(
        *api, RequestVerb::Get, url, "", {},
        [callback](BoxResponse& reply) { callback(true, std::move(reply.data), false); },
        [callback](bool isTimeout, const BoxResponse&) { callback(false, {}, isTimeout); });
}

void StoreAPI::GetStoreCoinsList(std::function<void(bool, int status, std::vector<CoinsBundle>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetStoreCoinsList");
    // Status 0 goes with a missing client. After a failed request the callback gets the reply's
    // status and isn't told whether it was a timeout.
    if (!api) return callback(false, 0, {});
    const AppConfig* config = &Config();
    SendSignedRequest<CoinsBundleResponse>(
        *api, RequestVerb::Get, config->remoteConfigURLForStaging + "/v2/coinBundle", "", {},
        [callback](CoinsBundleResponse& reply) { callback(true, reply.status, std::move(reply.data)); },
        [callback](bool, const CoinsBundleResponse& reply) { callback(false, reply.status, {}); });
}

void StoreAPI::GetChaseCardPacks(bool /*isAsync*/, const PackCollectionBody& body, const std::string& timeStamp,
                                   const std::string& collectionId, const std::string& limit, bool isVIP,
                                   bool isChaseCard, bool isDynamic, bool isGuestPack,
                                   std::function<void(bool, std::vector<PackDetail>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetChaseCardPacks");
    if (!api) return callback(false, {});
    const AppConfig* config = &Config();
    std::string url = config->remoteConfigURLForStoreBrandv4 + "/unLockedPacks?t=" + PercentEncode(timeStamp);
    // Two kinds of list share this address. For chase cards the collection id is sent, and vip is
    // added only for users who aren't VIP. Otherwise collectionId, isGuestPack and isDynamic are
    // ignored: timeStamp 0, limit 20 and a VIP user give t=0&type=contest&l=20&vip=True.
    if (isChaseCard) {
        url += "&col_id=" + PercentEncode(collectionId) + "&l=" + PercentEncode(limit);
        if (!isVIP) url += "&vip=false";
        if (isGuestPack) url += "&type=onboarding_pack";
        if (isDynamic) url += "&type=dynamic";
    } else {
        url += "&type=contest&l=" + PercentEncode(limit) + "&vip=" + (isVIP ? "True" : "False");
    }
    APIHandler::ReplyOptions options;
    options.emptyIsTimeout = false;
    options.clockFromEveryReply = true;
    SendSignedRequest<PackResponse>(
        *api, RequestVerb::Post, url, ToJsonText(body), options,
        [callback](PackResponse& reply) { callback(true, std::move(reply.data)); },
        [callback](bool, const PackResponse&) { callback(false, {}); });
}

}  // namespace game
