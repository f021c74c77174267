/*
 * Tells the tour which home objects its steps 2 to 5 point at. A part that is not there is
 * skipped, and the others still register.
 */
#include "src/home/HomeMiddleSectionView.h"

#include "src/home/OnBoardingView.h"
#include "src/home/RewardData.h"

#include "engine/ui/Button.h"

namespace game {

namespace {

// A target is registered under its step number, so these have to agree with the tour's own
// numbering.
constexpr int REWARDS_TAB_STEP = 2;
constexpr int DAILY_COINS_STEP = 3;
constexpr int FREE_PACK_STEP = 4;
constexpr int ACTIVITIES_TAB_STEP = 5;

void Register(int step, engine::GameObject* target) {
    if (target) OnBoardingView::RegisterStepTarget(step, *target);
}

}  // namespace

void HomeMiddleSectionView::RegisterTourTargets() {
    if (rewardTrans) Register(REWARDS_TAB_STEP, &rewardTrans->gameObject());
    if (rewardData && rewardData->claimObject) Register(DAILY_COINS_STEP, &rewardData->claimObject->gameObject());
    // The free-pack tile is the store's; its claim is the button of that name.
    if (packTimerHandler) Register(FREE_PACK_STEP, packTimerHandler->FindChild("ClaimButton"));
    if (activityTrans) Register(ACTIVITIES_TAB_STEP, &activityTrans->gameObject());
}

}  // namespace game
