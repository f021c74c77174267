#pragma once

#include "src/model/StreakDailyRewardModel.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

class HomeMiddleSectionView;
class StreakRewardCell;

// The login-streak pop-up that opens by itself on a day the user may claim; closing it claims
// the day.
class StreakRewardPopUpView : public engine::Behaviour {
public:
    void SetView(const std::vector<StreakDailyRewardModel>& days, int order, HomeMiddleSectionView& section);
    // The close button: claims the day and goes.
    void OnCloseAction();

    // Set by the template.
    engine::Ref<engine::GameObject> tutorial;  // the tour's hint
    std::vector<engine::Ref<StreakRewardCell>> dailyStreaks;

    engine::Ref<HomeMiddleSectionView> view;
    int model = 0;  // the order of the day being claimed
};

}  // namespace game
