#pragma once

#include "src/model/Card.h"
#include "src/base/JsonRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A person on an auction: the seller or a bidder.
struct UserInfo {
    std::string user_id;
    std::string nick_name;
    std::string profile_picture;  // URL, or empty
};

JSON_RECORD(UserInfo, user_id, nick_name, profile_picture)

struct AcceptedUserInfo {
    std::string user_id;
    std::string nick_name;
    std::string profile_picture;
    int bid_coins = 0;
};

JSON_RECORD(AcceptedUserInfo, user_id, nick_name, profile_picture, bid_coins)

// One bid; status "waiting", "successful", "buyer" or "rejected".
struct AuctionBids {
    std::string _id;
    int bid_coins = 0;
    std::string status;
    UserInfo user_info;
};

JSON_RECORD(AuctionBids, _id, bid_coins, status, user_info)

// One auction of one card. Times are seconds of the server clock.
struct AuctionData {
    // Seconds left at now; negative once the end has passed.
    int RemainingTime(std::int64_t now) const;
    // Sorts bids by bid_coins, highest first.
    void SortBids();

    std::string _id;
    std::string created_by;
    int b_price = 0;         // minimum bid
    int cur_bid_coins = 0;   // highest bid; on a completed auction the sale price
    int buy_now_coins = 0;
    int expires_in = 0;
    std::int64_t created_at = 0;
    std::int64_t updated_at = 0;  // paging cursor of my auctions
    std::int64_t expires_at = 0;  // paging cursor of the all and featured lists
    std::string status;           // "expired", "completed", else running
    int auctioned_cards_count = 0;
    UserInfo user_info;  // the seller
    AcceptedUserInfo accepted_bid_user_info;
    int bids_count = 0;
    bool placed_bid = false;
    bool is_featured = false;
    std::string auction_msg;
    std::string image_url;
    std::string thumb_image_url;
    Card card;
    std::vector<AuctionBids> bids;
    std::vector<Card> auction_cards;
    int sale_fees = 0;           // "Auction Cut"
    int final_coins_trnsfr = 0;  // "Coins Transfered"
};

JSON_RECORD(AuctionData, _id, created_by, b_price, cur_bid_coins, buy_now_coins, expires_in, created_at, updated_at,
            expires_at, status, auctioned_cards_count, user_info, accepted_bid_user_info, bids_count, placed_bid,
            is_featured, auction_msg, image_url, thumb_image_url, card, bids, auction_cards, sale_fees,
            final_coins_trnsfr)

}  // namespace game
