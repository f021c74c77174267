#pragma once

#include "src/core/hub/HubFeatures.h"

namespace game {

class HomeView;

// The daily coins: the remaining time and the claim, kept on the hub and drawn on the home
// screen's tile.
struct DailyBonus {
    // Fills the hub's daily-bonus entries.
    static void Register(HubFeatures& features);

    static void CallDailyBonusRemainingTimeAPI();
    static void CallDailyBonusUpdateAPI(std::function<void(const DailyRewardsStatus&)> callback);
    // The home screen's promotion banners show their VIP item.
    static void SetHomeVIPItem();
    // The home main screen when it is the current one, else null.
    static HomeView* GetHomeViewRef();
};

}  // namespace game
