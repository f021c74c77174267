#pragma once

#include "src/net/AccountModels.h"
#include "src/signin/networks/SocialSignInScreen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class SocialNetworkingManager;

// Facebook sign-in through the device's SDK: initialises it, signs in with the read
// permissions, reads the profile and the picture and answers the panel that asked.
class FBManager {
public:
    static constexpr char FB_PROFILE_IMAGE_NAME[] = "fbpic";

    explicit FBManager(SocialNetworkingManager& dispatcher);

    void Init();
    void SetScreen(const SocialSignInScreen& screen, bool isLoginScreen);
    void Logout();

    std::vector<std::string> permissions{"public_profile", "email"};
    std::optional<FacebookUserInfo> userInfo;
    SocialSignInScreens screens;  // loginScreen and signUpScreen
    std::string token;  // the SDK's current access token

private:
    void InitCallback();
    void LogIn();
    // The profile and the picture, asked side by side.
    void ReadProfile();
    void OnProfile(const std::optional<std::string>& json);
    void OnPicture(const std::optional<std::string>& json);
    static FacebookUserInfo NewUserInfo();

    SocialNetworkingManager* _dispatcher;  // owns this adapter
    // Held by the SDK's callbacks, which do nothing once the adapter is gone.
    std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

}  // namespace game
