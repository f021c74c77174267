#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/BaseResponse.h"
#include "src/model/Card.h"
#include "src/model/PackDetail.h"

#include <string>
#include <vector>

// The replies of buying and opening packs, and the body of a dynamic-pack purchase.
namespace game {

// XP and coins a purchase earned.
struct AchievementEvent {
    int xp = 0;
    int coin = 0;
};

JSON_RECORD(AchievementEvent, xp, coin)

struct PurchasePackData {
    PackDetail pack_info;               // the bought pack as the server now sees it
    std::vector<std::string> pack_ids;  // the owned packs just made, one per pack bought
    std::vector<Card> cards;            // cards already drawn for the pack
    AchievementEvent achievement;
};

JSON_RECORD(PurchasePackData, pack_info, pack_ids, cards, achievement)

// The stock figures of a refused pack purchase; never read.
struct ErrorPackObject {
    int pack_count = 0;
    int pack_used_count = 0;
    int pack_sold_count = 0;
};

JSON_RECORD(ErrorPackObject, pack_count, pack_used_count, pack_sold_count)

// The stock figures of a refused box purchase; never read.
struct ErrorBoxObject {
    int box_created_count = 0;
    int box_used_count = 0;
    int box_sold_count = 0;
};

JSON_RECORD(ErrorBoxObject, box_created_count, box_used_count, box_sold_count)

// The transaction inside a box purchase reply; never read.
struct TransactionInfo {
    std::string purchase_type;
    std::string user_id;
    std::string purchase_type_id;
    std::string currency_type;
};

JSON_RECORD(TransactionInfo, purchase_type, user_id, purchase_type_id, currency_type)

struct PackPurchaseResponse : BaseResponse {
    PurchasePackData data;
    ErrorPackObject error_object;
};

JSON_RECORD(PackPurchaseResponse, status, message, timestamp, data, error_object)

// The reply of opening owned packs: their cards, in the order they are revealed.
struct UpdatePackResponse : BaseResponse {
    std::vector<Card> data;
};

JSON_RECORD(UpdatePackResponse, status, message, timestamp, data)

// One pack reward inside a spin-wheel reward reply.
struct PacksList {
    PackDetail pack_info;
    std::vector<Card> cards;
    std::vector<std::string> pack_ids;  // the owned packs to open
};

JSON_RECORD(PacksList, pack_info, cards, pack_ids)

// The body of a dynamic-pack purchase, sent flat (no "attributes" wrapper) in this key order.
struct DynamicPackData {
    int dynamic_no_of_cards = 0;
    std::string item_id;  // the catalogue pack's id
    std::string type;  // "pack"
    int quantity = 0;
    int remaining_count = 0;
    int com_per = 0;
    int is_dynamic = 0;
    std::vector<UnlockedGroups> unlockedGroups;
    std::vector<std::string> collection_ids;
    std::vector<std::string> group_ids;
};

JSON_RECORD(DynamicPackData, dynamic_no_of_cards, item_id, type, quantity, remaining_count, com_per, is_dynamic,
            unlockedGroups, collection_ids, group_ids)

}  // namespace game
