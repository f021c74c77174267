#pragma once

#include "src/base/JsonRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// The attributes of an open trade.
struct OpenTradeCreateModel {
    int user_level = 0;
    std::vector<std::string> offered_cards;    // card_id of each card given
    std::vector<std::string> preferred_cards;  // ids of the cards wanted, as the composer fills them
    int expiry_time = 24;                      // hours
    bool is_featured = false;
    std::string trade_message;
    std::string trade_type = "open";  // "open" or "direct"
};

JSON_RECORD(OpenTradeCreateModel, user_level, offered_cards, preferred_cards, expiry_time, is_featured, trade_message,
            trade_type)

// An open trade plus the partner; without friend_id it goes out as an open trade.
struct DirectTradeCreateModel : OpenTradeCreateModel {
    std::optional<std::string> friend_id;
};

JSON_RECORD(DirectTradeCreateModel, user_level, offered_cards, preferred_cards, expiry_time, is_featured,
            trade_message, trade_type, friend_id)

struct OpenTradeCreateAttributesBody {
    OpenTradeCreateModel attributes;
};

JSON_RECORD(OpenTradeCreateAttributesBody, attributes)

struct DirectTradeCreateAttributesBody {
    DirectTradeCreateModel attributes;
};

JSON_RECORD(DirectTradeCreateAttributesBody, attributes)

struct CreateBidBodyAttributes {
    std::vector<std::string> proposed_cards;
};

JSON_RECORD(CreateBidBodyAttributes, proposed_cards)

struct CreateBidBody {
    CreateBidBodyAttributes attributes;
};

JSON_RECORD(CreateBidBody, attributes)

// A revised or countered trade match.
struct UpdateTradeBodyAttributes {
    std::vector<std::string> offered_cards;
    std::vector<std::string> preferred_cards;
    std::string trade_id;
    std::string bid_id;
};

JSON_RECORD(UpdateTradeBodyAttributes, offered_cards, preferred_cards, trade_id, bid_id)

struct UpdateTradeBody {
    UpdateTradeBodyAttributes attributes;
};

JSON_RECORD(UpdateTradeBody, attributes)

// The matched-users search.
struct TradeMatchBodyAttributes {
    std::string card_meta_id;
    std::string preferred_user_id;
};

JSON_RECORD(TradeMatchBodyAttributes, card_meta_id, preferred_user_id)

struct TradeMatchBody {
    TradeMatchBodyAttributes attributes;
};

JSON_RECORD(TradeMatchBody, attributes)

struct CreateTradeMatchBodyAttributes {
    int user_level = 0;
    std::vector<std::string> offered_cards;
    std::vector<std::string> preferred_cards;  // card_meta_ids
    int expiry_time = 24;
    bool is_featured = false;
    std::string trade_message;
    std::vector<std::string> selected_bid_users;  // u_id, in the order chosen
    std::string trade_type = "matching";
};

JSON_RECORD(CreateTradeMatchBodyAttributes, user_level, offered_cards, preferred_cards, expiry_time, is_featured,
            trade_message, selected_bid_users, trade_type)

struct CreateTradeMatchBody {
    CreateTradeMatchBodyAttributes attributes;
};

JSON_RECORD(CreateTradeMatchBody, attributes)

}  // namespace game
