/*
 * Sends the store's coin purchases and reads its deals. The methods follow one path: fill in a
 * missing callback, get the API client, build the address from the config, and send a signed
 * request with one handler for success and one for failure. Success moves the payload out of the
 * parsed reply into the callback; failure passes false with empty data, plus a timeout flag where
 * the callback has one. Without a client the callback runs at once, before the method returns.
 */
#include "src/store/StoreAPI.h"

#include "src/base/AppConfig.h"
#include "src/base/JsonRecord.h"
#include "src/model/DealRecords.h"
#include "src/model/PackRecords.h"
#include "src/net/APIHandler.h"
#include "src/model/BoxData.h"
#include "src/net/SignedRequest.h"

#include "engine/formats/PercentEncoding.h"

#include <memory>
#include <utility>

// The store's purchases with coins and the deals.
namespace game {

using detail::SendSignedRequest;
using detail::RequestVerb;
using engine::PercentEncode;

void StoreAPI::PurchaseDynamicPackWithCoins(bool isAsync, const DynamicPackData& data, PackPurchaseCallback callback) {
    // This overload just turns the record into JSON text; the request and its error handling are
    // in PurchaseDynamicPackBodyWithCoins.
    PurchaseDynamicPackBodyWithCoins(isAsync, ToJsonText(data), std::move(callback));
}

void StoreAPI::PurchaseDynamicPackBodyWithCoins(bool /*isAsync*/, const std::string& body, PackPurchaseCallback callback) {
    // Calling an empty std::function throws, so a missing callback becomes one that accepts any
    // arguments and does nothing. The code below can then call it without testing.
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("PurchaseDynamicPackWithCoins");
    // A missing client is reported as a timeout, with true as the last argument, so callers handle
    // it the same way as a request that got no answer.
    if (!api) return callback(false, std::nullopt, true);
    const AppConfig* config = &Config();
    // Dynamic packs are bought at the v4 address, while ordinary packs and boxes use v3.
    SendSignedRequest<PackPurchaseResponse>(
        *api, RequestVerb::Post, config->remoteConfigURLForPurchaseWithCoin + "/v4/buy/with/coin", body, {},
        [callback](PackPurchaseResponse& reply) { callback(true, std::move(reply), false); },
        [callback](bool isTimeout, const PackPurchaseResponse&) { callback(false, std::nullopt, isTimeout); });
}

void StoreAPI::PurchasePackWithCoins(bool /*isAsync*/, const std::string& body, PackPurchaseCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("PurchasePackWithCoins");
    if (!api) return callback(false, std::nullopt, true);
    const AppConfig* config = &Config();
    // The address is the same as for PurchaseBoxWithCoins; the two differ in the body they are
    // given and in the type the reply is parsed into.
    SendSignedRequest<PackPurchaseResponse>(
        *api, RequestVerb::Post, config->remoteConfigURLForPurchaseWithCoin + "/v3/buy/with/coin", body, {},
        [callback](PackPurchaseResponse& reply) { callback(true, std::move(reply), false); },
        [callback](bool isTimeout, const PackPurchaseResponse&) { callback(false, std::nullopt, isTimeout); });
}

// On success the packs arrive in the vector and the optional stays empty. The optional is filled
// just for a refusal with status 400, so a caller can tell the two failures apart by it.
void StoreAPI::PurchaseBoxWithCoins(
    bool /*isAsync*/, const std::string& body,
    std::function<void(bool, std::vector<PackDetail>, std::optional<BoxPurchaseResponse>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("PurchaseBoxWithCoins");
    if (!api) return callback(false, {}, std::nullopt, true);
    const AppConfig* config = &Config();
    // Holds the raw reply text for the failure handler. It is shared because the handler may run
    // after this method has returned.
    auto text = std::make_shared<std::string>();
    SendSignedRequest<BoxPurchaseResponse>(
        *api, RequestVerb::Post, config->remoteConfigURLForPurchaseWithCoin + "/v3/buy/with/coin", body, {},
        [callback](BoxPurchaseResponse& reply) { callback(true, std::move(reply.data.pack_info), std::nullopt, false); },
        [callback, text](bool isTimeout, const BoxPurchaseResponse& reply) {
            // A refused box purchase hands on the whole reply it was refused with.
            if (!isTimeout && reply.status == 400) {
                // The refusal is parsed again from the raw text; if that fails, the reply already
                // given to the handler is used, so the optional is filled either way.
                return callback(false, {}, TryParseRecord<BoxPurchaseResponse>(*text).value_or(reply), false);
            }
            // Other failures carry no reply: a status 500 without a timeout gives false, no packs,
            // an empty optional and false.
            callback(false, {}, std::nullopt, isTimeout);
        },
        text);
}

// This callback has no timeout flag, so a missing client, a timeout and a refusal all look alike
// to the caller: false and no data.
void StoreAPI::GetDealsData(std::function<void(bool, std::optional<DealsData>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetDealsData");
    if (!api) return callback(false, std::nullopt);
    const AppConfig* config = &Config();
    APIHandler::ReplyOptions options;
    // The three deal reads turn this option off, while the purchases above send default options.
    options.setsClock = false;
    SendSignedRequest<DealsResponse>(
        *api, RequestVerb::Get, config->remoteConfigURLForDeals, "", options,
        [callback](DealsResponse& reply) { callback(true, std::move(reply.data)); },
        [callback](bool, const DealsResponse&) { callback(false, std::nullopt); });
}

void StoreAPI::GetStoreDealsData(int limit,
                                   std::function<void(bool, std::vector<StoreDealData>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetStoreDealsData");
    if (!api) return callback(false, {}, true);
    const AppConfig* config = &Config();
    APIHandler::ReplyOptions options;
    options.setsClock = false;
    // A limit of 10 gives "?deal_type=2&limit=10". The query is appended as it is, so the
    // configured address must not have one of its own, and the limit is not range-checked here.
    SendSignedRequest<StoreDealsResponseModel>(
        *api, RequestVerb::Get, config->remoteConfigURLForStoreDeals + "?deal_type=2&limit=" + std::to_string(limit), "",
        options, [callback](StoreDealsResponseModel& reply) { callback(true, std::move(reply.data), false); },
        [callback](bool isTimeout, const StoreDealsResponseModel&) { callback(false, {}, isTimeout); });
}

void StoreAPI::GetDealAvailableCount(const std::string& deal_id, std::function<void(bool, int available)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetDealAvailableCount");
    if (!api) return callback(false, 0);
    const AppConfig* config = &Config();
    // The id becomes part of the address path, so it goes through PathSegment first. When that
    // gives no value, the caller gets false and 0 and no request is sent.
    const auto deal = PathSegment("GetDealAvailableCount", deal_id);
    if (!deal) return callback(false, 0);
    APIHandler::ReplyOptions options;
    options.setsClock = false;
    // Among the requests here, this is the one that also turns off emptyIsTimeout.
    options.emptyIsTimeout = false;
    // A count of 0 comes both with a failure and with a deal that has none left, so callers must
    // look at the bool before the number.
    SendSignedRequest<DealCountResponse>(
        *api, RequestVerb::Get, config->remoteConfigURLForStaging + "/getDealCnt/" + *deal, "", options,
        [callback](DealCountResponse& reply) { callback(true, reply.data.deal_avail_cnt); },
        [callback](bool, const DealCountResponse&) { callback(false, 0); });
}

}  // namespace game
