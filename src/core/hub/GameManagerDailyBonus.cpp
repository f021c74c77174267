#include "src/core/hub/GameManager.h"

#include "src/core/hub/HubFeatures.h"

namespace game {

void GameManager::EnableVIP(int seconds) {
    if (seconds <= 0) return;
    RemainingTime time;
    time.dd = seconds / 86400;
    time.h = (seconds % 86400) / 3600;
    time.m = (seconds % 3600) / 60;
    time.s = seconds % 60;
    if (const auto& start = HubFeatures::Instance().StartVIP) start(time);
    CallDailyBonusRemainingTimeAPI();
    SetHomeVIPItem();
    if (engine::GameObject* parent = PopUpParent()) {
        if (engine::GameObject* popUp = engine::Resources::Instantiate("Prefabs/DailyBonus/VIPPopUp", parent))
            popUp->SetAsLastSibling();
    }
    PlaySound(ESoundEffect::vip_Transition);
}

void GameManager::SetHomeVIPItem() {
    if (const auto& set = HubFeatures::Instance().SetHomeVIPItem) set();
}

void GameManager::CallDailyBonusRemainingTimeAPI() {
    if (const auto& call = HubFeatures::Instance().CallDailyBonusRemainingTimeAPI) call();
}

void GameManager::CallDailyBonusUpdateAPI(std::function<void(const DailyRewardsStatus&)> callback) {
    const auto& call = HubFeatures::Instance().CallDailyBonusUpdateAPI;
    if (call) call(std::move(callback));
}

}  // namespace game
