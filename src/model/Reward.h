#pragma once

#include "src/model/CommonRewardType.h"
#include "src/base/JsonRecord.h"

#include <string>

namespace game {

// One reward line: what kind, how much.
struct Reward {
    // The kind named by `type`, in any case; Coins for a text it does not know.
    CommonRewardType RewardType() const;

    int value = 0;
    std::string type;
    int count = 0;
    std::string meta_id;
};

JSON_RECORD(Reward, value, type, count, meta_id)

}  // namespace game
