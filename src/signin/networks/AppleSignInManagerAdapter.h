#pragma once

#include "src/signin/networks/SocialSignInScreen.h"

#include "engine/core/Component.h"
#include "engine/services/SocialSignIn.h"

#include <string>

namespace game {

// Apple sign-in through the platform's service, where the platform has one: keeps the last
// Apple user id while its credential holds and answers the panel with the credential.
class AppleSignInManager : public engine::Behaviour {
public:
    static constexpr char AppleUserIdKey[] = "AppleUserId";

    void SetScreen(const SocialSignInScreen& screen, bool isLoginScreen);
    // Asks for the full name and the e-mail, with a new random nonce.
    void SignInWithApple();

    SocialSignInScreens screens;  // loginScreen and signUpScreen
    std::string nonce;            // of the last request

protected:
    void Awake() override;
    // Pumps the service, whose answers then arrive on the main thread.
    void Update() override;

private:
    static std::string NewNonce();

    bool _hasService = false;  // false where the platform has none
};

}  // namespace game
