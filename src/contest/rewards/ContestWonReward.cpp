/*
 * Fills the pop-up for a won contest, or tells why there is nothing to show. Open makes the pop-up
 * from its template and hands the record to SetWonData, which turns on one of two groups and fills
 * just that one. Closing destroys the game object.
 */
#include "src/contest/rewards/ContestWonReward.h"

#include "src/contest/ContestHost.h"
#include "src/contest/rewards/ContestRewardItem.h"
#include "src/contest/rewards/RewardTexts.h"
#include "src/core/GameServices.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace game {

void ContestWonReward::Open(const UserRewardsData& won) {
    engine::GameObject* go = ContestHost::CreatePopUp(TEMPLATE_PATH);
    if (auto* popup = go ? go->GetComponent<ContestWonReward>() : nullptr) popup->SetWonData(won);
}

void ContestWonReward::SetWonData(const UserRewardsData& won) {
    // A rank that is no number counts as none: there is no tier row to show it on.
    const std::optional<int> rank = WonRewardRank(won.rank);
    const bool shown = !won.rewards.empty() && rank.has_value();
    if (noRewardsGroup) noRewardsGroup->SetActive(!shown);
    if (rewardsGroup) rewardsGroup->SetActive(shown);
    if (!shown) {
        if (noRewardsText) noRewardsText->SetText(NoRewardsText(won.reward_status));
        return;
    }
    if (contestNameText) contestNameText->SetText(won.name);
    if (teamText) teamText->SetText(fmt::format("TEAM {}", won.team_number));
    // The row is made on the first call that has something to show and kept in item, so a later
    // call refills it instead of stacking a second one in the slot.
    if (!item && itemSlot) {
        engine::GameObject* go = engine::Resources::Instantiate(ContestRewardItem::TEMPLATE_PATH, itemSlot.get());
        if (auto* row = go ? go->GetComponent<ContestRewardItem>() : nullptr) item = engine::Ref(row);
    }
    if (item) item->SetData(won.rewards, *rank, *rank, *rank - 1);
}

void ContestWonReward::CloseButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    engine::Destroy(gameObject());
}

}  // namespace game
