// The home screen's side of its middle section: the daily-coins tile, the Rewards tab for a
// hand-over with "loadTab", the free-pack tile and the streak strip.
#include "src/home/screen/HomeView.h"

#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/home/middle/HomeMiddleSectionView.h"
#include "src/home/daily/RewardData.h"

namespace game {

void HomeView::SetRewardsPanel(const DailyRewardsStatus& status) {
    rewardsStatus = status;
    if (dailyRewardPanel) dailyRewardPanel->SetView(status);
}

void HomeView::StartMiddleSection() {
    if (!homeMiddleSectionView) return;
    SceneController* scenes = NavigationServices::Current().sceneController();
    const OptionalTable* table = scenes && scenes->Data ? &scenes->Data->data : nullptr;
    if (table && *table && (*table)->count(SceneController::LOAD_TAB)) homeMiddleSectionView->RewardsAnimation();
    homeMiddleSectionView->SetFreePackTimer(*this);
}

void HomeView::LoadStreakRewards(const UserDetailsResponseModel& user) {
    const bool pastFirstStep = user.on_boarding_v2 == 1 || (user.on_boarding_v2 == 0 && user.on_boarding_step_count_v2 > 1);
    if (homeMiddleSectionView && pastFirstStep) homeMiddleSectionView->SetStreakRewardsData();
}

}  // namespace game
