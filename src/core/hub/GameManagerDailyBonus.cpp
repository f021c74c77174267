#include "src/core/hub/GameManager.h"

#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/home/DailyRewardsResponseData.h"
#include "src/home/HomeView.h"
#include "src/net/APIHandler.h"
#include "src/base/MainThreadQueue.h"
#include "src/store/ADSBannersView.h"
#include "src/store/VIPManager.h"

#include <charconv>

namespace game {

namespace {

std::int64_t ReadInteger(const std::string& text) {
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool NoTimeLeft(const RemainingHours& t) { return t.h <= 0 && t.m <= 0 && t.s <= 0; }

}  // namespace

void GameManager::EnableVIP(int seconds) {
    if (seconds <= 0) return;
    RemainingTime time;
    time.dd = seconds / 86400;
    time.h = (seconds % 86400) / 3600;
    time.m = (seconds % 3600) / 60;
    time.s = seconds % 60;
    if (vipManager) vipManager->StartVIP(time, true);
    CallDailyBonusRemainingTimeAPI();
    SetHomeVIPItem();
    if (engine::GameObject* parent = PopUpParent()) {
        if (engine::GameObject* popUp = engine::Resources::Instantiate("Prefabs/DailyBonus/VIPPopUp", parent))
            popUp->SetAsLastSibling();
    }
    PlaySound(ESoundEffect::vip_Transition);
}

HomeView* GameManager::GetHomeViewRef() const {
    UIManager* ui = UIManager::Instance();
    if (!ui || ui->GetCurrentScreenID() != ScreenId::Home) return nullptr;
    return dynamic_cast<HomeView*>(ui->CurrentView());
}

void GameManager::SetHomeVIPItem() {
    HomeView* home = GetHomeViewRef();
    if (!home || !home->bannerAdsPanel) return;
    if (auto* banners = home->bannerAdsPanel->GetComponent<ADSBannersView>()) banners->EnableVIPItem();
}

void GameManager::CallDailyBonusRemainingTimeAPI() {
    if (!apiHandler) return;
    apiHandler->GetDailyRewardsRemainingTime([self = engine::Ref(this)](bool success,
                                                                       std::optional<DailyRewardsResponseData> data,
                                                                       std::string timestamp) {
        MainThreadQueue::Enqueue([self, success, data = std::move(data), timestamp = std::move(timestamp)]() mutable {
            if (!self || !success || !data) return;
            DailyRewardsStatus status;
            status.remainingTime = data->RemainingTime(ReadInteger(timestamp));
            status.reward_value = data->rewards;
            status.reward_type = data->reward_type;
            status.reward_multiplier = data->multiplier;
            status.isClaimOn = NoTimeLeft(status.remainingTime);
            self->dailyRewardStatus = status;
            if (HomeView* home = self->GetHomeViewRef()) home->SetRewardsPanel(status);
        });
    });
}

void GameManager::CallDailyBonusUpdateAPI(std::function<void(const DailyRewardsStatus&)> callback) {
    SceneHandler* scene = GetSceneHandler();
    if (scene && scene->topCanvas) StartLoadingSpinner(*scene->topCanvas);
    if (!apiHandler) return StopLoadingSpinner();
    apiHandler->UpdateDailyRewards(true, [self = engine::Ref(this), callback = std::move(callback)](
                                             bool success, std::optional<RemainingHours> next, int rewards) {
        MainThreadQueue::Enqueue([self, callback, success, next, rewards] {
            if (!self) return;
            self->StopLoadingSpinner();
            if (!success || !next || !self->dailyRewardStatus) return;
            DailyRewardsStatus& status = *self->dailyRewardStatus;
            status.remainingTime = *next;
            status.isClaimOn = false;
            status.reward_value = rewards;
            if (HomeView* home = self->GetHomeViewRef()) home->SetRewardsPanel(status);
            if (callback) callback(status);
        });
    });
}

}  // namespace game
