/*
 * Starts a VIP period and passes daily bonus calls to whichever service is offered.
 */
#include "src/core/hub/GameManager.h"
#include "src/core/services/PopUps.h"

#include "src/base/FeatureRegistry.h"
#include "src/core/seams/HomeServices.h"
#include "src/core/seams/VipStatus.h"

namespace game {

void GameManager::EnableVIP(int seconds) {
    // Zero or less does nothing at all: no refresh, pop-up or sound.
    if (seconds <= 0) return;
    RemainingTime time;
    // Each unit is the remainder of the next larger one: 90061 seconds gives 1 day, then 3661 left
    // for 1 hour, 1 minute and 1 second.
    time.dd = seconds / 86400;
    time.h = (seconds % 86400) / 3600;
    time.m = (seconds % 3600) / 60;
    time.s = seconds % 60;
    if (VipStatus* vip = Offered<VipStatus>()) vip->StartVIP(time);
    CallDailyBonusRemainingTimeAPI();
    SetHomeVIPItem();
    if (engine::GameObject* parent = PopUps::Current().Parent()) {
        if (engine::GameObject* popUp = engine::Resources::Instantiate("Prefabs/DailyBonus/VIPPopUp", parent))
            popUp->SetAsLastSibling();
    }
    PlaySound(ESoundEffect::vip_Transition);
}

void GameManager::SetHomeVIPItem() {
    if (DailyBonusService* bonus = Offered<DailyBonusService>()) bonus->SetHomeVIPItem();
}

void GameManager::CallDailyBonusRemainingTimeAPI() {
    if (DailyBonusService* bonus = Offered<DailyBonusService>()) bonus->CallDailyBonusRemainingTimeAPI();
}

// With no service offered the callback is dropped without being called, so a caller must not wait
// on it.
void GameManager::CallDailyBonusUpdateAPI(std::function<void(const DailyRewardsStatus&)> callback) {
    if (DailyBonusService* bonus = Offered<DailyBonusService>()) bonus->CallDailyBonusUpdateAPI(std::move(callback));
}

}  // namespace game
