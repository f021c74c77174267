/*
 * Takes a Facebook sign-in through its stages: start the SDK, log in, read the profile, answer the
 * panel. Init enters at the first stage still to be done, so a player already logged in goes
 * straight to the profile. The stages fill token and userInfo, and OnProfile sends the panel a
 * copy of userInfo. A failure at the start, the log-in or the profile gives an empty answer
 * instead, so the panel is not left waiting. The picture is read alongside and never answers the
 * panel itself.
 */
#include "src/signin/networks/FBManagerAdapter.h"

#include "src/base/AppConfig.h"
#include "src/core/services/MediaCache.h"
#include "src/signin/networks/SocialNetworkingManager.h"

#include "engine/core/World.h"
#include "engine/formats/BoundedJson.h"
#include "engine/services/SocialSignIn.h"
#include "engine/time/Time.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace game {

namespace {

constexpr char PROFILE_QUERY[] = "/me?fields=id,first_name,last_name,email";
constexpr char PICTURE_QUERY[] = "/me/picture?height=256&width=256&redirect=false";

engine::SocialSignIn& Sdk() { return engine::SocialSignIn::Current(); }

// The text under key, when the profile has one.
void CopyText(const nlohmann::json& profile, const char* key, std::string& into) {
    // A missing key, a null or a number leaves the target as it was, so defaults set beforehand
    // survive.
    auto it = profile.find(key);
    if (it != profile.end() && it->is_string()) into = it->get<std::string>();
}

}  // namespace

FBManager::FBManager(SocialNetworkingManager& dispatcher) : _dispatcher(&dispatcher) {}

// The first name starts as "Unknown" and is replaced only when the profile carries one.
FacebookUserInfo FBManager::NewUserInfo() {
    FacebookUserInfo info;
    info.firstName = "Unknown";
    return info;
}

void FBManager::Init() {
    if (!Sdk().FacebookIsInitialized()) {
        // The SDK keeps the callback, which may run after this object is destroyed. The weak
        // pointer expires with _alive, so it is tested before any use of this.
        std::weak_ptr<char> alive = _alive;
        Sdk().FacebookInit(
            SocialNetworkingManager::FacebookAppId(),
            [this, alive] {
                if (!alive.expired()) InitCallback();
            },
            [](bool isShown) {
                // The game stands still while the SDK has hidden it and runs at normal speed once
                // it is shown again. The time scale is touched only while a world exists.
                if (engine::World::Exists()) engine::Time::SetTimeScale(isShown ? 1.0f : 0.0f);
            });
    } else if (!Sdk().FacebookIsLoggedIn()) {
        LogIn();
    } else {
        token = Sdk().FacebookAccessToken();
        if (!userInfo) userInfo = NewUserInfo();
        ReadProfile();
    }
}

void FBManager::SetScreen(const SocialSignInScreen& screen, bool isLoginScreen) { screens.Set(screen, isLoginScreen); }

void FBManager::Logout() {
    if (!Sdk().FacebookIsLoggedIn()) return;
    Sdk().FacebookLogOut();
    // The dispatcher's status changes only when there was a log-in to end; otherwise the early
    // return leaves it alone.
    _dispatcher->status = SocialNetworkingManager::LoginStatusCode::LoggingOut;
}

void FBManager::InitCallback() {
    // The callback also arrives when the start failed, so the state is asked again before going
    // on.
    if (!Sdk().FacebookIsInitialized()) {
        screens.Answer(ESocialNetworkType::Facebook, {});
        return;
    }
    Sdk().FacebookActivateApp();
    userInfo = NewUserInfo();
    if (Sdk().FacebookIsLoggedIn()) {
        token = Sdk().FacebookAccessToken();
        ReadProfile();
    } else {
        LogIn();
    }
}

void FBManager::LogIn() {
    std::weak_ptr<char> alive = _alive;
    Sdk().FacebookLogInWithReadPermissions(permissions, [this, alive](const engine::SocialSignIn::SignInResult& result) {
        if (alive.expired()) return;
        // Both are needed: the result must carry an identity and the SDK must hold a log-in, since
        // the access token is read from the SDK next.
        if (result.identity && Sdk().FacebookIsLoggedIn()) {
            token = Sdk().FacebookAccessToken();
            if (!userInfo) userInfo = NewUserInfo();
            ReadProfile();
        } else {
            // Drops the profile of an earlier sign-in, so that it cannot pass for the result of
            // this one.
            userInfo.reset();
            screens.Answer(ESocialNetworkType::Facebook, {});
        }
    });
}

void FBManager::ReadProfile() {
    std::weak_ptr<char> alive = _alive;
    // The two replies may come in either order, so OnProfile and OnPicture each create userInfo
    // when it is missing and fill only their own fields.
    Sdk().FacebookGraphRequest(PROFILE_QUERY, [this, alive](const std::optional<std::string>& json) {
        if (!alive.expired()) OnProfile(json);
    });
    Sdk().FacebookGraphRequest(PICTURE_QUERY, [this, alive](const std::optional<std::string>& json) {
        if (!alive.expired()) OnPicture(json);
    });
}

void FBManager::OnProfile(const std::optional<std::string>& json) {
    // No reply becomes a JSON null, which is not an object, so it takes the same failure path as a
    // reply of the wrong shape.
    const auto profile = json ? engine::TryParseJson(*json) : nlohmann::json();
    if (!profile.is_object()) {
        screens.Answer(ESocialNetworkType::Facebook, {});
        return;
    }
    if (!userInfo) userInfo = NewUserInfo();
    CopyText(profile, "id", userInfo->id);
    CopyText(profile, "first_name", userInfo->firstName);
    CopyText(profile, "last_name", userInfo->lastName);
    CopyText(profile, "email", userInfo->email);
    userInfo->fbAT = token;
    screens.Answer(ESocialNetworkType::Facebook, *userInfo);
}

void FBManager::OnPicture(const std::optional<std::string>& json) {
    const auto reply = json ? engine::TryParseJson(*json) : nlohmann::json();
    // A failed picture request ends quietly: the sign-in does not depend on it.
    if (!reply.is_object()) return;
    auto data = reply.find("data");
    if (data == reply.end() || !data->is_object()) return;
    std::string url;
    CopyText(*data, "url", url);
    if (!userInfo) userInfo = NewUserInfo();
    // Set even when url is empty, which clears the address of an earlier picture.
    userInfo->profilePicURL = url;
    // The reply is JSON (redirect=false): the picture itself comes with the download below.
    userInfo->profilePicture = nullptr;
    const AppConfig* config = AppConfig::Instance();
    if (!config || url.empty()) return;
    const std::string folder = config->ProfilePicsPath();
    std::error_code ignored;
    // The file name is the same for every account, so the former picture is removed before the new
    // one is fetched. The error_code overload does not throw, and a file that is not there is no
    // obstacle.
    std::filesystem::remove(std::filesystem::path(folder) / FB_PROFILE_IMAGE_NAME, ignored);
    MediaCache::Current().DownloadFile(url, folder, FB_PROFILE_IMAGE_NAME, nullptr, nullptr);
}

}  // namespace game
