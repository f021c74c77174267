/*
 * Fills the streak pop-up's cells and remembers the order and section it was given, so that
 * closing can report that order back to the section. SetView therefore has to run before
 * OnCloseAction.
 */
#include "src/home/streak/StreakRewardPopUpView.h"

#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/home/middle/HomeMiddleSectionView.h"
#include "src/home/streak/StreakRewardCell.h"

#include "engine/core/World.h"

namespace game {

void StreakRewardPopUpView::SetView(const std::vector<StreakDailyRewardModel>& days, int order,
                                    HomeMiddleSectionView& section) {
    view = &section;
    model = order;
    AnalyticsManager::FireActivity("DailyStreak");
    // The shorter list sets the limit; a surplus cell keeps its template look.
    for (std::size_t i = 0; i < dailyStreaks.size() && i < days.size(); ++i)
        if (dailyStreaks[i]) dailyStreaks[i]->SetData(days[i], nullptr);
    const UserDetailsResponseModel* user = GameServices::Current().user();
    if (tutorial) tutorial->SetActive(user && user->on_boarding_v2 == 0);
}

void StreakRewardPopUpView::OnCloseAction() {
    // A section that is gone skips the claim, but the pop-up still closes.
    if (view) view->OnRewardClaim(model);
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    engine::Destroy(gameObject());
}

}  // namespace game
