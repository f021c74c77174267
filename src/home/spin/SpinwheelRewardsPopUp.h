#pragma once

#include "src/core/routing/BackKey.h"
#include "src/home/spin/SpinWheelRecords.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>

namespace game {

// The spin wheel's pop-up for a won reward that is not a card: its picture and amount; coins
// are credited as soon as it is set up.
class SpinwheelRewardsPopUp : public engine::Behaviour {
public:
    void SetData(const WheelRewardsData& _reward, std::function<void()> _callback);
    void SetRewardData(CommonRewardType rewardType, int count);
    // button_tap, the callback once, then the pop-up goes.
    void ButtonAction();
    void ShowCoinAnimation();

    engine::Ref<engine::Image> rewardImage;     // set by the template
    engine::Ref<engine::Text> rewardValueText;  // set by the template
    engine::Ref<engine::Text> rewardGlyph;      // set by the template: the emoji without a picture
    WheelRewardsData reward;
    std::function<void()> callback;  // run and cleared by ButtonAction

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
