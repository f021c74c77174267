/*
 * Shows a won reward's picture and amount, and holds a callback until the player leaves through
 * the button or the back key, which both end in ButtonAction. Coins are credited during SetData,
 * not on leaving.
 */
#include "src/home/spin/SpinwheelRewardsPopUp.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/services/MediaCache.h"
#include "src/home/spin/SpinRewardPicture.h"
#include "src/home/spin/SpinWheelRules.h"

#include "engine/core/World.h"

#include <utility>

namespace game {

void SpinwheelRewardsPopUp::SetData(const WheelRewardsData& _reward, std::function<void()> _callback) {
    reward = _reward;
    if (_callback) callback = std::move(_callback);
    SetRewardData(reward.RewardType(), reward.value);
}

void SpinwheelRewardsPopUp::SetRewardData(CommonRewardType rewardType, int count) {
    ShowRewardPicture(rewardImage.get(), rewardGlyph.get(), MediaCache::Current().GetRewardSprite(rewardType), rewardType);
    if (rewardType == CommonRewardType::Coins) ShowCoinAnimation();
    // Kinds for which the rules give no text keep the label as it was.
    const auto text = SpinWheelRules::PopUpText(rewardType, count);
    if (text && rewardValueText) rewardValueText->SetText(*text);
}

void SpinwheelRewardsPopUp::ShowCoinAnimation() {
    // Credits the stored reward's value, so SetData must store the reward first. A repeated call
    // credits again: set up twice with 50 coins, it adds 100.
    if (DataHandler* data = GameServices::Current().data())
        data->AddLocalUserScore(CommonRewardType::Coins, reward.value, "SpinWheel", false);
}

void SpinwheelRewardsPopUp::ButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    // Emptying the field first keeps a second press from running the callback again.
    if (auto run = std::exchange(callback, nullptr)) run();
    engine::Destroy(gameObject());
}

void SpinwheelRewardsPopUp::OnEnable() { _back = BackKey::Register(BackRow::SpinwheelRewardsPopUp, [this] { ButtonAction(); }); }

void SpinwheelRewardsPopUp::OnDisable() { _back.Release(); }

}  // namespace game
