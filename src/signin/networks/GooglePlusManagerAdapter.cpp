/*
 * Asks the device's SDK for a Google identity and turns it into the SNUserInfo that the waiting
 * panel receives. Login sets the panel and the configuration before it starts the SDK, whose
 * completion passes through the main-thread queue to OnSignInCompleted. That method alone writes
 * sninfo and answers the panel.
 */
#include "src/signin/networks/GooglePlusManagerAdapter.h"

#include "src/base/MainThreadQueue.h"
#include "src/signin/networks/SocialNetworkingManager.h"

#include <utility>

namespace game {

GooglePlusManager::GooglePlusManager() {
    configuration.requestAuthCode = true;
    configuration.requestEmail = true;
    configuration.requestIdToken = true;
}

void GooglePlusManager::Login(const SocialSignInScreen& screen, bool isLoginScreen) {
    // Answer prefers a living log-in panel, so one left from an earlier sign-in would take the
    // answer meant for the sign-up panel.
    screens.loginScreen.Clear();
    screens.signUpScreen.Clear();
    screens.Set(screen, isLoginScreen);
    configuration.webClientId = SocialNetworkingManager::GoogleWebClientId();
    configuration.useGameSignIn = false;
    configuration.requestIdToken = true;
    std::weak_ptr<char> alive = _alive;
    // May run on a worker thread: only the queue is touched there.
    engine::SocialSignIn::Current().GoogleSignIn(
        configuration, [this, alive](const engine::SocialSignIn::SignInResult& result) {
            // The result is captured by value because the task runs later, when the callback's
            // reference may no longer be valid. The alive test waits for the main thread too,
            // right before this is used.
            MainThreadQueue::Enqueue([this, alive, result] {
                if (!alive.expired()) OnSignInCompleted(result);
            });
        });
}

void GooglePlusManager::Logout() { engine::SocialSignIn::Current().GoogleSignOut(); }

void GooglePlusManager::OnSignInCompleted(const engine::SocialSignIn::SignInResult& result) {
    if (!result.identity) {
        // An empty answer tells the panel of the failure, and no earlier profile stays behind.
        sninfo.reset();
        screens.Answer(ESocialNetworkType::GPlus, {});
        return;
    }
    if (!sninfo) sninfo.emplace();
    sninfo->id = result.identity->userId;
    sninfo->authToken = result.identity->token;
    sninfo->firstName = result.identity->givenName;
    sninfo->lastName = result.identity->familyName;
    sninfo->email = result.identity->email;
    screens.Answer(ESocialNetworkType::GPlus, *sninfo);
}

}  // namespace game
