#include "src/base/AppConfig.h"
#include "src/model/CollectionCounters.h"
#include "src/model/CollectionLists.h"
#include "src/model/FilterBody.h"
#include "src/net/APIHandler.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"
#include "engine/formats/PercentEncoding.h"

#include <utility>

namespace game {

namespace {

constexpr APIHandler::ReplyOptions NO_CLOCK{.setsClock = false};
constexpr char CARD_META_PAGE_SIZE[] = "60";

std::string TimeAndLimit(const std::string& timeStamp, const std::string& limit) {
    return "?t=" + engine::PercentEncode(timeStamp) + "&l=" + engine::PercentEncode(limit);
}

}  // namespace

void APIHandler::GetAllCollectionForAlbumId(const std::string& albumId, const std::string& timeStamp,
                                            const std::string& limit,
                                            std::function<void(bool, std::vector<Collection>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetAllCollectionForAlbumId");
    if (!config || !nativeAPIHandler) return callback(false, {});
    const std::string url = config->remoteConfigURLForStaging + "/v2/albums/" + engine::PercentEncode(albumId) +
                            "/collections" + TimeAndLimit(timeStamp, limit);
    nativeAPIHandler->Get(
        url, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, {});
            HandleReply<CollectionResponse>(*self, 
                std::move(text), NO_CLOCK, [callback](CollectionResponse& reply) { callback(true, std::move(reply.data)); },
                [callback](bool, const CollectionResponse&) { callback(false, {}); });
        });
}

void APIHandler::GetCollectionGroupForCollectionId(
    const std::string& collectionParentId, const std::string& timeStamp, const std::string& limit,
    std::function<void(bool, std::vector<CollectionGroup>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetCollectionGroupForCollectionId");
    if (!config || !nativeAPIHandler) return callback(false, {}, false);
    const std::string url = config->remoteConfigURLForStaging + "/v2/collections/" +
                            engine::PercentEncode(collectionParentId) + TimeAndLimit(timeStamp, limit);
    nativeAPIHandler->Get(
        url, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, {}, true);
            HandleReply<SubSubCollectionResponse>(*self, 
                std::move(text), NO_CLOCK,
                [callback](SubSubCollectionResponse& reply) { callback(true, std::move(reply.data.groups), false); },
                [callback](bool isTimeout, const SubSubCollectionResponse&) { callback(false, {}, isTimeout); });
        });
}

void APIHandler::GetCollectionAndSubCollectionCounter(
    std::function<void(bool, std::vector<CollectionCounter>, std::vector<GroupCounter>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetCollectionAndSubCollectionCounter");
    if (!config || !nativeAPIHandler) return callback(false, {}, {});
    nativeAPIHandler->Get(
        config->remoteConfigURLForPurchaseWithCoin + "/v5/user/collection/sub/stats", JSON_CONTENT_TYPE,
        GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, {}, {});
            HandleReply<CollectionCounterResponse>(*self, 
                std::move(text), NO_CLOCK,
                [callback](CollectionCounterResponse& reply) {
                    callback(true, std::move(reply.data.collection_counters), std::move(reply.data.group_counters));
                },
                [callback](bool, const CollectionCounterResponse&) { callback(false, {}, {}); });
        });
}

void APIHandler::GetAllUserCardsWithMeta(
    const CardBody& cardBody, bool isAsync, const std::string& timeStamp, const std::string& page,
    std::function<void(bool, std::vector<MetaCards>, std::string keyword, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetAllUserCardsWithMeta");
    if (!config || !nativeAPIHandler) return callback(false, {}, "", false);
    const std::string url = config->remoteConfigURLForStaging + "/v3/fetchCardMetas" +
                            TimeAndLimit(timeStamp, CARD_META_PAGE_SIZE) + "&p=" + engine::PercentEncode(page);
    const std::string body = ToJsonText(cardBody);
    nativeAPIHandler->Post(
        url, body, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, body), isAsync,
        [self = engine::Ref<APIHandler>(this), keyword = cardBody.attributes.keyword,
         callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, {}, "", true);
            HandleReply<CollectionCardResponse>(*self, 
                std::move(text), NO_CLOCK,
                [callback, keyword](CollectionCardResponse& reply) {
                    callback(true, std::move(reply.data.userNeedCards), keyword, false);
                },
                [callback](bool isTimeout, const CollectionCardResponse&) { callback(false, {}, "", isTimeout); });
        });
}

void APIHandler::ComplettionOfSubColelction(bool isAsync, const std::string& body,
                                            std::function<void(bool, std::optional<Reward>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("ComplettionOfSubColelction");
    if (!config || !nativeAPIHandler) return callback(false, std::nullopt);
    nativeAPIHandler->Put(
        config->remoteConfigURLForStaging + "/v3/update-group-completion", body, JSON_CONTENT_TYPE,
        GetHeaders(EHeaderType::Generic, body), isAsync,
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, std::nullopt);
            HandleReply<CollectionReward>(*self, 
                std::move(text), NO_CLOCK, [callback](CollectionReward& reply) { callback(true, reply.reward); },
                [callback](bool, const CollectionReward&) { callback(false, std::nullopt); });
        });
}

void APIHandler::UpdateSubCollectionLockStatus(bool isAsync, const Unlockbody& body, BoolCallback callback) {
    if (!callback) callback = [](bool) {};
    const AppConfig* config = ConfigFor("UpdateSubCollectionLockStatus");
    if (!config || !nativeAPIHandler) return callback(false);
    const std::string text = ToJsonText(body);
    nativeAPIHandler->Put(config->remoteConfigURLForStaging + "/v3/updateGroups", text, JSON_CONTENT_TYPE,
                          GetHeaders(EHeaderType::Generic, text), isAsync, BoolReply(NO_CLOCK, std::move(callback)));
}

void APIHandler::ClaimSubCollectionCompletionReward(
    const std::string& group_id, const std::string& rule_id,
    std::function<void(bool, std::optional<CollectionRewardsRulesResponse>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("ClaimSubCollectionCompletionReward");
    if (!config || !nativeAPIHandler) return callback(false, std::nullopt);
    const std::string url = config->remoteConfigURLForStaging + "/group/" + engine::PercentEncode(group_id) + "/rule/" +
                            engine::PercentEncode(rule_id) + "/claim";
    nativeAPIHandler->Get(
        url, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, std::nullopt);
            HandleReply<CollectionRewardsRulesResponse>(*self, 
                std::move(text), NO_CLOCK,
                [callback](CollectionRewardsRulesResponse& reply) { callback(true, std::move(reply)); },
                [callback](bool, const CollectionRewardsRulesResponse&) { callback(false, std::nullopt); });
        });
}

}  // namespace game
