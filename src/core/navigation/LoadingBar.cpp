/*
 * Moves a progress bar by keeping two fills apart: m_Value is the target and TransitoryValue is
 * what is drawn. Stages, increments and SetValue change only the target, and Update brings the
 * drawn fill to it frame by frame.
 */
#include "src/core/navigation/LoadingBar.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float SLOW_STAGE_FACTOR = 0.25f;
constexpr float INCREMENT_SPEED_DIVISOR = 18;
// Indexed by the stage's enum value, so the entries must keep the enum's order.
constexpr int STAGE_PERCENT[] = {5, 30, 79, 80, 90, 100, 100};
constexpr int STAGE_COUNT = static_cast<int>(std::size(STAGE_PERCENT));
}  // namespace

void LoadingBar::Start() { SetFillerSize(0); }

void LoadingBar::Update() {
    if (TransitoryValue != m_Value) {
        // The smallest of the three wins. From 0.30 at speed 0.75, a frame of 0.02 s gives 0.315;
        // a target of 0.05 is taken at once. The fill lands exactly on the target, which the exact
        // comparisons rely on.
        TransitoryValue = std::min({TransitoryValue + progressSpeed * engine::Time::deltaTime(), m_Value, 1.0f});
        SetFillerSize(TransitoryValue);
    }
    // Raised again on each frame spent at 1 while the flag is set, so listeners must cope with
    // repeats.
    if (triggerOnComplete && TransitoryValue == 1) OnComplete.Raise();
}

void LoadingBar::OnDestroy() { OnComplete.Clear(); }

void LoadingBar::UpdateProgressBar(GameLoadingBarType stage) {
    loadingBarType = stage;
    SetFillerSizeAsPercentage(static_cast<float>(ProgressRange(stage)));
    switch (stage) {
        case GameLoadingBarType::LaunchStarted:
        case GameLoadingBarType::UserDetailsRefreshed:
            // Multiplies the current speed, so two slow stages in a row add up: 0.75, then 0.1875,
            // then about 0.047.
            progressSpeed *= SLOW_STAGE_FACTOR;
            break;
        case GameLoadingBarType::LOGOImagesDownloaded:
        case GameLoadingBarType::BannerImagesDownloaded:
        case GameLoadingBarType::FirstLaunchAPICalls:
            progressSpeed = defaultProgressSpeed;
            break;
        default:
            break;
    }
}

void LoadingBar::UpdateProgressBar(int increment) {
    const int next = ProgressRange(static_cast<GameLoadingBarType>(static_cast<int>(loadingBarType) + 1));
    const int value = Value();
    // An increment that comes while the bar still climbs is dropped, not saved. Only the starting
    // value is tested: with 79 next, 78 plus 5 sets 83.
    if (next <= value || m_Value != TransitoryValue) return;
    SetFillerSizeAsPercentage(static_cast<float>(value + increment));
    progressSpeed = defaultProgressSpeed / INCREMENT_SPEED_DIVISOR;
}

int LoadingBar::ProgressRange(GameLoadingBarType stage) {
    const int index = static_cast<int>(stage);
    return index >= 0 && index < STAGE_COUNT ? STAGE_PERCENT[index] : 100;
}

int LoadingBar::Value() const {
    const float percent = m_Value * 100;
    // 12.5 gives 12 and 37.5 gives 38.
    return static_cast<int>(std::nearbyint(static_cast<double>(percent)));  // ties to even
}

void LoadingBar::SetValue(float percent) { SetFillerSizeAsPercentage(percent); }

void LoadingBar::SetFillerSizeAsPercentage(float percent) { m_Value = std::clamp(percent / 100, 0.0f, 1.0f); }

void LoadingBar::SetFillerSize(float fill) {
    if (barFill) barFill->SetFillAmount(fill);
}

// Tests the target, so it can be true while the drawn fill is still climbing.
bool LoadingBar::isDone() const { return m_Value == 1; }

void LoadingBar::OnProgressBarFinished() { OnComplete.Raise(); }

}  // namespace game
