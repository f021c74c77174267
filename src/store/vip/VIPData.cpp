/*
 * Turns a pack or a box into the one item shape the VIP tab works with. Both conversions start
 * from a default VIPData and copy field by field, so whatever the source lacks keeps its default.
 * The type set first tells later code which kind it has.
 */
#include "src/store/vip/VIPData.h"

#include <charconv>

namespace game {

namespace {

// The text as a whole number; 0 when it is not one.
int WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12" gives 12, while "12 packs", an empty text or a number
    // beyond the int range gives 0.
    return error == std::errc() && at == end ? value : 0;
}

}  // namespace

VIPData VIPData::FromPack(const PackDetail& pack) {
    VIPData item;
    item.type = StoreItemType::Packs;
    item.item_name = pack.pack_name;
    item.price = pack.pack_price;
    item.price_type = pack.price_type;
    // The banner picture becomes the main image and the shop picture the frame; a box fills only
    // the frame.
    item.image_url = pack.abs_shop_banner_image_url;
    item.frame_image_url = pack.abs_shop_image_url;
    item.abs_pack_thumb_image_url = pack.abs_pack_thumb_image_url;
    item.abs_pack_top_image_url = pack.abs_pack_top_image_url;
    item._id = pack._id;
    item.pack_type = pack.pack_type;
    item.description = pack.pack_description;
    item.long_description = pack.pack_long_description;
    item.on_offer = pack.on_offer;
    item.count = pack.no_of_cards;
    item.sold_count = pack.pack_sold_count;
    item.used_count = pack.pack_used_count;
    item.total_count = pack.pack_count;
    // A pack holds this as a flag and the item as a number, so it becomes 1 or 0.
    item.one_time_per_user = pack.one_time_per_user ? 1 : 0;
    item.disc_pct = pack.disc_pct;
    item.is_dynamic = pack.is_dynamic;
    item.collection_ids = pack.collection_ids;
    item.group_ids = pack.group_ids;
    item.unlockedGroups = pack.unlockedGroups;
    item.dynamic_no_of_cards = pack.dynamic_no_of_cards;
    item.is_expires = pack.is_expires;
    item.expires_at = pack.expires_at;
    item.reward_multiplier = pack.reward_multiplier;
    item.no_of_vip_hours = pack.no_of_vip_hours;
    item.is_fotl = pack.is_fotl;
    return item;
}

// Leaves the collection, group and dynamic fields at their defaults, as well as image_url and the
// pack pictures.
VIPData VIPData::FromBox(const BoxData& box) {
    VIPData item;
    item.type = StoreItemType::Boxes;
    item.item_name = box.box_name;
    item.price = box.price;
    item.price_type = box.price_type;
    item.frame_image_url = box.abs_side1_image_url;
    item._id = box._id;
    item.description = box.box_description;
    item.on_offer = box.on_offer;
    // The box gives its number of packs as text, so an unreadable one shows as 0.
    item.count = WholeNumber(box.total_no_of_packs);
    item.sold_count = box.box_sold_count;
    item.used_count = box.box_used_count;
    item.total_count = box.box_created_count;
    item.color = box.box_color;
    item.one_time_per_user = box.one_time_per_user;
    // The second side's picture is the one OpenBoxAnimation passes on when a bought box is opened.
    item.box_image_url = box.abs_side2_image_url;
    item.disc_pct = box.disc_pct;
    item.is_expires = box.is_expires;
    item.expires_at = box.expires_at;
    item.reward_multiplier = box.reward_multiplier;
    item.no_of_vip_hours = box.no_of_vip_hours;
    return item;
}

}  // namespace game
