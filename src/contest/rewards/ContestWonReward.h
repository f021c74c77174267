#pragma once

#include "src/contest/records/ContestRecords.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class ContestRewardItem;

// What one of the user's teams has won, on the tier row of its rank; or why nothing shows yet.
class ContestWonReward : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Contest/ContestWinRewardPopUp";

    // The pop-up on the top canvas, filled.
    static void Open(const UserRewardsData& won);
    void SetWonData(const UserRewardsData& won);
    // button_tap, then the pop-up goes.
    void CloseButtonAction();

    engine::Ref<ContestRewardItem> item;  // the tier row, made in itemSlot
    // Set by the template.
    engine::Ref<engine::Text> contestNameText, teamText, noRewardsText;
    engine::Ref<engine::GameObject> rewardsGroup, noRewardsGroup, itemSlot;
};

}  // namespace game
