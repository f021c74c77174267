#pragma once

#include "src/model/Album.h"
#include "src/model/Card.h"
#include "src/model/FilterBody.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The card lists the trade pickers read. Offered in the world's FeatureRegistry by the app's
// wiring over the collection's card endpoints; every callback runs once, on the main thread.
class TradeCardSource {
public:
    using CardsReply = std::function<void(bool success, std::vector<Card> cards, std::string keyword, bool isTimeout)>;
    using MetaReply =
        std::function<void(bool success, std::vector<MetaCards> cards, std::string keyword, bool isTimeout)>;

    virtual ~TradeCardSource() = default;
    // The album list, fetched when none is held yet; empty when none can be had.
    virtual void Albums(std::function<void(std::vector<Album>)> done) = 0;
    // The user's own cards, 60 a page.
    virtual void UserCards(FilterBody body, int page, CardsReply done) = 0;
    virtual void FriendCards(FilterBody body, const std::string& friendId, int page, CardsReply done) = 0;
    // The catalogue cards of a collection, after the cursor timestamp.
    virtual void NeedCards(CardBody body, const std::string& timestamp, int page, MetaReply done) = 0;
};

}  // namespace game
