/*
 * Keeps one record of both wheels and decides from the VIP status which wheel and page are on
 * show. LoadWheelData is the way in: it stores the record, binds the wheels one after the other,
 * then either starts the countdown or claims the free spins at once. Later changes to a wheel or
 * to the free-spin time go to this copy and to the home screen's cache, so the two agree.
 */
#include "src/home/spin/SpinWheelPanel.h"
#include "src/core/seams/VipStatus.h"

#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/home/screen/HomeView.h"
#include "src/home/spin/SpinController.h"
#include "src/home/spin/SpinWheelDragHandler.h"
#include "src/net/APIHandler.h"
#include "src/ui/Timer.h"

#include "engine/core/World.h"
#include "engine/device/AppLifecycle.h"
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>

namespace game {

namespace {

}  // namespace

void SpinWheelPanel::Awake() {
    // The countdown stays hidden until SetTimer has a future time to count to.
    if (mTimer) mTimer->SetActive(false);
    ShowWheels(VipStatus::IsVip());
}

// The page strip starts on the page of the wheel shown.
void SpinWheelPanel::Start() { ShowPageOf(VipStatus::IsVip()); }

// The argument is negated because the VIP wheel is the strip's first page and the regular wheel
// its second.
void SpinWheelPanel::ShowPageOf(bool vipWheel) {
    if (auto* drag = gameObject().GetComponent<SpinWheelDragHandler>()) drag->ShowPage(!vipWheel);
}

void SpinWheelPanel::OnEnable() {
    _back = BackKey::Block(BackRow::SpinWheel, [this] { return isSpinning; });
    // On return from the background a running countdown is set up again from the server's clock.
    // Without a countdown there is nothing to correct.
    _resume = engine::AppLifecycle::Instance().onPause.Subscribe([this](bool paused) {
        if (!paused && refreshWheelTimer) SetTimer(spinWheelsData.userSpinInfo.next_spin_time);
    });
}

// Both subscriptions capture this, so they are released whenever the panel is disabled and taken
// again in OnEnable.
void SpinWheelPanel::OnDisable() {
    _back.Release();
    _resume.Release();
}

void SpinWheelPanel::OnDestroy() { DestroyCountdown(); }

void SpinWheelPanel::ShowWheels(bool vip) {
    if (mWheelNormal) mWheelNormal->gameObject().SetActive(!vip);
    if (mWheelVIP) mWheelVIP->gameObject().SetActive(vip);
}

void SpinWheelPanel::LoadWheelData(const WheelsData& spinsData, HomeView* homeView) {
    AnalyticsManager::FireAnalyticsEvent("HomeClicks", {{"TapOn", "SpinWheel"}});
    _home = homeView;
    if (homeView) {
        if (homeView->bannerAdsPanel) homeView->bannerAdsPanel->SetActive(false);
        if (homeView->dealItem) homeView->dealItem->SetActive(false);
    }
    // Stored before anything below, since the delayed binds and the timer read this copy and not
    // the argument.
    spinWheelsData = spinsData;
    mSpinsRemaining = spinsData.userSpinInfo.available_spins;
    if (VipStatus::IsVip()) {
        // The wheel on show is bound first; its bind then schedules the hidden one BIND_DELAY
        // later, which spreads the work over two moments.
        engine::Invoke(*this, "SetVipData", BIND_DELAY, [this] { SetVipData(); });
    } else {
        engine::Invoke(*this, "SetNormalData", BIND_DELAY, [this] { SetNormalData(); });
    }
    if (APIHandler* api = GameServices::Current().api()) currenttimestamp = api->GetCurrentTimeStamp();
    const std::int64_t next = spinWheelsData.userSpinInfo.next_spin_time;
    if (next != 0) {
        // With the clock at 1000, a next time of 1000 or less claims at once, while 1060 starts a
        // countdown of about 60 seconds. Zero means none is pending and does neither.
        if (next - currenttimestamp <= 0) {
            OnTimerComplete();
        } else {
            SetTimer(next);
        }
    }
    AnalyticsManager::FireActivity("SpinWheel");
}

void SpinWheelPanel::SetNormalData() {
    if (mWheelNormal) mWheelNormal->SetData(spinWheelsData.regular, spinWheelsData.no_of_spins, spinWheelsData.buy_price);
    // Only the user's own wheel passes the bind on. SetVipData tests the opposite, so with an
    // unchanged status the chain ends after both wheels.
    if (!VipStatus::IsVip()) engine::Invoke(*this, "SetVipData", BIND_DELAY, [this] { SetVipData(); });
}

void SpinWheelPanel::SetVipData() {
    if (mWheelVIP) mWheelVIP->SetData(spinWheelsData.vip, spinWheelsData.no_of_spins, spinWheelsData.buy_price);
    if (VipStatus::IsVip()) engine::Invoke(*this, "SetNormalData", BIND_DELAY, [this] { SetNormalData(); });
}

void SpinWheelPanel::UpdateWheelData(std::int64_t next_free_spin) {
    spinWheelsData.userSpinInfo.next_spin_time = next_free_spin;
    if (_home && _home->mSpinsData) _home->mSpinsData->userSpinInfo.next_spin_time = next_free_spin;
}

// A vip of 1 selects the VIP slot and any other value the regular one, by the same test in both
// copies.
void SpinWheelPanel::StoreWheel(const Spins& wheel) {
    (wheel.vip == 1 ? spinWheelsData.vip : spinWheelsData.regular) = wheel;
    if (_home && _home->mSpinsData) (wheel.vip == 1 ? _home->mSpinsData->vip : _home->mSpinsData->regular) = wheel;
}

void SpinWheelPanel::DeductSpins() {
    // Stops at zero, so a deduction with no spins left still raises the event but never leaves a
    // negative count.
    mSpinsRemaining = std::max(mSpinsRemaining - 1, 0);
    if (MSpinsDeducted.HasListeners()) MSpinsDeducted.Raise();
}

void SpinWheelPanel::OnVIPStatusChanged(bool isVIPEnabled) {
    ShowWheels(isVIPEnabled);
    ShowPageOf(isVIPEnabled);
    // Losing VIP needs only the switch above; gaining it also removes the VIP wheel's offer button
    // and preview cover and refreshes its buttons.
    if (!isVIPEnabled || !mWheelVIP) return;
    if (mWheelVIP->mGetVIPButton) mWheelVIP->mGetVIPButton->gameObject().SetActive(false);
    if (mWheelVIP->mDisablePerviewWheelVIP) mWheelVIP->mDisablePerviewWheelVIP->SetActive(false);
    mWheelVIP->SetSpinsStatus();
}

}  // namespace game
