/*
 * Sends the album, group, card list and reward claim requests and turns their replies into
 * callback results. Each method takes the same path: make the callback callable, get the client,
 * check the ids that go into the URL, send, then let HandleReply parse the text into the reply
 * type and pick the success or failure handler. A refusal before sending calls back at once,
 * inside the caller's own call; later results come from the network handler. Callers must
 * therefore be ready for the callback to run before the method returns.
 */
#include "src/collection/CollectionAPI.h"

#include "src/base/AppConfig.h"
#include "src/model/CollectionCounters.h"
#include "src/model/CollectionLists.h"
#include "src/model/FilterBody.h"
#include "src/net/APIHandler.h"
#include "src/net/ReplyPresets.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"
#include "engine/formats/PercentEncoding.h"

#include <utility>

namespace game {

namespace {

// Kept as text because TimeAndLimit takes its limit as a string; the caller chooses the page but
// not its size.
constexpr char CARD_META_PAGE_SIZE[] = "60";

// Opens the query string, so it must directly follow the path, and further parameters are added
// with "&". A time of "0" and a limit of "60" give "?t=0&l=60".
std::string TimeAndLimit(const std::string& timeStamp, const std::string& limit) {
    return "?t=" + engine::PercentEncode(timeStamp) + "&l=" + engine::PercentEncode(limit);
}

}  // namespace

void CollectionAPI::GetAllCollectionForAlbumId(const std::string& albumId, const std::string& timeStamp,
                                            const std::string& limit,
                                            std::function<void(bool, std::vector<Collection>)> callback) {
    // Calling an empty std::function throws, so a missing callback becomes one that accepts any
    // arguments and does nothing; the paths below can then call it unchecked.
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetAllCollectionForAlbumId");
    if (!api) return callback(false, {});
    const AppConfig* config = &Config();
    // The id becomes part of the path, so it goes through PathSegment instead of plain encoding;
    // when that yields nothing, no request is sent.
    const auto album = PathSegment("GetAllCollectionForAlbumId", albumId);
    if (!album) return callback(false, {});
    const std::string url = config->remoteConfigURLForStaging + "/v2/albums/" + *album +
                            "/collections" + TimeAndLimit(timeStamp, limit);
    // The reply can arrive after the handler is gone, so the lambda holds a Ref and tests it
    // before use. The callback still runs in that case, with a failure, so the caller is not left
    // waiting.
    api->nativeAPIHandler->Get(
        url, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(api), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, {});
            HandleReply<CollectionResponse>(*self, 
                std::move(text), NO_CLOCK, [callback](CollectionResponse& reply) { callback(true, std::move(reply.data)); },
                [callback](bool, const CollectionResponse&) { callback(false, {}); });
        });
}

void CollectionAPI::GetCollectionGroupForCollectionId(
    const std::string& collectionParentId, const std::string& timeStamp, const std::string& limit,
    std::function<void(bool, std::vector<CollectionGroup>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetCollectionGroupForCollectionId");
    if (!api) return callback(false, {}, false);
    const AppConfig* config = &Config();
    const auto collection = PathSegment("GetCollectionGroupForCollectionId", collectionParentId);
    if (!collection) return callback(false, {}, false);
    const std::string url = config->remoteConfigURLForStaging + "/v2/collections/" +
                            *collection + TimeAndLimit(timeStamp, limit);
    api->nativeAPIHandler->Get(
        url, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(api), callback = std::move(callback)](std::string text) {
            // A vanished handler is reported as a timeout, unlike the refusals above, which pass
            // false.
            if (!self) return callback(false, {}, true);
            // The groups sit one level deeper than the collections of an album reply, in
            // data.groups.
            HandleReply<SubSubCollectionResponse>(*self, 
                std::move(text), NO_CLOCK,
                [callback](SubSubCollectionResponse& reply) { callback(true, std::move(reply.data.groups), false); },
                [callback](bool isTimeout, const SubSubCollectionResponse&) { callback(false, {}, isTimeout); });
        });
}

void CollectionAPI::GetAllUserCardsWithMeta(
    const CardBody& cardBody, bool isAsync, const std::string& timeStamp, const std::string& page,
    std::function<void(bool, std::vector<MetaCards>, std::string keyword, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetAllUserCardsWithMeta");
    if (!api) return callback(false, {}, "", false);
    const AppConfig* config = &Config();
    // Page "2" with time "0" gives "/v3/fetchCardMetas?t=0&l=60&p=2".
    const std::string url = config->remoteConfigURLForStaging + "/v3/fetchCardMetas" +
                            TimeAndLimit(timeStamp, CARD_META_PAGE_SIZE) + "&p=" + engine::PercentEncode(page);
    // Serialised once, so the headers and the request are made from the same text.
    const std::string body = ToJsonText(cardBody);
    // The keyword is copied into the lambda now, because cardBody is the caller's reference and
    // may no longer exist when the reply arrives.
    api->nativeAPIHandler->Post(
        url, body, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, body), isAsync,
        [self = engine::Ref<APIHandler>(api), keyword = cardBody.attributes.keyword,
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

void CollectionAPI::ClaimSubCollectionCompletionReward(
    const std::string& group_id, const std::string& rule_id,
    std::function<void(bool, std::optional<CollectionRewardsRulesResponse>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("ClaimSubCollectionCompletionReward");
    if (!api) return callback(false, std::nullopt);
    const AppConfig* config = &Config();
    const auto group = PathSegment("ClaimSubCollectionCompletionReward", group_id);
    const auto rule = PathSegment("ClaimSubCollectionCompletionReward", rule_id);
    // Both ids are needed for the URL, so one unusable id is enough to give up.
    if (!group || !rule) return callback(false, std::nullopt);
    // Group "g1" and rule "r2" give "/group/g1/rule/r2/claim", with no version prefix.
    const std::string url = config->remoteConfigURLForStaging + "/group/" + *group + "/rule/" +
                            *rule + "/claim";
    api->nativeAPIHandler->Get(
        url, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(api), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, std::nullopt);
            // The caller gets the reply object itself, not just a data member of it, hence the
            // move of the whole reply into the optional.
            HandleReply<CollectionRewardsRulesResponse>(*self, 
                std::move(text), NO_CLOCK,
                [callback](CollectionRewardsRulesResponse& reply) { callback(true, std::move(reply)); },
                [callback](bool, const CollectionRewardsRulesResponse&) { callback(false, std::nullopt); });
        });
}

}  // namespace game
