#pragma once

#include "src/model/DailyRewardsStatus.h"

#include <functional>

namespace game {

class HomeView;

// The daily coins: the remaining time and the claim, kept on the hub and drawn on the home
// screen's tile.
struct DailyBonus {
    using StatusCallback = std::function<void(const DailyRewardsStatus&)>;


    static void CallDailyBonusRemainingTimeAPI();
    // A claim whose reply never came offers RELOAD, which asks for the status first and claims
    // again only while the status is still claimable.
    static void CallDailyBonusUpdateAPI(StatusCallback callback);
    // The home screen's promotion banners show their VIP item.
    static void SetHomeVIPItem();
    // The home main screen when it is the current one, else null.
    static HomeView* GetHomeViewRef();
    // The user record and the top bar's coins again from the server.
    static void RefreshUserCoins();

private:
    // The status request; the hub keeps a status that came; then (may be empty) gets it, or
    // null when none came.
    static void FetchStatus(std::function<void(const DailyRewardsStatus*)> then);
    static void ReloadClaim(StatusCallback callback);
};

}  // namespace game
