/*
 * Turns the nick-name step's data into JSON attributes for the server and back into a local user
 * record. There is one builder each for e-mail, social log-in and social sign-up; Form packs their
 * result into a form field, and RecordFrom reads the same attributes after a successful send. No
 * state is kept between calls. A key renamed in a builder must match the one RecordFrom reads, or
 * that field silently keeps its default.
 */
#include "src/signin/login/NickNameForm.h"

#include "src/net/AccountModels.h"

namespace game {

namespace {

using Keys = UserDetailsRequestKeys;

// Indent -1 gives a single line, and non-ASCII letters stay as they are. With replace, invalid
// UTF-8 in a name becomes a replacement character, where the default handler would throw.
std::string Compact(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// A missing or null key leaves the target as it was. A value of the wrong kind throws, which
// RecordFrom catches.
template <typename T>
void ReadIf(const nlohmann::ordered_json& json, const char* key, T& into) {
    const auto it = json.find(key);
    if (it != json.end() && !it->is_null()) it->get_to(into);
}

}  // namespace

// The names and e-mail come from the token, the onboarding progress and coins from the user
// record.
NickNameForm::Attributes NickNameForm::EmailAttributes(const std::string& nickName, const TokenModel& token,
                                                       const UserDetailsResponseModel& user,
                                                       const std::optional<TokenModel>& linkToken) {
    Attributes attributes;
    attributes[Keys::nick_name] = nickName;
    attributes[Keys::first_name] = token.firstName;
    attributes[Keys::last_name] = token.lastName;
    attributes[Keys::email_id] = token.email;
    attributes[Keys::source] = "Email";
    attributes[Keys::on_boarding_v2] = user.on_boarding_v2;
    attributes[Keys::on_boarding_step_count_v2] = user.on_boarding_step_count_v2;
    // The double braces make an object, so 50 coins become {"coins":50}.
    attributes[Keys::score] = {{"coins", user.score.coins}};
    // The server carries the guest account over to this one by the guest's token.
    if (linkToken) attributes[Keys::kcolco6] = linkToken->token;
    return attributes;
}

NickNameForm::Attributes NickNameForm::LoginSocialAttributes(const std::string& nickName,
                                                             const std::optional<SocialProfileNames>& profile,
                                                             const std::optional<TokenModel>& token,
                                                             const std::string& profilePicture) {
    SocialProfileNames names;
    if (profile) {
        // The profile replaces the token as a whole, not field by field: a profile without an
        // e-mail does not borrow the token's.
        names = *profile;
    } else if (token) {
        // The leading true is hasNames, so the token's names are sent even when they are empty.
        names = {true, token->firstName, token->lastName, token->email};
    }
    Attributes attributes;
    attributes[Keys::nick_name] = nickName;
    // Without names the two keys are left out instead of being sent as empty strings.
    if (names.hasNames) {
        attributes[Keys::first_name] = names.firstName;
        attributes[Keys::last_name] = names.lastName;
    }
    if (!names.email.empty()) attributes[Keys::email_id] = names.email;
    attributes[Keys::source] = "Social";
    attributes[Keys::profile_picture] = profilePicture;
    return attributes;
}

// Has no token to fall back on, unlike the log-in variant: a missing profile means no names and no
// e-mail. The picture and onboarding progress come from the user record.
NickNameForm::Attributes NickNameForm::SignUpSocialAttributes(const std::string& nickName,
                                                              const std::optional<SocialProfileNames>& profile,
                                                              const UserDetailsResponseModel& user) {
    const SocialProfileNames names = profile.value_or(SocialProfileNames{false, {}, {}, {}});
    Attributes attributes;
    attributes[Keys::nick_name] = nickName;
    if (names.hasNames) {
        attributes[Keys::first_name] = names.firstName;
        attributes[Keys::last_name] = names.lastName;
    }
    attributes[Keys::source] = "Social";
    attributes[Keys::on_boarding_v2] = user.on_boarding_v2;
    attributes[Keys::on_boarding_step_count_v2] = user.on_boarding_step_count_v2;
    attributes[Keys::profile_picture] = user.profile_picture;
    if (!names.email.empty()) attributes[Keys::email_id] = names.email;
    return attributes;
}

FormFields NickNameForm::Form(const Attributes& attributes) {
    // All attributes travel as text in one field, so a caller can append further fields beside it,
    // as SendSocialNickName does with the referrer.
    return {{UserRequestKeys::attributes, Compact(attributes)}};
}

UserDetailsResponseModel NickNameForm::RecordFrom(const Attributes& attributes, bool social) {
    UserDetailsResponseModel user;
    try {
        ReadIf(attributes, Keys::nick_name, user.nick_name);
        ReadIf(attributes, Keys::first_name, user.first_name);
        ReadIf(attributes, Keys::last_name, user.last_name);
        ReadIf(attributes, Keys::source, user.source);
        ReadIf(attributes, Keys::profile_picture, user.profile_picture);
        // A social record ends here: its e-mail, onboarding values and coins keep their defaults,
        // even if the attributes hold an e-mail.
        if (social) return user;
        ReadIf(attributes, Keys::email_id, user.email_id);
        ReadIf(attributes, Keys::on_boarding_v2, user.on_boarding_v2);
        ReadIf(attributes, Keys::on_boarding_step_count_v2, user.on_boarding_step_count_v2);
        // A score that is absent or not an object leaves the coins at their default.
        if (const auto score = attributes.find(Keys::score); score != attributes.end() && score->is_object())
            ReadIf(*score, "coins", user.score.coins);
    } catch (const std::exception&) {
        // The attributes are our own; a wrong kind leaves the fields read so far.
    }
    return user;
}

}  // namespace game
