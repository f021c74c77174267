/*
 * Maps an entry's exact, case-sensitive type string to the reward kind that tile texts, sorting
 * and icons switch on.
 */
#include "src/minigames/mysterybox/MysteryRecords.h"

namespace game {

CommonRewardType MysteryBoxJackpotRewardsData::Type() const {
    if (type == "packs") return CommonRewardType::Pack;
    if (type == "burst") return CommonRewardType::Fumble;
    if (type == "covers") return CommonRewardType::Sleeves;
    if (type == "vip") return CommonRewardType::VIP;
    return CommonRewardType::Coins;
}

}  // namespace game
