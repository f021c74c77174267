#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/model/DailyRewardsStatus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <optional>

namespace game {

// The home main screen, as far as the hub's services reach it.
class HomeView : public MosvalBase {
public:
    // Redraws the daily-coins tile from the status.
    void SetRewardsPanel(const DailyRewardsStatus& status) { rewardsStatus = status; }

    engine::Ref<engine::GameObject> bannerAdsPanel;  // carries the promotion-banner view
    std::optional<DailyRewardsStatus> rewardsStatus;
};

}  // namespace game
