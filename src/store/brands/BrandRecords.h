#pragma once

#include "src/base/JsonRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The tab a brand list or an item belongs to.
enum class StoreItemType { Coins = 0, Boxes = 1, Packs = 2, VIP = 3 };

struct BrandDetail {
    std::string _id;
    std::string brand_name;  // shown on the cell; names the centred brand
    std::string brand_description;
    int brand_order = 0;  // the store's sort key
    std::string abs_brand_image_url;
    bool isHighlight = false;           // the deep-linked brand
    std::vector<std::string> coll_ids;  // sent with the brand's pack listings
};

JSON_RECORD(BrandDetail, _id, brand_name, brand_description, brand_order, abs_brand_image_url, isHighlight, coll_ids)

// All brands, and the ids of those each tab lists.
struct BrandData {
    std::vector<BrandDetail> brands;
    std::vector<std::string> box_brand_ids;
    std::vector<std::string> vip_box_brand_ids;
    std::vector<std::string> pack_brand_ids;
    std::vector<std::string> vip_pack_brand_ids;
};

JSON_RECORD(BrandData, brands, box_brand_ids, vip_box_brand_ids, pack_brand_ids, vip_pack_brand_ids)

struct BrandResponse {
    int status = 0;
    std::string message;
    std::int64_t timestamp = 0;
    BrandData data;
};

JSON_RECORD(BrandResponse, status, message, timestamp, data)

}  // namespace game
