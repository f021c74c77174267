#pragma once

#include "src/model/PackDetail.h"
#include "src/model/BoxData.h"
#include "src/store/brands/BrandRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One item of the VIP tab, made here from a pack or a box; never sent or received.
struct VIPData {
    static VIPData FromPack(const PackDetail& pack);
    static VIPData FromBox(const BoxData& box);
    // Seconds until it expires on the server clock whose now is given.
    int RemainingTime(std::int32_t now) const { return static_cast<int>(std::int64_t{expires_at} - now); }

    StoreItemType type = StoreItemType::Packs;
    std::string item_name;
    double price = 0;
    std::string price_type;
    std::string image_url;
    std::string frame_image_url;
    std::string abs_pack_thumb_image_url;
    std::string abs_pack_top_image_url;
    std::string _id;
    std::string pack_type;
    std::string description;
    std::string long_description;
    int on_offer = 0;
    int count = 0;  // cards per pack, or packs per box
    int sold_count = 0;
    int used_count = 0;
    int total_count = 0;
    std::string color;
    bool isFlipped = false;
    int one_time_per_user = 0;
    std::string box_image_url;
    bool isHighlight = false;
    int disc_pct = 0;
    int is_dynamic = 0;
    std::vector<std::string> collection_ids;
    std::vector<std::string> group_ids;
    std::vector<UnlockedGroups> unlockedGroups;
    int dynamic_no_of_cards = 0;
    bool is_expires = false;
    int expires_at = 0;
    float reward_multiplier = 0;
    int no_of_vip_hours = 0;
    bool is_fotl = false;
};

}  // namespace game
