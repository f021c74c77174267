#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/UnlockedGroups.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A catalogue pack of the store, or one unopened pack the user owns. Some members are received
// and kept without any use; isFlipped and isHighlight are the app's own marks.
struct PackDetail {
    // Seconds until the sale ends on the server clock whose now is given; negative once it has.
    int RemainingTime(std::int32_t now) const { return static_cast<int>(std::int64_t{expires_at} - now); }

    std::string _id;  // sent as "item_id" when bought; names the cached pack pictures
    std::string pack_meta_id;
    std::string start_date;
    std::string end_date;
    std::string pack_name;
    int store_order = 0;
    int pack_count = 0;       // packs of this kind on offer in all
    int pack_used_count = 0;  // given out otherwise than by sale
    int no_of_cards = 0;
    double pack_price = 0;  // coins; 0 is free
    std::string pack_description;
    std::string pack_long_description;
    bool one_time_per_user = false;
    bool vip = false;
    int on_offer = 0;
    std::string abs_pack_top_image_url;
    std::string abs_pack_bottom_image_url;
    std::string abs_shop_image_url;
    std::string abs_shop_thumb_image_url;
    std::string abs_pack_image_url;
    std::string created_date_time;  // of an owned pack: the next page's time stamp
    std::string status;
    int created_by = 0;
    std::string price_type;  // "coins"
    std::string pack_type;   // "dynamic", "regular", "Contest"
    std::string modified_date_time;
    int pack_sold_count = 0;
    std::vector<std::string> collection_ids;
    std::vector<std::string> group_ids;
    std::string abs_shop_image;
    std::string abs_pack_bottom;
    std::string abs_pack_top;
    int special_cards_count = 0;
    int special_cards_sold_count = 0;
    std::string pack_real_id;
    std::string pack_id;  // one owned pack
    std::string user_id;
    std::string brand_id;
    int is_opened = 0;
    std::string abs_pack_thumb_image_url;
    int no_of_packs = 0;
    std::string abs_shop_banner_image_url;
    bool isFlipped = false;
    bool isHighlight = false;
    int disc_pct = 0;
    int is_dynamic = 0;  // 0: fixed stock
    std::vector<UnlockedGroups> unlockedGroups;
    int dynamic_no_of_cards = 0;
    bool is_expires = false;
    int expires_at = 0;  // epoch seconds on the server clock
    float reward_multiplier = 0;
    int no_of_vip_hours = 0;
    bool is_fotl = false;
};

JSON_RECORD(PackDetail, _id, pack_meta_id, start_date, end_date, pack_name, store_order, pack_count, pack_used_count,
            no_of_cards, pack_price, pack_description, pack_long_description, one_time_per_user, vip, on_offer,
            abs_pack_top_image_url, abs_pack_bottom_image_url, abs_shop_image_url, abs_shop_thumb_image_url,
            abs_pack_image_url, created_date_time, status, created_by, price_type, pack_type, modified_date_time,
            pack_sold_count, collection_ids, group_ids, abs_shop_image, abs_pack_bottom, abs_pack_top,
            special_cards_count, special_cards_sold_count, pack_real_id, pack_id, user_id, brand_id, is_opened,
            abs_pack_thumb_image_url, no_of_packs, abs_shop_banner_image_url, isFlipped, isHighlight, disc_pct,
            is_dynamic, unlockedGroups, dynamic_no_of_cards, is_expires, expires_at, reward_multiplier,
            no_of_vip_hours, is_fotl)

// The envelope of every pack list; its time stamp is a number.
struct PackResponse {
    int status = 0;
    std::string message;
    std::vector<PackDetail> data;
    std::int64_t timestamp = 0;
    int count = 0;  // what the query matches in all
};

JSON_RECORD(PackResponse, status, message, data, timestamp, count)

struct CollectionIDs {
    std::vector<std::string> coll_ids;
    std::string group_id;
};

JSON_RECORD(CollectionIDs, coll_ids, group_id)

// The body of the unlocked-pack queries.
struct PackCollectionBody {
    CollectionIDs attributes;
};

JSON_RECORD(PackCollectionBody, attributes)

}  // namespace game
