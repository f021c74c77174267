#pragma once

#include "src/net/AccountModels.h"
#include "src/net/TokenModel.h"

#include "engine/formats/Bytes.h"

#include <any>
#include <optional>
#include <string>

namespace game {

// The names and e-mail of a provider's profile, as the nick-name step sends them.
struct SocialProfileNames {
    bool hasNames = true;  // false for an Apple credential without a full name
    std::string firstName;
    std::string lastName;
    std::string email;
};

// The Apple ID credential as the Apple sign-in adapter hands it to the panels.
struct AppleIdCredential {
    struct FullName {
        std::string givenName;
        std::string familyName;
    };
    std::string userId;
    std::optional<FullName> fullName;
    std::string email;
    engine::Bytes authorizationCode;
};

// Reads the provider's answer (a FacebookUserInfo, an SNUserInfo or an AppleIdCredential in
// the notification's info) for the log-in and sign-up panels.
struct LoginScreenSocialInfo {
    // The social log-in body for that answer; only loginType and guestId for an unknown type.
    static SocialLoginModel LoginModelFor(ESocialNetworkType type, const std::any& info, const std::string& guestId);
    // The profile's names and e-mail; nothing when info holds no profile of that type.
    static std::optional<SocialProfileNames> NamesOf(ESocialNetworkType type, const std::any& info);
    // The picture URL of a Facebook or Google profile; empty otherwise.
    static std::string PictureURLOf(ESocialNetworkType type, const std::any& info);
    // Whether a Facebook or Google profile carries a picture image.
    static bool HasPictureImage(ESocialNetworkType type, const std::any& info);
    // "Facebook", "GPlus" or "Apple", as the sign-up analytics name the provider.
    static std::string AnalyticsName(ESocialNetworkType type);
    // The guest id of the stored token, when a token file exists; else empty.
    static std::string StoredGuestId();
};

}  // namespace game
