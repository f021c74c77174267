/*
 * Runs one wheel from its data to the end of a spin. SetData sorts the segments and binds them to
 * their views. OnSpinClicked draws the turns and the landing index up front, and the SpinTheWheel
 * coroutine animates to that result and then calls ClaimReward. mIndexAt and _claimId stay as
 * drawn until the claim is settled, because the claim code reads both. The spinning flag is raised
 * at the tap and, once a reward was shown, lowered by UpdateWheelReward.
 */
#include "src/home/spin/SpinController.h"
#include "src/core/seams/VipStatus.h"

#include "src/core/GameServices.h"
#include "src/home/spin/SpinWheelPanel.h"
#include "src/home/spin/SpinWheelRules.h"
#include "src/home/spin/WheelRewardData.h"
#include "src/platform/ATSoundManager.h"

#include "engine/device/Preferences.h"
#include "engine/formats/Guid.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <random>

namespace game {

namespace {

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

int SpinController::Draw(int lo, int hi) const {
    // An injected draw is clamped because callers use the result as an index.
    if (drawNumber) return std::clamp(drawNumber(lo, hi), lo, hi);
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(lo, hi)(generator);
}

void SpinController::OnEnable() {
    // The lambda holds a bare this, so OnDisable has to release the subscription; each enable
    // takes a new one.
    _spinsDeducted = SpinWheelPanel::MSpinsDeducted.Subscribe([this] { SetSpinsStatus(); });
    const bool preview = !mWheelData.spin_wheel_id.empty() && IsVipWheel() && !VipStatus::IsVip();
    SetShown(mGetVIPButton, preview);
    if (mDisablePerviewWheelVIP) mDisablePerviewWheelVIP->SetActive(false);
    // The spin button is hidden here but not shown in the other case: SetSpinsStatus decides that
    // from the spins left.
    if (preview) SetShown(mSpinButton, false);
}

void SpinController::OnDisable() { _spinsDeducted.Release(); }

void SpinController::OnDestroy() {
    // A wheel destroyed in mid-spin may not reach the stop at the end of SpinTheWheel.
    StopSpinningSound();
    _spinner.StopAll();
}

void SpinController::IS_SPINNING(bool value) {
    mIsSpinning = value;
    // The panel holds its own copy of the flag, so change it through this setter to keep the two
    // equal.
    if (mSpinWheelPanel) mSpinWheelPanel->isSpinning = value;
}

void SpinController::SetData(const Spins& data, int no_of_spins, int buy_price) {
    mWheelData = data;
    mNoOfSpins = no_of_spins;
    mBuyPrice = buy_price;
    if (mBuySpinCount) mBuySpinCount->SetText(SpinWheelRules::BuyLabel(IsVipWheel(), no_of_spins));
    if (mBuySpinPrice) mBuySpinPrice->SetText(std::to_string(buy_price));
    // View i shows the segment at position i and mIndexAt counts in the same order, so the sort
    // must come before BindSegments.
    std::stable_sort(mWheelData.spin_wheel_data.begin(), mWheelData.spin_wheel_data.end(),
                     [](const WheelRewardsData& a, const WheelRewardsData& b) { return a.section_no < b.section_no; });
    BindSegments();
    SetSpinsStatus();
}

void SpinController::BindSegments() {
    // With unequal sizes the surplus views or segments are left alone.
    const std::size_t count = std::min(mWheelRewards.size(), mWheelData.spin_wheel_data.size());
    for (std::size_t i = 0; i < count; ++i)
        if (mWheelRewards[i]) mWheelRewards[i]->LoadReward(mWheelData.spin_wheel_data[i], this);
}

void SpinController::SetSpinsStatus() {
    const int spins = mSpinWheelPanel ? mSpinWheelPanel->mSpinsRemaining : 0;
    if (mSpinCount) mSpinCount->SetText("x" + std::to_string(spins));
    const bool spin = SpinWheelRules::ButtonsFor(spins, IsVipWheel(), VipStatus::IsVip()) == SpinWheelRules::SpinButtons::Spin;
    SetShown(mSpinButton, spin);
    SetShown(mBuySpinNowButton, !spin);
}

void SpinController::OnSpinClicked() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    const int spins = mSpinWheelPanel ? mSpinWheelPanel->mSpinsRemaining : 0;
    if (mIsSpinning || spins <= 0 || mWheelData.spin_wheel_data.empty()) return;
    IS_SPINNING(true);
    mRandomTime = Draw(SpinWheelRules::MIN_TURNS, SpinWheelRules::MAX_TURNS);
    // Eight segments give an index from 0 to 7. The check for an empty wheel above keeps the upper
    // bound from becoming -1.
    mIndexAt = Draw(0, static_cast<int>(mWheelData.spin_wheel_data.size()) - 1);
    // Made once per spin and not in ClaimReward, so a repeated claim carries the same id as the
    // first.
    _claimId = newClaimId ? newClaimId() : engine::NewGuid();
    const SpinWheelRules::SpinTarget target = SpinWheelRules::TargetFor(mRandomTime, mIndexAt);
    engine::StartCoroutine(*this, SpinTheWheel(target.time, target.maxAngle));
    if (engine::Preferences::Instance().GetInt("Sound", 1) == 1 && mAudioSpinning)
        ATSoundManager::Instance().PlaySound(mAudioSpinning.get(), mAudioSpinning->audio.clip, true, 0);
}

engine::Task SpinController::SpinTheWheel(float time, float maxAngle) {
    engine::RectTransform* wheel = mWheel ? &mWheel->transform() : nullptr;
    const float present = wheel ? wheel->localRotationZ() : 0.0f;
    const engine::Ease curve = animationCurves.empty()
                                   ? engine::Ease::OutCubic
                                   : animationCurves[static_cast<std::size_t>(Draw(0, static_cast<int>(animationCurves.size()) - 1))];
    SpinWheelRules::SpinMotion motion(present, {time, maxAngle}, curve);
    while (!motion.Done()) {
        // The wheel is looked up again each frame, since it may go away while the coroutine waits.
        if (mWheel) mWheel->transform().SetLocalRotationZ(motion.Rotation());
        motion.Advance(engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
    // The loop ends after an Advance whose angle was not drawn, so the resting angle is set here.
    if (mWheel) mWheel->transform().SetLocalRotationZ(SpinWheelRules::Normalised(motion.FinalRotation()));
    StopSpinningSound();
    GameServices::Current().PlaySound(ESoundEffect::spinWheelRewardSelected);
    ClaimReward();
    co_await engine::NextFrame{};
}

void SpinController::StopSpinningSound() {
    if (mAudioSpinning && mAudioSpinning->isPlaying()) ATSoundManager::Instance().Stop(mAudioSpinning.get());
}

void SpinController::UpdateWheelReward() {
    auto& segments = mWheelData.spin_wheel_data;
    if (mIndexAt >= 0 && mIndexAt < static_cast<int>(segments.size())) {
        // One segment goes out and one comes in at the same index, so the size and the order of
        // the others stay as they were.
        segments.erase(segments.begin() + mIndexAt);
        segments.insert(segments.begin() + mIndexAt, mUpdatedWheelRewardsData);
    }
    BindSegments();
    if (mSpinWheelPanel) mSpinWheelPanel->StoreWheel(mWheelData);
    // Lowered last, once the views and the panel both have the new segment.
    IS_SPINNING(false);
}

}  // namespace game
