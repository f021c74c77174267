// Buying spins with coins, and the VIP wheel's preview for users who are not VIP.
#include "src/home/spin/SpinController.h"
#include "src/core/seams/VipStatus.h"
#include "src/core/services/PopUps.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/purchases/ServerCoins.h"
#include "src/home/spin/SpinWheelPanel.h"
#include "src/home/spin/SpinWheelRules.h"
#include "src/net/APIHandler.h"
#include "src/home/HomeAPI.h"

#include "engine/tasks/TaskScheduler.h"

namespace game {

namespace {

// The wait between showing the VIP wheel for a preview and the call to its OnVipPreviewOpened.
constexpr float PREVIEW_OPEN_SECONDS = 0.35f;

void ShowCoinsPopUp(const std::string& section) {
    PopUps::Current().ShowCoinsPopUp("SpinWheel", section, nullptr);
}

}  // namespace

// Checks the coins and asks for confirmation; nothing is sent until BUY SPIN is tapped.
void SpinController::OnBuySpinNowClicked() {
    if (mIsSpinning) return;
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // A missing user is treated like too few coins. Having exactly the price is enough: 100 coins
    // buy at a price of 100.
    if (!user || user->score.coins < mBuyPrice) return ShowCoinsPopUp("SpinWheel");
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    AlertModel model;
    model.title = "BUY SPINS";
    model.description = SpinWheelRules::BuyConfirmation(mNoOfSpins, mBuyPrice);
    model.buttonTitles = {"CANCEL", "BUY SPIN"};
    model.alertType = AlertType::Confirmation;
    model.path = AlertViewController::ALERT_VIEW_PATH;
    model.buttonTapped = [self = engine::Ref<SpinController>(this)](bool buy) {
        // The alert can outlive the wheel, hence the check on self.
        if (self && buy) self->CallPurchaseAPI();
    };
    alerts->CreateAlert(std::move(model), false);
}

void SpinController::CallPurchaseAPI() {
    // A confirmed purchase gets its id here and not in SendSpinPurchase, because RELOAD goes
    // straight to that method and must keep the id.
    _spinPurchase.BeginId();
    SendSpinPurchase();
}

// RELOAD after a lost reply sends the same purchase id again: the server answers with the spins
// it sold, or sells them once.
void SpinController::SendSpinPurchase() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    _spinner.Start(TopCanvas());
    HomeAPI(api).PurchaseSpin(true, mWheelData.spin_wheel_id, [self = engine::Ref<SpinController>(this)](bool ok, int spins, bool isTimeout) {
        MainThreadQueue::Enqueue([self, ok, spins, isTimeout] {
            if (self) self->OnPurchaseReply(ok, spins, isTimeout);
        });
    }, _spinPurchase.PurchaseId());
}

void SpinController::OnPurchaseReply(bool ok, int spins, bool isTimeout) {
    // Stopped first for every outcome; a repeat starts it again in SendSpinPurchase.
    _spinner.Stop();
    if (!ok) {
        if (isTimeout) ShowTimeoutAlert([self = engine::Ref<SpinController>(this)] {
            if (!self) return;
            // Marks the purchase as a repeat before it is sent, so a later success reads the coins
            // from the server instead of subtracting the price locally.
            self->_spinPurchase.Repeat();
            self->SendSpinPurchase();
        });
        return;
    }
    // After a repeat the server's record tells the coins: the first try may have been charged.
    if (_spinPurchase.IsRepeat()) ShowServerCoins();
    else if (DataHandler* data = GameServices::Current().data())
        data->AddLocalUserScore(CommonRewardType::Coins, -mBuyPrice, "BuySpin", true);
    // The reply's number replaces the count and is not added to it: 2 left and a reply of 3 give
    // 3.
    if (mSpinWheelPanel) mSpinWheelPanel->mSpinsRemaining = spins;
    SetSpinsStatus();
    AnalyticsManager::FireAnalyticsEvent("CoinsAcquisition", {{"Source", "SpinWheel"}, {"Amount", mBuyPrice}});
    AnalyticsManager::FireAnalyticsEvent("BuySpins", {{"SpinCount", "1"}, {"SpinPrice", mBuyPrice}});
}

void SpinController::OnGetVIPClicked() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    // Does nothing beyond the tap sound on a regular wheel or for a user who is already VIP.
    if (IsVipWheel() && !VipStatus::IsVip()) ShowCoinsPopUp("SpinWheelVIP");
}

// Swaps this wheel for the panel's VIP wheel and plays the opening. It is refused during a spin,
// since hiding the wheel would interrupt it.
void SpinController::PreviewVIPWheel() {
    if (mIsSpinning || !mSpinWheelPanel) return;
    engine::Ref<SpinController> vip = mSpinWheelPanel->mWheelVIP;
    gameObject().SetActive(false);
    if (!vip) return;
    vip->gameObject().SetActive(true);
    mSpinWheelPanel->ShowPageOf(true);
    if (mPreviewAnimator) mPreviewAnimator->SetTrigger("Preview");
    // The preview's opening runs on the VIP wheel, which is the one shown now.
    engine::Invoke(*vip, "OnVipPreviewOpened", PREVIEW_OPEN_SECONDS, [vip] {
        // The wheel may be gone after the delay, so the reference is tested again.
        if (vip) vip->OnVipPreviewOpened();
    });
}

void SpinController::OnVipPreviewOpened() {
    // OnEnable hides this object when the VIP wheel appears, so it shows up after the delay and
    // not along with the wheel.
    if (mDisablePerviewWheelVIP) mDisablePerviewWheelVIP->SetActive(true);
}

// Starts the closing animation and hides the object at once; the wheels themselves are swapped
// back in ClosePreviewVIP.
void SpinController::DisablePreviewVIPWheel() {
    if (mPreviewAnimator) mPreviewAnimator->SetTrigger("ClosePreview");
    if (mDisablePerviewWheelVIP) mDisablePerviewWheelVIP->SetActive(false);
}

// Undoes PreviewVIPWheel from the VIP wheel's side: the normal wheel and its page come back first,
// then this wheel hides itself, even when there is no panel.
void SpinController::ClosePreviewVIP() {
    if (mSpinWheelPanel && mSpinWheelPanel->mWheelNormal) mSpinWheelPanel->mWheelNormal->gameObject().SetActive(true);
    if (mSpinWheelPanel) mSpinWheelPanel->ShowPageOf(false);
    gameObject().SetActive(false);
}

}  // namespace game
