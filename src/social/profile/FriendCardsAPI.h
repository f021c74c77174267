#pragma once

#include "src/core/cards/CardsAPI.h"
#include "src/net/EndpointGroup.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

struct Card;
struct FilterBody;

// Another user's cards as her profile shows them: her showcase, her wish list, all her cards.
class FriendCardsAPI : public EndpointGroup {
public:
    using EndpointGroup::EndpointGroup;
    using CardListCallback = CardsAPI::CardListCallback;

    // -- social/profile/FriendCardsEndpoints.cpp
    void GetOtherUserShowcaseCards(const std::string& user_id, CardListCallback callback);
    void GetFriendAllWishlistCards(const std::string& friend_id, const std::string& timestamp,
                                   CardListCallback callback);
    // filterBody keeps the changes made for the request.
    void GetFriendAllCards(bool isAsync, FilterBody& filterBody, const std::string& friend_id,
                           const std::string& timestamp,
                           std::function<void(bool, std::vector<Card>, std::string keyword, bool isTimeout)> callback);
};

}  // namespace game
