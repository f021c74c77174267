#include "src/home/middle/HomeMiddleSectionView.h"

#include "src/home/onboarding/OnBoardingView.h"
#include "src/home/daily/RewardData.h"

#include "engine/ui/Button.h"

namespace game {

namespace {

constexpr int REWARDS_TAB_STEP = 2;
constexpr int DAILY_COINS_STEP = 3;
constexpr int FREE_PACK_STEP = 4;
constexpr int ACTIVITIES_TAB_STEP = 5;

void Register(int step, engine::GameObject* target, engine::GameObject* tile = nullptr) {
    if (target) OnBoardingView::RegisterStepTarget(step, *target, tile);
}

}  // namespace

void HomeMiddleSectionView::RegisterTourTargets() {
    if (rewardTrans) Register(REWARDS_TAB_STEP, &rewardTrans->gameObject());
    // The claims' hand and caption keep clear of the whole tile.
    if (rewardData && rewardData->claimObject)
        Register(DAILY_COINS_STEP, &rewardData->claimObject->gameObject(), &rewardData->gameObject());
    // The free-pack tile is the store's; its claim is the button of that name.
    if (packTimerHandler) Register(FREE_PACK_STEP, packTimerHandler->FindChild("ClaimButton"), packTimerHandler.get());
    if (activityTrans) Register(ACTIVITIES_TAB_STEP, &activityTrans->gameObject());
}

}  // namespace game
