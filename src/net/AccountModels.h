#pragma once

#include "src/model/UserDetailsResponseModel.h"
#include "src/model/BaseResponse.h"
#include "src/base/JsonRecord.h"
#include "src/net/TeamsZipModel.h"
#include "src/net/TokenModel.h"

#include "engine/media/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// Request bodies of the log-in, registration and password calls.
struct GuestLoginModel {
    std::string loginType = "guest";
    std::string guestId;  // a new GUID for every new guest
};

JSON_RECORD(GuestLoginModel, loginType, guestId)

struct EmailLoginModel {
    std::string loginType = "byUserName";
    std::string username;  // the e-mail
    std::string password;
};

JSON_RECORD(EmailLoginModel, loginType, username, password)

struct SocialLoginModel {
    std::string loginType = "byUserId";
    std::string socialNetworkId;  // the provider's user id
    std::string oAuthProvider;    // "Facebook", "GooglePlus" or "Apple"
    std::string guestId;          // the current guest session's, else empty
    std::string username;         // the e-mail
    std::string firstName;
    std::string lastName;
    std::string at;  // the provider's access or identity token
};

JSON_RECORD(SocialLoginModel, loginType, socialNetworkId, oAuthProvider, guestId, username, firstName,
                   lastName, at)

struct RegisterModel {
    std::string firstName;
    std::string secondName;
    std::string phone;
    std::string email;
    std::string password;
    std::string address1;
    std::string address2;
    std::string city;
    std::string state;
    std::string country;
    int zip = 0;
    std::string guestId;
};

JSON_RECORD(RegisterModel, firstName, secondName, phone, email, password, address1, address2, city, state,
                   country, zip, guestId)

struct UpdatePasswordModel {
    std::string oldPassword;
    std::string newPassword;
};

JSON_RECORD(UpdatePasswordModel, oldPassword, newPassword)

struct NickNameAttributes {
    std::string nick_name;
};

JSON_RECORD(NickNameAttributes, nick_name)

struct NickNameObject {
    NickNameAttributes attributes;
};

JSON_RECORD(NickNameObject, attributes)

// Replies of the account calls that repeat the envelope with a number for "timestamp".
struct LogInResponseModel {
    int status = 0;
    std::string message;
    TokenModel data;
    std::int64_t timestamp = 0;
};

JSON_RECORD(LogInResponseModel, status, message, data, timestamp)

struct RegisterResponseModel {
    int status = 0;
    std::string message;
    std::string data;
    std::int64_t timestamp = 0;
};

JSON_RECORD(RegisterResponseModel, status, message, data, timestamp)

using ForgotPasswordResponseModel = RegisterResponseModel;

struct LogOutResponseModel {
    int status = 0;
    std::string message;
    std::int32_t timestamp = 0;
};

JSON_RECORD(LogOutResponseModel, status, message, timestamp)

struct UserResponseModel : BaseResponse {
    UserDetailsResponseModel data;
};

JSON_RECORD(UserResponseModel, status, message, timestamp, data)

struct TeamsZipResponseModel : BaseResponse {
    TeamsZipModel data;
};

JSON_RECORD(TeamsZipResponseModel, status, message, timestamp, data)

// One entry of the avatar list.
struct AvatarDataResponseModel {
    std::string _id;
    std::string created_date_time;  // date-times as the server writes them
    std::string updated_date_time;  // the version of the avatar archive
    std::string avatar_cloud_url;   // the archive of all avatar images
    std::string avatar_bucket_cloud_url;  // base address of single images
    int feature_trade_cost = 0;
};

JSON_RECORD(AvatarDataResponseModel, _id, created_date_time, updated_date_time, avatar_cloud_url,
                   avatar_bucket_cloud_url, feature_trade_cost)

struct AvatarResponseModel : BaseResponse {
    std::vector<AvatarDataResponseModel> data;
};

JSON_RECORD(AvatarResponseModel, status, message, timestamp, data)

// The field names of the user-details form.
struct UserRequestKeys {
    static constexpr char attributes[] = "attributes";
    static constexpr char profile_picture[] = "profile_picture";
    static constexpr char data[] = "data";
};

// The keys of the "attributes" object of the user-details form.
struct UserDetailsRequestKeys {
    static constexpr char _id[] = "_id";
    static constexpr char nick_name[] = "nick_name";
    static constexpr char first_name[] = "first_name";
    static constexpr char last_name[] = "last_name";
    static constexpr char email_id[] = "email_id";
    static constexpr char profile_picture[] = "profile_picture";
    static constexpr char phone[] = "phone";
    static constexpr char fav_team[] = "fav_team";
    static constexpr char team_id[] = "team_id";
    static constexpr char on_boarding_v2[] = "on_boarding_v2";
    static constexpr char on_boarding_step_count_v2[] = "on_boarding_step_count_v2";
    static constexpr char source[] = "source";
    static constexpr char score[] = "score";
    static constexpr char referral_user[] = "referral_user";
    static constexpr char referral_uname[] = "referral_uname";
    static constexpr char device_token[] = "device_token";
    static constexpr char kcolco6[] = "kcolco6";
};

// The social provider's profile as the sign-in managers hand it to the screens.
struct SNUserInfo {
    std::string id;
    std::string firstName;
    std::string lastName;
    std::string email;
    std::string gender;
    std::string contactno;
    std::shared_ptr<engine::Texture> profilePicture;
    std::string profilePicURL;
    std::string authToken;
    std::string secret;
};

struct FacebookUserInfo {
    std::string id;
    std::string firstName;
    std::string lastName;
    std::string email;
    std::string profilePicURL;
    std::shared_ptr<engine::Texture> profilePicture;
    std::string fbAT;
};

// The names given to bot opponents.
struct NickNames {
    std::vector<std::string> nick;
};

JSON_RECORD(NickNames, nick)

}  // namespace game
