/*
 * Passes the screens' session questions and actions to the hub given by Attach, which keeps the
 * user's state. Without a hub, actions are dropped with their callbacks, yes-or-no questions
 * answer false and the daily reward reads as empty. ReadStoredToken is static and works without a
 * hub.
 */
#include "src/core/services/Session.h"

#include "src/core/hub/GameManager.h"

#include "engine/ui/PerWorld.h"

namespace game {

namespace {

// A static, so the reference DailyReward returns stays valid after the call.
const std::optional<DailyRewardsStatus>& NoDailyReward() {
    static const std::optional<DailyRewardsStatus> none;
    return none;
}
}  // namespace

Session::Session(engine::World&) {}

Session& Session::Current() { return engine::detail::CurrentOf<Session>(); }

std::optional<TokenModel> Session::ReadStoredToken() { return GameManager::ReadStoredToken(); }

bool Session::IsTokenAvailable() const { return _hub && _hub->IsTokenAvailable(); }

void Session::TokenReceived() {
    if (_hub) _hub->TokenReceived();
}

bool Session::IsRegisteredUser() const { return _hub && _hub->IsRegisteredUser(); }

// Not the plain opposite of IsRegisteredUser: without a hub both are false, so a user who is not
// yet known is not treated as a guest.
bool Session::IsGuest() const { return _hub && !_hub->IsRegisteredUser(); }

void Session::CreateOnboardingAlert() {
    if (_hub) _hub->CreateOnboardingAlert();
}

void Session::OnBoardingLastStep(int stepCount) {
    if (_hub) _hub->OnBoardingLastStep(stepCount);
}

void Session::PackBattleTutorialCompleted() {
    if (_hub) _hub->PackBattleTutorialCompleted();
}

void Session::Logout() {
    if (_hub) _hub->Logout();
}

void Session::EnableVIP(int seconds) {
    if (_hub) _hub->EnableVIP(seconds);
}

const std::optional<DailyRewardsStatus>& Session::DailyReward() const {
    return _hub ? _hub->DailyReward() : NoDailyReward();
}

// Without a hub the status is discarded, and DailyReward still reads as empty.
void Session::SetDailyReward(std::optional<DailyRewardsStatus> status) {
    if (_hub) _hub->SetDailyReward(std::move(status));
}

void Session::CallDailyBonusUpdateAPI(std::function<void(const DailyRewardsStatus&)> callback) {
    if (_hub) _hub->CallDailyBonusUpdateAPI(std::move(callback));
}

void Session::Attach(GameManager& hub) { _hub = &hub; }

void Session::Detach() { _hub = nullptr; }

}  // namespace game
