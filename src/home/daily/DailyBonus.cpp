/*
 * Fetches and claims the daily bonus, keeping the result in Session and showing it on the home
 * screen if that is the current one. Replies are passed through the main thread queue before they
 * touch the session or the views. A fetch replaces the whole stored status, while a claim updates
 * the one already stored. A claim that times out is not simply sent again: the status is fetched
 * first to learn whether the server recorded it.
 */
#include "src/home/daily/DailyBonus.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/Session.h"
#include "src/core/services/Spinner.h"
#include "src/home/daily/DailyRewardsCountdown.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/home/daily/DailyRewardsResponseData.h"
#include "src/home/screen/HomeBannersView.h"
#include "src/home/screen/HomeView.h"
#include "src/net/APIHandler.h"
#include "src/home/HomeAPI.h"

namespace game {

// Looked up afresh at each use, because the player may have left the home screen while a request
// was out. Null means there is no home view to update, and callers then skip that step.
HomeView* DailyBonus::GetHomeViewRef() {
    UIManager* ui = UIManager::Instance();
    if (!ui || ui->GetCurrentScreenID() != ScreenId::Home) return nullptr;
    return dynamic_cast<HomeView*>(ui->CurrentView());
}

void DailyBonus::SetHomeVIPItem() {
    HomeView* home = GetHomeViewRef();
    if (!home || !home->bannerAdsPanel) return;
    if (auto* banners = home->bannerAdsPanel->GetComponent<HomeBannersView>()) banners->EnableVIPItem();
}

void DailyBonus::CallDailyBonusRemainingTimeAPI() { FetchStatus(nullptr); }

// On every path a given callback runs once, with null for a failure. Without an API it runs before
// this method returns, otherwise later from the main thread queue.
void DailyBonus::FetchStatus(std::function<void(const DailyRewardsStatus*)> then) {
    if (!GameServices::Current().api()) {
        if (then) then(nullptr);
        return;
    }
    HomeAPI(GameServices::Current().api()).GetDailyRewardsRemainingTime([then = std::move(then)](
                                                      bool success, std::optional<DailyRewardsResponseData> data,
                                                      std::string timestamp) {
        MainThreadQueue::Enqueue([then, success, data = std::move(data), timestamp = std::move(timestamp)]() mutable {
            if (!success || !data) {
                if (then) then(nullptr);
                return;
            }
            const RemainingHours left = data->RemainingTime(timestamp);
            DailyRewardsStatus status;
            // A time that has run out is kept as 0:00:00: the hub's countdown stops there.
            status.remainingTime = DailyRewardsCountdown::Settled(left);
            status.reward_value = data->rewards;
            status.reward_type = data->reward_type;
            status.reward_multiplier = data->multiplier;
            status.isClaimOn = DailyRewardsCountdown::IsOver(left);
            // Stored before the callback runs, since the pointer passed below is taken from the
            // session's copy. A callback that needs the status later should copy it, as a later
            // fetch or claim replaces the stored one.
            Session::Current().SetDailyReward(status);
            if (HomeView* home = GetHomeViewRef()) home->SetRewardsPanel(status);
            if (then) then(&*Session::Current().DailyReward());
        });
    });
}

// The callback runs only after a successful claim with a stored status to update; other outcomes
// end without calling it.
void DailyBonus::CallDailyBonusUpdateAPI(StatusCallback callback) {
    Spinner::Current().StartOnTop();
    if (!GameServices::Current().api()) return Spinner::Current().Stop();
    HomeAPI(GameServices::Current().api()).UpdateDailyRewards(true, [callback = std::move(callback)](
                                                  bool success, std::optional<RemainingHours> next, int rewards,
                                                  bool isTimeout) {
        MainThreadQueue::Enqueue([callback, success, next, rewards, isTimeout] {
            Spinner::Current().Stop();
            // A timeout leaves it open whether the claim was recorded, so the alert's action goes
            // through ReloadClaim and the callback is carried along for a possible retry.
            if (!success && isTimeout) return ShowTimeoutAlert([callback] { ReloadClaim(callback); });
            if (!success || !next || !Session::Current().DailyReward()) return;
            // The reply brings just the next waiting time and the amount, so type and multiplier
            // are carried over from the stored status. A stored 50 with multiplier 2 and a reply
            // of 75 becomes 75, still with multiplier 2.
            DailyRewardsStatus status = *Session::Current().DailyReward();
            status.remainingTime = DailyRewardsCountdown::Settled(*next);
            // Set outright instead of being derived from the time left, as the bonus has just been
            // claimed.
            status.isClaimOn = false;
            status.reward_value = rewards;
            Session::Current().SetDailyReward(status);
            if (HomeView* home = GetHomeViewRef()) home->SetRewardsPanel(status);
            if (callback) callback(status);
        });
    });
}

void DailyBonus::ReloadClaim(StatusCallback callback) {
    FetchStatus([callback](const DailyRewardsStatus* status) {
        if (!status) return;
        // Still claimable means the server has no record of the claim, so it is sent again;
        // another timeout leads back here with the same callback.
        if (status->isClaimOn) return CallDailyBonusUpdateAPI(callback);
        // The lost claim went through: the coins are on the server's record.
        RefreshUserCoins();
    });
}

void DailyBonus::RefreshUserCoins() {
    DataHandler* data = GameServices::Current().data();
    if (!data) return;
    data->GetUpdatedUserDetails(false, [](std::optional<UserDetailsResponseModel> user) {
        SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
        if (user && scene && scene->topPanel) scene->topPanel->SetView();
        // The pointer refers to this callback's own parameter and is valid only during the call.
        if (HomeView* home = GetHomeViewRef(); home && user) home->UpdateUserDetails(&*user);
    });
}

}  // namespace game
