// The login streak of the middle section: the strip, the pop-up of the open day and its claim.
#include "src/home/middle/HomeMiddleSectionView.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/seams/PackReveal.h"
#include "src/core/services/Spinner.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/home/achievements/AchievementController.h"
#include "src/home/daily/DailyBonus.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/home/screen/HomeView.h"
#include "src/home/streak/StreakRewardCell.h"
#include "src/home/streak/StreakRewardPopUpView.h"
#include "src/net/APIHandler.h"
#include "src/home/HomeAPI.h"
#include "src/core/UserAPI.h"

#include "engine/resources/Resources.h"

#include <algorithm>

namespace game {

namespace {

// Points into the data handler's own list, so a day marked through it changes for every reader of
// that list. Null until the list has been loaded.
std::vector<StreakDailyRewardModel>* Days() {
    DataHandler* data = GameServices::Current().data();
    return data && data->streakRewards ? &*data->streakRewards : nullptr;
}

SceneHandler* Scene() {
    return NavigationServices::Current().GetSceneHandler();
}

engine::GameObject* TopBarObject() {
    SceneHandler* scene = Scene();
    return scene && scene->topPanel ? &scene->topPanel->gameObject() : nullptr;
}

// The spinner needs the top bar's object; without a bar none is started.
void StartSpinner() {
    if (engine::GameObject* bar = TopBarObject(); bar) Spinner::Current().Start(*bar);
}

// Announces an achievement tier ready to claim, once the streak has had its turn.
void CheckAchievements() {
    if (const AchievementController* achievements = AchievementController::Instance())
        achievements->CheckIfAchievementIsUnlocked();
}

}  // namespace

// Searches by the day's order field, not its position. The pointer leads into the shared list, so
// look the day up again after a request instead of keeping it: a reloaded list would leave it
// dangling.
StreakDailyRewardModel* HomeMiddleSectionView::DayOf(int order) {
    std::vector<StreakDailyRewardModel>* days = Days();
    if (!days) return nullptr;
    auto it = std::find_if(days->begin(), days->end(), [order](const auto& day) { return day.order == order; });
    return it == days->end() ? nullptr : &*it;
}

void HomeMiddleSectionView::SetStreakRewardsData() {
    DataHandler* data = GameServices::Current().data();
    if (!data) return;
    // An empty list counts as not loaded and is asked for again.
    if (data->streakRewards && !data->streakRewards->empty()) return SetStreakRewards();
    data->OnStreakRewardAPI([self = engine::Ref<HomeMiddleSectionView>(this)](const auto&) {
        if (self) self->SetStreakRewards();
    });
}

void HomeMiddleSectionView::SetStreakRewards() {
    std::vector<StreakDailyRewardModel>* days = Days();
    if (!days) return;
    // Cells and days are paired by position up to the shorter list: with 7 cells and 5 days, the
    // last two cells stay as they are.
    for (std::size_t i = 0; i < dailyStreaksList.size() && i < days->size(); ++i)
        if (dailyStreaksList[i]) dailyStreaksList[i]->SetData((*days)[i], nullptr);
    // Only the first open day is offered. With days 1 and 2 claimed and 3 and 4 open, day 3 pops
    // up, and the achievement check is left to the end of its claim.
    for (const StreakDailyRewardModel& day : *days)
        if (day.enabled && !day.claimed) return ShowStreakRewardPopUp(day.order);
    CheckAchievements();
}

void HomeMiddleSectionView::ShowStreakRewardPopUp(int order) {
    StreakDailyRewardModel* day = DayOf(order);
    std::vector<StreakDailyRewardModel>* days = Days();
    if (!day || !days) return;
    // Marked before the claim is even sent, so that drawing the strip again meanwhile does not
    // open a second pop-up for the same day. OnClaimReply takes the mark back on failure.
    day->claimed = true;
    for (std::size_t i = 0; i < dailyStreaksList.size() && i < days->size(); ++i)
        if (dailyStreaksList[i]) dailyStreaksList[i]->SetData((*days)[i], day);
    SceneHandler* scene = Scene();
    engine::GameObject* canvas = scene && scene->topCanvas ? scene->topCanvas.get() : nullptr;
    engine::GameObject* popUp = canvas ? engine::Resources::Instantiate(STREAK_POP_UP_PATH, canvas) : nullptr;
    if (auto* view = popUp ? popUp->GetComponent<StreakRewardPopUpView>() : nullptr) view->SetView(*days, order, *this);
    GameServices::Current().PlaySound(ESoundEffect::daily_streak_reward_popup);
}

void HomeMiddleSectionView::OnRewardClaim(int order) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    StartSpinner();
    // The callback carries the day's order, not a pointer to the day, and OnClaimReply looks it up
    // in the list as it is by then.
    HomeAPI(api).UpdateStreakReward(order, [self = engine::Ref<HomeMiddleSectionView>(this), order](
                                       bool ok, std::optional<PackDetail> pack,
                                       std::optional<std::vector<Card>> cards, bool isTimeout) {
        if (self) return self->OnClaimReply(order, ok, std::move(pack), std::move(cards), isTimeout);
        // The section is gone, but the spinner is shared and would otherwise keep turning.
        Spinner::Current().Stop();
    });
}

// Settles a claim. A failure reopens the day; a success books the day's rewards locally and then
// updates the home screen. Both ways end in the achievement check, unless a pack reveal takes it
// over.
void HomeMiddleSectionView::OnClaimReply(int order, bool success, std::optional<PackDetail> pack,
                                         std::optional<std::vector<Card>> cards, bool isTimeout) {
    Spinner::Current().Stop();
    StreakDailyRewardModel* day = DayOf(order);
    if (!success) {
        // Offered again at the next showing of the strip.
        if (day) {
            day->enabled = true;
            day->claimed = false;
        }
        // After a timeout the outcome on the server is unknown, so the retry goes through
        // ReloadClaim and not straight to OnRewardClaim.
        if (isTimeout) ShowTimeoutAlert([self = engine::Ref<HomeMiddleSectionView>(this), order] {
            if (self) self->ReloadClaim(order);
        });
        return CheckAchievements();
    }
    AnalyticsManager::FireActivity("DailyStreak");
    bool revealing = false;
    if (day) {
        DataHandler* data = GameServices::Current().data();
        for (const Reward& reward : day->rewards) {
            if (reward.RewardType() == CommonRewardType::Pack) {
                // Moving the cards out empties the vector but leaves the optional set, so the
                // reset that follows is what stops a second pack. For the rewards pack, coins,
                // pack, the first pack is revealed, the coins are added and the last pack is
                // passed over.
                if (pack && cards) revealing = ShowPackAnimation(std::move(*cards), *pack);
                cards.reset();  // one pack a claim
            } else if (data) {
                data->AddLocalUserScore(reward.RewardType(), reward.count, "DailyStreak", false);
            }
        }
        day->claimed = true;
    }
    // Comes after the loop, so that home gets the user record with the rewards already booked.
    if (homeView) homeView->UpdateUserDetails(GameServices::Current().user());
    // A pack's reveal has the screen first: the announcement waits for its end.
    if (!revealing) CheckAchievements();
}

void HomeMiddleSectionView::ReloadClaim(int order) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    StartSpinner();
    // The days again, before the claim: a claim whose reply was lost may have gone through.
    UserAPI(api).GetStreakRewards([self = engine::Ref<HomeMiddleSectionView>(this), order](
                              bool ok, std::vector<StreakDailyRewardModel> fresh) {
        Spinner::Current().Stop();
        // Without a fresh answer nothing is claimed and the day keeps its state.
        if (!self || !ok) return;
        auto it = std::find_if(fresh.begin(), fresh.end(), [order](const auto& day) { return day.order == order; });
        if (it != fresh.end() && it->enabled && !it->claimed) return self->OnRewardClaim(order);
        // The day is claimed, closed or absent in the fresh list: it is marked as done here, and
        // the balance comes from the server instead of being added up locally.
        if (StreakDailyRewardModel* day = DayOf(order)) day->claimed = true;
        DailyBonus::RefreshUserCoins();
    });
}

// Returns true only once the reveal has been given the cards; from then on its end callback owes
// the achievement check. On false nothing has been changed, and the caller makes the check itself.
bool HomeMiddleSectionView::ShowPackAnimation(std::vector<Card> cards, const PackDetail& pack) {
    PackReveal* reveal = Offered<PackReveal>();
    engine::GameObject* bar = TopBarObject();
    if (!reveal || !bar) return false;
    StartSpinner();
    if (DataHandler* data = GameServices::Current().data())
        data->AddLocalUserScore(CommonRewardType::Cards, static_cast<int>(cards.size()), "DailyStreak", false);
    // A copy for the callback, which thus depends on the home screen and not on this section.
    const engine::Ref<HomeView> screen = homeView;
    // The banner and the deal tile are switched off for the length of the reveal; the callback
    // below brings them back.
    if (screen && screen->bannerAdsPanel) screen->bannerAdsPanel->SetActive(false);
    if (screen && screen->dealItem) screen->dealItem->SetActive(false);
    reveal->ShowPackCardsReveal(std::move(cards), pack, *bar, [screen] {
        // With the home screen gone there is nothing to restore, and the announcement is dropped
        // too.
        if (!screen) return;
        // When there is a banner panel, EnableBannerAds decides what returns; the deal tile is
        // switched on directly only when there is none.
        if (screen->bannerAdsPanel) screen->EnableBannerAds();
        else if (screen->dealItem) screen->dealItem->SetActive(true);
        CheckAchievements();
    });
    return true;
}

}  // namespace game
