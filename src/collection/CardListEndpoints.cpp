/*
 * Builds the wishlist and card-list requests, and the filter body for the filtered lists. Each
 * request method swaps an empty callback for a no-op and asks Client for the handler; without one
 * it reports failure through the callback before returning, otherwise it sends the request and a
 * reply adapter passes the outcome on. GetFilterBody fills a FilterBody, which GetAllUserCardMetas
 * and GetAllUserCards run through MarkDuplicates before turning it into JSON.
 */
#include "src/collection/CollectionAPI.h"

#include "src/base/AppConfig.h"
#include "src/core/cards/CardListReply.h"
#include "src/model/FilterBody.h"
#include "src/net/APIHandler.h"
#include "src/net/ReplyPresets.h"
#include "src/net/StandardReply.h"

#include "engine/formats/PercentEncoding.h"

#include <utility>

namespace game {

namespace {

using detail::MarkDuplicates;

std::string Wishlist(const AppConfig& config) { return config.remoteConfigURLForPurchaseWithCoin + "/user/wishlist"; }

}  // namespace

// The card travels in the path and the body stays empty. An id that PathSegment refuses ends in
// false without a request.
void CollectionAPI::WishlistUserCard(bool isAsync, const std::string& card_meta_id, APIHandler::BoolCallback callback) {
    if (!callback) callback = [](bool) {};
    APIHandler* api = Client("WishlistUserCard");
    if (!api) return callback(false);
    const auto card = PathSegment("WishlistUserCard", card_meta_id);
    if (!card) return callback(false);
    api->nativeAPIHandler->Post(Wishlist(Config()) + "/" + *card, "", APIHandler::JSON_CONTENT_TYPE,
                           api->GetHeaders(EHeaderType::Generic, ""), isAsync, api->BoolReply(NO_CLOCK, std::move(callback)));
}

void CollectionAPI::RemoveWishlistUserCard(const std::string& _id, APIHandler::BoolCallback callback) {
    if (!callback) callback = [](bool) {};
    APIHandler* api = Client("RemoveWishlistUserCard");
    if (!api) return callback(false);
    const auto wish = PathSegment("RemoveWishlistUserCard", _id);
    if (!wish) return callback(false);
    // Adding and removing share the wishlist path and differ in the verb, POST there and DELETE
    // here.
    api->nativeAPIHandler->Delete(Wishlist(Config()) + "/" + *wish, "", APIHandler::JSON_CONTENT_TYPE,
                             api->GetHeaders(EHeaderType::Generic, ""), api->BoolReply(NO_CLOCK, std::move(callback)));
}

void CollectionAPI::GetAllWishlistCard(int page, CardListCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetAllWishlistCard");
    if (!api) return callback(false, {}, false);
    // The page size is fixed at 60 and t is sent empty, so page 2 asks for ?t=&l=60&p=2.
    api->nativeAPIHandler->Get(Wishlist(Config()) + "?t=&l=60&p=" + std::to_string(page), APIHandler::JSON_CONTENT_TYPE,
                          api->GetHeaders(EHeaderType::Generic, ""), detail::CardListReply(*api, NO_CLOCK, std::move(callback)));
}

// The caller's filterBody is changed in place, so one that is reused for the next page keeps what
// was set here.
void CollectionAPI::GetAllUserCardMetas(FilterBody& filterBody, int page, int limit, KeywordCardListCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetAllUserCardMetas");
    if (!api) return callback(false, "", {}, false);
    const AppConfig* config = &Config();
    MarkDuplicates(filterBody);
    // The single collections string also goes out as a one-entry collectionIds list; when it is
    // empty, collectionIds stays as the caller left it.
    if (!filterBody.attributes.collections.empty()) {
        filterBody.attributes.collectionIds = {filterBody.attributes.collections};
    }
    const std::string url =
        config->remoteConfigURLForUserCardMeta + "?p=" + std::to_string(page) + "&l=" + std::to_string(limit);
    // Serialised only after the changes above, and once: the headers are made from the same text
    // that is posted, so the two must not drift apart.
    const std::string body = ToJsonText(filterBody);
    // The keyword is handed over as it was at sending, which ties the reply to its own search even
    // if the filter changes later.
    api->nativeAPIHandler->Post(url, body, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, body), true,
                           detail::KeywordCardListReply(*api, NO_CLOCK, filterBody.attributes.keyword, std::move(callback)));
}

// Here p carries the caller's timestamp text where the other lists send a page number, with 60
// cards asked for at a time. Unlike GetAllUserCardMetas, this does not copy collections into
// collectionIds.
void CollectionAPI::GetAllUserCards(FilterBody& filterBody, bool isAsync, const std::string& timestamp,
                                 KeywordCardListCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetAllUserCards");
    if (!api) return callback(false, "", {}, false);
    const AppConfig* config = &Config();
    MarkDuplicates(filterBody);
    const std::string url =
        config->remoteConfigURLForPurchaseWithCoin + "/v6/user/cards?p=" + engine::PercentEncode(timestamp) + "&l=60";
    const std::string body = ToJsonText(filterBody);
    api->nativeAPIHandler->Post(url, body, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, body), isAsync,
                           detail::KeywordCardListReply(*api, NO_CLOCK, filterBody.attributes.keyword, std::move(callback)));
}

// The body is JSON text already and is posted untouched. This is the one request here that passes
// CLOCK_FROM_EVERY_REPLY; the others pass NO_CLOCK.
void CollectionAPI::GetUserCardsFromMeta(const std::string& body, int page, int limit, CardListCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetUserCardsFromMeta");
    if (!api) return callback(false, {}, false);
    const AppConfig* config = &Config();
    const std::string url = config->remoteConfigURLForPurchaseWithCoin + "/v7/user/cards?p=" + std::to_string(page) +
                            "&l=" + std::to_string(limit);
    api->nativeAPIHandler->Post(url, body, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, body), true,
                           detail::CardListReply(*api, CLOCK_FROM_EVERY_REPLY, std::move(callback)));
}

FilterBody CollectionAPI::GetFilterBody(const std::vector<std::string>& teamIds, const std::vector<std::string>& albumNames,
                                     const std::string& collectionIds, const std::vector<std::string>& groupIds,
                                     const std::vector<std::string>& positions, int level, int sortBy, int sortOrder,
                                     const std::vector<std::string>& lockType, bool isFeatured) {
    FilterBody body;
    FilterBodyAttributes& attributes = body.attributes;
    attributes.albumNames = albumNames;
    // Despite its plural name, the collectionIds argument is one string and lands in collections;
    // the attribute called collectionIds is filled later, by GetAllUserCardMetas.
    attributes.collections = collectionIds;
    attributes.groups = groupIds;
    attributes.teams = teamIds;
    attributes.level = level;
    attributes.positions = positions;
    attributes.sortBy = sortBy;
    attributes.sortOrder = sortOrder;
    attributes.lock_type = lockType;
    attributes.is_featured = isFeatured;
    // True exactly when no lock type was asked for, so the flag and lock_type cannot contradict
    // each other.
    attributes.is_L_N = lockType.empty();
    return body;
}

}  // namespace game
