#pragma once

#include "src/home/HomeSpinner.h"
#include "src/home/spin/SpinWheelRecords.h"
#include "src/net/CoinPurchase.h"
#include "src/platform/SoundSource.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Ease.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class SpinWheelPanel;
class WheelRewardData;

// One wheel of the spin-wheel panel: binds its eight segments, draws and animates a spin,
// claims the landed segment and hands out its reward, buys spins and previews the VIP wheel.
class SpinController : public engine::Behaviour {
public:
    // A uniform whole number from lo to hi, both included; tests put a fixed draw here.
    using DrawNumber = std::function<int(int lo, int hi)>;
    // A new claim id for each spin; tests put fixed ids here.
    using NewClaimId = std::function<std::string()>;

    // -- SpinController.cpp: binding, buttons and the spin.
    void SetData(const Spins& data, int no_of_spins, int buy_price);
    void SetSpinsStatus();
    void OnSpinClicked();
    engine::Task SpinTheWheel(float time, float maxAngle);
    // Puts the claim reply where the landed segment was and ends the spin.
    void UpdateWheelReward();
    bool IS_SPINNING() const { return mIsSpinning; }
    void IS_SPINNING(bool value);
    bool IsVipWheel() const { return mWheelData.vip == 1; }
    const Spins& WheelData() const { return mWheelData; }
    // -- SpinControllerClaim.cpp: the claim and the hand-out.
    void ClaimReward();
    void ShowPackAnimation(std::vector<Card> cards, const PackDetail& item);
    // -- SpinControllerPurchase.cpp: buying spins and the VIP preview.
    void OnBuySpinNowClicked();
    void CallPurchaseAPI();
    void OnGetVIPClicked();
    void PreviewVIPWheel();
    void OnVipPreviewOpened();
    void DisablePreviewVIPWheel();
    void ClosePreviewVIP();

    // The navigation's top canvas, where reveals and pop-ups go.
    static engine::GameObject* TopCanvas();

    DrawNumber drawNumber;  // empty: the run's own random source
    NewClaimId newClaimId;  // empty: a new GUID

    // Set by the template.
    engine::Ref<SpinWheelPanel> mSpinWheelPanel;
    std::vector<engine::Ease> animationCurves;
    std::vector<engine::Ref<WheelRewardData>> mWheelRewards;
    engine::Ref<engine::Text> mBuySpinCount, mBuySpinPrice, mSpinCount;
    engine::Ref<engine::GameObject> mWheel;
    engine::Ref<engine::Button> mSpinButton, mBuySpinNowButton, mGetVIPButton;
    engine::Ref<engine::GameObject> mDisablePerviewWheelVIP;  // may be absent
    engine::Ref<SoundSource> mAudioSpinning;
    engine::Ref<engine::Animator> mPreviewAnimator;  // may be absent

    // The spin under way.
    bool mIsSpinning = false;
    int mRandomTime = 0;
    int mIndexAt = 0;
    int mBuyPrice = 0;
    int mNoOfSpins = 0;
    WheelRewardsData mUpdatedWheelRewardsData;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int Draw(int lo, int hi) const;
    void BindSegments();
    void StopSpinningSound();
    void OnClaimReply(bool ok, std::optional<WheelRewardsData> reply, bool isTimeout);
    // SpinControllerLostClaim.cpp: a claim whose reply never came asks the spins left first.
    void ReclaimAfterLostReply();
    void OnClaimedUnseen(const WheelsData& fresh);
    void OnClaimed(const WheelRewardsData& reply);
    void HandOut(const WheelRewardsData& landed, const WheelRewardsData& reply);
    void ShowRewardPopUp(const WheelRewardsData& landed);
    void ShowCardPopUp(const WheelRewardsData& landed);
    bool ShowBox(const RewardRes& reward);
    void SendSpinAnalytics(const WheelRewardsData& landed);
    void OnRevealImages(std::vector<Card> cards, const std::string& packId, std::shared_ptr<engine::Sprite> full,
                        std::shared_ptr<engine::Sprite> strip);
    void SendSpinPurchase();
    void OnPurchaseReply(bool ok, int spins, bool isTimeout);
    // The "INFORMATION" alert of a reply that never came; retry runs again on "RELOAD".
    static void ShowTimeoutAlert(std::function<void()> retry);

    Spins mWheelData;
    int _spinsAtClaim = 0;  // the spins left when the claim went out
    std::string _claimId;   // the spin under way's claim, kept across a repeat
    CoinPurchase _spinPurchase;  // the spins being bought, kept for a repeat after a lost reply
    HomeSpinner _spinner;
    engine::Subscription _spinsDeducted;
};

}  // namespace game
