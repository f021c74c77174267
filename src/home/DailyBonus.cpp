/*
 * Fetches and claims the daily reward through the hub's API handler and keeps the result in the
 * hub's dailyRewardStatus. Replies go through the main-thread queue before they touch the hub or
 * the home view, and the Ref to the hub is tested there, since the hub may be gone by then. A
 * claim edits the status that the remaining-time call stored, so that call has to succeed first.
 */
#include "src/home/DailyBonus.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/hub/GameManager.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/home/DailyRewardsResponseData.h"
#include "src/home/HomeBannersView.h"
#include "src/home/HomeView.h"
#include "src/net/APIHandler.h"


namespace game {

namespace {

// Each part is tested for zero or less, so 0 h 0 m -5 s counts as over, while 0 h 1 m -5 s does
// not.
bool NoTimeLeft(const RemainingHours& t) { return t.h <= 0 && t.m <= 0 && t.s <= 0; }

}  // namespace

void DailyBonus::Register(HubFeatures& features) {
    features.CallDailyBonusRemainingTimeAPI = CallDailyBonusRemainingTimeAPI;
    features.CallDailyBonusUpdateAPI = CallDailyBonusUpdateAPI;
    features.SetHomeVIPItem = SetHomeVIPItem;
}

HomeView* DailyBonus::GetHomeViewRef() {
    UIManager* ui = UIManager::Instance();
    if (!ui || ui->GetCurrentScreenID() != ScreenId::Home) return nullptr;
    // The screen id does not prove the type of the view; the cast gives null for another type or
    // for no view.
    return dynamic_cast<HomeView*>(ui->CurrentView());
}

void DailyBonus::SetHomeVIPItem() {
    HomeView* home = GetHomeViewRef();
    if (!home || !home->bannerAdsPanel) return;
    if (auto* banners = home->bannerAdsPanel->GetComponent<HomeBannersView>()) banners->EnableVIPItem();
}

void DailyBonus::CallDailyBonusRemainingTimeAPI() {
    GameManager* hub = GameManager::GetInstance();
    if (!hub || !hub->apiHandler) return;
    hub->apiHandler->GetDailyRewardsRemainingTime([self = engine::Ref(hub)](
                                                      bool success, std::optional<DailyRewardsResponseData> data,
                                                      std::string timestamp) {
        MainThreadQueue::Enqueue([self, success, data = std::move(data), timestamp = std::move(timestamp)]() mutable {
            if (!self || !success || !data) return;
            DailyRewardsStatus status;
            status.remainingTime = data->RemainingTime(timestamp);
            status.reward_value = data->rewards;
            status.reward_type = data->reward_type;
            status.reward_multiplier = data->multiplier;
            status.isClaimOn = NoTimeLeft(status.remainingTime);
            // Stored before drawing, so the status is kept even when home is not the current
            // screen.
            self->dailyRewardStatus = status;
            if (HomeView* home = GetHomeViewRef()) home->SetRewardsPanel(status);
        });
    });
}

void DailyBonus::CallDailyBonusUpdateAPI(std::function<void(const DailyRewardsStatus&)> callback) {
    GameManager* hub = GameManager::GetInstance();
    if (!hub) return;
    SceneHandler* scene = hub->GetSceneHandler();
    if (scene && scene->topCanvas) hub->StartLoadingSpinner(*scene->topCanvas);
    // The spinner may already be showing here, so this exit has to stop it too.
    if (!hub->apiHandler) return hub->StopLoadingSpinner();
    hub->apiHandler->UpdateDailyRewards(true, [self = engine::Ref(hub), callback = std::move(callback)](
                                                  bool success, std::optional<RemainingHours> next, int rewards) {
        MainThreadQueue::Enqueue([self, callback, success, next, rewards] {
            if (!self) return;
            // Stopped before the outcome is looked at, so a failed claim does not leave the
            // spinner up.
            self->StopLoadingSpinner();
            // The callback hears only of a successful claim; on these exits it is not run.
            if (!success || !next || !self->dailyRewardStatus) return;
            DailyRewardsStatus& status = *self->dailyRewardStatus;
            status.remainingTime = *next;
            // Set outright, not derived from the new time as in the fetch. The reward type and
            // multiplier keep the values of the last fetch.
            status.isClaimOn = false;
            status.reward_value = rewards;
            if (HomeView* home = GetHomeViewRef()) home->SetRewardsPanel(status);
            if (callback) callback(status);
        });
    });
}

}  // namespace game
