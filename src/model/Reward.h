#pragma once

#include "src/model/CommonRewardType.h"
#include "src/base/JsonRecord.h"

#include <string>

namespace game {

// The reward kinds of the three reward lines: each knows "xp", "coins", "packs", "boxes",
// "hard_covers", "sleeves", "vip", "physical_box" and "free_spin"; only the general line knows
// "cards", only the short and the quest lines know "burst". Any other text, in any case, and a
// missing one, is Coins.
enum class RewardLine { General, Short, Quest };
CommonRewardType RewardTypeOf(const std::string& type, RewardLine line);

// One reward line: what kind, how much (`count`; `value` is carried and never read).
struct Reward {
    CommonRewardType RewardType() const { return RewardTypeOf(type, RewardLine::General); }

    int value = 0;
    std::string type;
    int count = 0;
    std::string meta_id;
};

JSON_RECORD(Reward, value, type, count, meta_id)

// One reward of a login-streak day, and of a card-hunter capture.
struct StreakRewardData : Reward {};

JSON_RECORD(StreakRewardData, value, type, count, meta_id)

// A contest rank's reward.
struct ContestReward : Reward {
    std::string desc;
    std::string img_url;
};

JSON_RECORD(ContestReward, value, type, count, meta_id, desc, img_url)

// The short reward line of deals and mini-game baskets.
struct BaseReward {
    CommonRewardType RewardType() const { return RewardTypeOf(typ, RewardLine::Short); }

    std::string typ;
    int cnt = 0;
};

JSON_RECORD(BaseReward, typ, cnt)

// One content line of a deal: typ names which count holds the amount.
struct DealsReward : BaseReward {
    std::string pm_id;  // pack meta id
    int no_of_packs = 0;
    std::string bm_id;  // box meta id
    int no_of_boxes = 0;
    int no_of_coins = 0;
    int b_cvrs = 0;  // sleeves
    int i_cvrs = 0;  // hard covers
    int boosts = 0;
    int bars = 0;
    int jucs = 0;  // juices
};
JSON_RECORD(DealsReward, typ, cnt, pm_id, no_of_packs, bm_id, no_of_boxes, no_of_coins, b_cvrs, i_cvrs, boosts, bars, jucs)

struct TicTacToeBasket : BaseReward {};
JSON_RECORD(TicTacToeBasket, typ, cnt)

// The reward line of quests and achievements; for a VIP reward `count` is hours.
struct QuestReward {
    CommonRewardType RewardType() const { return RewardTypeOf(type, RewardLine::Quest); }

    std::string img_url;
    std::string desc;
    int count = 0;
    std::string type;
};

JSON_RECORD(QuestReward, img_url, desc, count, type)

struct AchievementReward : QuestReward {
    std::string meta_id;
};

JSON_RECORD(AchievementReward, img_url, desc, count, type, meta_id)

}  // namespace game
