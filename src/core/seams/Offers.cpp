/*
 * Answers the static calls of these seams by looking up the offered implementation each time, so a
 * feature may come or go between calls and its absence gives a fallback.
 */
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/PushNotifications.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/core/seams/VipStatus.h"

#include "engine/device/Preferences.h"

namespace game {

bool VipStatus::IsVip() {
    const VipStatus* vip = Offered<VipStatus>();
    return vip && vip->IsUserVIPEnabled();
}

std::string PushNotifications::Token() {
    const PushNotifications* push = Offered<PushNotifications>();
    return push ? push->DeviceToken() : std::string();
}

bool TradeTutorial::Exists() { return Offered<TradeTutorial>() != nullptr; }

bool TradeTutorial::IsShowing() {
    const TradeTutorial* tutorial = Offered<TradeTutorial>();
    return tutorial && tutorial->IsShowingTutorial();
}

namespace {

// Falls back to the bare step name, so marks can be read and written with no tutorial offered.
std::string StepKey(const std::string& step) {
    const TradeTutorial* tutorial = Offered<TradeTutorial>();
    return tutorial ? tutorial->KeyFor(step) : step;
}

}  // namespace

bool TradeTutorial::CanShowTutorial(const std::string& step) { return !engine::Preferences::Instance().HasKey(StepKey(step)); }

// Only the key's presence counts, since CanShowTutorial asks HasKey and never reads the value.
void TradeTutorial::CompleteStep(const std::string& step) { engine::Preferences::Instance().SetString(StepKey(step), ""); }

// The mark is written even with no tutorial offered; only hiding the overlay needs one.
void TradeTutorial::FinishStep(const std::string& step) {
    CompleteStep(step);
    if (TradeTutorial* tutorial = Offered<TradeTutorial>()) tutorial->DisableTutorial();
}

void TradeTutorial::Show(const std::string& step, engine::GameObject* highlight) {
    if (TradeTutorial* tutorial = Offered<TradeTutorial>()) tutorial->ShowTutorialStep(step, highlight);
}

}  // namespace game
