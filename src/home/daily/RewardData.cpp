/*
 * Runs the daily-coins tile, which either offers a claim or waits for the next one. A status
 * enters through SetView, which shows the claim or starts a one-second countdown that ends by
 * showing it. A tap goes to the hub's claim, and the answer comes back to OnClaimed, which credits
 * the coins locally and draws the hub's status again. Listen makes the two subscriptions and
 * OnDestroy releases them.
 */
#include "src/home/daily/RewardData.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/services/Session.h"
#include "src/core/services/Spinner.h"
#include "src/home/daily/DailyBonus.h"
#include "src/home/onboarding/OnBoardingView.h"
#include "src/core/seams/VipStatus.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/HomeServices.h"
#include "src/ui/ShownObject.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/home/daily/DailyRewardsCountdown.h"
#include "src/home/middle/HomeMiddleSectionPulse.h"
#include "src/home/middle/HomeMiddleSectionText.h"
#include "src/home/middle/HomeMiddleSectionView.h"

#include "engine/device/AppLifecycle.h"
#include "engine/tasks/TaskScheduler.h"

namespace game {

namespace {

constexpr char COUNT_DOWN[] = "CountDown";
constexpr int CLAIM_TOUR_STEP = 3;

TopPanel* TopBar() {
    SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
    return scene && scene->topPanel ? scene->topPanel.get() : nullptr;
}

}  // namespace

void RewardData::Listen() {
    if (Session::Current().DailyReward()) SetView(*Session::Current().DailyReward());
    if (TopPanel* bar = TopBar()) {
        _coinsCounted = bar->OnCoinsCountCompleted.Subscribe([this] {
            SetShown(particleObect, false);
            SetShown(animator, false);
        });
    }
    // The countdown takes one second off per call and reads no clock, so a return to the app asks
    // for the remaining time afresh.
    _pause = engine::AppLifecycle::Instance().onPause.Subscribe([](bool paused) {
        if (!paused) DailyBonus::CallDailyBonusRemainingTimeAPI();
    });
}

void RewardData::OnDestroy() {
    // The repeating call and both subscriptions hold a plain pointer to this tile, so they must
    // end with it.
    engine::CancelInvoke(*this, COUNT_DOWN);
    _coinsCounted.Release();
    _pause.Release();
}

void RewardData::SetView(const DailyRewardsStatus& status) {
    // Stored before anything is drawn: ShowClaimable and SetBadge read the coins and the
    // multiplier from it.
    calculation = status;
    if (status.isClaimOn) {
        ShowClaimable();
    } else {
        hours = status.remainingTime.h;
        minutes = status.remainingTime.m;
        seconds = status.remainingTime.s;
        if (timerText) {
            timerText->SetText(DailyRewardsCountdown::TimeText(hours, minutes, seconds));
            timerText->gameObject().SetActive(true);
        }
        StartCountdown();
        ShowWaiting();
    }
    SetBadge();
}

void RewardData::ShowClaimable() {
    // Without this the ended countdown would come back here every second.
    engine::CancelInvoke(*this, COUNT_DOWN);
    SetCanClaim(true);
    if (claimObject) claimObject->gameObject().SetActive(true);
    SetShown(timerPanel, false);
    if (timerText) timerText->gameObject().SetActive(false);
    SetCoinsText(DailyRewardsCountdown::ClaimableText(calculation ? calculation->reward_value : 0));
    SetShown(animator, true);
}

void RewardData::ShowWaiting() {
    SetCoinsText(DailyRewardsCountdown::WAITING_TEXT);
    if (claimObject) claimObject->gameObject().SetActive(false);
    SetShown(timerPanel, true);
}

void RewardData::SetBadge() {
    const std::string text =
        DailyRewardsCountdown::BadgeText(VipStatus::IsVip(), calculation ? calculation->reward_multiplier : 0);
    SetShown(multiplier, !text.empty());
    if (vipMultiplierText && !text.empty()) vipMultiplierText->SetText(text);
}

void RewardData::StartCountdown() {
    // Cancelled first, so that a second status does not leave two countdowns each taking a second
    // off the same fields.
    engine::CancelInvoke(*this, COUNT_DOWN);
    engine::InvokeRepeating(*this, COUNT_DOWN, 1, 1, [this] { CountDown(); });
}

void RewardData::CountDown() {
    // From 0:00:01 one call takes the last second and shows zero; the next finds nothing left to
    // take and offers the claim.
    if (DailyRewardsCountdown::Tick(hours, minutes, seconds)) {
        if (timerText) timerText->SetText(DailyRewardsCountdown::TimeText(hours, minutes, seconds));
        return;
    }
    ShowClaimable();
}

void RewardData::RewardsTapAction() {
    SetBadge();
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // While the onboarding tour is open (on_boarding_v2 is 0) the tap claims only at step 3;
    // without a user record it does nothing.
    if (!user || (user->on_boarding_v2 == 0 && user->on_boarding_step_count_v2 != CLAIM_TOUR_STEP)) return;
    // The tile goes to its waiting look before the request is sent, so the claim cannot be tapped
    // a second time while the reply is pending.
    SetCanClaim(false);
    SetShown(particleObect, true);
    PulseRewardTile(transform());
    if (claimObject) {
        claimObject->gameObject().SetActive(false);
        claimObject->SetInteractable(false);
    }
    SetShown(timerPanel, true);
    SetCoinsText(DailyRewardsCountdown::WAITING_TEXT);
    if (TopPanel* bar = TopBar(); bar) Spinner::Current().Start(bar->gameObject());
    {
        // The reply can come after the tile is gone, hence the checked Ref instead of this.
        Session::Current().CallDailyBonusUpdateAPI([self = engine::Ref<RewardData>(this)](const DailyRewardsStatus& status) {
            if (self) self->OnClaimed(status);
        });
    }
    if (timerText) timerText->gameObject().SetActive(true);
    // Makes the button pressable after five seconds whether or not a reply came; showing it again
    // is left to ShowClaimable.
    engine::Invoke(*this, "ClaimInteractable", CLAIM_REENABLE_DELAY, [this] {
        if (claimObject) claimObject->SetInteractable(true);
    });
}

void RewardData::OnClaimed(const DailyRewardsStatus& status) {
    Spinner::Current().Stop();
    hours = status.remainingTime.h;
    minutes = status.remainingTime.m;
    seconds = status.remainingTime.s;
    StartCountdown();
    if (timerText) timerText->SetText(DailyRewardsCountdown::TimeText(hours, minutes, seconds));
    calculation = status;
    if (DataHandler* data = GameServices::Current().data())
        data->AddLocalUserScore(CommonRewardType::Coins, status.reward_value, "DailyRewards", false);
    AnalyticsManager::FireAnalyticsEvent(
        "DailyRewards", {{"Multiplier", status.reward_multiplier}, {"Amount", status.reward_value}, {"Type", "Coins"}});
    // The hub's status, when there is one, replaces what was just set from the reply, including
    // the choice between claimable and waiting.
    if (Session::Current().DailyReward()) SetView(*Session::Current().DailyReward());
    const UserDetailsResponseModel* user = GameServices::Current().user();
    if (user && user->on_boarding_v2 == 0) OnBoardingView::NextStep();
}

void RewardData::OnVIPStatusChanged(bool isVIPEnabled) {
    if (isVIPEnabled) return;
    SetBadge();
    DailyBonus::CallDailyBonusRemainingTimeAPI();
}

void RewardData::SetCoinsText(const std::string& text) {
    if (freeCoinsText) freeCoinsText->SetText(FitRichTextSizes(text, textScale));
}

void RewardData::SetCanClaim(bool value) {
    canClaim = value;
    // Change canClaim through this method, or the section's copy of the flag falls out of step.
    if (middleView) middleView->CanClaimRewards = value;
}

}  // namespace game
