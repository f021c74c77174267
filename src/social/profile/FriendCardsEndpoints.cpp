/*
 * Sends the three requests for another user's cards and passes each answer to the caller's
 * callback through a shared reply handler. Each method first makes sure there is a callback and a
 * client, then builds the address and sends. When a request can't be sent, the callback runs at
 * once with a failure and no cards, so callers may get their answer before the method returns.
 */
#include "src/social/profile/FriendCardsAPI.h"

#include "src/base/AppConfig.h"
#include "src/base/JsonRecord.h"
#include "src/core/cards/CardListReply.h"
#include "src/model/FilterBody.h"
#include "src/net/ReplyPresets.h"

#include "engine/formats/PercentEncoding.h"

#include <utility>

namespace game {

void FriendCardsAPI::GetOtherUserShowcaseCards(const std::string& user_id, CardListCallback callback) {
    // A no-op stands in for an empty callback, so the exits below can call it untested.
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetOtherUserShowcaseCards");
    if (!api) return callback(false, {}, false);
    const AppConfig* config = &Config();
    // The id becomes part of the path here; if no segment can be made of it, nothing is sent.
    const auto user = PathSegment("GetOtherUserShowcaseCards", user_id);
    if (!user) return callback(false, {}, false);
    const std::string url = config->remoteConfigURLForPurchaseWithCoin + "/user-inventory/showcase/user/" +
                            *user + "/cards";
    api->nativeAPIHandler->Get(url, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
                          detail::CardListReply(*api, NO_CLOCK, std::move(callback)));
}

void FriendCardsAPI::GetFriendAllWishlistCards(const std::string& friend_id, const std::string& timestamp,
                                           CardListCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetFriendAllWishlistCards");
    if (!api) return callback(false, {}, false);
    const AppConfig* config = &Config();
    const auto user = PathSegment("GetFriendAllWishlistCards", friend_id);
    if (!user) return callback(false, {}, false);
    // The limit of 60 has to match FriendCardPaging::PAGE_SIZE. With 50 here, a full page would
    // look short and end the paging after the first one.
    const std::string url = config->remoteConfigURLForPurchaseWithCoin + "/wishlist/" + *user +
                            "?t=" + engine::PercentEncode(timestamp) + "&l=60";
    api->nativeAPIHandler->Get(url, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
                          detail::CardListReply(*api, CLOCK_FROM_EVERY_REPLY, std::move(callback)));
}

// The profile passes its page number as timestamp, so the first page goes out as p=0. The filter
// is changed in place, and the caller sees those changes.
void FriendCardsAPI::GetFriendAllCards(bool isAsync, FilterBody& filterBody, const std::string& friend_id,
                                   const std::string& timestamp,
                                   std::function<void(bool, std::vector<Card>, std::string keyword, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetFriendAllCards");
    if (!api) return callback(false, {}, "", false);
    const AppConfig* config = &Config();
    detail::MarkDuplicates(filterBody);
    filterBody.attributes.safe_cards = false;
    const std::string url = config->remoteConfigURLForPurchaseWithCoin + "/v6/user/cards?u_id=" +
                            engine::PercentEncode(friend_id) + "&p=" + engine::PercentEncode(timestamp) + "&l=60";
    // Made after the last change to the filter, and used for both the headers and the request, so
    // the two see the same text.
    const std::string body = ToJsonText(filterBody);
    api->nativeAPIHandler->Post(
        url, body, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, body), isAsync,
        detail::KeywordCardListReply(*api, CLOCK_FROM_EVERY_REPLY, filterBody.attributes.keyword,
                                     [callback = std::move(callback)](bool ok, std::string keyword, std::vector<Card> cards,
                                                                      bool isTimeout) {
                                         // The reply handler gives the keyword before the cards;
                                         // the caller's callback takes the cards first.
                                         callback(ok, std::move(cards), std::move(keyword), isTimeout);
                                     }));
}

}  // namespace game
