#pragma once

#include "src/model/DailyRewardsStatus.h"
#include "src/net/TokenModel.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>

namespace engine {
class World;
}

namespace game {

class GameManager;

// The signed-in user's session as screens see it: the login token, whether the user is
// registered, the onboarding steps, log-out, VIP and the daily reward. One per world; its
// operations do nothing (and its questions answer "no") while no hub runs.
class Session {
public:
    explicit Session(engine::World& world);
    static Session& Current();

    // The stored login token; nothing when the file is missing or cannot be decrypted or read.
    static std::optional<TokenModel> ReadStoredToken();
    // The login-token file exists, reads, and says isLoggedIn.
    bool IsTokenAvailable() const;
    // A new login token is stored: the REST client and the chat take it.
    void TokenReceived();

    // A user past onboarding who is not a guest; false while no hub runs.
    bool IsRegisteredUser() const;
    // A known guest: a hub runs and its user is not registered.
    bool IsGuest() const;
    // The guest's prompt to register.
    void CreateOnboardingAlert();
    void OnBoardingLastStep(int stepCount);
    void PackBattleTutorialCompleted();

    void Logout();

    void EnableVIP(int seconds);
    // The daily reward's state, counted down each frame; empty before it came.
    const std::optional<DailyRewardsStatus>& DailyReward() const;
    void SetDailyReward(std::optional<DailyRewardsStatus> status);
    void CallDailyBonusUpdateAPI(std::function<void(const DailyRewardsStatus&)> callback);

    // A new login token was stored.
    engine::Event<> OnTokenReceived;
    // Log-out, before the switch to the login scene: each feature drops what was this user's.
    engine::Event<> OnLogout;

    void Attach(GameManager& hub);
    void Detach();

private:
    engine::Ref<GameManager> _hub;
};

}  // namespace game
