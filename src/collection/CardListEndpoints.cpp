#include "src/base/AppConfig.h"
#include "src/collection/CardListReply.h"
#include "src/model/FilterBody.h"
#include "src/net/APIHandler.h"
#include "src/net/StandardReply.h"

#include "engine/formats/PercentEncoding.h"

#include <utility>

namespace game {

namespace {

constexpr APIHandler::ReplyOptions NO_CLOCK{.setsClock = false};
constexpr APIHandler::ReplyOptions CLOCK_FROM_EVERY_REPLY{.clockFromEveryReply = true};

std::string Wishlist(const AppConfig& config) { return config.remoteConfigURLForPurchaseWithCoin + "/user/wishlist"; }

// The user-card lists send the duplicates sort as a filter too.
void MarkDuplicates(FilterBody& filterBody) {
    if (filterBody.attributes.sortBy == FilterBody::DUPLICATES_SORT) filterBody.attributes.filterBy = 1;
}

}  // namespace

void APIHandler::WishlistUserCard(bool isAsync, const std::string& card_meta_id, BoolCallback callback) {
    if (!callback) callback = [](bool) {};
    const AppConfig* config = ConfigFor("WishlistUserCard");
    if (!config || !nativeAPIHandler) return callback(false);
    nativeAPIHandler->Post(Wishlist(*config) + "/" + engine::PercentEncode(card_meta_id), "", JSON_CONTENT_TYPE,
                           GetHeaders(EHeaderType::Generic, ""), isAsync, BoolReply(NO_CLOCK, std::move(callback)));
}

void APIHandler::RemoveWishlistUserCard(const std::string& _id, BoolCallback callback) {
    if (!callback) callback = [](bool) {};
    const AppConfig* config = ConfigFor("RemoveWishlistUserCard");
    if (!config || !nativeAPIHandler) return callback(false);
    nativeAPIHandler->Delete(Wishlist(*config) + "/" + engine::PercentEncode(_id), "", JSON_CONTENT_TYPE,
                             GetHeaders(EHeaderType::Generic, ""), BoolReply(NO_CLOCK, std::move(callback)));
}

void APIHandler::GetAllWishlistCard(int page, CardListCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetAllWishlistCard");
    if (!config || !nativeAPIHandler) return callback(false, {}, false);
    nativeAPIHandler->Get(Wishlist(*config) + "?t=&l=60&p=" + std::to_string(page), JSON_CONTENT_TYPE,
                          GetHeaders(EHeaderType::Generic, ""), detail::CardListReply(*this, NO_CLOCK, std::move(callback)));
}

void APIHandler::GetAllUserCardMetas(FilterBody& filterBody, int page, int limit, KeywordCardListCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetAllUserCardMetas");
    if (!config || !nativeAPIHandler) return callback(false, "", {}, false);
    MarkDuplicates(filterBody);
    if (!filterBody.attributes.collections.empty()) {
        filterBody.attributes.collectionIds = {filterBody.attributes.collections};
    }
    const std::string url =
        config->remoteConfigURLForUserCardMeta + "?p=" + std::to_string(page) + "&l=" + std::to_string(limit);
    const std::string body = ToJsonText(filterBody);
    nativeAPIHandler->Post(url, body, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, body), true,
                           detail::KeywordCardListReply(*this, NO_CLOCK, filterBody.attributes.keyword, std::move(callback)));
}

void APIHandler::GetAllUserCards(FilterBody& filterBody, bool isAsync, const std::string& timestamp,
                                 KeywordCardListCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetAllUserCards");
    if (!config || !nativeAPIHandler) return callback(false, "", {}, false);
    MarkDuplicates(filterBody);
    const std::string url =
        config->remoteConfigURLForPurchaseWithCoin + "/v6/user/cards?p=" + engine::PercentEncode(timestamp) + "&l=60";
    const std::string body = ToJsonText(filterBody);
    nativeAPIHandler->Post(url, body, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, body), isAsync,
                           detail::KeywordCardListReply(*this, NO_CLOCK, filterBody.attributes.keyword, std::move(callback)));
}

void APIHandler::GetFriendAllWishlistCards(const std::string& friend_id, const std::string& timestamp,
                                           CardListCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetFriendAllWishlistCards");
    if (!config || !nativeAPIHandler) return callback(false, {}, false);
    const std::string url = config->remoteConfigURLForPurchaseWithCoin + "/wishlist/" + engine::PercentEncode(friend_id) +
                            "?t=" + engine::PercentEncode(timestamp) + "&l=60";
    nativeAPIHandler->Get(url, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
                          detail::CardListReply(*this, CLOCK_FROM_EVERY_REPLY, std::move(callback)));
}

void APIHandler::GetUserCardsFromMeta(const std::string& body, int page, int limit, CardListCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetUserCardsFromMeta");
    if (!config || !nativeAPIHandler) return callback(false, {}, false);
    const std::string url = config->remoteConfigURLForPurchaseWithCoin + "/v7/user/cards?p=" + std::to_string(page) +
                            "&l=" + std::to_string(limit);
    nativeAPIHandler->Post(url, body, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, body), true,
                           detail::CardListReply(*this, CLOCK_FROM_EVERY_REPLY, std::move(callback)));
}

void APIHandler::GetFriendAllCards(bool isAsync, FilterBody& filterBody, const std::string& friend_id,
                                   const std::string& timestamp,
                                   std::function<void(bool, std::vector<Card>, std::string keyword, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetFriendAllCards");
    if (!config || !nativeAPIHandler) return callback(false, {}, "", false);
    MarkDuplicates(filterBody);
    filterBody.attributes.safe_cards = false;
    const std::string url = config->remoteConfigURLForPurchaseWithCoin + "/v6/user/cards?u_id=" +
                            engine::PercentEncode(friend_id) + "&p=" + engine::PercentEncode(timestamp) + "&l=60";
    const std::string body = ToJsonText(filterBody);
    nativeAPIHandler->Post(
        url, body, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, body), isAsync,
        detail::KeywordCardListReply(*this, CLOCK_FROM_EVERY_REPLY, filterBody.attributes.keyword,
                                     [callback = std::move(callback)](bool ok, std::string keyword, std::vector<Card> cards,
                                                                      bool isTimeout) {
                                         callback(ok, std::move(cards), std::move(keyword), isTimeout);
                                     }));
}

FilterBody APIHandler::GetFilterBody(const std::vector<std::string>& teamIds, const std::vector<std::string>& albumNames,
                                     const std::string& collectionIds, const std::vector<std::string>& groupIds,
                                     const std::vector<std::string>& positions, int level, int sortBy, int sortOrder,
                                     const std::vector<std::string>& lockType, bool isFeatured) {
    FilterBody body;
    FilterBodyAttributes& attributes = body.attributes;
    attributes.albumNames = albumNames;
    attributes.collections = collectionIds;
    attributes.groups = groupIds;
    attributes.teams = teamIds;
    attributes.level = level;
    attributes.positions = positions;
    attributes.sortBy = sortBy;
    attributes.sortOrder = sortOrder;
    attributes.lock_type = lockType;
    attributes.is_featured = isFeatured;
    attributes.is_L_N = lockType.empty();
    return body;
}

}  // namespace game
