#pragma once

#include "src/net/AccountModels.h"
#include "src/signin/networks/SocialSignInScreen.h"

#include "engine/services/SocialSignIn.h"

#include <memory>
#include <optional>

namespace game {

// Google sign-in through the device's SDK. Its completion may come on a worker thread and is
// handed to the main-thread queue before it touches anything.
class GooglePlusManager {
public:
    GooglePlusManager();

    // Forgets both panels, keeps the one given and starts the sign-in.
    void Login(const SocialSignInScreen& screen, bool isLoginScreen);
    void Logout();

    engine::SocialSignIn::GoogleConfiguration configuration;
    SocialSignInScreens screens;  // loginScreen and signUpScreen
    std::optional<SNUserInfo> sninfo;

private:
    // Main thread.
    void OnSignInCompleted(const engine::SocialSignIn::SignInResult& result);

    // Held by the completion, which does nothing once the adapter is gone.
    std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

}  // namespace game
