/*
 * Turns the loosely typed answer of a provider into the values the sign-in panels need: a log-in
 * body, names, a picture address. Each reader takes the network type together with the info and
 * uses the info only when it holds the profile class belonging to that type. Any other pairing
 * gives an empty or default result rather than an error, so a failed sign-in, whose info is empty,
 * needs no special handling here. The functions keep no state; StoredGuestId alone reads from
 * outside, from the stored token.
 */
#include "src/signin/networks/LoginScreenSocialInfo.h"

#include "src/core/services/Session.h"


namespace game {

namespace {

template <typename T>
const T* As(const std::any& info) {
    // The pointer form of any_cast gives null for an empty or differently typed value, where the
    // reference form would throw. The type must match exactly; a derived class does not count.
    return std::any_cast<T>(&info);
}

}  // namespace

SocialLoginModel LoginScreenSocialInfo::LoginModelFor(ESocialNetworkType type, const std::any& info,
                                                      const std::string& guestId) {
    SocialLoginModel model;
    if (type == ESocialNetworkType::Facebook) {
        if (const auto* fb = As<FacebookUserInfo>(info)) {
            model.socialNetworkId = fb->id;
            model.oAuthProvider = "Facebook";
            model.firstName = fb->firstName;
            model.lastName = fb->lastName;
            model.at = fb->fbAT;
            // Without an e-mail the username keeps the model's default. The same holds for the
            // other two providers.
            if (!fb->email.empty()) model.username = fb->email;
        }
    } else if (type == ESocialNetworkType::GPlus) {
        if (const auto* google = As<SNUserInfo>(info)) {
            model.socialNetworkId = google->id;
            model.oAuthProvider = "GooglePlus";
            model.firstName = google->firstName;
            model.lastName = google->lastName;
            model.at = google->authToken;
            if (!google->email.empty()) model.username = google->email;
        }
    } else if (type == ESocialNetworkType::Apple) {
        if (const auto* apple = As<AppleIdCredential>(info)) {
            model.socialNetworkId = apple->userId;
            model.oAuthProvider = "Apple";
            // When the credential has no full name, both names keep the model's defaults.
            if (apple->fullName) {
                model.firstName = apple->fullName->givenName;
                model.lastName = apple->fullName->familyName;
            }
            // The code arrives as bytes and is copied unchanged, one character for each byte, with
            // no encoding step.
            model.at.assign(apple->authorizationCode.begin(), apple->authorizationCode.end());
            if (!apple->email.empty()) model.username = apple->email;
        }
    }
    // The provider name is set only after a matching profile was found, so it serves as the sign
    // of success. For a Facebook type with an empty info it is still empty, and the guest id is
    // left out.
    if (!model.oAuthProvider.empty()) model.guestId = guestId;
    return model;
}

// An empty optional means that there was no profile; a profile whose fields are empty still gives
// a value.
std::optional<SocialProfileNames> LoginScreenSocialInfo::NamesOf(ESocialNetworkType type, const std::any& info) {
    if (type == ESocialNetworkType::Facebook) {
        if (const auto* fb = As<FacebookUserInfo>(info)) return SocialProfileNames{true, fb->firstName, fb->lastName, fb->email};
    } else if (type == ESocialNetworkType::GPlus) {
        if (const auto* google = As<SNUserInfo>(info))
            return SocialProfileNames{true, google->firstName, google->lastName, google->email};
    } else if (type == ESocialNetworkType::Apple) {
        if (const auto* apple = As<AppleIdCredential>(info)) {
            // An Apple credential with an e-mail but no full name gives hasNames false, two empty
            // names and the e-mail, so a caller can tell names that were withheld from names that
            // are blank.
            SocialProfileNames names{apple->fullName.has_value(), {}, {}, apple->email};
            if (apple->fullName) {
                names.firstName = apple->fullName->givenName;
                names.lastName = apple->fullName->familyName;
            }
            return names;
        }
    }
    return std::nullopt;
}

std::string LoginScreenSocialInfo::PictureURLOf(ESocialNetworkType type, const std::any& info) {
    // When the type matches but the info does not, control falls through to the empty result at
    // the end.
    if (type == ESocialNetworkType::Facebook)
        if (const auto* fb = As<FacebookUserInfo>(info)) return fb->profilePicURL;
    if (type == ESocialNetworkType::GPlus)
        if (const auto* google = As<SNUserInfo>(info)) return google->profilePicURL;
    return {};
}

// Looks at the image held in the profile, not at its URL: a profile with an address but no loaded
// image gives false.
bool LoginScreenSocialInfo::HasPictureImage(ESocialNetworkType type, const std::any& info) {
    if (type == ESocialNetworkType::Facebook)
        if (const auto* fb = As<FacebookUserInfo>(info)) return fb->profilePicture != nullptr;
    if (type == ESocialNetworkType::GPlus)
        if (const auto* google = As<SNUserInfo>(info)) return google->profilePicture != nullptr;
    return false;
}

// These names differ from the oAuthProvider values above: Google is "GPlus" here and "GooglePlus"
// in the log-in body, so one cannot stand in for the other.
std::string LoginScreenSocialInfo::AnalyticsName(ESocialNetworkType type) {
    switch (type) {
        case ESocialNetworkType::Facebook: return "Facebook";
        case ESocialNetworkType::GPlus: return "GPlus";
        case ESocialNetworkType::Apple: return "Apple";
        default: return "";
    }
}

std::string LoginScreenSocialInfo::StoredGuestId() {
    const auto token = Session::ReadStoredToken();
    return token ? token->guestId : std::string();
}

}  // namespace game
