#pragma once

#include "src/base/JsonRecord.h"

namespace game {

// The referral bonus of one purchase band.
struct ReferralBonus {
    int ben_coins = 0;  // the invited friend's bonus coins
    int ben_per = 0;    // the friend's bonus percent
    int ref_coins = 0;  // the referrer's bonus coins
    int ref_per = 0;    // the referrer's bonus percent
    int to_days = 0;    // days after install within which the friend's first purchase counts
    int from_days = 0;
};

JSON_RECORD(ReferralBonus, ben_coins, ben_per, ref_coins, ref_per, to_days, from_days)

}  // namespace game
