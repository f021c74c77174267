#pragma once

#include "src/net/TokenModel.h"

#include <optional>

namespace game {

// The stored login: one encrypted file at the settings' token path.
struct TokenStore {
    // A token file is there (it may still fail to read).
    static bool TokenFileExists();
    // The stored login; nothing when the file is missing or cannot be decrypted or read.
    static std::optional<TokenModel> ReadStoredToken();
    static void DeleteTokenFile();
};

}  // namespace game
