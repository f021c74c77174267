#pragma once

#include "src/model/UserDetailsResponseModel.h"
#include "src/net/FormFields.h"
#include "src/net/TokenModel.h"
#include "src/signin/networks/LoginScreenSocialInfo.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace game {

// The user-details form of the nick-name step: {"attributes": the JSON text of an ordered
// object of UserDetailsRequestKeys}, and the local record that a success leaves behind.
struct NickNameForm {
    using Attributes = nlohmann::ordered_json;

    // After an e-mail log-in: names and e-mail from the stored token, the record's onboarding
    // state and coins, and the guest account's token under "kcolco6" when a guest copy exists.
    static Attributes EmailAttributes(const std::string& nickName, const TokenModel& token,
                                      const UserDetailsResponseModel& user,
                                      const std::optional<TokenModel>& linkToken);
    // The log-in panel's social step: names and e-mail from the profile when the panel received
    // one, else from the stored token.
    static Attributes LoginSocialAttributes(const std::string& nickName,
                                            const std::optional<SocialProfileNames>& profile,
                                            const std::optional<TokenModel>& token,
                                            const std::string& profilePicture);
    // The sign-up panel's social step.
    static Attributes SignUpSocialAttributes(const std::string& nickName,
                                             const std::optional<SocialProfileNames>& profile,
                                             const UserDetailsResponseModel& user);
    static FormFields Form(const Attributes& attributes);
    // The record a success leaves: the values sent over a fresh record; after a social step
    // only the nick name, names, source and picture.
    static UserDetailsResponseModel RecordFrom(const Attributes& attributes, bool social);
};

}  // namespace game
