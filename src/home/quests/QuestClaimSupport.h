#pragma once

#include "src/model/Reward.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {

// What a claimed reward line did locally.
enum class RewardGrant {
    Counted,    // XP, coins, hard covers or sleeves added to the user's counters
    VIP,        // VIP time started: the count is hours
    Inventory,  // a pack or a box: the server keeps it in the inventory
    Nothing,    // any other kind changes nothing here
};

// Applies one claimed line of a quest or an achievement, with the analytics source given.
RewardGrant GrantClaimedReward(const QuestReward& reward, const std::string& source);

// The top canvas of the current main screen (the parent of pop-ups and the spinner); null
// when no screen is shown.
engine::GameObject* CurrentTopCanvas();

}  // namespace game
