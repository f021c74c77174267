#pragma once

#include "src/model/Card.h"
#include "src/model/PackDetail.h"
#include "src/model/StreakDailyRewardModel.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

#include <vector>

namespace game {

class HomeView;
class HomeWatchVideoHandler;
class RewardData;
class StreakRewardCell;

// The middle of the home screen: the Activities tab with the module tiles and the Rewards tab
// with the login-streak strip and three reward tiles (daily coins, free pack, video), whose
// entrance it animates. It also shows and claims the streak days.
class HomeMiddleSectionView : public engine::Behaviour {
public:
    static constexpr char STREAK_POP_UP_PATH[] = "Prefabs/Home/StreakRewardPopUp";

    // -- HomeMiddleSectionView.cpp: the tabs.
    void OnActivitiesTab();
    void OnRewardsTab();
    // Shows the Rewards tab with its tiles' entrance; nothing while it shows.
    void RewardsAnimation();
    // Starts the free-pack tile for the home screen.
    void SetFreePackTimer(HomeView& homeView);

    // -- HomeMiddleSectionTour.cpp: what the tour's hand points at, step by step.
    void RegisterTourTargets();

    // -- HomeMiddleSectionStreak.cpp: the login streak.
    void SetStreakRewardsData();
    void SetStreakRewards();
    void ShowStreakRewardPopUp(int order);
    void OnRewardClaim(int order);
    // Starts the reveal of the claimed pack; false when there is none to show.
    bool ShowPackAnimation(std::vector<Card> cards, const PackDetail& pack);
    // The hub's day of that order, null when there is none.
    static StreakDailyRewardModel* DayOf(int order);

    // Set true by a reward tile when its reward can be claimed, false after a claim.
    bool CanClaimRewards = false;

    // Set by the template.
    engine::Ref<engine::RectTransform> tabSelectedTrans;
    engine::Ref<engine::RectTransform> streakRewardTrans;
    engine::Ref<engine::RectTransform> dailycoinsTrans, freePackTrans, watchVideoTrans;
    engine::Ref<engine::GameObject> packTimerHandler;  // the free-pack tile, made by the store
    engine::Ref<RewardData> rewardData;
    std::vector<engine::Ref<StreakRewardCell>> dailyStreaksList;
    engine::Ref<engine::GameObject> activityPanel, rewardsPanel;
    engine::Ref<engine::RectTransform> activityTrans, rewardTrans;
    engine::Ref<engine::RectTransform> activeTrans;
    engine::Ref<HomeWatchVideoHandler> watchVideo;
    engine::Ref<HomeView> homeView;

    engine::Vector2 activitiesTabPos{-275, -46};
    engine::Vector2 rewardsTabPos{275, -46};
    engine::Vector2 dailrCoinsSettleDownPos{-320, 167};
    engine::Vector2 freePackSettleDownPos{320, 167};
    engine::Vector2 watchVideoSettleDownPos{0, 167};
    engine::Vector2 dailyCoinsSlantTargetPos{-274, 167};
    float tweenDelay = 0.2f;
    bool isSameTab = false;

protected:
    void Start() override;

private:
    void ResetRewardTiles();
    void MoveHighlightUnder(engine::RectTransform& button);
    void SetMarker(engine::Vector2 position, float xScale);
    void ShowTiles();
    void OnClaimReply(int order, bool success, std::optional<PackDetail> pack, std::optional<std::vector<Card>> cards,
                      bool isTimeout);
    void ReloadClaim(int order);
    void AfterStreakClaim();
};

}  // namespace game
