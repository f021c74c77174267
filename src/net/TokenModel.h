#pragma once

#include "src/base/JsonRecord.h"

#include <string>

namespace game {

enum class ESocialNetworkType { None = 0, Facebook = 1, GPlus = 2, Apple = 3 };
enum class ELoginType { None = 0, Email = 1, Social = 2, Guest = 3 };

// The stored login: its file existing with isLoggedIn set means a user is signed in. The server
// sends the first two fields; the sign-in screens set the rest before storing it.
struct TokenModel {
    std::string token;         // sent as "Bearer " + token
    std::string refreshToken;  // as the server sent it
    bool isLoggedIn = false;
    std::string guestId;  // the GUID a guest account was made with; empty for other accounts
    std::string firstName;
    std::string lastName;
    std::string email;
    bool isSignedUp = false;  // a registered account, not a guest
    bool isGuestGameSession = false;
    ESocialNetworkType eSocialNetworkType = ESocialNetworkType::None;
    ELoginType eLoginType = ELoginType::None;
};

JSON_RECORD(TokenModel, token, refreshToken, isLoggedIn, guestId, firstName, lastName, email, isSignedUp,
                   isGuestGameSession, eSocialNetworkType, eLoginType)

}  // namespace game
