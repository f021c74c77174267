// The log-in panel's social sign-in and the route after any log-in.
#include "src/signin/login/LoginScreen.h"

#include "src/base/AppConfig.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/services/CollectionCache.h"
#include "src/core/services/AppStart.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/Session.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/base/MainThreadQueue.h"
#include "src/signin/networks/LoginScreenSocialInfo.h"

#include <utility>

namespace game {

namespace {

// These three types get a login model, a picture and stored profile data in
// SocialNetworkingLoggedIn.
bool IsProvider(ESocialNetworkType type) {
    return type == ESocialNetworkType::Facebook || type == ESocialNetworkType::GPlus ||
           type == ESocialNetworkType::Apple;
}

// "a/b/pic.png" gives "pic.png"; text without a slash comes back whole, and a trailing slash gives
// an empty name.
std::string LastPathPart(const std::string& url) {
    const auto slash = url.find_last_of('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace

// First step of the social chain: UserLogin, then OnSocialLogin, OnSocialUserDetails and
// RouteUser. Empty info or a missing API ends it here with the spinner stopped.
void LoginScreen::SocialNetworkingLoggedIn(ESocialNetworkType type, const std::any& info) {
    socialNetworkType = type;
    if (!info.has_value()) {
        StopSpinner();
        return;
    }
    const GameServices& services = GameServices::Current();
    if (!services.api()) {
        StopSpinner();
        return;
    }
    SocialLoginModel model;
    if (IsProvider(type)) {
        model = LoginScreenSocialInfo::LoginModelFor(type, info, LoginScreenSocialInfo::StoredGuestId());
        // The URL itself is kept, as the nick-name step may send it; the download below only fills
        // the picture on screen and can fail without stopping the log-in.
        selectedProfilePic = LoginScreenSocialInfo::PictureURLOf(type, info);
        const AppConfig* config = AppConfig::Instance();
        if (!selectedProfilePic.empty() && config) {
            MediaCache::Current().DownloadFile(selectedProfilePic, config->SocialImagesPath(), LastPathPart(selectedProfilePic), nullptr,
                              [self = engine::Ref(this)](std::shared_ptr<engine::Sprite> sprite) {
                                  if (self && sprite && self->profileImage) self->profileImage->SetSprite(std::move(sprite));
                              });
        }
        // Kept because SendSocialNickName takes the profile names from it later.
        userSocialData = info;
    }
    services.api()->UserLogin(model, [self = engine::Ref(this), model](bool success, std::optional<TokenModel> token) {
        // The reply is handed to the main thread's queue before it touches the panel. The lambda
        // is mutable so that the token and model can be moved on.
        MainThreadQueue::Enqueue([self, success, token = std::move(token), model]() mutable {
            if (self) self->OnSocialLogin(success, std::move(token), std::move(model));
        });
    });
}

void LoginScreen::OnSocialLogin(bool success, std::optional<TokenModel> token, SocialLoginModel model) {
    const GameServices& services = GameServices::Current();
    if (!success || !token || !services.api()) {
        StopSpinner();
        return;
    }
    // The token is completed before WriteToken, so the stored copy carries the login type and the
    // network.
    token->isLoggedIn = true;
    token->guestId.clear();
    token->isSignedUp = true;
    // The server's names win and the model only fills gaps. The e-mail works the other way round:
    // a username in the model replaces the token's address.
    if (token->firstName.empty()) token->firstName = model.firstName;
    if (token->lastName.empty()) token->lastName = model.lastName;
    if (!model.username.empty()) token->email = model.username;
    token->eLoginType = ELoginType::Social;
    token->eSocialNetworkType = socialNetworkType;
    services.api()->WriteToken(*token);
    Session::Current().TokenReceived();
    services.api()->GetUserDetails(true, [self = engine::Ref(this)](bool ok, std::optional<UserDetailsResponseModel> user, bool) {
        if (self) self->OnSocialUserDetails(ok, std::move(user));
    });
}

void LoginScreen::OnSocialUserDetails(bool success, std::optional<UserDetailsResponseModel> user) {
    const GameServices& services = GameServices::Current();
    if (!success || !user || !services.data()) {
        StopSpinner();
        return;
    }
    // The "Social" source goes on a copy. RouteUser still needs the server's value, since "Guest"
    // there marks an account being upgraded.
    UserDetailsResponseModel local = *user;
    local.source = "Social";
    services.data()->userDataModel = local;
    RouteUser(*user, ELoginType::Social);
    AnalyticsManager::FireAnalyticsEvent("Login", nlohmann::ordered_json::object());
}

// Picks the next step from the user record. A nick name with source "Guest" opens the nick-name
// step, even if onboarding is done. Otherwise a non-zero on_boarding_v2 leads to the home scene,
// and 0 loads the collection and then the onboarding steps.
void LoginScreen::RouteUser(const UserDetailsResponseModel& user, ELoginType type) {
    const bool guestUpgrade = !user.nick_name.empty() && user.source == "Guest";
    if (guestUpgrade) {
        // E-mail passes None because socialNetworkType may still hold the network of an earlier
        // social attempt.
        OpenNickNameStep(type, type == ELoginType::Email ? ESocialNetworkType::None : socialNetworkType);
        AnalyticsManager::FirePage("NICK_NAME", "");
        if (type == ELoginType::Social) StopSpinner();
        return;
    }
    if (user.on_boarding_v2 != 0) {
        if (SceneController* scenes = NavigationServices::Current().sceneController()) scenes->SwitchScene(SceneType::HomeScene);
        return;
    }
    StartSpinner();
    // The callback captures nothing, so it does not depend on this panel, and it fetches the user
    // afresh because the parameter is a reference that may have ended by then.
    CollectionCache::Current().GetCollection("all", [] {
        Spinner::Current().Stop();
        if (const UserDetailsResponseModel* user = GameServices::Current().user()) AppStart::Current().LoadOnboardingSteps(*user);
    });
}

}  // namespace game
