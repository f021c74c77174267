#pragma once

#include "src/model/AuctionData.h"
#include "src/model/BaseResponse.h"
#include "src/model/Card.h"
#include "src/base/JsonRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// The mode of an auction list.
enum class EAuctionType { AllAuction = 0, FeaturedAuction = 1, MyAuction = 2 };
// The auction scene's "loadTab" values.
enum class EAuctionTab { CreateAuction = 0, Auctions = 1, MyActivity = 2 };

// One auction; a success without data is a failure.
struct AnAuctionResponse : BaseResponse {
    std::optional<AuctionData> data;
};

JSON_RECORD(AnAuctionResponse, status, message, timestamp, data)

struct AuctionListResponse : BaseResponse {
    std::vector<AuctionData> data;
};

JSON_RECORD(AuctionListResponse, status, message, timestamp, data)

struct CreateAttributes {
    std::vector<Card> auctioned_cards;  // the one picked copy, written whole
    int b_price = 0;                    // minimum bid
    int sn_price = 0;                   // buy-now price
    bool is_featured = false;
    int feature_auction_cost = 0;  // the user's feature fee, sent also when not featured
    std::string nick_name;
};

JSON_RECORD(CreateAttributes, auctioned_cards, b_price, sn_price, is_featured, feature_auction_cost, nick_name)

struct CreateAuctionBody {
    CreateAttributes attributes;
};

JSON_RECORD(CreateAuctionBody, attributes)

struct BidAttributes {
    int bid_coins = 0;
};

JSON_RECORD(BidAttributes, bid_coins)

struct BidBody {
    BidAttributes attributes;
};

JSON_RECORD(BidBody, attributes)

struct BuyNowAttributes {
    int buy_now_price = 0;
};

JSON_RECORD(BuyNowAttributes, buy_now_price)

struct BuyNowBody {
    BuyNowAttributes attributes;
};

JSON_RECORD(BuyNowBody, attributes)

}  // namespace game
