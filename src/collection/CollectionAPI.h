/*
 * Declares the collection's server requests as methods over an API handler, which the inherited
 * constructor takes. The class adds no data of its own, so a temporary is enough to start a
 * request. Results come back through the callback, whose first bool tells whether the request
 * succeeded; the values after it count only when it is true. The bodies are split over the source
 * files named in the section comments.
 */
#pragma once

#include "src/core/cards/CardsAPI.h"
#include "src/net/EndpointGroup.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Declarations are enough here, since the types appear only in signatures; a caller that reads a
// reply or fills a body includes the model headers itself.
struct CardBody;
struct Collection;
struct CollectionGroup;
struct CollectionRewardsRulesResponse;
struct FilterBody;
struct MetaCards;

// The collection's own operations: the album's collections and groups, the group reward claim,
// the wish list, the user's card lists and the showcase and vault writes. The lists other
// features read too are CardsAPI's.
class CollectionAPI : public EndpointGroup {
public:
    using EndpointGroup::EndpointGroup;
    using CardListCallback = CardsAPI::CardListCallback;
    using KeywordCardListCallback = CardsAPI::KeywordCardListCallback;

    // -- collection/CollectionEndpoints.cpp
    void GetAllCollectionForAlbumId(const std::string& albumId, const std::string& timeStamp, const std::string& limit,
                                    std::function<void(bool, std::vector<Collection>)> callback);
    // isTimeout is false when the request is refused before sending, and true when the API handler
    // is gone by the time the reply arrives.
    void GetCollectionGroupForCollectionId(const std::string& collectionParentId, const std::string& timeStamp,
                                           const std::string& limit,
                                           std::function<void(bool, std::vector<CollectionGroup>, bool isTimeout)> callback);
    // On success keyword is the one from cardBody, so a caller with several searches under way can
    // match the answer; on failure it is empty.
    void GetAllUserCardsWithMeta(const CardBody& cardBody, bool isAsync, const std::string& timeStamp,
                                 const std::string& page,
                                 std::function<void(bool, std::vector<MetaCards>, std::string keyword, bool isTimeout)> callback);
    // The optional holds the whole reply on success and is empty on each failure.
    void ClaimSubCollectionCompletionReward(
        const std::string& group_id, const std::string& rule_id,
        std::function<void(bool, std::optional<CollectionRewardsRulesResponse>)> callback);

    // -- collection/CardListEndpoints.cpp
    void WishlistUserCard(bool isAsync, const std::string& card_meta_id, APIHandler::BoolCallback callback);
    void RemoveWishlistUserCard(const std::string& _id, APIHandler::BoolCallback callback);
    void GetAllWishlistCard(int page, CardListCallback callback);
    // filterBody keeps the changes made for the request.
    void GetAllUserCardMetas(FilterBody& filterBody, int page, int limit, KeywordCardListCallback callback);
    void GetAllUserCards(FilterBody& filterBody, bool isAsync, const std::string& timestamp,
                         KeywordCardListCallback callback);
    // Takes its body as finished text, where the two calls above take a FilterBody.
    void GetUserCardsFromMeta(const std::string& body, int page, int limit, CardListCallback callback);
    // Static, so a filter can be built without an API handler.
    static FilterBody GetFilterBody(const std::vector<std::string>& teamIds, const std::vector<std::string>& albumNames,
                                    const std::string& collectionIds, const std::vector<std::string>& groupIds,
                                    const std::vector<std::string>& positions, int level, int sortBy, int sortOrder,
                                    const std::vector<std::string>& lockType, bool isFeatured);

    // -- collection/CardEndpoints.cpp
    void AddKeepSafeUserCard(const std::string& card_id, APIHandler::BoolCallback callback);
    void RemoveKeepSafeUserCard(const std::string& card_id, APIHandler::BoolCallback callback);
    void AddShowcaseUserCard(const std::string& card_id, APIHandler::BoolCallback callback);
    void RemoveShowcaseUserCard(const std::string& card_id, APIHandler::BoolCallback callback);
};

}  // namespace game
