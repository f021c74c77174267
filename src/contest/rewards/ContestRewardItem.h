#pragma once

#include "src/contest/rewards/RewardTexts.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

// One reward tier: its ranks on the tier's skin and a slot per reward the tier pays.
class ContestRewardItem : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Contest/ContestRewardItem";

    void SetData(const std::vector<ContestReward>& rewards, int rankFrom, int rankTo, int index);

    RewardSkin skin = RewardSkin::Other;
    std::vector<std::string> slotTexts;  // what the slots show, in order
    // Set by the template.
    engine::Ref<engine::Text> rankText, rewardsText;
    engine::Ref<engine::Image> rankBackground;
};

}  // namespace game
