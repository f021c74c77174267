#include "src/base/AppConfig.h"
#include "src/base/JsonRecord.h"
#include "src/model/DealRecords.h"
#include "src/model/PackRecords.h"
#include "src/net/APIHandler.h"
#include "src/model/BoxData.h"
#include "src/store/StoreRequest.h"

#include "engine/formats/PercentEncoding.h"

#include <memory>
#include <utility>

// The store's purchases with coins, the opening of owned packs and the deals.
namespace game {

using detail::SendStoreRequest;
using detail::StoreVerb;
using engine::PercentEncode;

namespace {

// The opening body's arrays: the builder writes a list nothing was added to as null.
detail::Json ListOrNull(const std::vector<std::string>& items) {
    if (items.empty()) return nullptr;
    detail::Json list = detail::Json::array();
    for (const std::string& item : items) list.push_back(item);
    return list;
}

std::string OpeningBody(bool is_fotl, const std::vector<std::string>& packIds, const PackDetail& item) {
    detail::Json attributes = detail::Json::object();
    if (item.pack_type == "dynamic") {
        attributes["dynamic_no_of_cards"] = std::to_string(item.dynamic_no_of_cards);
        attributes["collection_ids"] = ListOrNull(item.collection_ids);
        attributes["pack_id"] = item.pack_id;
    } else {
        attributes["pack_ids"] = ListOrNull(packIds);
    }
    attributes["is_opened"] = 1;
    if (is_fotl) attributes["is_fotl"] = true;
    detail::Json body = detail::Json::object();
    body["attributes"] = std::move(attributes);
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void APIHandler::PurchaseDynamicPackWithCoins(bool /*isAsync*/, const DynamicPackData& data, PackPurchaseCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("PurchaseDynamicPackWithCoins");
    if (!config || !nativeAPIHandler) return callback(false, std::nullopt, true);
    SendStoreRequest<PackPurchaseResponse>(
        *this, StoreVerb::Post, config->remoteConfigURLForPurchaseWithCoin + "/v4/buy/with/coin", ToJsonText(data), {},
        [callback](PackPurchaseResponse& reply) { callback(true, std::move(reply), false); },
        [callback](bool isTimeout, const PackPurchaseResponse&) { callback(false, std::nullopt, isTimeout); });
}

void APIHandler::PurchasePackWithCoins(bool /*isAsync*/, const std::string& body, PackPurchaseCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("PurchasePackWithCoins");
    if (!config || !nativeAPIHandler) return callback(false, std::nullopt, true);
    SendStoreRequest<PackPurchaseResponse>(
        *this, StoreVerb::Post, config->remoteConfigURLForPurchaseWithCoin + "/v3/buy/with/coin", body, {},
        [callback](PackPurchaseResponse& reply) { callback(true, std::move(reply), false); },
        [callback](bool isTimeout, const PackPurchaseResponse&) { callback(false, std::nullopt, isTimeout); });
}

void APIHandler::PurchaseBoxWithCoins(
    bool /*isAsync*/, const std::string& body,
    std::function<void(bool, std::vector<PackDetail>, std::optional<BoxPurchaseResponse>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("PurchaseBoxWithCoins");
    if (!config || !nativeAPIHandler) return callback(false, {}, std::nullopt, true);
    auto text = std::make_shared<std::string>();
    SendStoreRequest<BoxPurchaseResponse>(
        *this, StoreVerb::Post, config->remoteConfigURLForPurchaseWithCoin + "/v3/buy/with/coin", body, {},
        [callback](BoxPurchaseResponse& reply) { callback(true, std::move(reply.data.pack_info), std::nullopt, false); },
        [callback, text](bool isTimeout, const BoxPurchaseResponse& reply) {
            // A refused box purchase hands on the whole reply it was refused with.
            if (!isTimeout && reply.status == 400) {
                return callback(false, {}, TryParseRecord<BoxPurchaseResponse>(*text).value_or(reply), false);
            }
            callback(false, {}, std::nullopt, isTimeout);
        },
        text);
}

void APIHandler::UpdatePackStatusForPackId(bool is_fotl, const std::vector<std::string>& packIds, const PackDetail& item,
                                           std::function<void(bool, std::vector<Card>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("UpdatePackStatusForPackId");
    if (!config || !nativeAPIHandler) return callback(false, {});
    const std::string version = item.pack_type == "dynamic" ? "/v4" : "/v3";
    ReplyOptions options;
    options.emptyIsTimeout = false;
    options.clockFromEveryReply = true;
    SendStoreRequest<UpdatePackResponse>(
        *this, StoreVerb::Put, config->remoteConfigURLForPurchaseWithCoin + version + "/user/packs",
        OpeningBody(is_fotl, packIds, item), options,
        [callback](UpdatePackResponse& reply) { callback(true, std::move(reply.data)); },
        [callback](bool, const UpdatePackResponse&) { callback(false, {}); });
}

void APIHandler::GetDealsData(std::function<void(bool, std::optional<DealsData>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetDealsData");
    if (!config || !nativeAPIHandler) return callback(false, std::nullopt);
    ReplyOptions options;
    options.setsClock = false;
    SendStoreRequest<DealsResponse>(
        *this, StoreVerb::Get, config->remoteConfigURLForDeals, "", options,
        [callback](DealsResponse& reply) { callback(true, std::move(reply.data)); },
        [callback](bool, const DealsResponse&) { callback(false, std::nullopt); });
}

void APIHandler::GetStoreDealsData(int limit,
                                   std::function<void(bool, std::vector<StoreDealData>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetStoreDealsData");
    if (!config || !nativeAPIHandler) return callback(false, {}, true);
    ReplyOptions options;
    options.setsClock = false;
    SendStoreRequest<StoreDealsResponseModel>(
        *this, StoreVerb::Get, config->remoteConfigURLForStoreDeals + "?deal_type=2&limit=" + std::to_string(limit), "",
        options, [callback](StoreDealsResponseModel& reply) { callback(true, std::move(reply.data), false); },
        [callback](bool isTimeout, const StoreDealsResponseModel&) { callback(false, {}, isTimeout); });
}

void APIHandler::GetDealAvailableCount(const std::string& deal_id, std::function<void(bool, int available)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetDealAvailableCount");
    if (!config || !nativeAPIHandler) return callback(false, 0);
    ReplyOptions options;
    options.setsClock = false;
    options.emptyIsTimeout = false;
    SendStoreRequest<DealCountResponse>(
        *this, StoreVerb::Get, config->remoteConfigURLForStaging + "/getDealCnt/" + PercentEncode(deal_id), "", options,
        [callback](DealCountResponse& reply) { callback(true, reply.data.deal_avail_cnt); },
        [callback](bool, const DealCountResponse&) { callback(false, 0); });
}

}  // namespace game
