#pragma once

#include "src/model/BidUserDetails.h"
#include "src/model/Card.h"
#include "src/model/Score.h"
#include "src/base/JsonRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// A trade's owner.
struct TradeUserDetails {
    int cards_count = 0;
    Score scores;
    std::string user_id;
    std::string nick_name;
    std::string profile_picture;  // picture URL or avatar name
};

JSON_RECORD(TradeUserDetails, cards_count, scores, user_id, nick_name, profile_picture)

// One trade as the lists, the create and update replies and the details deliver it. Times are
// seconds of the server clock; the derived values take that clock's now from the caller.
struct TradeResponse {
    // "direct", "matching", else open (a missing type included).
    ETradeType TradeType() const;
    // Writes the kind's text; All leaves type as it is.
    void SetTradeType(ETradeType kind);
    // Seconds left: expires_at minus now, negative once expired.
    int RemainingTime(std::int64_t now) const;
    ETradeState TradeState(std::int64_t now) const;
    // "Direct", "Open" or "Match", by TradeType.
    std::string AnalyticsTradeType() const;
    bool IsMyTrade(const std::string& viewerId) const;
    // The viewer's first offer in list order.
    std::optional<BidUserDetails> MyBidDetails(const std::string& viewerId) const;

    std::string _id;
    std::string type;
    int expires_in = 0;
    std::int64_t created_at = 0;
    std::int64_t updated_at = 0;  // paging cursor of the my-activity lists
    std::int64_t expires_at = 0;  // paging cursor of the all-trades list
    std::string status;
    int offered_cards_count = 0;
    std::optional<TradeUserDetails> user_info = TradeUserDetails{};
    std::string image_url;
    std::string thumb_image_url;
    int bids_count = 0;
    bool placed_bid = false;
    std::vector<Card> offered_cards;
    std::vector<Card> preferred_cards;
    std::vector<BidUserDetails> bids;
    std::optional<BidUserDetails> friend_details;
    std::string accepted_bid_user_id;
    bool is_modified = false;
    std::string trade_message;
    std::int64_t timestamp = 0;
    int card_status = 0;
    std::string bid_id;  // the offer the listed trade concerns
    std::string user_id;
    int user_level = 0;
    bool is_featured = false;
    std::vector<std::string> bid_user_ids;
    std::vector<std::string> bids_userImages;
    std::string accept_owner;  // trade match: whose turn it is
    std::string first_card;    // trade match: card_meta_id of the searched card
    bool is_separator_enabled = false;  // set by the list, never sent by the server
    int revise_count = 0;
};

JSON_RECORD(TradeResponse, _id, type, expires_in, created_at, updated_at, expires_at, status, offered_cards_count,
            user_info, image_url, thumb_image_url, bids_count, placed_bid, offered_cards, preferred_cards, bids,
            friend_details, accepted_bid_user_id, is_modified, trade_message, timestamp, card_status, bid_id, user_id,
            user_level, is_featured, bid_user_ids, bids_userImages, accept_owner, first_card, is_separator_enabled,
            revise_count)

// The details reply's trade.
struct TradeDetailsModel : TradeResponse {};

inline void to_json(detail::Json& json, const TradeDetailsModel& trade) { to_json(json, static_cast<const TradeResponse&>(trade)); }
inline void from_json(const detail::Json& json, TradeDetailsModel& trade) { from_json(json, static_cast<TradeResponse&>(trade)); }

}  // namespace game
