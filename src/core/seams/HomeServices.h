#pragma once

#include "src/model/DailyRewardsStatus.h"
#include "src/model/Score.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

// The home's daily bonus and the VIP item of its promotion banners.
class DailyBonusService {
public:
    virtual void CallDailyBonusRemainingTimeAPI() = 0;
    virtual void CallDailyBonusUpdateAPI(std::function<void(const DailyRewardsStatus&)> callback) = 0;
    virtual void SetHomeVIPItem() = 0;

protected:
    ~DailyBonusService() = default;
};

// The home screen's banner strip and deal tile, and its onboarding tour.
class HomeBanners {
public:
    // Shown again (a pack reveal has ended).
    virtual void ShowHomeBanners() = 0;
    // The onboarding tour's next step (the tour view of the scene).
    virtual void NextOnBoardingStep() = 0;

protected:
    ~HomeBanners() = default;
};

// The user's count of unread notifications.
class NotificationCount {
public:
    virtual void GetNotificationsCount(const std::string& userId, std::function<void(bool ok, int count)> done) = 0;

protected:
    ~NotificationCount() = default;
};

// Turns the user's advert balances into coins: the counters the server then holds.
class OfferWallCurrency {
public:
    virtual void ClaimOfferWallCurrency(std::function<void(bool ok, std::optional<Score> score)> done) = 0;

protected:
    ~OfferWallCurrency() = default;
};

}  // namespace game
