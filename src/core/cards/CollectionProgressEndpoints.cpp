/*
 * Reads the user's collection and group counters and sends the two updates that go with them, for
 * a completed group and for lock states. The read is a GET; the updates are PUTs that pass on the
 * caller's isAsync. With no client, each method reports failure through its callback at once;
 * otherwise the answer comes from a reply handler.
 */
#include "src/core/cards/CardsAPI.h"

#include "src/base/AppConfig.h"
#include "src/base/JsonRecord.h"
#include "src/model/CollectionCounters.h"
#include "src/model/CollectionLists.h"
#include "src/net/ReplyPresets.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"

#include <utility>

// The collection counters and the group completion and unlock that follow them.
namespace game {

void CardsAPI::GetCollectionAndSubCollectionCounter(
    std::function<void(bool, std::vector<CollectionCounter>, std::vector<GroupCounter>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetCollectionAndSubCollectionCounter");
    // Both lists are empty on each failure path, so only the bool tells a failure from a user who
    // has no counters.
    if (!api) return callback(false, {}, {});
    const AppConfig* config = &Config();
    api->nativeAPIHandler->Get(
        config->remoteConfigURLForPurchaseWithCoin + "/v5/user/collection/sub/stats", APIHandler::JSON_CONTENT_TYPE,
        api->GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(api), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, {}, {});
            HandleReply<CollectionCounterResponse>(*self, 
                std::move(text), NO_CLOCK,
                [callback](CollectionCounterResponse& reply) {
                    // The two lists are separate members of reply.data, so moving one out leaves
                    // the other intact.
                    callback(true, std::move(reply.data.collection_counters), std::move(reply.data.group_counters));
                },
                [callback](bool, const CollectionCounterResponse&) { callback(false, {}, {}); });
        });
}

void CardsAPI::ComplettionOfSubColelction(bool isAsync, const std::string& body,
                                            std::function<void(bool, std::optional<Reward>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("ComplettionOfSubColelction");
    if (!api) return callback(false, std::nullopt);
    const AppConfig* config = &Config();
    // The same body string is sent and given to GetHeaders, so the headers are made from exactly
    // the text that goes out. Any change to the body has to reach both.
    api->nativeAPIHandler->Put(
        config->remoteConfigURLForStaging + "/v3/update-group-completion", body, APIHandler::JSON_CONTENT_TYPE,
        api->GetHeaders(EHeaderType::Generic, body), isAsync,
        [self = engine::Ref<APIHandler>(api), callback = std::move(callback)](std::string text) {
            // The Ref tests false when the client went away before the reply, and the caller then
            // hears of a failure instead of waiting on.
            if (!self) return callback(false, std::nullopt);
            HandleReply<CollectionReward>(*self, 
                std::move(text), NO_CLOCK, [callback](CollectionReward& reply) { callback(true, reply.reward); },
                [callback](bool, const CollectionReward&) { callback(false, std::nullopt); });
        });
}

void CardsAPI::UpdateSubCollectionLockStatus(bool isAsync, const Unlockbody& body, APIHandler::BoolCallback callback) {
    if (!callback) callback = [](bool) {};
    APIHandler* api = Client("UpdateSubCollectionLockStatus");
    if (!api) return callback(false);
    const AppConfig* config = &Config();
    // The body is turned into text once, so that the request and its headers get identical bytes.
    const std::string text = ToJsonText(body);
    // BoolReply supplies the whole reply handler, so there is no Ref or HandleReply here as in the
    // other methods.
    api->nativeAPIHandler->Put(config->remoteConfigURLForStaging + "/v3/updateGroups", text, APIHandler::JSON_CONTENT_TYPE,
                          api->GetHeaders(EHeaderType::Generic, text), isAsync, api->BoolReply(NO_CLOCK, std::move(callback)));
}

}  // namespace game
