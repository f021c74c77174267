#pragma once

#include "src/net/TokenModel.h"

#include <optional>

namespace game {

// The login token file and its guest copy (the link token), as the sign-in panels use them.
struct LoginScreenFiles {
    static bool TokenExists();
    static std::optional<TokenModel> ReadToken();
    static void DeleteToken();
    static bool LinkTokenExists();
    static std::optional<TokenModel> ReadLinkToken();
    static void DeleteLinkToken();
};

}  // namespace game
