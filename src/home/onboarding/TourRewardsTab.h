#pragma once

namespace game {

// What the home's middle section does for the onboarding tour's reward steps. The home offers
// it; without it (or without a home screen) the steps only move the hand.
class TourRewardsTab {
public:
    // The login streak's rewards, loaded for the tour's second step.
    virtual void SetStreakRewardsData() = 0;
    // The Rewards tab, shown with its animation.
    virtual void RewardsAnimation() = 0;

protected:
    ~TourRewardsTab() = default;
};

}  // namespace game
