#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/Card.h"
#include "src/model/PackDetail.h"

#include <string>
#include <vector>

namespace game {

// One pack of a spin-wheel reward: the pack, the cards it held and the granted copies.
struct PacksList {
    PackDetail pack_info;
    std::vector<Card> cards;
    std::vector<std::string> pack_ids;
};

JSON_RECORD(PacksList, pack_info, cards, pack_ids)

// The packs a spin-wheel reward grants.
struct RewardRes {
    std::vector<PacksList> pack;
};

JSON_RECORD(RewardRes, pack)

}  // namespace game
