#pragma once

#include "src/model/BaseUserDetails.h"
#include "src/model/Card.h"
#include "src/model/Score.h"
#include "src/model/TradeState.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// The kinds of trade; All is a list mode and never stored in a trade.
enum class ETradeType { open = 0, direct = 1, All = 2, TradeMatch = 3 };

// One offer on a trade; also the other party of a direct trade or trade match, and the partner
// handed to the composer.
struct BidUserDetails {
    BidUserDetails() : scores(Score{}) {}
    // A chosen partner: only user_info holds the three values.
    BidUserDetails(std::string userId, std::string nickName, std::string picture) {
        user_info.user_id = std::move(userId);
        user_info.nick_name = std::move(nickName);
        user_info.profile_picture = std::move(picture);
    }

    // The offer's state by its own status and the trade's remaining seconds.
    ETradeState TradeState(int remainingTime) const;

    std::string user_id;
    std::string nick_name;
    std::string profile_picture;
    std::string _id;  // the offer's id
    std::string trade_id;
    std::string created_date;
    int cards_count = 0;
    std::string status;
    std::optional<Score> scores;
    BaseUserDetails user_info;  // offers in "bids" are matched to a user by its user_id
    std::vector<Card> preferedCards;   // wanted cards; spelled as the server spells it
    std::vector<Card> proposed_cards;  // offered cards
};

JSON_RECORD(BidUserDetails, user_id, nick_name, profile_picture, _id, trade_id, created_date, cards_count, status,
            scores, user_info, preferedCards, proposed_cards)

}  // namespace game
