/*
 * Carries boxes from the shop list to the result of a purchase. A BoxResponse brings the list of
 * BoxData rows, and a BoxPurchaseResponse brings the packs made from a bought box together with
 * the transaction. The records hold data only, apart from the remaining time, which is worked out
 * from expires_at and a server time that the caller passes in.
 */
#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/BaseResponse.h"
#include "src/model/PackDetail.h"
#include "src/model/PackRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A box: packs sold as one item.
struct BoxData {
    // Seconds until it expires on the server clock whose now is given.
    int RemainingTime(std::int32_t now) const { return static_cast<int>(std::int64_t{expires_at} - now); }

    std::string _id;  // "item_id" of the purchase
    std::string box_id;
    std::string box_name;
    std::string box_description;
    std::string odds_description;
    int box_count = 0;
    int box_used_count = 0;
    // Needs parsing before arithmetic, unlike no_of_cards below, which is a number.
    std::string total_no_of_packs;  // packs in one box, as a text
    int no_of_cards = 0;
    std::string price_type;
    double price = 0;
    int one_time_per_user = 0;
    int vip = 0;
    int on_offer = 0;
    std::string abs_side1_image_url;
    std::string abs_side2_image_url;
    std::string created_date_time;
    std::string status;
    int created_by = 0;
    int box_sold_count = 0;
    std::string updated_date_time;
    int box_created_count = 0;  // the stock
    std::string box_type;
    std::string box_color;
    int store_order = 0;
    std::string brand_id;
    bool isHighlight = false;
    int disc_pct = 0;
    // RemainingTime does not read this flag: with expires_at at 0 and now at 1000 it gives -1000,
    // which alone does not mean that the box has run out.
    bool is_expires = false;
    // Server seconds, on the same clock as the now given to RemainingTime, which widens this to 64
    // bits so that the subtraction cannot overflow.
    int expires_at = 0;
    float reward_multiplier = 0;
    int no_of_vip_hours = 0;
};

JSON_RECORD(BoxData, _id, box_id, box_name, box_description, odds_description, box_count, box_used_count,
            total_no_of_packs, no_of_cards, price_type, price, one_time_per_user, vip, on_offer, abs_side1_image_url,
            abs_side2_image_url, created_date_time, status, created_by, box_sold_count, updated_date_time,
            box_created_count, box_type, box_color, store_order, brand_id, isHighlight, disc_pct, is_expires,
            expires_at, reward_multiplier, no_of_vip_hours)

struct BoxResponse {
    // The envelope is spelled out instead of inherited because timestamp is a number here, while
    // BaseResponse holds it as text.
    int status = 0;
    std::string message;
    std::int64_t timestamp = 0;
    std::vector<BoxData> data;
};

JSON_RECORD(BoxResponse, status, message, timestamp, data)

struct PurchaseBoxData {
    std::vector<PackDetail> pack_info;  // the packs the purchase made
    TransactionInfo transaction_info;
};

JSON_RECORD(PurchaseBoxData, pack_info, transaction_info)

struct BoxPurchaseResponse : BaseResponse {
    PurchaseBoxData data;
    // Stands beside data, so both members exist whatever the outcome; status from the envelope
    // tells success from failure.
    ErrorBoxObject error_object;
};

JSON_RECORD(BoxPurchaseResponse, status, message, timestamp, data, error_object)

}  // namespace game
